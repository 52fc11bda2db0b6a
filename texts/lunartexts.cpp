/*
 * Turns lunar dates, months, days, solar terms and festivals into translated text for the user.
 * Fixed tables hold the Chinese source strings, the small name functions pick an entry by number,
 * and the longer functions set those names into whole sentence templates. Gregorian dates go
 * through lunar::fromDate first, and an empty result there becomes an empty string, which the
 * combining functions test before they add anything. Nothing is cached: each call looks its
 * strings up again, so the text follows the translators installed at that moment.
 */
#include "texts/lunartexts.h"

#include "dates/lunarcalendar.h"
#include "texts/countedsentence.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Looks a source string up in the "LunarTexts" context. That context has to equal the one in the
// QT_TRANSLATE_NOOP marks, since a string marked under one context and looked up under another
// comes back in Chinese, as does a string without a translation.
QString translated(const char *text)
{
    return QCoreApplication::translate("LunarTexts", text);
}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, so this
// table and those below hold Chinese text until translated() is called on an entry. The order is
// the cycle's own, because cycleYearName indexes by remainder.
const char *const stems[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "甲"), QT_TRANSLATE_NOOP("LunarTexts", "乙"),
    QT_TRANSLATE_NOOP("LunarTexts", "丙"), QT_TRANSLATE_NOOP("LunarTexts", "丁"),
    QT_TRANSLATE_NOOP("LunarTexts", "戊"), QT_TRANSLATE_NOOP("LunarTexts", "己"),
    QT_TRANSLATE_NOOP("LunarTexts", "庚"), QT_TRANSLATE_NOOP("LunarTexts", "辛"),
    QT_TRANSLATE_NOOP("LunarTexts", "壬"), QT_TRANSLATE_NOOP("LunarTexts", "癸"),
};
const char *const branches[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "子"), QT_TRANSLATE_NOOP("LunarTexts", "丑"),
    QT_TRANSLATE_NOOP("LunarTexts", "寅"), QT_TRANSLATE_NOOP("LunarTexts", "卯"),
    QT_TRANSLATE_NOOP("LunarTexts", "辰"), QT_TRANSLATE_NOOP("LunarTexts", "巳"),
    QT_TRANSLATE_NOOP("LunarTexts", "午"), QT_TRANSLATE_NOOP("LunarTexts", "未"),
    QT_TRANSLATE_NOOP("LunarTexts", "申"), QT_TRANSLATE_NOOP("LunarTexts", "酉"),
    QT_TRANSLATE_NOOP("LunarTexts", "戌"), QT_TRANSLATE_NOOP("LunarTexts", "亥"),
};

// Ordinary names only, by month number less one. A leap month shares the name of the month it
// repeats, and 闰 comes from the sentence templates.
const char *const monthNames[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "正月"), QT_TRANSLATE_NOOP("LunarTexts", "二月"),
    QT_TRANSLATE_NOOP("LunarTexts", "三月"), QT_TRANSLATE_NOOP("LunarTexts", "四月"),
    QT_TRANSLATE_NOOP("LunarTexts", "五月"), QT_TRANSLATE_NOOP("LunarTexts", "六月"),
    QT_TRANSLATE_NOOP("LunarTexts", "七月"), QT_TRANSLATE_NOOP("LunarTexts", "八月"),
    QT_TRANSLATE_NOOP("LunarTexts", "九月"), QT_TRANSLATE_NOOP("LunarTexts", "十月"),
    QT_TRANSLATE_NOOP("LunarTexts", "冬月"), QT_TRANSLATE_NOOP("LunarTexts", "腊月"),
};

// Indexed by the term number itself, counting from 0 in the order of the Gregorian year, unlike
// the month and day tables, which are read at number less one.
const char *const termNames[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "小寒"), QT_TRANSLATE_NOOP("LunarTexts", "大寒"),
    QT_TRANSLATE_NOOP("LunarTexts", "立春"), QT_TRANSLATE_NOOP("LunarTexts", "雨水"),
    QT_TRANSLATE_NOOP("LunarTexts", "惊蛰"), QT_TRANSLATE_NOOP("LunarTexts", "春分"),
    QT_TRANSLATE_NOOP("LunarTexts", "清明"), QT_TRANSLATE_NOOP("LunarTexts", "谷雨"),
    QT_TRANSLATE_NOOP("LunarTexts", "立夏"), QT_TRANSLATE_NOOP("LunarTexts", "小满"),
    QT_TRANSLATE_NOOP("LunarTexts", "芒种"), QT_TRANSLATE_NOOP("LunarTexts", "夏至"),
    QT_TRANSLATE_NOOP("LunarTexts", "小暑"), QT_TRANSLATE_NOOP("LunarTexts", "大暑"),
    QT_TRANSLATE_NOOP("LunarTexts", "立秋"), QT_TRANSLATE_NOOP("LunarTexts", "处暑"),
    QT_TRANSLATE_NOOP("LunarTexts", "白露"), QT_TRANSLATE_NOOP("LunarTexts", "秋分"),
    QT_TRANSLATE_NOOP("LunarTexts", "寒露"), QT_TRANSLATE_NOOP("LunarTexts", "霜降"),
    QT_TRANSLATE_NOOP("LunarTexts", "立冬"), QT_TRANSLATE_NOOP("LunarTexts", "小雪"),
    QT_TRANSLATE_NOOP("LunarTexts", "大雪"), QT_TRANSLATE_NOOP("LunarTexts", "冬至"),
};
// Stops the build when the table and the calendar disagree on how many terms there are, as
// solarTermName reads the table without a check of its own.
static_assert(static_cast<int>(std::size(termNames)) == lunar::termCount);

// Thirty entries for the longest lunar month; a month of 29 days just never reaches the last one.
const char *const dayNames[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "初一"), QT_TRANSLATE_NOOP("LunarTexts", "初二"),
    QT_TRANSLATE_NOOP("LunarTexts", "初三"), QT_TRANSLATE_NOOP("LunarTexts", "初四"),
    QT_TRANSLATE_NOOP("LunarTexts", "初五"), QT_TRANSLATE_NOOP("LunarTexts", "初六"),
    QT_TRANSLATE_NOOP("LunarTexts", "初七"), QT_TRANSLATE_NOOP("LunarTexts", "初八"),
    QT_TRANSLATE_NOOP("LunarTexts", "初九"), QT_TRANSLATE_NOOP("LunarTexts", "初十"),
    QT_TRANSLATE_NOOP("LunarTexts", "十一"), QT_TRANSLATE_NOOP("LunarTexts", "十二"),
    QT_TRANSLATE_NOOP("LunarTexts", "十三"), QT_TRANSLATE_NOOP("LunarTexts", "十四"),
    QT_TRANSLATE_NOOP("LunarTexts", "十五"), QT_TRANSLATE_NOOP("LunarTexts", "十六"),
    QT_TRANSLATE_NOOP("LunarTexts", "十七"), QT_TRANSLATE_NOOP("LunarTexts", "十八"),
    QT_TRANSLATE_NOOP("LunarTexts", "十九"), QT_TRANSLATE_NOOP("LunarTexts", "二十"),
    QT_TRANSLATE_NOOP("LunarTexts", "廿一"), QT_TRANSLATE_NOOP("LunarTexts", "廿二"),
    QT_TRANSLATE_NOOP("LunarTexts", "廿三"), QT_TRANSLATE_NOOP("LunarTexts", "廿四"),
    QT_TRANSLATE_NOOP("LunarTexts", "廿五"), QT_TRANSLATE_NOOP("LunarTexts", "廿六"),
    QT_TRANSLATE_NOOP("LunarTexts", "廿七"), QT_TRANSLATE_NOOP("LunarTexts", "廿八"),
    QT_TRANSLATE_NOOP("LunarTexts", "廿九"), QT_TRANSLATE_NOOP("LunarTexts", "三十"),
};

// The lunar date with its year named as given: by its number or its place in the cycle.
QString yearMonthDayText(const QString &year, int month, bool leap, int day)
{
    // Leap and ordinary dates have a full template each, so a translation can put the leap mark
    // where its grammar wants it. The three values go in with one arg call, which fills the
    // markers in a single pass and does not read inserted text for markers again.
    return (leap ? translated(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年闰%2%3"))
                 : translated(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年%2%3")))
        .arg(year, lunarMonthName(month), lunarDayName(day));
}

} // namespace

// The cycle of sixty began with 甲子 in the year 4.
QString cycleYearName(int year)
{
    // Stem and branch advance together, one by tens and one by twelves, so the pair repeats after
    // sixty years. For 2024 the offset is 2020: 2020 % 10 = 0 gives 甲 and 2020 % 12 = 4 gives 辰,
    // hence 甲辰. The year must be 4 or later, since a negative offset gives a negative remainder
    // and an index before the table.
    const int cycle = year - 4;
    return translated(stems[cycle % 10]) + translated(branches[cycle % 12]);
}

// The month must be 1 to 12, as nothing here checks it: 11 reads index 10, 冬月. The result says
// nothing of a leap month; lunarMonthText adds that.
QString lunarMonthName(int month)
{
    return translated(monthNames[month - 1]);
}

// The day must be 1 to 30 and is not checked here or against the length of a particular month: 21
// reads index 20, 廿一.
QString lunarDayName(int day)
{
    return translated(dayNames[day - 1]);
}

// The bare "%1" carries a disambiguation, so that a translation can word an ordinary month here
// otherwise than the "%1" of lunarDayText, which has a different one.
QString lunarMonthText(int month, bool leap)
{
    return leap ? translated(QT_TRANSLATE_NOOP("LunarTexts", "闰%1")).arg(lunarMonthName(month))
                : QCoreApplication::translate("LunarTexts", "%1", "an ordinary lunar month")
                      .arg(lunarMonthName(month));
}

QString lunarDateText(CalendarDate date)
{
    const std::optional<LunarDate> lunarDate = lunar::fromDate(date);
    // A day the calendar does not cover gives an empty text. clockLunarText and lunarAnswerText
    // rely on that to know there is nothing to add a term or festival to.
    if (!lunarDate)
        return {};
    return yearMonthDayText(cycleYearName(lunarDate->year), lunarDate->month, lunarDate->leap,
                            lunarDate->day);
}

// Takes the fields as they are, without asking the calendar whether such a date exists, so month
// and day must be within the name tables. Writing the year as a number also avoids the cycle's
// ambiguity between years sixty apart.
QString lunarDateText(const LunarDate &date)
{
    return yearMonthDayText(QString::number(date.year), date.month, date.leap, date.day);
}

QString lunarYearDateText(const LunarDate &date)
{
    return (date.leap ? translated(QT_TRANSLATE_NOOP("LunarTexts", "%1年闰%2%3"))
                      : translated(QT_TRANSLATE_NOOP("LunarTexts", "%1年%2%3")))
        .arg(QString::number(date.year), lunarMonthName(date.month), lunarDayName(date.day));
}

QString lunarMonthDayText(CalendarDate date)
{
    // Only the conversion can fail here; the wording is left to the overload below, so both forms
    // read alike.
    const std::optional<LunarDate> lunarDate = lunar::fromDate(date);
    return lunarDate ? lunarMonthDayText(lunarDate->month, lunarDate->leap, lunarDate->day)
                     : QString();
}

QString lunarMonthDayText(int month, bool leap, int day)
{
    return (leap ? translated(QT_TRANSLATE_NOOP("LunarTexts", "农历闰%1%2"))
                 : translated(QT_TRANSLATE_NOOP("LunarTexts", "农历%1%2")))
        .arg(lunarMonthName(month), lunarDayName(day));
}

QString clockLunarText(CalendarDate date)
{
    QString text = lunarDateText(date);
    // The optional is tested and not the number in it, since term 0 is 小寒 and would count as
    // false. The test for an empty text keeps a term's name from standing alone after a blank.
    if (const std::optional<int> term = lunar::solarTermOn(date); term && !text.isEmpty())
        text = QCoreApplication::translate("LunarTexts", "%1 %2", "a lunar date and its solar term")
                   .arg(text, solarTermName(*term));
    return text;
}

QString lunarAnswerText(CalendarDate date)
{
    const QString text = lunarDateText(date);
    // A day can be both a festival and a term, so the names are collected first, festival before
    // term, and joined by 、 behind a single comma. With a festival alone the result is like
    // 农历甲辰年正月初一，春节.
    QStringList names;
    if (const std::optional<lunar::Festival> festival = lunar::festivalOn(date))
        names << festivalName(*festival);
    if (const std::optional<int> term = lunar::solarTermOn(date))
        names << solarTermName(*term);
    // With no date the names are dropped too, and with no names the date stands without a trailing
    // comma.
    if (text.isEmpty() || names.isEmpty())
        return text;
    return translated(QT_TRANSLATE_NOOP("LunarTexts", "%1，%2"))
        .arg(text, names.join(translated(QT_TRANSLATE_NOOP("LunarTexts", "、"))));
}

QString lunarDayText(CalendarDate date)
{
    const std::optional<LunarDate> lunarDate = lunar::fromDate(date);
    if (!lunarDate)
        return {};
    if (lunarDate->day != 1)
        return lunarDayName(lunarDate->day);
    // Day 1 gives way to the month's name, so 初一 never appears in this text. The disambiguations
    // let a translation choose a form that suits this place.
    return (lunarDate->leap ? QCoreApplication::translate("LunarTexts", "闰%1",
                                                          "a leap month's name on its first day")
                            : QCoreApplication::translate("LunarTexts", "%1",
                                                          "a lunar month's name on its first day"))
        .arg(lunarMonthName(lunarDate->month));
}

// Lowers the first character only, which changes nothing in Chinese. The empty case is returned
// early because front() may not be called on an empty string, and the functions above do return
// one.
QString inSentence(const QString &lunarText)
{
    return lunarText.isEmpty() ? lunarText : lunarText.front().toLower() + lunarText.mid(1);
}

QString lunarMonthsText(CalendarDate first, CalendarDate last)
{
    // Each end is pulled in to the calendar's nearest covered day. If the whole span lies outside,
    // one end stays beyond the range after this, its conversion fails and the result is empty.
    const std::optional<LunarDate> from = lunar::fromDate(std::max(first, lunar::firstDay()));
    const std::optional<LunarDate> to = lunar::fromDate(std::min(last, lunar::lastDay()));
    if (!from || !to)
        return {};
    const QString fromMonth = lunarMonthText(from->month, from->leap);
    const QString toMonth = lunarMonthText(to->month, to->leap);
    // The year has to be compared before the months: a span of about a year can begin and end in
    // months of the same name, which the tests below would take for one month.
    if (from->year != to->year)
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年%2—%3年%4"))
            .arg(cycleYearName(from->year), fromMonth, cycleYearName(to->year), toMonth);
    // English names two ordinary months by their numbers alone: "months 9–10".
    if (fromMonth != toMonth && !from->leap && !to->leap)
        return filledSentence(QCoreApplication::translate("LunarTexts", "农历%1年%2—%3",
                                                          "two ordinary months; %4, %5: their "
                                                          "numbers"),
                              {cycleYearName(from->year), fromMonth, toMonth,
                               QString::number(from->month), QString::number(to->month)});
    // Reached with different months only when at least one is a leap month. Comparing the texts
    // and not the numbers keeps 四月 and 闰四月 apart, though both are month 4.
    if (fromMonth != toMonth)
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年%2—%3"))
            .arg(cycleYearName(from->year), fromMonth, toMonth);
    // Both ends lie in the same month of the same year, so it is named once.
    return translated(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年%2"))
        .arg(cycleYearName(from->year), fromMonth);
}

// A switch without a default: a new festival without a name does not compile.
QString festivalName(lunar::Festival festival)
{
    using lunar::Festival;
    switch (festival) {
    case Festival::SpringFestival:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "春节"));
    case Festival::Lantern:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "元宵节"));
    case Festival::DragonRaisesHead:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "龙抬头"));
    case Festival::DragonBoat:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "端午节"));
    case Festival::Qixi:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "七夕节"));
    case Festival::Ghost:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "中元节"));
    case Festival::MidAutumn:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "中秋节"));
    case Festival::DoubleNinth:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "重阳节"));
    case Festival::Laba:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "腊八节"));
    case Festival::LittleNewYear:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "小年"));
    case Festival::NewYearsEve:
        return translated(QT_TRANSLATE_NOOP("LunarTexts", "除夕"));
    }
    Q_UNREACHABLE(); // only a number cast to the enum from outside its values
}

// The term must be 0 to 23, which is not checked; the callers in this code pass the number
// solarTermOn has found.
QString solarTermName(int term)
{
    return translated(termNames[term]);
}
