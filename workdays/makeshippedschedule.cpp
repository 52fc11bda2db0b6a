/*
 * Turns a schedule text into a C++ source file that defines shippedDays(). The whole input is
 * parsed and checked before the output file is opened, so a refused schedule leaves an earlier
 * output untouched. One pass over the days then collects the distinct festival names and writes
 * each row with an index into them. The exit code is 0 on success, 2 for wrong arguments and 1 for
 * any other failure.
 */
#include "workdays/schedulefile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Writes the shipped arrangements as C++ data, read by the schedule file's own reader, so that
// the program reads no text when it starts; a line that reader would refuse, or a day listed
// before the one above it, fails the build.
// usage: makeshippedschedule SCHEDULE OUTPUT

namespace {

// Escapes only quotes and backslashes, so a"b is written as "a\"b"; all other bytes, those of
// UTF-8 names among them, pass through unchanged.
std::string literal(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: makeshippedschedule SCHEDULE OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), {}};
    // A file that cannot be opened has its fail bit set without the end-of-file bit, and stops
    // here.
    if (!input.good() && !input.eof()) {
        std::fprintf(stderr, "makeshippedschedule: %s cannot be read\n", argv[1]);
        return 1;
    }
    const ScheduleReading reading = readSchedule(text);
    if (reading.fileProblem || reading.errorCount > 0 || reading.days.empty()) {
        std::fprintf(stderr, "makeshippedschedule: %s: line %d is not a listed day\n", argv[1],
                     reading.errors.empty() ? 0 : reading.errors.front().line);
        return 1;
    }
    for (std::size_t i = 1; i < reading.days.size(); ++i) {
        // The comparison is strict, so a date listed twice is refused as well.
        if (!(reading.days[i - 1].date < reading.days[i].date)) {
            std::fprintf(stderr, "makeshippedschedule: %s: the days are not listed by date\n",
                         argv[1]);
            return 1;
        }
    }
    std::vector<std::string> festivals;
    std::ostringstream rows;
    for (const ListedDay &day : reading.days) {
        std::size_t festival = 0;
        while (festival < festivals.size() && festivals[festival] != day.festival)
            ++festival;
        // Names are numbered by first appearance: A, B, A gives 0, 1, 0. A new name's index is the
        // old size, which the push makes valid. The generated field is a std::uint8_t, and an
        // index above 255 would not compile in its braces.
        if (festival == festivals.size())
            festivals.push_back(day.festival);
        rows << "    {" << day.date.year() << ", " << day.date.month() << ", " << day.date.day()
             << ", ListedKind::" << (day.kind == ListedKind::DayOff ? "DayOff" : "MakeUpWorkday")
             << ", " << festival << "},\n";
    }
    std::ostringstream source;
    source << "// Made by makeshippedschedule from data/workdays/workdays.tsv; edit that file.\n\n"
              "#include \"workdays/mainland.h\"\n\n"
              "#include <cstdint>\n#include <iterator>\n#include <string_view>\n\n"
              "namespace {\n\n"
              "struct Row\n{\n    std::int16_t year;\n    std::int8_t month;\n"
              "    std::int8_t day;\n    ListedKind kind;\n    std::uint8_t festival;\n};\n\n"
              "constexpr std::string_view festivals[] = {\n";
    for (const std::string &festival : festivals)
        source << "    " << literal(festival) << ",\n";
    source << "};\n\nconstexpr Row rows[] = {\n"
           << rows.str()
           << "};\n\n} // namespace\n\n"
              "std::vector<ListedDay> shippedDays()\n{\n"
              "    std::vector<ListedDay> days;\n    days.reserve(std::size(rows));\n"
              "    for (const Row &row : rows)\n"
              "        days.push_back({*CalendarDate::fromYmd(row.year, row.month, row.day), "
              "row.kind,\n"
              "                        std::string(festivals[row.festival])});\n"
              "    return days;\n}\n";
    std::ofstream output(argv[2], std::ios::binary);
    output << source.str();
    // Closing flushes what is still buffered, so the check after it catches late write errors as
    // well as a failed open.
    output.close();
    if (!output) {
        std::fprintf(stderr, "makeshippedschedule: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
