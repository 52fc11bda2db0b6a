/*
 * Words the calendar files by handing out two structs of callbacks, which look their sentences up
 * when they are called and return UTF-8. The callbacks capture nothing, so a struct outlives the
 * function that made it and its texts follow the translator installed at the time of the call.
 * Festival and date names come from the other text units and are put into sentences of the
 * "CalendarFile" context. The same unit names the file offered for saving and turns two typed
 * years into a checked range or a refusal.
 */
#include "texts/calendarwords.h"

#include "dates/numberreading.h"
#include "texts/countedsentence.h"
#include "texts/datetexts.h"
#include "texts/lunaranswers.h"
#include "texts/lunartexts.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so the lookup
// happens here at run time. The context has to match the one in the marks, or the Chinese source
// text comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate("CalendarFile", text);
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// An event's title and description start with the festival's name, with a capital in a language
// that has them.
QString festivalTitle(const std::string &festival)
{
    QString name = festivalText(festival);
    // An empty name has no first character to write to. Chinese characters have no case and pass
    // through toUpper unchanged.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// Equal years fill only %1 of the first pattern; different ones fill %1 and %2 of the second, the
// earlier arg call taking the lower number.
QString yearsText(int firstYear, int lastYear, const char *oneYear, const char *years)
{
    return firstYear == lastYear ? translated(oneYear).arg(firstYear)
                                 : translated(years).arg(firstYear).arg(lastYear);
}

} // namespace

HolidayCalendarWords holidayCalendarWords()
{
    // Designated initializers have to keep the order in which the struct declares its fields.
    return {
        .calendarName =
            [](int firstYear, int lastYear) {
                return utf8(yearsText(firstYear, lastYear,
                                      QT_TRANSLATE_NOOP("CalendarFile", "中国大陆放假安排 %1"),
                                      QT_TRANSLATE_NOOP("CalendarFile", "中国大陆放假安排 %1–%2")));
            },
        .summary =
            [](const std::string &festival, ListedKind kind, bool computed) {
                // Each of the four cases is a whole pattern, so a translation can arrange its
                // marks freely. A computed day off for 春节 reads 春节（休）（推算）; a kind other than
                // DayOff takes the 班 wording.
                const QString text = kind == ListedKind::DayOff
                    ? (computed ? translated(QT_TRANSLATE_NOOP("CalendarFile", "%1（休）（推算）"))
                                : translated(QT_TRANSLATE_NOOP("CalendarFile", "%1（休）")))
                    : (computed ? translated(QT_TRANSLATE_NOOP("CalendarFile", "%1（班）（推算）"))
                                : translated(QT_TRANSLATE_NOOP("CalendarFile", "%1（班）")));
                return utf8(text.arg(festivalTitle(festival)));
            },
        .category =
            [](ListedKind kind) {
                return utf8(kind == ListedKind::DayOff
                                ? translated(QT_TRANSLATE_NOOP("CalendarFile", "休"))
                                : translated(QT_TRANSLATE_NOOP("CalendarFile", "班")));
            },
        .dayOff =
            [](const std::string &festival, int day, int length,
               const std::vector<std::string> &statutory) {
                // English says a break of one day in words of its own.
                QString text = filledSentence(
                    length == 1
                        ? QCoreApplication::translate("CalendarFile", "%1假期第%2天，共%3天",
                                                      "a break of one day")
                        : translated(QT_TRANSLATE_NOOP("CalendarFile", "%1假期第%2天，共%3天")),
                    {festivalTitle(festival), QString::number(day), QString::number(length)});
                // With no statutory festival the sentence ends as it is, and with one the bare
                // remark is enough. Two or more are named: 中秋节 and 国庆节 add ；法定节假日，既是中秋节又是国庆节. The
                // size test also keeps an empty list away from sharedFestivalsText, which takes
                // the last name off its list.
                if (statutory.size() == 1) {
                    text += translated(QT_TRANSLATE_NOOP("CalendarFile", "；法定节假日"));
                } else if (statutory.size() > 1) {
                    text += translated(QT_TRANSLATE_NOOP("CalendarFile", "；法定节假日，%1"))
                                .arg(sharedFestivalsText(statutory));
                }
                return utf8(text);
            },
        .makeUpWorkday =
            [](const std::string &festival) {
                return utf8(translated(QT_TRANSLATE_NOOP("CalendarFile", "%1调休上班"))
                                .arg(festivalTitle(festival)));
            },
        .computedYear =
            [](int year) {
                return utf8(translated(QT_TRANSLATE_NOOP(
                                           "CalendarFile",
                                           "%1年尚无官方放假安排，按现行放假办法推算，仅供参考。"))
                                .arg(year));
            },
        .computedFestival =
            [](int year, const std::string &festival) {
                // The name stands inside the sentence here, so it comes from festivalText, without
                // the capital that festivalTitle gives it.
                return utf8(
                    translated(QT_TRANSLATE_NOOP(
                                   "CalendarFile",
                                   "%1年的%2尚无官方放假安排，按现行放假办法推算，仅供参考。"))
                        .arg(year)
                        .arg(festivalText(festival)));
            },
        .userFile
        = [] { return utf8(translated(QT_TRANSLATE_NOOP("CalendarFile", "来自工作日安排文件"))); },
    };
}

LunarCalendarWords lunarCalendarWords()
{
    return {
        .lunarDate = [](CalendarDate date) { return utf8(lunarDateText(date)); },
        .note =
            [](int month, bool leap, int day, const LunarDate &found) {
                // The two leap month sentences keep their %1 open; substitutionText fills in the
                // month's name, in both places where %1 occurs twice.
                const SubstitutionWords words{
                    .noLeapMonth
                    = translated(QT_TRANSLATE_NOOP("CalendarFile", "这年没有闰%1，按%1")),
                    .noLeapMonthNorThirtieth = translated(
                        QT_TRANSLATE_NOOP("CalendarFile", "这年没有闰%1，%1也没有三十，按廿九")),
                    .noThirtieth =
                        [](int month, bool leap) {
                            // These parameters hide those of the outer lambda: leap is the flag of
                            // the month found, not of the month asked for. lunarMonthText takes
                            // that flag, so one sentence serves both kinds of month.
                            return translated(
                                       QT_TRANSLATE_NOOP("CalendarFile", "这年%1没有三十，按廿九"))
                                .arg(lunarMonthText(month, leap));
                        },
                };
                return utf8(substitutionText(words, month, leap, day, found));
            },
    };
}

QString holidayCalendarFileName(int firstYear, int lastYear)
{
    // Equal years give a single number, as in 放假安排2027.ics.
    return yearsText(firstYear, lastYear, QT_TRANSLATE_NOOP("CalendarFile", "放假安排%1.ics"),
                     QT_TRANSLATE_NOOP("CalendarFile", "放假安排%1-%2.ics"));
}

namespace {

// An empty result stands both for text that is no whole number and for a number outside the range;
// exportYears answers the two alike.
std::optional<int> yearIn(const QString &text, int first, int last)
{
    const std::optional<WholeNumber> number = readWholeNumber(text.toStdString());
    if (!number || !number->isWithin(first, last))
        return std::nullopt;
    // The range test has to come first: a number that passed it lies between two ints, so the cast
    // loses nothing.
    return static_cast<int>(number->saturated());
}

} // namespace

std::variant<std::pair<int, int>, Message> exportYears(const QString &from, const QString &to,
                                                       int first, int last)
{
    // Both years are read before either is judged, so one refusal covers a mistake in one box or
    // in both.
    const std::optional<int> fromYear = yearIn(from, first, last);
    const std::optional<int> toYear = yearIn(to, first, last);
    const QString title = QCoreApplication::translate("Refusals", "输入非法");
    if (!fromYear || !toYear)
        return Message{QCoreApplication::translate("CalendarExport", "年份只能在%1至%2之间！")
                           .arg(first)
                           .arg(last),
                       title};
    // Both optionals are known to hold a value by now. Equal years pass and mean a single year;
    // 2028 with 2027 is refused here even when each lies within the range.
    if (*fromYear > *toYear)
        return Message{QCoreApplication::translate("CalendarExport", "起始年份不能晚于结束年份！"),
                       title};
    return std::pair{*fromYear, *toYear};
}
