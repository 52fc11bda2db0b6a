/*
 * Builds the messages that tell the user why an input was refused or what went wrong with the
 * working-day file or an export. Switches turn each problem code into marked Chinese source text,
 * and the public functions translate it and pair it with a title. For a refusal this takes two
 * steps: refusalMessage leaves markers such as %1 in the text, and withScheduleRange,
 * withLunarDate or withFestival then fills those of its own refusals and returns other messages
 * unchanged. File problems are filled with their path at once and carry no refusal code.
 */
#include "texts/message.h"

#include "dates/lunarcalendar.h"
#include "dates/numberreading.h"
#include "texts/countedsentence.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A refusal's text and title, as the translation knows them.
struct RefusalWords
{
    // Both members point to string literals, which live as long as the program, so the struct can
    // be copied and returned freely. They are still untranslated; refusalMessage does the lookup.
    const char *text;
    const char *title;
};

// The titles are shared constants, marked in the "Refusals" context. They must be looked up there
// even when the text beside them comes from "WorkdayFile", as the file messages below do with
// errorTitle.
const char *const inputTitle = QT_TRANSLATE_NOOP("Refusals", "输入非法");
const char *const dateTitle = QT_TRANSLATE_NOOP("Refusals", "日期非法");
const char *const errorTitle = QT_TRANSLATE_NOOP("Refusals", "错误提示");
const char *const rangeTitle = QT_TRANSLATE_NOOP("Refusals", "超出范围");

// A switch without a default: a new refusal without words does not compile.
RefusalWords refusalWords(Refusal refusal)
{
    // The returned text may still hold numbered markers. Their numbers are a contract with the
    // with... functions below: changing their meaning here means changing the order of the
    // arguments there, and in the translations.
    switch (refusal) {
    case Refusal::EmptyDate:
        // The published wording, the stray "、" included.
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日、有空值，请检查！"), inputTitle};
    case Refusal::EmptyDateOrCount:
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日或天数为空，请检查！"), inputTitle};
    case Refusal::DateNotWhole:
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日必须是整数，请检查！"), inputTitle};
    // The published wording of the date refusals ends in a half-width "!".
    case Refusal::YearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "年份越界!"), dateTitle};
    case Refusal::MonthInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "月份非法!"), dateTitle};
    case Refusal::DayInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "日期非法!"), dateTitle};
    // The same sentence as for EmptyDate but under the date title. Context and source text are
    // equal, so both refusals share one translation.
    case Refusal::EmptyDates:
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日有空值，请检查！"), dateTitle};
    case Refusal::DatesNotWhole:
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日必须是整数，请检查！"), dateTitle};
    case Refusal::FirstYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "第一个日期年份越界!"), dateTitle};
    case Refusal::FirstMonthInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第一个日期月份非法!"), dateTitle};
    case Refusal::SecondYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "第二个日期年份越界!"), dateTitle};
    case Refusal::SecondMonthInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第二个日期月份非法!"), dateTitle};
    case Refusal::FirstDayInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第一个日期的日非法!"), dateTitle};
    case Refusal::SecondDayInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第二个日期的日非法!"), dateTitle};
    case Refusal::CountEmpty:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数为空，请输入一个天数！"), inputTitle};
    case Refusal::CountNotWhole:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数必须是整数，请检查！"), inputTitle};
    case Refusal::CountNegative:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数为负，请检查！"), inputTitle};
    case Refusal::CountNotNumber:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数必须是数字，请检查！"), inputTitle};
    case Refusal::LunarYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "农历节日只能插入1900年至2100年之间的日期！"),
                errorTitle};
    case Refusal::TermYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "节气只能插入1900年至2100年之间的日期！"),
                errorTitle};
    case Refusal::FestivalNotInYear:
        // %1: the year typed; %2: the festival.
        return {QT_TRANSLATE_NOOP("Refusals", "%1年没有%2！"), errorTitle};
    case Refusal::WorkdayCountInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "工作日数必须是正整数，请检查！"), inputTitle};
    case Refusal::OutsideSchedule:
        // %1 and %2: the first and the last day covered; %3: the user's own file.
        return {QT_TRANSLATE_NOOP("Refusals",
                                  "工作日只能在%1至%2之间计算（这些年份的法定节假日安排已收录或可按"
                                  "现行放假办法推算）；其他年份的安排可以自己写入%3。"),
                rangeTitle};
    case Refusal::LunarYearEmpty:
        return {QT_TRANSLATE_NOOP("Refusals", "农历年份为空，请输入一个年份！"), inputTitle};
    case Refusal::LunarYearNotWhole:
        return {QT_TRANSLATE_NOOP("Refusals", "农历年份必须是整数，请检查！"), inputTitle};
    case Refusal::LunarDateOutOfRange:
        // %1 and %2: the first and the last lunar date of the calendar, by the years' numbers.
        return {QT_TRANSLATE_NOOP("Refusals", "农历日期只能在农历%1至%2之间换算！"), rangeTitle};
    // The template writes 闰 itself, so withLunarDate passes the month's bare name here, while for
    // NoThirtiethDay it passes the month with 闰 included.
    case Refusal::NoSuchLeapMonth:
        // %1: the lunar year's number; %2: the month's name.
        return {QT_TRANSLATE_NOOP("Refusals", "农历%1年没有闰%2！"), inputTitle};
    case Refusal::NoThirtiethDay:
        // %1: the lunar year's number; %2: the month, 闰 included.
        return {QT_TRANSLATE_NOOP("Refusals", "农历%1年%2只有29天，没有三十！"), inputTitle};
    case Refusal::BirthAfterToday:
        return {QT_TRANSLATE_NOOP("Refusals", "出生日期不能晚于今天！"), inputTitle};
    case Refusal::ResultOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "计算结果超出了100年1月1日至9999年12月31日的范围！"),
                dateTitle};
    case Refusal::TextTooLong:
        // %1: the most characters a box takes.
        return {QT_TRANSLATE_NOOP("Refusals",
                                  "输入的内容太长，一个输入框最多只能容纳%1个字符，请检查！"),
                inputTitle};
    }
    Q_UNREACHABLE(); // only a number cast to the enum from outside its values
}

// The words of the user's working-day file, in a context of their own.
QString fileWords(const char *text)
{
    // Strings marked for "WorkdayFile" have to pass through here and not through a lookup in
    // "Refusals", which would not find them and would return the Chinese source.
    return QCoreApplication::translate("WorkdayFile", text);
}

// %1: the file.
const char *unreadText(FileProblem problem)
{
    // Returns the marked source text only; workdayFileMessage translates it and puts the path in.
    // Each text also tells the user that the built-in schedule stays in force.
    switch (problem) {
    case FileProblem::BrokenLink:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1是指向不存在的文件的链接，没有读取，"
                                 "仍使用本软件自带的安排。");
    case FileProblem::NotRegularFile:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1不是普通文件，没有读取，"
                                 "仍使用本软件自带的安排。");
    case FileProblem::Unreadable:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1无法读取，仍使用本软件自带的安排。");
    }
    // Q_UNREACHABLE is a promise to the compiler, so a value outside the enum is undefined
    // behaviour here and not a fallback text. A new enumerator needs its own case above.
    Q_UNREACHABLE();
}

// %1: the file.
const char *refusedFileText(ScheduleFileProblem problem)
{
    // For a file that was found but whose content was refused as a whole, as against unreadText,
    // where reading it did not succeed.
    switch (problem) {
    case ScheduleFileProblem::TooLarge:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1超过1 MB，没有读取，仍使用本软件自带的安排。");
    case ScheduleFileProblem::NotUtf8:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1不是UTF-8文本，没有读取，"
                                 "仍使用本软件自带的安排。");
    }
    Q_UNREACHABLE();
}

const char *lineProblemText(ScheduleLineProblem problem)
{
    switch (problem) {
    case ScheduleLineProblem::Columns:
        return QT_TRANSLATE_NOOP("WorkdayFile", "应有三列：日期、休或班、节日名称，以Tab分隔");
    case ScheduleLineProblem::Date:
        return QT_TRANSLATE_NOOP("WorkdayFile", "日期应写作年-月-日，例如2027-01-01");
    case ScheduleLineProblem::DateOutOfRange:
        return QT_TRANSLATE_NOOP("WorkdayFile", "日期应在0100-01-01至9999-12-31之间");
    case ScheduleLineProblem::NoSuchDate:
        return QT_TRANSLATE_NOOP("WorkdayFile", "没有这一天");
    case ScheduleLineProblem::Kind:
        return QT_TRANSLATE_NOOP("WorkdayFile", "第二列应为“休”或“班”");
    case ScheduleLineProblem::Repeated:
        return QT_TRANSLATE_NOOP("WorkdayFile", "这一天在前面已经写过");
    }
    Q_UNREACHABLE();
}

// The lines that could not be read: the first few the reading kept, and how many more there are.
QString skippedLinesText(const QString &path, const ScheduleReading &reading)
{
    // The list can be shorter than the number of bad lines, since reading.errors holds only those
    // that were kept. The number is filled in before the reason, in the order of the markers.
    QStringList lines;
    for (const ScheduleLineError &error : reading.errors)
        lines << fileWords(QT_TRANSLATE_NOOP("WorkdayFile", "第%1行：%2"))
                     .arg(error.line)
                     .arg(fileWords(lineProblemText(error.problem)));
    // errorCount covers all bad lines and errors only the kept ones: with 25 counted and 10 kept,
    // the closing line speaks of 15 more. At zero the line is left out. The count goes through
    // countedSentence because the template uses %n, whose wording can depend on the number.
    if (const auto more = static_cast<int>(reading.errorCount - reading.errors.size()); more > 0)
        lines << countedSentence("WorkdayFile",
                                 QT_TRANSLATE_N_NOOP("WorkdayFile", "另有%n行无法读取，没有列出。"),
                                 more);
    // Path and lines go in with one arg call. With two calls in a row, a path that happened to
    // contain %2 would have the list of lines inserted into it.
    return fileWords(
               QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1中有无法读取的行，已跳过，其余照常使用：\n%2"))
        .arg(path, lines.join(QLatin1Char('\n')));
}

// The years of the user's days that count for nothing.
QString unusedDaysText(const QString &path, const std::vector<ListedDay> &unusedDays)
{
    // One entry comes in for each day, so a year can occur many times and in no set order. Sorting
    // has to come first, as std::unique drops only neighbouring repeats: 2031, 2030, 2031 becomes
    // 2030, 2031.
    std::vector<int> years;
    for (const ListedDay &day : unusedDays)
        years.push_back(day.date.year());
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return fileWords(
               QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1中%2的日子没有使用：已收录和推算的年份之外，"
                                 "只能整年写出（含春节），并与这些年份相连。"))
        .arg(path, yearsText(years));
}

// %1: the file, or the folder that stands in its way.
const char *unsavedText(SaveProblem problem)
{
    // For a failed save of the schedule file. Several of these texts state that the existing file
    // is unchanged, so a change to how saving works has to be checked against that wording.
    switch (problem) {
    case SaveProblem::Unread:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "工作日安排文件%1无法完整读取，为免丢失其中的内容，"
                                 "放假安排没有保存。");
    case SaveProblem::NoPermission:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：没有写入%1的权限。原有的文件没有改动。");
    case SaveProblem::ReadOnly:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：%1是只读文件。原有的文件没有改动。");
    case SaveProblem::Busy:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：另一个程序正在写入%1，请稍后再试。");
    case SaveProblem::NoRoom:
        return QT_TRANSLATE_NOOP(
            "WorkdayFile", "放假安排没有保存：磁盘空间不足，无法写入%1。原有的文件没有改动。");
    case SaveProblem::NotAFile:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：%1不是普通文件（例如是一个文件夹）。");
    case SaveProblem::NotAFolder:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：%1不是文件夹，工作日安排文件无法写在其中。");
    case SaveProblem::NoFolder:
        // The path for this problem names the folder a link leads to, not the schedule file, so
        // the failure must carry that folder.
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：工作日安排文件是指向文件夹%1中的链接，"
                                 "而这个文件夹不存在。");
    case SaveProblem::TooLarge:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：%1写入后将超过1 MB，本软件将不再读取它。"
                                 "原有的文件没有改动。");
    case SaveProblem::Failed:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "放假安排没有保存：无法写入%1。原有的文件没有改动。");
    }
    Q_UNREACHABLE();
}

// %1: the file, or the folder in its way.
const char *unwrittenText(SaveProblem problem)
{
    // The counterpart of unsavedText for an exported file, with wording that does not speak of the
    // holiday schedule. Only the read-only text says that an existing file is unchanged.
    switch (problem) {
    case SaveProblem::NoPermission:
        return QT_TRANSLATE_NOOP("WorkdayFile", "文件没有保存：没有写入%1的权限。");
    case SaveProblem::ReadOnly:
        return QT_TRANSLATE_NOOP("WorkdayFile", "文件没有保存：%1是只读文件。原有的文件没有改动。");
    case SaveProblem::NoRoom:
        return QT_TRANSLATE_NOOP("WorkdayFile", "文件没有保存：磁盘空间不足，无法写入%1。");
    case SaveProblem::NotAFile:
        return QT_TRANSLATE_NOOP("WorkdayFile",
                                 "文件没有保存：%1不是普通文件（例如是一个文件夹）。");
    case SaveProblem::NotAFolder:
        return QT_TRANSLATE_NOOP("WorkdayFile", "文件没有保存：%1不是文件夹，文件无法写在其中。");
    case SaveProblem::NoFolder:
        return QT_TRANSLATE_NOOP("WorkdayFile", "文件没有保存：文件夹%1不存在。");
    // These four share the general text. Naming them, where a default would also do, lets the
    // compiler still point out a SaveProblem added later.
    case SaveProblem::Unread:
    case SaveProblem::Busy:
    case SaveProblem::TooLarge:
    case SaveProblem::Failed:
        return QT_TRANSLATE_NOOP("WorkdayFile", "文件没有保存：无法写入%1。");
    }
    Q_UNREACHABLE();
}

} // namespace

// The refusal code travels with the text because the with... functions recognise their message by
// it and not by its wording. Until one of them has run, a text with markers still shows them as
// %1, %2.
Message refusalMessage(Refusal refusal)
{
    const RefusalWords words = refusalWords(refusal);
    return {.text = QCoreApplication::translate("Refusals", words.text),
            .title = QCoreApplication::translate("Refusals", words.title),
            .refusal = refusal};
}

// Calls show once for each refusal, in the order of the list and without merging repeats; an empty
// list shows nothing. The messages go out as refusalMessage builds them, with no markers filled.
void showRefusals(const ShowMessage &show, const std::vector<Refusal> &refusals)
{
    for (const Refusal refusal : refusals)
        show(refusalMessage(refusal));
}

// Reports what the reading of the user's file met with, or nullopt when there is nothing to say.
// The first two cases concern the whole file and exclude all else, with a failure to read it
// taking precedence over refused content.
std::optional<Message> workdayFileMessage(const WorkdayFileReading &file)
{
    const QString &path = file.path;
    const ScheduleReading &reading = file.reading;
    QStringList parts;
    if (file.unread) {
        parts << fileWords(unreadText(*file.unread)).arg(path);
    } else if (reading.fileProblem) {
        parts << fileWords(refusedFileText(*reading.fileProblem)).arg(path);
    } else {
        // Skipped lines and unused days can occur in the same file, so both are tested, and the
        // two parts are later joined by an empty line into one message.
        if (reading.errorCount > 0)
            parts << skippedLinesText(path, reading);
        if (!file.unusedDays.empty())
            parts << unusedDaysText(path, file.unusedDays);
    }
    if (parts.isEmpty())
        return std::nullopt;
    // Only text and title are set, since a file problem is not a Refusal.
    return Message{parts.join(QStringLiteral("\n\n")),
                   QCoreApplication::translate("Refusals", errorTitle)};
}

// Whether the path is the file or a folder depends on the problem, and the template chosen by
// unsavedText is worded to match, so problem and path must come from the same failure.
Message unsavedFileMessage(const SaveFailure &failure)
{
    return {fileWords(unsavedText(failure.problem)).arg(failure.path),
            QCoreApplication::translate("Refusals", errorTitle)};
}

Message withScheduleRange(Message message, const WorkdayArrangements &arrangements)
{
    // The test keeps arg away from texts without these markers, for which Qt would print a
    // warning. The message is a copy, so the caller has to use the one returned. All three values
    // go in at once, so a percent sign in the user's path is not taken for a marker.
    if (message.refusal == Refusal::OutsideSchedule)
        message.text = message.text.arg(dateText(arrangements.schedule.firstCoveredDay()),
                                        dateText(arrangements.schedule.lastCoveredDay()),
                                        arrangements.userFile);
    return message;
}

// Fills the markers of three lunar refusals. For month 4 with leap set, NoSuchLeapMonth gets 四月
// behind the template's own 闰, and NoThirtiethDay gets 闰四月 from lunarMonthText.
Message withLunarDate(Message message, std::string_view yearText, int month, bool leap)
{
    // The year as the core read it, as it reads it only once the year is a number.
    const auto year
        = [yearText] { return QString::fromStdString(readWholeNumber(yearText)->text()); };
    // This branch names the calendar's ends and leaves yearText unread. The other two call year(),
    // which dereferences the reading unchecked, so they depend on those refusals being raised only
    // for a year that did read as a number. The ends are dereferenced unchecked too, as firstDay
    // and lastDay must themselves convert.
    if (message.refusal == Refusal::LunarDateOutOfRange)
        message.text = message.text.arg(lunarYearDateText(*lunar::fromDate(lunar::firstDay())),
                                        lunarYearDateText(*lunar::fromDate(lunar::lastDay())));
    else if (message.refusal == Refusal::NoSuchLeapMonth)
        message.text = message.text.arg(year(), lunarMonthName(month));
    else if (message.refusal == Refusal::NoThirtiethDay)
        message.text = message.text.arg(year(), lunarMonthText(month, leap));
    return message;
}

// Its Chinese sentence equals that of LunarDateOutOfRange, and the disambiguation is what gives it
// a translation of its own. The Chinese uses only %1 and %2, while the two Gregorian dates are
// supplied for a translation that prefers them.
QString dateOutsideLunarCalendarText()
{
    // English names the ends by their Gregorian dates (%3, %4), as the window's hint does.
    return filledSentence(
        QCoreApplication::translate("Refusals", "农历日期只能在农历%1至%2之间换算！",
                                    "of a Gregorian date; %3, %4: the calendar's first and last "
                                    "Gregorian day"),
        {lunarYearDateText(*lunar::fromDate(lunar::firstDay())),
         lunarYearDateText(*lunar::fromDate(lunar::lastDay())), dateText(lunar::firstDay()),
         dateText(lunar::lastDay())});
}

// Year 2023 with Festival::Laba gives 2023年没有腊八节！. The year's reading is dereferenced unchecked,
// so a message with this refusal must come with the year text it was raised for, one that reads as
// a whole number.
Message withFestival(Message message, std::string_view yearText, lunar::Festival festival)
{
    if (message.refusal == Refusal::FestivalNotInYear)
        message.text = message.text.arg(QString::fromStdString(readWholeNumber(yearText)->text()),
                                        festivalName(festival));
    return message;
}

// Like unsavedFileMessage, with the same title, but worded by unwrittenText for a file the user
// exports.
Message unwrittenExportMessage(const SaveFailure &failure)
{
    return {fileWords(unwrittenText(failure.problem)).arg(failure.path),
            QCoreApplication::translate("Refusals", errorTitle)};
}
