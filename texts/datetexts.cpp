/*
 * Turns dates, weekdays, years and festival names into text in the user's language. Larger texts
 * are built from smaller ones: a full date takes its month from monthName, and yearsText hands its
 * parts to listText. The static tables hold only source texts and the lookup is made at each call,
 * so a change of language shows in the next text made.
 */
#include "texts/datetexts.h"

#include "workdays/mainlandfestivals.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("DateTexts", text);
}

} // namespace

// A month as a date names it: 6月, or June.
QString monthName(int month)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DateTexts", "1月"),  QT_TRANSLATE_NOOP("DateTexts", "2月"),
        QT_TRANSLATE_NOOP("DateTexts", "3月"),  QT_TRANSLATE_NOOP("DateTexts", "4月"),
        QT_TRANSLATE_NOOP("DateTexts", "5月"),  QT_TRANSLATE_NOOP("DateTexts", "6月"),
        QT_TRANSLATE_NOOP("DateTexts", "7月"),  QT_TRANSLATE_NOOP("DateTexts", "8月"),
        QT_TRANSLATE_NOOP("DateTexts", "9月"),  QT_TRANSLATE_NOOP("DateTexts", "10月"),
        QT_TRANSLATE_NOOP("DateTexts", "11月"), QT_TRANSLATE_NOOP("DateTexts", "12月"),
    };
    // Months count from 1 and the table from 0, so 6 reads names[5]; the caller has to pass 1 to
    // 12.
    return translated(names[month - 1]);
}

QString dateText(int year, int month, int day)
{
    // The pattern has no 月 of its own, since monthName brings it. One arg call takes all three
    // values in a single pass, so the digits of one value are not read as part of another's
    // placeholder.
    return translated(QT_TRANSLATE_NOOP("DateTexts", "%1年%2%3日"))
        .arg(QString::number(year), monthName(month), QString::number(day));
}

QString dateText(CalendarDate date)
{
    return dateText(date.year(), date.month(), date.day());
}

QString monthDayText(CalendarDate date)
{
    return translated(QT_TRANSLATE_NOOP("DateTexts", "%1%2日"))
        .arg(monthName(date.month()), QString::number(date.day()));
}

QString weekdayText(int weekday)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DateTexts", "星期一"), QT_TRANSLATE_NOOP("DateTexts", "星期二"),
        QT_TRANSLATE_NOOP("DateTexts", "星期三"), QT_TRANSLATE_NOOP("DateTexts", "星期四"),
        QT_TRANSLATE_NOOP("DateTexts", "星期五"), QT_TRANSLATE_NOOP("DateTexts", "星期六"),
        QT_TRANSLATE_NOOP("DateTexts", "星期日"),
    };
    // Q_ASSERT is checked in debug builds only; otherwise the range is up to the caller.
    Q_ASSERT(weekday >= 1 && weekday <= 7);
    return translated(names[weekday - 1]);
}

QString clockWeekdayText(int weekday)
{
    return weekdayText(weekday) + QLatin1Char(' ');
}

QString yearsText(const std::vector<int> &years)
{
    QStringList parts;
    // Each round handles one run of consecutive years, from index first to index last. 2025, 2028,
    // 2029, 2030, 2031 gives the runs 0 to 0 and 1 to 4, shown as 2025年、2028年至2031年.
    for (std::size_t first = 0; first < years.size();) {
        std::size_t last = first;
        while (last + 1 < years.size() && years[last + 1] == years[last] + 1)
            ++last;
        // A distance of 2 between the indexes means three years; a pair such as 2028 and 2029 is
        // still listed year by year.
        if (last - first >= 2) {
            parts << translated(QT_TRANSLATE_NOOP("DateTexts", "%1年至%2年"))
                         .arg(years[first])
                         .arg(years[last]);
        } else {
            for (std::size_t i = first; i <= last; ++i)
                parts << translated(QT_TRANSLATE_NOOP("DateTexts", "%1年")).arg(years[i]);
        }
        first = last + 1;
    }
    return listText(parts);
}

QString listText(QStringList items)
{
    // English says "and" before the last of them.
    const QString last = items.isEmpty() ? QString() : items.takeLast();
    // With the last item taken off, an empty rest means there was one item or none, and last is
    // then that item or an empty text.
    if (items.isEmpty())
        return last;
    return items.join(translated(QT_TRANSLATE_NOOP("DateTexts", "、")))
        + QCoreApplication::translate("DateTexts", "、", "before the last of a list") + last;
}

QString festivalText(const std::string &festival)
{
    // The names are marked for the translation in the festival table.
    return QCoreApplication::translate("Festivals", festival.c_str());
}

QString statutoryFestivalText(const std::string &festival)
{
    // A name missing from the festival table gives a null row, and a row may lack a statutory
    // name; both cases fall back to the name passed in.
    const Festival *row = festivalNamed(festival);
    return festivalText(row && row->statutoryName ? row->statutoryName : festival);
}

QString sharedFestivalsText(const std::vector<std::string> &festivals)
{
    QStringList names;
    for (const std::string &festival : festivals)
        names << festivalText(festival);
    // The list must not be empty here. Of three names the first two are joined into %1 and the
    // third becomes %2.
    const QString last = names.takeLast();
    return translated(QT_TRANSLATE_NOOP("DateTexts", "既是%1又是%2"))
        .arg(names.join(translated(QT_TRANSLATE_NOOP("DateTexts", "、"))), last);
}

QString rulesText()
{
    return translated(QT_TRANSLATE_NOOP(
        "DateTexts",
        "年份须在100至9999之间，月份须在1至12之间；日在1、3、5、7、8、10、12月不超过31，"
        "在4、6、9、11月不超过30，在2月闰年不超过29、平年不超过28。"));
}
