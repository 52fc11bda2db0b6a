/*
 * Turns date arguments into calendar dates, and carries what a command has to say to the two
 * standard streams while the exit status goes back to the caller. A date argument is split into
 * three digit strings, which the date rules then judge; a failure at either step is said on
 * standard error before the caller gets nothing back. An answer passes the estimate check, then
 * the quiet and JSON choices, and ends in writeOut, which help text also reaches once it is
 * wrapped. Messages are translated when they are built, so the language has to be installed before
 * the first of them.
 */
#include "cli/reply.h"

#include "dates/clock.h"
#include "dates/dateentryrules.h"
#include "texts/message.h"
#include "texts/translations.h"
#include "texts/workdayanswers.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// ASCII digits only. An empty part fails too, so "2027--14" is refused for its missing month.
bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The three parts of a date written with one separator between them.
std::optional<DateBoxes> splitDate(std::string_view text, std::string_view first,
                                   std::string_view second, std::string_view end = {})
{
    if (!text.ends_with(end))
        return std::nullopt;
    text.remove_suffix(end.size());
    // Separators are measured in bytes, as 年 and 月 take three each in UTF-8: in "2027年2月14日" the
    // year ends at 4, the month is byte 7 and the day starts at 11.
    const std::size_t yearEnd = text.find(first);
    if (yearEnd == std::string_view::npos)
        return std::nullopt;
    const std::size_t monthEnd = text.find(second, yearEnd + first.size());
    if (monthEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view year = text.substr(0, yearEnd);
    const std::string_view month
        = text.substr(yearEnd + first.size(), monthEnd - yearEnd - first.size());
    // The day takes all that is left, so a further separator ends up in it and fails the digit
    // check: "2027-02-14-1" gives the day "14-1".
    const std::string_view day = text.substr(monthEnd + second.size());
    if (!isDigits(year) || !isDigits(month) || !isDigits(day))
        return std::nullopt;
    return DateBoxes{std::string(year), std::string(month), std::string(day)};
}

// The boxes a date argument fills, as the user would type it into the window's three boxes.
std::optional<DateBoxes> dateBoxesOf(std::string_view text)
{
    if (text == "today") {
        const LocalTime now = SystemClock().now();
        return DateBoxes{std::to_string(now.year), std::to_string(now.month),
                         std::to_string(now.day)};
    }
    // Without separators only the fixed widths 4, 2 and 2 tell the parts apart, so exactly eight
    // digits are needed: 20270214 gives 2027, 02 and 14.
    if (text.size() == 8 && isDigits(text))
        return DateBoxes{std::string(text.substr(0, 4)), std::string(text.substr(4, 2)),
                         std::string(text.substr(6, 2))};
    // Each form is tried with its own separator in both places, so a mixture such as "2027-2/14"
    // matches none of them.
    if (auto boxes = splitDate(text, "-", "-"))
        return boxes;
    if (auto boxes = splitDate(text, "/", "/"))
        return boxes;
    return splitDate(text, "年", "月", "日");
}

// A date the window's rules refuse is refused in the words the user's file has for such a date;
// standing alone, they are a sentence in English.
QString dateRefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::YearOutOfRange:
        // Context, source text and disambiguation together are the key of the translation;
        // changing one of them here alone loses the translated wording.
        return QCoreApplication::translate("WorkdayFile", "日期应在0100-01-01至9999-12-31之间",
                                           "a date argument's refusal");
    case Refusal::MonthInvalid:
    case Refusal::DayInvalid:
        return QCoreApplication::translate("WorkdayFile", "没有这一天",
                                           "a date argument's refusal");
    default:
        return refusalMessage(refusal).text;
    }
}

} // namespace

UserLanguage::UserLanguage(int &argc, char **argv)
{
    const Language language = chooseLanguage(QProcessEnvironment::systemEnvironment());
    // The program's own language needs no translation, and so no application object to hold one.
    if (language != installedLanguage()) {
        // QCoreApplication keeps the reference to argc, so the caller's variable has to outlive
        // this object.
        application = std::make_unique<QCoreApplication>(argc, argv);
        installTranslations(*application, language);
    }
}

void Reply::say(const QString &line)
{
    std::fputs(("orvalen: " + line + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

// Returns the status so that a caller can end with it directly. The argument is escaped first,
// which keeps the message on one line whatever was typed.
int Reply::refuse(std::string_view argument, const QString &reason)
{
    say(shownArgument(argument) + QStringLiteral(": ") + reason);
    return badInput;
}

int Reply::refuse(std::string_view argument, Refusal refusal)
{
    Message message = refusalMessage(refusal);
    // Asking for the arrangements may load the user's file, whose problem is then said before this
    // refusal.
    if (refusal == Refusal::OutsideSchedule)
        message = withScheduleRange(message, workdayArrangements());
    return refuse(argument, message.text);
}

std::optional<DateArgument> Reply::readDate(std::string_view argument)
{
    const std::optional<DateBoxes> boxes = dateBoxesOf(argument);
    if (!boxes) {
        refuse(argument,
               QCoreApplication::translate("WorkdayFile", "日期应写作年-月-日，例如2027-01-01",
                                           "a date argument's refusal"));
        return std::nullopt;
    }
    const Verdict<CalendarDate> verdict = checkSingleDate(*boxes, rewritingDateEntry);
    if (!verdict.answer) {
        // Only the first refusal is said. This relies on a verdict without an answer holding at
        // least one.
        refuse(argument, dateRefusalText(verdict.refusals.front()));
        return std::nullopt;
    }
    return DateArgument{*boxes, *verdict.answer};
}

// Loads the store on the first call and returns the same one afterwards. A command that never asks
// for it reads no file and says nothing about one; the reference is good only while this Reply
// lives.
const WorkdayArrangements &Reply::workdayArrangements()
{
    if (store)
        return store->arrangements();
    store = std::make_unique<WorkdayStore>();
    const WorkdayArrangements &arrangements = store->arrangements();
    if (arrangements.fileReading) {
        if (const std::optional<Message> message = workdayFileMessage(*arrangements.fileReading))
            say(message->text);
    }
    return arrangements;
}

int Reply::answer(const QString &text, const QJsonObject &json, const Estimates &estimates,
                  int status)
{
    if (!estimates.empty()) {
        const QString line = computedYearsText(estimates.computedYears, estimates.partlyGivenYears);
        // Tested before quiet, so the reason is said even under --quiet, and unpublished replaces
        // the status the caller passed, such as dayOff.
        if (form.publishedOnly) {
            say(QStringLiteral("--published-only: ") + line);
            return unpublished;
        }
        if (!form.quiet)
            say(line);
    }
    // Under quiet the status alone carries the answer, so standard output is not touched and
    // cannot fail.
    if (form.quiet)
        return status;
    if (form.json)
        return writeOut(QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n', status);
    return writeOut(text.toUtf8() + '\n', status);
}

// Nothing puts the translations back, so refusals and remarks said after this call are in the
// source language too.
void Reply::speakSourceLanguage()
{
    if (installedLanguage() != sourceLanguage)
        removeTranslations();
}

int writeOut(const QByteArray &bytes, int status)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    // fwrite may only fill the buffer; an error such as a full disk can show first at the flush,
    // so both must succeed before the status is returned.
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return status;
    // EPIPE arrives here as an error only because main ignores SIGPIPE. The status is still
    // writeFailed, though nothing is said.
    if (errno != EPIPE)
        std::fprintf(stderr, "orvalen: write error: %s\n", std::strerror(errno));
    return writeFailed;
}

namespace {

constexpr qsizetype terminalColumns = 80;

bool isWide(QChar c)
{
    return c.unicode() >= 0x2e80;
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Where a wrapped line's rest starts: under an option's or a command's description (after the
// first gap of two blanks in an indented line), or else under the line's first character.
qsizetype hangingIndent(const QString &line)
{
    const qsizetype text = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
    // The index is -1 for an empty or blank line and 0 for one that is not indented; neither gets
    // an indent.
    if (text <= 0)
        return 0;
    // The match starts at the last character before the gap and ends where the description starts:
    // in "  -q, --quiet  text" the result is 15.
    const QRegularExpressionMatch gap
        = QRegularExpression(QStringLiteral("\\S {2,}(?=\\S)")).match(line, text);
    return gap.hasMatch() ? gap.capturedEnd() : text;
}

// Whether a line may end before `at`: after a blank, or where a Chinese character meets another
// character, but not before a closing mark, after an opening one, nor after a number (1天, X11上).
bool breaksBefore(const QString &line, qsizetype at)
{
    static const QString closing = QStringLiteral("，。、；：）”’！？》」");
    static const QString opening = QStringLiteral("（“‘《「");
    const QChar before = line[at - 1];
    const QChar next = line[at];
    // Within a run of blanks only the place after the last one counts, so the rest never starts
    // with a blank.
    if (next == u' ')
        return false;
    if (before == u' ')
        return true;
    return (isWide(before) || isWide(next)) && !closing.contains(next) && !opening.contains(before)
        && !before.isDigit();
}

// The indent is worked out once, from the unwrapped line, and put before each rest.
void wrapLine(QString line, QStringList &lines)
{
    const QString indent(hangingIndent(line), u' ');
    while (columnsOf(line) > terminalColumns) {
        // The last place within the columns where the line may end, past the indent.
        qsizetype end = 0;
        // Starting past the indent makes every break take away more than the indent puts back, so
        // the line shrinks each round and the loop ends.
        for (qsizetype at = indent.size() + 1; at < line.size(); ++at) {
            if (breaksBefore(line, at)
                && columnsOf(withoutTrailingBlanks(line.left(at))) <= terminalColumns)
                end = at;
        }
        if (end == 0)
            break; // a word wider than the room stays whole
        lines << withoutTrailingBlanks(line.left(end));
        line = indent + line.sliced(end);
    }
    lines << line;
}

} // namespace

qsizetype columnsOf(const QString &text)
{
    // Each character counts once by size, and a wide one once more: "2027年" is 5 + 1 = 6 columns.
    return std::ranges::count_if(text, isWide) + text.size();
}

int writeHelp(const QString &text)
{
    QStringList lines;
    // Empty parts are kept by the split, so blank lines and a final line break survive the
    // wrapping.
    for (const QString &line : text.split(u'\n'))
        wrapLine(line, lines);
    return writeOut(lines.join(u'\n').toUtf8());
}

QString shownArgument(std::string_view argument)
{
    std::string shown;
    for (const char c : argument) {
        // char may be signed; without the cast the UTF-8 bytes from 0x80 up would compare below
        // 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            constexpr char digits[] = "0123456789abcdef";
            // High half first, then low: the escape character, byte 27, is written \x1b.
            shown += {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
        } else
            shown += c;
    }
    return QString::fromStdString(shown);
}

// Zeros fill the year to four digits and the others to two, so 3 February of the year 100 is
// 0100-02-03.
QString isoDateText(CalendarDate date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}
