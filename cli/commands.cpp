/*
 * Answers one command line with text or a JSON object instead of the window. runCommand reads argv
 * into an Arguments, finds the command's row in the commands table, checks the options and the
 * number of words, and calls the row's function with a Reply. That function has the Reply read its
 * dates, asks the calculation code for a verdict, and returns the status the Reply gives for an
 * answer or a refusal. The functions index their words without checking, so they rely on
 * runCommand having checked the count first. Mistakes in the command line itself go through
 * usageError to standard error.
 */
#include "cli/commands.h"

#include "calc/dateoffset.h"
#include "calc/daysbetween.h"
#include "calc/lunardays.h"
#include "calc/workdays.h"
#include "cli/calendarcommands.h"
#include "cli/reply.h"
#include "dates/lunarcalendar.h"
#include "dates/numberreading.h"
#include "texts/datetexts.h"
#include "texts/languages.h"
#include "texts/lunartexts.h"
#include "texts/message.h"
#include "texts/translations.h"
#include "texts/workdayanswers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What the command line says apart from the command's name. runCommand fills it completely before
// a command's function sees it.
struct Arguments
{
    // In the order typed, without the command's name. A signed number such as -30 counts as a
    // word, and so does whatever follows "--".
    std::vector<std::string> words;
    AnswerForm form;
    // Set by --leap; runCommand refuses it for commands other than solar, so only solarDate reads
    // it.
    bool leap = false;
};

// A row of the commands table. The rows are brace-initialised by position, so a new field has to
// be added to each row in the same place. The texts are kept in the source language and translated
// when they are shown.
struct Command
{
    // Matched exactly by commandNamed, and printed again in usages and error messages.
    std::string_view name;
    std::string_view arguments; // as the usage writes them
    // Together with most, the inclusive range of the number of words. The command's function may
    // index up to least - 1 freely, but must test for the optional ones beyond it.
    std::size_t least;
    std::size_t most;
    const char *summary; // one line of the list of commands
    const char *details; // its help's
    const char *example; // a command line and what it writes
    // Returns the status to end with, which runCommand passes on unchanged.
    int (*run)(const Arguments &, Reply &);
};

// The size is passed along because a string_view need not end in a null character.
QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty name stands for no festival; JSON then shows null, since a default QJsonValue is null,
// rather than an empty string.
QJsonValue nameOrNull(const std::string &name)
{
    return name.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(name));
}

// The years whose days are all or partly the rules' estimates, in order.
QJsonArray estimatedYears(const Estimates &estimates)
{
    // The two lists are joined first and sorted afterwards, so a partly given 2028 comes before a
    // computed 2029 although it is appended later. Nothing removes duplicates.
    std::vector<int> years = estimates.computedYears;
    for (const PartlyGivenYear &partly : estimates.partlyGivenYears)
        years.push_back(partly.year);
    std::sort(years.begin(), years.end());
    QJsonArray list;
    for (const int year : years)
        list.append(year);
    return list;
}

// The two dates of a command's first two arguments, or none after refusing one.
std::optional<std::pair<DateArgument, DateArgument>> twoDates(const Arguments &arguments,
                                                              Reply &reply)
{
    // FROM is read first and a failure ends the reading, so when both dates are wrong only the
    // first is refused.
    const std::optional<DateArgument> from = reply.readDate(arguments.words[0]);
    if (!from)
        return std::nullopt;
    const std::optional<DateArgument> to = reply.readDate(arguments.words[1]);
    if (!to)
        return std::nullopt;
    return std::pair(*from, *to);
}

// What of the rules' estimates a working-day answer rests on.
template<class Answer>
Estimates estimatesOf(const Answer &answer)
{
    // Works for any answer with these two members, here WorkdayCount and WorkdaySearch. The braces
    // fill Estimates by position, the computed years before the partly given ones.
    return {answer.computedYears, answer.partlyGivenYears};
}

// The sources keep their English names in JSON whatever the language. A switch without a
// default: a new source of a year's arrangement does not compile without its name here.
QString sourceName(YearSource source)
{
    switch (source) {
    case YearSource::Shipped:
        return QStringLiteral("published");
    case YearSource::Computed:
        return QStringLiteral("computed");
    case YearSource::PartlyGiven:
        return QStringLiteral("partly given");
    case YearSource::UserFile:
        return QStringLiteral("user");
    }
    // Each enumerator returns above, so control arrives here only with a value that is no
    // YearSource, which is undefined behaviour.
    Q_UNREACHABLE();
}

// A festival of the arrangements in English, whatever the user's language.
QString englishFestival(const std::string &festival)
{
    // Kept apart from the application's translators: it is asked directly and never installed
    // here, so the language of the other texts does not change.
    static QTranslator english;
    // Being static, the load is tried once, at the first call. If it fails, that is remembered too
    // and the festivals keep their source names.
    static const bool loaded
        = english.load(languageRow(Language::English).translation, QStringLiteral(":/i18n"));
    const QString translated
        = loaded ? english.translate("Festivals", festival.c_str()) : QString();
    // A translator returns an empty string for a text it does not know, so a festival without an
    // English name appears under its own name instead of vanishing.
    return translated.isEmpty() ? QString::fromStdString(festival) : translated;
}

// A positive count goes forward, a negative one back; the window takes the direction apart from a
// count of 1 or more.
struct WorkdayCountArgument
{
    // The digits without their sign, or the text as typed when it is no whole number.
    std::string count;
    Direction direction;
};

// Splits the sign from the count, because findWorkday takes a direction: "-5" becomes "5" with
// Before, "5" becomes "5" with After. Text that is no whole number is passed on as it stands,
// which leaves the refusal to findWorkday and its reason to addWorkdays.
WorkdayCountArgument workdayCountOf(const std::string &text)
{
    const std::optional<WholeNumber> number = readWholeNumber(text);
    if (!number)
        return {text, Direction::After};
    return {number->digits, number->negative ? Direction::Before : Direction::After};
}

// The dates of two festivals among the statutory rest days from first to last, each with its
// festivals: where a range has some, halved until found.
void addSharedDays(const WorkdaySchedule &schedule, CalendarDate first, CalendarDate last,
                   QJsonArray &shared)
{
    // Each call asks the schedule about its whole range and drops it at once if no day is shared,
    // so long stretches without one cost a single question. The caller must pass first no later
    // than last.
    const StatutoryRestDays statutory = schedule.statutoryRestDays(first, last);
    if (statutory.shared.empty())
        return;
    // A range of one day with something shared is the date itself, so its festivals are those of
    // the first entry.
    if (first == last) {
        QJsonArray festivals;
        for (const std::string &festival : statutory.shared.front().festivals)
            festivals.append(QString::fromStdString(festival));
        shared.append(QJsonObject{{"date", isoDateText(first)}, {"festivals", festivals}});
        return;
    }
    // The halves are first to middle and the day after middle to last. With seven days between the
    // ends, middle is three days after first, leaving two ranges of four days. With two
    // neighbouring days 1 / 2 gives 0, so middle is first and each half is one day, which ends the
    // recursion. The earlier half goes first, which keeps the list in date order.
    const CalendarDate middle = *first.addDays(CalendarDate::daysBetween(first, last) / 2);
    addSharedDays(schedule, first, middle, shared);
    addSharedDays(schedule, *middle.addDays(1), last, shared);
}

// Whether the day is worked decides first, then whether the arrangement lists it. A listed make-up
// Saturday is a "make-up working day", an unlisted Sunday a "weekend". These are JSON values and
// are not translated.
QString dayKind(const SingleDay &day)
{
    if (day.workday)
        return day.listed == ListedKind::MakeUpWorkday ? QStringLiteral("make-up working day")
                                                       : QStringLiteral("working day");
    return day.listed == ListedKind::DayOff ? QStringLiteral("day off") : QStringLiteral("weekend");
}

int workday(const Arguments &arguments, Reply &reply)
{
    // DATE is optional, so the word is replaced by one readDate understands; a refusal then names
    // "today" as its argument.
    const std::string argument = arguments.words.empty() ? "today" : arguments.words.front();
    const std::optional<DateArgument> date = reply.readDate(argument);
    if (!date)
        return badInput;
    const WorkdaySchedule &schedule = reply.workdayArrangements().schedule;
    // A single day is asked as a range that begins and ends on the same date.
    const Verdict<WorkdayCount> verdict = countWorkdays(date->boxes, date->boxes, schedule);
    if (!verdict.answer)
        return reply.refuse(argument, verdict.refusals.front());
    const WorkdayCount &answer = *verdict.answer;
    // The details of the day are read without a test, which relies on both ends of the range being
    // the same date.
    const SingleDay &day = *answer.day;
    QJsonObject json;
    if (reply.wantsJson())
        json = {{"date", isoDateText(answer.first)},
                {"workday", day.workday},
                {"kind", dayKind(day)},
                {"festival", nameOrNull(day.festival)},
                {"festival_en",
                 day.festival.empty() ? QJsonValue() : QJsonValue(englishFestival(day.festival))},
                {"statutory", answer.statutory.days > 0},
                {"source", sourceName(schedule.source(answer.first.year()))},
                {"estimate", !estimatesOf(answer).empty()}};
    // The status carries the answer as well, dayOff for a rest day, so a script can test it
    // without reading the output. The sentence is only composed when JSON is not wanted.
    return reply.answer(reply.wantsJson() ? QString() : workdayCountText(answer), json,
                        estimatesOf(answer), day.workday ? answered : dayOff);
}

int workdays(const Arguments &arguments, Reply &reply)
{
    const auto dates = twoDates(arguments, reply);
    if (!dates)
        return badInput;
    const auto &[from, to] = *dates;
    const WorkdaySchedule &schedule = reply.workdayArrangements().schedule;
    const Verdict<WorkdayCount> verdict = countWorkdays(from.boxes, to.boxes, schedule);
    // The refusal names the date at fault: TO when the schedule covers FROM, otherwise FROM. If
    // neither is covered, FROM is the one named.
    if (!verdict.answer)
        return reply.refuse(arguments.words[schedule.covers(from.date) ? 1 : 0],
                            verdict.refusals.front());
    const WorkdayCount &answer = *verdict.answer;
    QJsonObject json;
    if (reply.wantsJson()) {
        QJsonObject festivals;
        for (const FestivalDays &festival : answer.statutory.festivals)
            festivals.insert(QString::fromStdString(festival.festival), festival.days);
        QJsonArray shared;
        // The range is taken from the answer and not from the arguments, because FROM may be later
        // than TO and the halving needs the earlier date first.
        addSharedDays(schedule, answer.first, answer.last, shared);
        // Here from and to keep the order in which they were typed.
        json = {{"from", isoDateText(from.date)},
                {"to", isoDateText(to.date)},
                {"days", answer.days},
                {"workdays", answer.workdays},
                {"rest_days", answer.restDays},
                {"statutory_days", answer.statutory.days},
                {"statutory", festivals},
                {"shared_days", shared},
                {"estimated_years", estimatedYears(estimatesOf(answer))}};
    }
    return reply.answer(QString::number(answer.workdays), json, estimatesOf(answer));
}

int addWorkdays(const Arguments &arguments, Reply &reply)
{
    const std::optional<DateArgument> start = reply.readDate(arguments.words[0]);
    if (!start)
        return badInput;
    // The typed text is kept beside the split count, so that a refusal can show it with its sign.
    const std::string &countText = arguments.words[1];
    const WorkdayCountArgument count = workdayCountOf(countText);
    const WorkdaySchedule &schedule = reply.workdayArrangements().schedule;
    const Verdict<WorkdaySearch> verdict
        = findWorkday(start->boxes, count.count, count.direction, schedule);
    if (!verdict.answer) {
        const Refusal refusal = verdict.refusals.front();
        // A count too far for the covered years is the count's fault where the date is covered.
        const bool countAtFault = refusal == Refusal::WorkdayCountInvalid
            || (refusal == Refusal::OutsideSchedule && schedule.covers(start->date));
        // Any other refusal is put down to the date. For example, a covered DATE with a count that
        // runs past the last covered year names the count, while a DATE outside the schedule names
        // the date.
        return reply.refuse(countAtFault ? countText : arguments.words[0], refusal);
    }
    const WorkdaySearch &answer = *verdict.answer;
    QJsonObject json;
    // The sign split off by workdayCountOf is put back for "n", so -3, searched as 3 with Before,
    // is written as -3 again.
    if (reply.wantsJson())
        json = {{"from", isoDateText(answer.start)},
                {"n", count.direction == Direction::Before ? -answer.count : answer.count},
                {"date", isoDateText(answer.result)},
                {"weekday", answer.result.weekday()},
                {"estimated_years", estimatedYears(estimatesOf(answer))}};
    return reply.answer(isoDateText(answer.result), json, estimatesOf(answer));
}

// The dates go to countDaysBetween in reverse order, which makes the result TO minus FROM: from
// 2027-02-14 to 2027-02-11 it is -3. The verdict is not tested for a refusal; that rests on
// twoDates having accepted both dates before.
int days(const Arguments &arguments, Reply &reply)
{
    const auto dates = twoDates(arguments, reply);
    if (!dates)
        return badInput;
    const auto &[from, to] = *dates;
    // The window's span runs from its second date to its first.
    const DaysBetween answer = *countDaysBetween(to.boxes, from.boxes, false).answer;
    QJsonObject json;
    if (reply.wantsJson())
        json = {
            {"from", isoDateText(from.date)}, {"to", isoDateText(to.date)}, {"days", answer.span}};
    return reply.answer(QString::number(answer.span), json, {});
}

int add(const Arguments &arguments, Reply &reply)
{
    const std::optional<DateArgument> start = reply.readDate(arguments.words[0]);
    if (!start)
        return badInput;
    // Must be a whole number. "1.5" can be read as a decimal and is refused as not whole, "abc" as
    // no number at all.
    const std::string &count = arguments.words[1];
    // The window takes fractions of a day; a command takes whole days.
    if (!readWholeNumber(count))
        return reply.refuse(
            count, readDecimalNumber(count) ? Refusal::CountNotWhole : Refusal::CountNotNumber);
    // Unlike addWorkdays, the count keeps its sign and the direction stays After: 2027-02-14 with
    // -30 gives 2027-01-15.
    const Verdict<DateOffset> verdict = offsetDate(start->boxes, count, Direction::After, false);
    // The date has been read successfully by now, so a refusal is put down to the count.
    if (!verdict.answer)
        return reply.refuse(count, verdict.refusals.front());
    const DateOffset &answer = *verdict.answer;
    QJsonObject json;
    if (reply.wantsJson())
        json = {{"from", isoDateText(answer.start)},
                {"n", answer.shownCount},
                {"date", isoDateText(answer.result)},
                {"weekday", answer.result.weekday()}};
    return reply.answer(isoDateText(answer.result), json, {});
}

// The animals of the twelve years, in the order of the earthly branches from 子.
constexpr std::array<std::string_view, 12> zodiacAnimals{"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                         "马", "羊", "猴", "鸡", "狗", "猪"};

int lunarDate(const Arguments &arguments, Reply &reply)
{
    const std::string argument = arguments.words.empty() ? "today" : arguments.words.front();
    const std::optional<DateArgument> date = reply.readDate(argument);
    if (!date)
        return badInput;
    const std::optional<LunarDate> lunarDate = lunar::fromDate(date->date);
    if (!lunarDate)
        return reply.refuse(argument, dateOutsideLunarCalendarText());
    // Text is answered here, before the solar term and the festival are looked up, as only the
    // JSON object needs them.
    if (!reply.wantsJson())
        return reply.answer(lunarAnswerText(date->date), {}, {});
    // Called on the JSON path only, and before the names in the object are built, so the order of
    // these lines matters.
    reply.speakSourceLanguage();
    const std::optional<int> term = lunar::solarTermOn(date->date);
    const std::optional<lunar::Festival> festival = lunar::festivalOn(date->date);
    // The animal follows the lunar year, not the year of the date: 2027-01-03 still lies in lunar
    // 2026, and (2026 - 4) % 12 = 6 picks 马. The cast is done before the remainder, so the formula
    // needs a year of 4 or later. A date without a solar term or festival has null there.
    const QJsonObject json{
        {"date", isoDateText(date->date)},
        {"year", lunarDate->year},
        {"month", lunarDate->month},
        {"leap", lunarDate->leap},
        {"day", lunarDate->day},
        {"text", lunarDateText(date->date)},
        {"ganzhi_year", cycleYearName(lunarDate->year)},
        {"zodiac", textOf(zodiacAnimals[static_cast<std::size_t>(lunarDate->year - 4) % 12])},
        {"term", term ? QJsonValue(solarTermName(*term)) : QJsonValue()},
        {"festival", festival ? QJsonValue(festivalName(*festival)) : QJsonValue()}};
    return reply.answer({}, json, {});
}

int solarDate(const Arguments &arguments, Reply &reply)
{
    // The year stays text and is judged by convertLunarDate, after the month and the day have
    // passed their own checks here.
    const std::string &year = arguments.words[0];
    const std::string &monthText = arguments.words[1];
    const std::string &dayText = arguments.words[2];
    // The window offers the months and the days in lists.
    const std::optional<WholeNumber> month = readWholeNumber(monthText);
    if (!month || !month->isWithin(1, 12))
        return reply.refuse(monthText, Refusal::MonthInvalid);
    const std::optional<WholeNumber> day = readWholeNumber(dayText);
    // 30 is let through for every month, since only the conversion knows whether that month has a
    // thirtieth day.
    if (!day || !day->isWithin(1, 30))
        return reply.refuse(dayText, Refusal::DayInvalid);
    // The range checks above make these values fit an int.
    const auto monthNumber = static_cast<int>(month->saturated());
    const auto dayNumber = static_cast<int>(day->saturated());
    const Verdict<LunarConversion> verdict
        = convertLunarDate(year, monthNumber, arguments.leap, dayNumber);
    if (!verdict.answer) {
        const Refusal refusal = verdict.refusals.front();
        // Picks the word to blame: a leap month the year does not have points to MONTH, a missing
        // thirtieth day to DAY, and anything else to YEAR.
        const std::string &argument = refusal == Refusal::NoSuchLeapMonth ? monthText
            : refusal == Refusal::NoThirtiethDay                          ? dayText
                                                                          : year;
        return reply.refuse(
            argument,
            withLunarDate(refusalMessage(refusal), year, monthNumber, arguments.leap).text);
    }
    const LunarConversion &answer = *verdict.answer;
    QJsonObject json;
    if (reply.wantsJson())
        json = {{"year", answer.lunarDate.year},    {"month", answer.lunarDate.month},
                {"leap", answer.lunarDate.leap},    {"day", answer.lunarDate.day},
                {"date", isoDateText(answer.date)}, {"weekday", answer.date.weekday()}};
    return reply.answer(isoDateText(answer.date), json, {});
}

// The comment line above a year's arrangement, naming where it comes from.
QString arrangementComment(int year, YearSource source, const WorkdayArrangements &arrangements)
{
    switch (source) {
    case YearSource::Shipped:
        return QCoreApplication::translate("Commands", "# %1年的放假安排：已公布").arg(year);
    case YearSource::Computed:
        return QCoreApplication::translate(
                   "Commands", "# %1年的放假安排：尚无官方放假安排，按现行放假办法推算，仅供参考")
            .arg(year);
    // This case and the next read the path through fileReading without a test, so these two
    // sources require that a user's file was read. The path is inserted after the year, so a "%1"
    // within the path is not taken for a placeholder.
    case YearSource::PartlyGiven:
        return QCoreApplication::translate(
                   "Commands",
                   "# %1年的放假安排：部分节日取自用户文件%2，其余按现行放假办法推算，仅供参考")
            .arg(year)
            .arg(arrangements.fileReading->path);
    case YearSource::UserFile:
        return QCoreApplication::translate("Commands", "# %1年的放假安排：取自用户文件%2")
            .arg(year)
            .arg(arrangements.fileReading->path);
    }
    Q_UNREACHABLE();
}

int holidays(const Arguments &arguments, Reply &reply)
{
    const std::string &yearText = arguments.words[0];
    const std::optional<WholeNumber> number = readWholeNumber(yearText);
    // Only text that is no whole number is refused here; a whole number out of range is refused
    // below as outside the schedule.
    if (!number)
        return reply.refuse(yearText, Refusal::DateNotWhole);
    // The range is tested before the conversion to int, so a number too large for int never
    // reaches fromYmd. 1 January then stands for the whole year in the questions to the schedule.
    const std::optional<CalendarDate> newYear
        = number->isWithin(CalendarDate::firstYear, CalendarDate::lastYear)
        ? CalendarDate::fromYmd(static_cast<int>(number->saturated()), 1, 1)
        : std::nullopt;
    const WorkdayArrangements &arrangements = reply.workdayArrangements();
    const WorkdaySchedule &schedule = arrangements.schedule;
    // The test for an empty newYear must come first, as covers needs the date.
    if (!newYear || !schedule.covers(*newYear))
        return reply.refuse(yearText, Refusal::OutsideSchedule);
    const int year = newYear->year();
    const YearSource source = schedule.source(year);
    const std::vector<ListedDay> days = schedule.arrangement(year);
    // The comment line and the key say what of the year is computed, in place of the estimate
    // line.
    if (arguments.form.publishedOnly && source == YearSource::Computed)
        return reply.answer({}, {}, Estimates{{year}});
    // With --published-only a year that rests on estimates is handed over with empty text, an
    // empty object and its estimates, for the Reply to refuse. The other answers of this command
    // pass no estimates, even for a computed year.
    if (arguments.form.publishedOnly && source == YearSource::PartlyGiven)
        return reply.answer({}, {}, Estimates{{}, schedule.partlyGivenYears(*newYear, *newYear)});
    if (reply.wantsJson()) {
        QJsonArray listed;
        for (const ListedDay &day : days)
            listed.append(QJsonObject{{"date", isoDateText(day.date)},
                                      {"kind", day.kind == ListedKind::DayOff ? "off" : "work"},
                                      {"festival", nameOrNull(day.festival)}});
        QJsonArray festivals;
        // Names the festivals whose days are computed, so that a reader of the JSON can tell them
        // from the given ones in a partly given year.
        for (const std::string &festival : schedule.computedFestivals(year))
            festivals.append(QString::fromStdString(festival));
        return reply.answer({},
                            {{"year", year},
                             {"source", sourceName(source)},
                             {"festivals_computed", festivals},
                             {"days", listed}},
                            {});
    }
    // The lines as the user's file is written, without the comment an import writes above them.
    const std::string lines = withYearReplaced({}, year, days, *newYear);
    // Everything up to the first line break is the import's comment and is cut off, and this
    // command's own comment takes its place. Without a line break, find gives npos, npos + 1 wraps
    // to 0, and the whole text is kept. Trimming removes the line break at the end.
    return reply.answer(arrangementComment(year, source, arrangements) + QLatin1Char('\n')
                            + QString::fromStdString(lines.substr(lines.find('\n') + 1)).trimmed(),
                        {}, {});
}

// The order here is the order in the general help. The array's size follows from its rows, so a
// new command needs only its function above and a row here. QT_TRANSLATE_NOOP merely marks the
// texts for the translation tools.
constexpr std::array commands{
    Command{
        "workday", "[DATE]", 0, 1,
        QT_TRANSLATE_NOOP("Commands", "DATE是否工作日：是则状态为0，否则为1。"),
        QT_TRANSLATE_NOOP("Commands",
                          "写出工作日面板对DATE（默认今天）说的那句话，DATE是工作日时以"
                          "状态0结束，是休息日时以状态1结束。"),
        QT_TRANSLATE_NOOP("Commands",
                          "orvalen workday 2027-02-14\n  2027年2月14日是工作日（春节调休上班）。"),
        workday},
    Command{"workdays", "FROM TO", 2, 2, QT_TRANSLATE_NOOP("Commands", "从FROM到TO的工作日数。"),
            QT_TRANSLATE_NOOP("Commands", "从FROM到TO的工作日数，两头都算，两个日期不分先后。"),
            QT_TRANSLATE_NOOP("Commands", "orvalen workdays 2027-01-01 2027-12-31\n  248"),
            workdays},
    Command{"add-workdays", "DATE N", 2, 2,
            QT_TRANSLATE_NOOP("Commands", "DATE之后的第N个工作日。"),
            QT_TRANSLATE_NOOP("Commands",
                              "DATE之后的第N个工作日，N是负数时是DATE之前的；DATE本身从不算在内。"),
            QT_TRANSLATE_NOOP("Commands", "orvalen add-workdays 2027-09-28 3\n  2027-10-08"),
            addWorkdays},
    Command{"days", "FROM TO", 2, 2, QT_TRANSLATE_NOOP("Commands", "TO减去FROM的天数。"),
            QT_TRANSLATE_NOOP("Commands", "TO减去FROM的天数。"),
            QT_TRANSLATE_NOOP("Commands", "orvalen days 2027-02-14 2027-02-11\n  -3"), days},
    Command{"add", "DATE N", 2, 2, QT_TRANSLATE_NOOP("Commands", "DATE加上N天。"),
            QT_TRANSLATE_NOOP("Commands", "DATE加上N天；N可以是负数。"),
            QT_TRANSLATE_NOOP("Commands", "orvalen add 2027-02-14 -30\n  2027-01-15"), add},
    Command{
        "lunar", "[DATE]", 0, 1, QT_TRANSLATE_NOOP("Commands", "DATE的农历日期。"),
        QT_TRANSLATE_NOOP("Commands", "DATE（默认今天）的农历日期，写法和窗口写在答案下面的一样。"),
        QT_TRANSLATE_NOOP("Commands", "orvalen lunar 2027-01-03\n  农历丙午年冬月廿六"), lunarDate},
    Command{"solar", "YEAR MONTH DAY [--leap]", 3, 3,
            QT_TRANSLATE_NOOP("Commands", "农历日期的公历日期。"),
            QT_TRANSLATE_NOOP("Commands",
                              "农历日期的公历日期：农历年份、月份1至12（闰月加--leap）和"
                              "日1至30。"),
            QT_TRANSLATE_NOOP("Commands", "orvalen solar 2027 3 8\n  2027-04-14"), solarDate},
    Command{"holidays", "YEAR", 1, 1, QT_TRANSLATE_NOOP("Commands", "这一年的放假安排。"),
            QT_TRANSLATE_NOOP("Commands",
                              "这一年的放假安排，写法和用户文件的相同，前面一行注释说明"
                              "安排从哪里来。"),
            QT_TRANSLATE_NOOP("Commands",
                              "orvalen holidays 2027\n  # 2027年的放假安排：已公布\n  "
                              "2027-01-01\t休\t元旦 ..."),
            holidays},
};

// Looks a marked text up at run time. The context must be the one given to QT_TRANSLATE_NOOP, or
// the lookup finds nothing and returns the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("Commands", text);
}

// The comparison is exact, including case. The pointer leads into the constant table and stays
// valid; it is null for an unknown name.
const Command *commandNamed(std::string_view name)
{
    const auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

// Tells a negative count from an option by its first two characters alone. "-30" and "+5" pass,
// "-q" and "-" do not. "-3x" passes as well, so the command refuses it as a bad value instead of
// it being called an unknown option.
bool isSignedNumber(std::string_view argument)
{
    return argument.size() > 1 && (argument[0] == '-' || argument[0] == '+') && argument[1] >= '0'
        && argument[1] <= '9';
}

// The options namesCommand may skip on its way to the command. The list has to match the branches
// in runCommand: an option missing here would hide a command written after it.
bool isCommandOption(std::string_view argument)
{
    return argument == "-q" || argument == "--quiet" || argument == "--json"
        || argument == "--published-only" || argument == "--leap";
}

QString commandUsage(const Command &command)
{
    return QStringLiteral("orvalen %1 %2").arg(textOf(command.name), textOf(command.arguments));
}

// The three texts are inserted in one call, so a percent sign inside one of them is not taken for
// a placeholder.
QString commandHelp(const Command &command)
{
    return QCoreApplication::translate(
               "Commands",
               "用法：%1 [-q | --json] [--published-only]\n%2\n\n例子：\n  %3\n\n选项：\n"
               "  -q, --quiet         标准输出上什么也不写，也不写推算的那一行提示。\n"
               "  --json              写一个JSON对象，代替文字。\n"
               "  --published-only    答案依据推算的年份时拒绝回答（状态3）。\n"
               "  --                  选项到此为止。\n")
        .arg(commandUsage(command), translated(command.details), translated(command.example));
}

} // namespace

// An empty command points the user to the general help, otherwise to that command's own. It
// returns badInput so that callers can report and leave in one statement.
int usageError(std::string_view command, const QString &problem)
{
    const QString help = command.empty() ? QStringLiteral("orvalen --help")
                                         : QStringLiteral("orvalen %1 --help").arg(textOf(command));
    // Both texts go in together because the problem may quote what the user typed, and a "%2" in
    // it must not be replaced by the help command.
    const QString line
        = QCoreApplication::translate("Commands", "%1；用法见“%2”。").arg(problem, help);
    // Standard error keeps the message out of output that a script may be reading.
    std::fputs(("orvalen: " + line + QLatin1Char('\n')).toUtf8().constData(), stderr);
    return badInput;
}

// The first argument that is neither a command's option nor a request for help decides. "--json
// workday" gives true; "-platform xcb" gives false, as an option unknown here comes first;
// "--help" alone gives false. The name itself is not looked up, so a mistyped command also gives
// true and runCommand can report it.
bool namesCommand(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After "--" the next argument is the command whatever it looks like; with nothing after
        // it there is none.
        if (argument == "--")
            return i + 1 < argc;
        // `orvalen --help workday` asks for the command's help.
        if (!isCommandOption(argument) && argument != "-h" && argument != "--help")
            return !argument.starts_with('-');
    }
    return false;
}

int runCommand(int argc, char *argv[])
{
    // Built before any message below is composed, and kept until the command has returned.
    const UserLanguage language(argc, argv);
    const Command *command = nullptr;
    Arguments arguments;
    bool help = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Decides between a word and an option. Signed numbers have to be words, or "add
        // 2027-02-14 -30" would fail on an unknown option -30.
        if (optionsEnded || !argument.starts_with('-') || argument == "-"
            || isSignedNumber(argument)) {
            // The first word names the command and the later ones are its arguments; options may
            // stand before, between or after them.
            if (command) {
                arguments.words.push_back(argument);
                continue;
            }
            // These commands have options with values, which this loop would misread, so they get
            // the whole untouched command line and what was gathered so far is dropped.
            if (isCalendarCommand(argument))
                return runCalendarCommand(argc, argv);
            command = commandNamed(argument);
            if (!command)
                return usageError({},
                                  translated(QT_TRANSLATE_NOOP("Commands", "没有“%1”这个命令"))
                                      .arg(shownArgument(argument)));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-q" || argument == "--quiet") {
            arguments.form.quiet = true;
        } else if (argument == "--json") {
            arguments.form.json = true;
        } else if (argument == "--published-only") {
            arguments.form.publishedOnly = true;
        } else if (argument == "--leap") {
            arguments.leap = true;
        } else if (argument == "-h" || argument == "--help") {
            // Only noted for now, because the command it asks about may still follow, as in
            // "--help workday".
            help = true;
        } else {
            return usageError(command ? command->name : "",
                              translated(QT_TRANSLATE_NOOP("Commands", "没有“%1”这个选项"))
                                  .arg(shownArgument(argument)));
        }
    }
    if (!command)
        return usageError({}, translated(QT_TRANSLATE_NOOP("Commands", "没有写出命令")));
    // Comes before the checks below, so "workdays --help" works without its two dates. An unknown
    // option has already been refused in the loop.
    if (help)
        return writeHelp(commandHelp(*command));
    if (arguments.leap && command->name != "solar")
        return usageError(command->name,
                          translated(QT_TRANSLATE_NOOP("Commands", "选项“--leap”只用于solar")));
    // One asks for nothing on standard output and the other for an object there, so neither could
    // win sensibly.
    if (arguments.form.quiet && arguments.form.json)
        return usageError(command->name,
                          translated(QT_TRANSLATE_NOOP("Commands", "-q和--json不能一起用")));
    if (arguments.words.size() < command->least)
        return usageError(
            command->name,
            translated(QT_TRANSLATE_NOOP("Commands", "缺少参数：%1")).arg(commandUsage(*command)));
    // The word at index most is the first one too many: "holidays 2027 2028" has a most of 1 and
    // names 2028.
    if (arguments.words.size() > command->most)
        return usageError(command->name,
                          translated(QT_TRANSLATE_NOOP("Commands", "多余的参数“%1”"))
                              .arg(shownArgument(arguments.words[command->most])));
    // Made only now, when the options are final and the number of words is within the command's
    // limits.
    Reply reply(arguments.form);
    return command->run(arguments, reply);
}

QString usageText()
{
    // The program's one-line summary is not looked up as a translation but chosen from two
    // constants: English for an English user, Chinese for everyone else.
    QString text
        = QCoreApplication::translate(
              "Commands",
              "用法：orvalen [选项]\n%1\n\n"
              "选项：\n"
              "  -h, --help     显示这段说明后结束。\n"
              "  -v, --version  显示版本后结束。\n\n"
              "用法：orvalen 命令 参数 [-q | --json] [--published-only]\n"
              "不打开窗口，在标准输出上回答。命令（orvalen 命令 --help 说明其中一个）：\n")
              .arg(QString::fromUtf8(
                  installedLanguage() == Language::English ? ORVALEN_SUMMARY : ORVALEN_ZH_SUMMARY));
    // All entries are gathered before any is written, because the column of the summaries depends
    // on the widest usage, the calendar commands' included.
    std::vector<std::pair<QString, QString>> entries;
    for (const Command &command : commands)
        entries.emplace_back(textOf(command.name) + QLatin1Char(' ') + textOf(command.arguments),
                             translated(command.summary));
    std::ranges::move(calendarCommandsList(), std::back_inserter(entries));
    // The summaries in one column, two blanks after the longest usage at least.
    qsizetype column = 32;
    // Widths are measured with columnsOf rather than counted in characters. The column starts at
    // 32 and only grows: the 29 columns of "solar YEAR MONTH DAY [--leap]" need 31 and leave it
    // alone, while a usage of 34 would move it to 36.
    for (const auto &entry : entries)
        column = std::max(column, columnsOf(entry.first) + 2);
    // The padding is at least two blanks, since column exceeds each usage's width by two or more;
    // the solar line gets 3 when the column stays at 32.
    for (const auto &[usage, summary] : entries)
        text += QStringLiteral("  ") + usage + QString(column - columnsOf(usage), QLatin1Char(' '))
            + summary + QLatin1Char('\n');
    text += QCoreApplication::translate(
        "Commands",
        "\n日期：2027-02-14、2027/2/14、20270214、2027年2月14日或today。N：整数，可带正负号。\n"
        "退出状态：0 已回答（workday：是工作日），1 是休息日，2 输入有误，3 因--published-only"
        "拒绝回答，4 无法写出答案。\n\n"
        "Qt自己的选项交给Qt：-platform、-platformpluginpath、-platformtheme、-plugin、"
        "-qwindowgeometry、-qwindowicon、-qwindowtitle、-reverse、-session、-style、-stylesheet、"
        "-widgetcount，在X11上还有-display和-geometry。\n");
    return text;
}
