/*
 * Runs the command-line commands that write holiday and lunar calendar files or list lunar dates.
 * A table describes each command, with its usage, accepted options, word count and function to
 * run. runCalendarCommand collects the arguments first, then checks them against the command's
 * table row, and only then calls its function. That function reads the years and other values,
 * refuses bad ones through Reply, and sends its result to standard output or a file. The return
 * value passed back up is the outcome: answered, badInput, writeFailed or whatever the writing
 * helpers return.
 */
#include "cli/calendarcommands.h"

#include "cli/reply.h"
#include "dates/clock.h"
#include "dates/numberreading.h"
#include "ical/holidaycalendar.h"
#include "ical/lunarcalendarfile.h"
#include "store/replacefile.h"
#include "texts/calendarwords.h"
#include "texts/lunartexts.h"
#include "texts/message.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Looks a text up at run time in the "CalendarCommands" context. Literals passed here are marked
// with QT_TRANSLATE_NOOP in the same context, which is how Qt's tools find them; an unmarked one
// would stay untranslated.
QString words(const char *text)
{
    return QCoreApplication::translate("CalendarCommands", text);
}

// Passes the length along, since a string_view need not end in a null character.
QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What was typed, before any of it is checked. The optional fields keep an option that was not
// given apart from one given with an empty value, which yearTexts and readLunarDate rely on to
// choose defaults.
struct CalendarArguments
{
    std::vector<std::string> words;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> only;
    std::optional<std::string> name;
    std::optional<std::string> output;
    bool publishedOnly = false;
    bool leap = false;
    bool ordinaryMonth = false;
    bool help = false;
};

// One row of the command table. The views and pointers refer to string literals, so a row owns
// nothing and can be a compile-time constant.
struct CalendarCommand
{
    std::string_view name;
    std::string_view usage; // after `orvalen `
    std::size_t words; // the arguments it needs, all of them
    // A row with fewer options leaves the rest as empty views. They match nothing typed, because
    // whatever is looked up here starts with a dash.
    std::array<std::string_view, 7> options; // those it takes besides --help
    const char *summary;
    const char *help;
    int (*run)(const CalendarArguments &, Reply &);
};

// Goes to standard error, so that a calendar file redirected from standard output never has a
// message mixed into it.
void sayProblem(const QString &line)
{
    std::fputs(("orvalen: " + line + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

// Points to the help of the command and returns badInput, so callers can return the call itself.
// The command may be empty when the fault turns up before a command has been named.
int usageError(std::string_view command, const QString &problem)
{
    sayProblem(words(QT_TRANSLATE_NOOP("CalendarCommands", "%1；请试试“%2”。"))
                   .arg(problem, QStringLiteral("orvalen %1 --help").arg(textOf(command))));
    return badInput;
}

// An end of the range not given lies as far from the end given as the offered range's ends do,
// so that `--from 2040` alone does not end before it starts.
std::pair<QString, QString> yearTexts(const CalendarArguments &arguments,
                                      std::pair<int, int> offered, int first, int last)
{
    // Offered 2026 to 2027, the span is 1: `--from 2040` alone gives 2040 to 2041, and `--to 2030`
    // alone gives 2029 to 2030. The clamp keeps the derived end between first and last.
    const int span = offered.second - offered.first;
    const auto shifted = [&](const std::string &given, int by, int otherwise) {
        const std::optional<WholeNumber> number = readWholeNumber(given);
        // An unreadable or out-of-range year cannot be shifted, so the offered end stands in. The
        // typed text itself is still returned unchanged, which leaves the judgement on it to
        // exportYears.
        if (!number || !number->isWithin(first, last))
            return QString::number(otherwise);
        return QString::number(std::clamp(static_cast<int>(number->saturated()) + by, first, last));
    };
    if (arguments.from && !arguments.to)
        return {textOf(*arguments.from), shifted(*arguments.from, span, offered.second)};
    if (arguments.to && !arguments.from)
        return {shifted(*arguments.to, -span, offered.first), textOf(*arguments.to)};
    return {arguments.from ? textOf(*arguments.from) : QString::number(offered.first),
            arguments.to ? textOf(*arguments.to) : QString::number(offered.second)};
}

// The years asked, or none after refusing the option at fault.
std::optional<std::pair<int, int>> readYears(const CalendarArguments &arguments, Reply &reply,
                                             std::pair<int, int> offered, int first, int last)
{
    const auto [from, to] = yearTexts(arguments, offered, first, last);
    const auto years = exportYears(from, to, first, last);
    if (const auto *refusal = std::get_if<Message>(&years)) {
        // Tries the start year as a range of its own. If that is refused too, --from is at fault;
        // otherwise the blame goes to --to. A bad `--to` given alone is therefore named correctly,
        // since the start derived for it comes from the offered or clamped years.
        const bool fromAtFault
            = std::holds_alternative<Message>(exportYears(from, from, first, last));
        reply.refuse((fromAtFault ? "--from " + from : "--to " + to).toStdString(), refusal->text);
        return std::nullopt;
    }
    return std::get<std::pair<int, int>>(years);
}

// Cut down to whole seconds, as the system clock may tick in finer steps. This is a UTC instant,
// unlike today(), which is the local calendar day.
std::chrono::sys_seconds now()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// The clock's local date is taken to be a real calendar day, so the result is dereferenced without
// a check.
CalendarDate today()
{
    const LocalTime now = SystemClock().now();
    return *CalendarDate::fromYmd(now.year, now.month, now.day);
}

// The file on standard output, or written beside FILE and renamed into place.
int writeCalendar(const CalendarArguments &arguments, const std::string &text)
{
    if (!arguments.output)
        return writeOut(QByteArray::fromStdString(text));
    const QString path = QString::fromStdString(*arguments.output);
    // A nonzero result is the error of the failed replacement; zero falls through to answered.
    if (const int error = replaceFile(path, text)) {
        sayProblem(unwrittenExportMessage(replaceFailure(path, error)).text);
        return writeFailed;
    }
    return answered;
}

// The `ics` command. It checks --only before the years, so with both wrong only --only is refused.
int holidayFile(const CalendarArguments &arguments, Reply &reply)
{
    ExportedKinds kinds = ExportedKinds::Both;
    if (arguments.only == "off")
        kinds = ExportedKinds::DaysOff;
    else if (arguments.only == "work")
        kinds = ExportedKinds::MakeUpWorkdays;
    else if (arguments.only)
        return reply.refuse(
            "--only " + *arguments.only,
            words(QT_TRANSLATE_NOOP("CalendarCommands",
                                    "只能是off（只有放假）或work（只有调休上班）。")));
    const WorkdayArrangements &arrangements = reply.workdayArrangements();
    const WorkdaySchedule &schedule = arrangements.schedule;
    const int first = schedule.firstCoveredDay().year();
    const int last = schedule.lastCoveredDay().year();
    // Today may lie outside the years the schedule covers, so the default is pulled inside. If the
    // last covered year were 2027 and today fell in 2030, year would be 2027, and the min below
    // would offer 2027 to 2027 instead of running on to 2028.
    const int year = std::clamp(today().year(), first, last);
    const auto years = readYears(arguments, reply, {year, std::min(year + 1, last)}, first, last);
    if (!years)
        return badInput;
    const HolidayExportOptions options{.firstYear = years->first,
                                       .lastYear = years->second,
                                       .kinds = kinds,
                                       .computed = !arguments.publishedOnly};
    // Gives userDays a list to refer to when no file of the user's was read. It is static, so the
    // reference never points at a temporary.
    static const std::vector<ListedDay> noDays;
    const std::vector<ListedDay> &userDays
        = arrangements.fileReading ? arrangements.fileReading->reading.days : noDays;
    const std::vector<ExportedDay> days = exportedDays(schedule, userDays, options);
    return writeCalendar(arguments, holidayCalendar(days, options, holidayCalendarWords(), now()));
}

// The options of a lunar month and day, or none after refusing the argument at fault.
std::optional<LunarExportOptions> readLunarDate(const CalendarArguments &arguments, Reply &reply)
{
    // Both words are there: the table asks for two, and runCalendarCommand checks the number
    // before it calls a command that reaches this function.
    const std::string &monthText = arguments.words[0];
    const std::string &dayText = arguments.words[1];
    const std::optional<WholeNumber> month = readWholeNumber(monthText);
    if (!month || !month->isWithin(1, 12)) {
        reply.refuse(monthText, Refusal::MonthInvalid);
        return std::nullopt;
    }
    const std::optional<WholeNumber> day = readWholeNumber(dayText);
    if (!day || !day->isWithin(1, 30)) {
        reply.refuse(dayText, Refusal::DayInvalid);
        return std::nullopt;
    }
    // Read after the month and day, so one run reports one fault, the first in this order. Here
    // first and last are lunar years, not those of the workday schedule.
    const auto years = readYears(arguments, reply, offeredLunarYears(today()), lunar::firstYear,
                                 lunar::lastYear);
    if (!years)
        return std::nullopt;
    // The checks above hold the values to 1 to 12 and 1 to 30, so narrowing them to int loses
    // nothing.
    const auto monthNumber = static_cast<int>(month->saturated());
    const auto dayNumber = static_cast<int>(day->saturated());
    // Without --name, the name is made from the month and day. That is also the path of
    // `lunar-dates`, which does not take the option but shares this function.
    const QString name = arguments.name ? textOf(*arguments.name).trimmed()
                                        : lunarMonthDayText(monthNumber, arguments.leap, dayNumber);
    // Reached by `--name ""` or a name of blanks, which trimming empties. The text is looked up in
    // the "LunarExportDialog" context, so it shares that dialog's translation.
    if (name.isEmpty()) {
        reply.refuse("--name", QCoreApplication::translate("LunarExportDialog", "名称不能为空！"));
        return std::nullopt;
    }
    return LunarExportOptions{.month = monthNumber,
                              .leap = arguments.leap,
                              .day = dayNumber,
                              .firstYear = years->first,
                              .lastYear = years->second,
                              .ordinaryMonth = arguments.ordinaryMonth,
                              .name = name.toStdString()};
}

// The `lunar-ics` command. readLunarDate has already reported the fault when it returns none, so
// only the code is left to return.
int lunarFile(const CalendarArguments &arguments, Reply &reply)
{
    const std::optional<LunarExportOptions> options = readLunarDate(arguments, reply);
    if (!options)
        return badInput;
    return writeCalendar(
        arguments, lunarCalendar(lunarYearDays(*options), *options, lunarCalendarWords(), now()));
}

// The `lunar-dates` command. It takes its days from the same lunarYearDays call as `lunar-ics`, so
// both follow the same rules for leap months and a missing 30th.
int lunarDates(const CalendarArguments &arguments, Reply &reply)
{
    const std::optional<LunarExportOptions> options = readLunarDate(arguments, reply);
    if (!options)
        return badInput;
    QByteArray lines;
    for (const LunarYearDay &day : lunarYearDays(*options))
        lines += isoDateText(day.date).toLatin1() + '\n';
    return writeOut(lines);
}

// Lookup, checking, help and the command list all work from this table. An option added to a row
// must also be handled in runCalendarCommand, and in takesValue if a value follows it; listed here
// alone, it would be accepted and then have no effect.
constexpr std::array calendarCommands{
    CalendarCommand{
        "ics",
        "ics [--from YEAR] [--to YEAR] [--only off|work] [--published-only] [-o FILE]",
        0,
        {"--from", "--to", "--only", "--published-only", "-o"},
        QT_TRANSLATE_NOOP("CalendarCommands", "放假安排的日历文件（iCalendar）。"),
        QT_TRANSLATE_NOOP(
            "CalendarCommands",
            "把这些年的放假安排写成iCalendar日历文件，与“导出放假安排”对话框写的相同，\n"
            "默认写到标准输出。\n\n"
            "例子：\n  orvalen ics --from 2027 --to 2028 -o 放假安排.ics\n\n"
            "选项：\n"
            "  --from YEAR         起始年份（默认今年）。\n"
            "  --to YEAR           结束年份（默认起始年份的下一年）。\n"
            "  --only off|work     只有放假，或只有调休上班。\n"
            "  --published-only    不包括推算的年份和节日。\n"
            "  -o FILE             写入FILE：先写在旁边，再改名替换。\n"
            "  --                  选项到此为止。\n"),
        holidayFile},
    CalendarCommand{
        "lunar-ics",
        "lunar-ics MONTH DAY [--leap] [--ordinary-month] [--from YEAR] [--to YEAR] [--name "
        "TEXT] [-o FILE]",
        2,
        {"--leap", "--ordinary-month", "--from", "--to", "--name", "-o"},
        QT_TRANSLATE_NOOP("CalendarCommands", "农历月日每年一天的日历文件（iCalendar）。"),
        QT_TRANSLATE_NOOP(
            "CalendarCommands",
            "把农历MONTH月DAY日（如生日）写成iCalendar日历文件，每个农历年一天（这年的这个月"
            "没有三十的按廿九），与“导出农历日期”对话框写的相同，默认写到标准输出。年份是农历年。\n"
            "\n"
            "例子：\n  orvalen lunar-ics 4 23 --name 妈妈生日 -o 妈妈生日.ics\n\n"
            "选项：\n"
            "  --leap              闰月：有这个闰月的年份按闰月，其他年份按平月。\n"
            "  --ordinary-month    闰月的日期每年按平月（与--leap同用）。\n"
            "  --from YEAR         起始农历年（默认今年的农历年）。\n"
            "  --to YEAR           结束农历年（默认起始年之后20年）。\n"
            "  --name TEXT         日程的名称（默认如“农历四月廿三”）。\n"
            "  -o FILE             写入FILE：先写在旁边，再改名替换。\n"
            "  --                  选项到此为止。\n"),
        lunarFile},
    CalendarCommand{
        "lunar-dates",
        "lunar-dates MONTH DAY [--leap] [--ordinary-month] [--from YEAR] [--to YEAR]",
        2,
        {"--leap", "--ordinary-month", "--from", "--to"},
        QT_TRANSLATE_NOOP("CalendarCommands", "农历月日在每个农历年的日期。"),
        QT_TRANSLATE_NOOP(
            "CalendarCommands",
            "农历MONTH月DAY日在每个农历年的公历日期，一行一个YYYY-MM-DD，按lunar-ics的规矩。\n\n"
            "例子：\n  orvalen lunar-dates 4 23 --from 2026 --to 2027\n  2026-06-08\n  "
            "2027-05-28\n\n"
            "选项：\n"
            "  --leap              闰月：有这个闰月的年份按闰月，其他年份按平月。\n"
            "  --ordinary-month    闰月的日期每年按平月（与--leap同用）。\n"
            "  --from YEAR         起始农历年（默认今年的农历年）。\n"
            "  --to YEAR           结束农历年（默认起始年之后20年）。\n"
            "  --                  选项到此为止。\n"),
        lunarDates},
};

// The pointer refers into the constant table, so it stays valid for the whole run. An unknown name
// gives null.
const CalendarCommand *calendarCommandNamed(std::string_view name)
{
    const auto found = std::ranges::find(calendarCommands, name, &CalendarCommand::name);
    return found == calendarCommands.end() ? nullptr : &*found;
}

// Decides whether the parser consumes the next argument too. An option added here also needs its
// own case in the parser's choice of slot, where whatever is not matched earlier counts as -o.
bool takesValue(std::string_view option)
{
    return option == "--from" || option == "--to" || option == "--only" || option == "--name"
        || option == "-o";
}

} // namespace

bool isCalendarCommand(std::string_view name)
{
    return calendarCommandNamed(name) != nullptr;
}

// Options may stand before the command name, so the loop cannot judge them as it meets them. It
// gathers everything, and the checks after it compare the whole with the command's row.
int runCalendarCommand(int argc, char *argv[])
{
    Reply reply(AnswerForm{});
    const CalendarCommand *command = nullptr;
    CalendarArguments arguments;
    std::vector<std::string_view> given;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" counts as a word, and so does everything after "--". Before that, any other
        // argument with a leading dash is an option, even a negative number.
        if (optionsEnded || !argument.starts_with('-') || argument == "-") {
            // The word that names the command is not stored: `lunar-dates 4 23` leaves just "4"
            // and "23" in words.
            if (command)
                arguments.words.emplace_back(argument);
            else
                command = calendarCommandNamed(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only noted here, so that help can stand anywhere. It then wins over unknown options and
        // a wrong number of words, but not over an option missing its value, which returns from
        // within the loop.
        if (argument == "-h" || argument == "--help") {
            arguments.help = true;
            continue;
        }
        // Recorded whether known or not; the command's row is consulted after the loop.
        given.push_back(argument);
        if (!takesValue(argument)) {
            arguments.publishedOnly |= argument == "--published-only";
            arguments.leap |= argument == "--leap";
            arguments.ordinaryMonth |= argument == "--ordinary-month";
            continue;
        }
        // The command may not have been met yet, as in `--from` standing alone, hence the empty
        // name.
        if (i + 1 == argc)
            return usageError(command ? command->name : std::string_view(),
                              words(QT_TRANSLATE_NOOP("CalendarCommands", "选项“%1”后面少了值"))
                                  .arg(textOf(argument)));
        // The next argument is taken as it is, even with a leading dash: `--name -x` gives the
        // name "-x". Advancing i keeps the loop from reading it again as an option.
        const std::string value = argv[++i];
        std::optional<std::string> &slot = argument == "--from" ? arguments.from
            : argument == "--to"                                ? arguments.to
            : argument == "--only"                              ? arguments.only
            : argument == "--name"                              ? arguments.name
                                                                : arguments.output;
        // An option given twice keeps its last value.
        slot = value;
    }
    // Found by runCommand, before any of its arguments.
    if (arguments.help)
        return writeHelp(words(QT_TRANSLATE_NOOP("CalendarCommands", "用法：%1"))
                             .arg("orvalen " + textOf(command->usage))
                         + QLatin1Char('\n') + words(command->help));
    // Comes before the count of words. An unknown option takes no value in the loop, so a value
    // typed after it lands among the words; checking options first names the real fault instead of
    // a surplus argument.
    for (const std::string_view option : given) {
        if (std::ranges::find(command->options, option) == command->options.end())
            return usageError(
                command->name,
                words(QT_TRANSLATE_NOOP("CalendarCommands", "未知的选项“%1”")).arg(textOf(option)));
    }
    if (arguments.ordinaryMonth && !arguments.leap)
        return usageError(command->name,
                          words(QT_TRANSLATE_NOOP("CalendarCommands",
                                                  "选项“--ordinary-month”只用于闰月（--leap）")));
    if (arguments.words.size() < command->words)
        return usageError(command->name,
                          words(QT_TRANSLATE_NOOP("CalendarCommands", "缺少参数：%1"))
                              .arg("orvalen " + textOf(command->usage)));
    // The first surplus word sits at the index equal to the number needed: for `lunar-dates 4 23
    // 5` that is words[2], "5".
    if (arguments.words.size() > command->words)
        return usageError(command->name,
                          words(QT_TRANSLATE_NOOP("CalendarCommands", "多余的参数“%1”"))
                              .arg(textOf(arguments.words[command->words])));
    // From here on the number of words is exact, and the command functions index them without
    // checking again.
    return command->run(arguments, reply);
}

// Pairs each command's short form with its summary, in table order. A command that needs words is
// shown with MONTH DAY, whatever their number, so one with other arguments would need its own text
// here. The table gives `ics [选项]` and `lunar-dates MONTH DAY [选项]`, for example, before any
// translation.
std::vector<std::pair<QString, QString>> calendarCommandsList()
{
    const QString options = words(QT_TRANSLATE_NOOP("CalendarCommands", "[选项]"));
    std::vector<std::pair<QString, QString>> entries;
    for (const CalendarCommand &command : calendarCommands)
        entries.emplace_back(
            textOf(command.name)
                + (command.words ? QStringLiteral(" MONTH DAY ") : QStringLiteral(" ")) + options,
            words(command.summary));
    return entries;
}
