/*
 * Reads the text of a schedule file and writes a year's arrangement into it. Both directions split
 * the text with linesOf and judge a line with readLine, so what readSchedule takes for a day is
 * also what withYearReplaced can recognise and replace. The latter copies the remaining lines as
 * they are, broken ones included. The line forms are written by dayLine and importComment and must
 * stay readable by readLine and isImportComment, or a later import would not find the lines of an
 * earlier one.
 */
#include "workdays/schedulefile.h"

#include "dates/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <variant>

namespace {

// The digits are checked first because from_chars would accept a minus sign and stop quietly at a
// letter. Its own result is not looked at, so callers must pass few enough digits for an int; here
// they pass at most four.
std::optional<int> readDigits(std::string_view digits)
{
    int value = 0;
    if (digits.empty()
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// yyyy-mm-dd, four, two and two digits: the date, or what keeps it from being one.
std::variant<CalendarDate, ScheduleLineProblem> readIsoDate(std::string_view text)
{
    // The length is tested first, which keeps the fixed positions below inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return ScheduleLineProblem::Date;
    const auto year = readDigits(text.substr(0, 4));
    const auto month = readDigits(text.substr(5, 2));
    const auto day = readDigits(text.substr(8, 2));
    if (!year || !month || !day)
        return ScheduleLineProblem::Date;
    // Comes before fromYmd so that a year outside the calendar is reported as out of range and not
    // as a date that does not exist.
    if (*year < CalendarDate::firstYear || *year > CalendarDate::lastYear)
        return ScheduleLineProblem::DateOutOfRange;
    if (const std::optional<CalendarDate> date = CalendarDate::fromYmd(*year, *month, *day))
        return *date;
    return ScheduleLineProblem::NoSuchDate;
}

// One line of a text and how it ends: LF, CR LF, a lone CR, or nothing at the text's end.
struct TextLine
{
    std::string_view text;
    std::string_view end;
};

// Joined again, texts and ends give back the input. There is always a last line without an end,
// perhaps empty: "a\n" gives "a" and "", so callers may use back().
std::vector<TextLine> linesOf(std::string_view text)
{
    std::vector<TextLine> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back({text, {}});
            return lines;
        }
        // CR LF counts as one end; taken as two it would add an empty line and shift the numbers
        // of the errors. A CR as the last character compares unequal and has length 1.
        const std::size_t endLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(0, end), text.substr(end, endLength)});
        text.remove_prefix(end + endLength);
    }
}

// Empty parts are kept, so n separators give n + 1 parts and a missing column does not shift the
// next one.
std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

constexpr std::string_view estimateMark = "推算";

// One day of the file, and whether it is marked as the rules' estimate.
struct FileDay
{
    ListedDay day;
    bool estimate;
};

// What one line of a schedule file says: nothing (a blank line or a comment), a day, or why it is
// none.
using ScheduleLine = std::variant<std::monostate, FileDay, ScheduleLineProblem>;

ScheduleLine readLine(std::string_view line)
{
    // A line of blanks is not empty and a # after a blank starts no comment; both go on and fail
    // as columns.
    if (line.empty() || line.starts_with('#'))
        return std::monostate{};
    const std::vector<std::string_view> columns = splitAt(line, '\t');
    // A fourth column must be exactly the mark, so a Tab left at the end of a line, which makes an
    // empty fourth column, is a fault.
    if (columns.size() != 3 && (columns.size() != 4 || columns[3] != estimateMark))
        return ScheduleLineProblem::Columns;
    const std::variant<CalendarDate, ScheduleLineProblem> date = readIsoDate(columns[0]);
    if (const auto *problem = std::get_if<ScheduleLineProblem>(&date))
        return *problem;
    // The first problem met is the one reported: columns, then date, then kind. The festival's
    // name is taken as written.
    if (columns[1] != "休" && columns[1] != "班")
        return ScheduleLineProblem::Kind;
    return FileDay{ListedDay{std::get<CalendarDate>(date),
                             columns[1] == "休" ? ListedKind::DayOff : ListedKind::MakeUpWorkday,
                             std::string(columns[2])},
                   columns.size() == 4};
}

std::string isoDate(CalendarDate date)
{
    // Four padded digits for the year, as readIsoDate insists on them: year 100 is written 0100.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// Has neither the estimate mark nor a line end; withYearReplaced adds both.
std::string dayLine(const ListedDay &day)
{
    return isoDate(day.date) + '\t' + (day.kind == ListedKind::DayOff ? "休" : "班") + '\t'
        + day.festival;
}

// isImportComment recognises old comments by this same wording. If it changes, comments in
// existing files are no longer found and stay beside the new ones.
std::string importComment(int year, std::string_view imported)
{
    return "# " + std::to_string(year) + "年的放假安排，" + std::string(imported)
        + "从国务院办公厅的通知导入";
}

// The comment an import of the year wrote, whatever its day.
bool isImportComment(std::string_view line, int year)
{
    // The sample date is as long as a real one, so both comments have the same length. That length
    // is compared first, which keeps the substr calls after it in range.
    const std::string form = importComment(year, "yyyy-mm-dd");
    const std::size_t date = form.find("yyyy-mm-dd");
    return line.size() == form.size() && line.substr(0, date) == form.substr(0, date)
        && line.substr(date + 10) == form.substr(date + 10)
        && std::holds_alternative<CalendarDate>(readIsoDate(line.substr(date, 10)));
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool byDate(const ListedDay &a, const ListedDay &b)
{
    return a.date < b.date;
}

} // namespace

// A file refused as a whole gives neither days nor line errors. Its size is checked before the
// encoding, so the scan for UTF-8 runs over a bounded text.
ScheduleReading readSchedule(std::string_view text)
{
    ScheduleReading reading;
    if (text.size() > largestScheduleFile) {
        reading.fileProblem = ScheduleFileProblem::TooLarge;
        return reading;
    }
    if (!isUtf8(text)) {
        reading.fileProblem = ScheduleFileProblem::NotUtf8;
        return reading;
    }
    // Left in place, the mark would make the first line fail even if it were a comment or a good
    // day.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    const auto fault = [&reading](int line, ScheduleLineProblem problem) {
        if (reading.errors.size() < keptScheduleErrors)
            reading.errors.push_back({line, problem});
        ++reading.errorCount;
    };
    // Shared by days and estimates, so a date may stand once in the whole file. The first line
    // that could be read keeps it; a broken line does not claim its date.
    std::set<CalendarDate> seen;
    int number = 0;
    for (const TextLine &line : linesOf(text)) {
        ++number;
        ScheduleLine read = readLine(line.text);
        if (const auto *problem = std::get_if<ScheduleLineProblem>(&read)) {
            fault(number, *problem);
        } else if (auto *day = std::get_if<FileDay>(&read)) {
            if (seen.insert(day->day.date).second)
                (day->estimate ? reading.estimates : reading.days).push_back(std::move(day->day));
            else
                fault(number, ScheduleLineProblem::Repeated);
        }
    }
    return reading;
}

std::string withYearReplaced(std::string_view text, int year, std::vector<ListedDay> days,
                             CalendarDate imported,
                             const std::vector<std::string> &festivalsComputed)
{
    std::string written;
    if (text.starts_with(byteOrderMark)) {
        written += byteOrderMark;
        text.remove_prefix(byteOrderMark.size());
    }
    // The lines are views into the caller's text, which must outlive them; `written` is built
    // apart from it.
    const std::vector<TextLine> lines = linesOf(text);
    // The new lines end as the file's lines do.
    const auto ended = std::find_if(lines.begin(), lines.end(),
                                    [](const TextLine &line) { return !line.end.empty(); });
    const std::string end(ended != lines.end() ? ended->end : "\n");
    // By date, with days of equal date left in the order given.
    std::stable_sort(days.begin(), days.end(), byDate);
    std::string replacement = importComment(year, isoDate(imported)) + end;
    for (const ListedDay &day : days) {
        const bool estimate
            = std::find(festivalsComputed.begin(), festivalsComputed.end(), day.festival)
            != festivalsComputed.end();
        replacement += dayLine(day) + (estimate ? '\t' + std::string(estimateMark) : "") + end;
    }
    bool replaced = false;
    for (const TextLine &line : lines) {
        const ScheduleLine read = readLine(line.text);
        const auto *day = std::get_if<FileDay>(&read);
        // The arrangement's year decides, not the date's, since a December day can belong to the
        // next year's 元旦.
        if ((day && arrangementYear(day->day) == year) || isImportComment(line.text, year)) {
            // The new block goes in at the first old line. Later old lines are dropped with their
            // ends, wherever they stand.
            if (!replaced)
                written += replacement;
            replaced = true;
            continue;
        }
        written += line.text;
        written += line.end;
    }
    if (!replaced) {
        // A last line with text but no end would run into the new comment: "# a" first gets its
        // line end. An empty text needs none.
        if (!lines.back().text.empty() && lines.back().end.empty())
            written += end;
        written += replacement;
    }
    return written;
}
