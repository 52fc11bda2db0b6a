/*
 * Words a solar date as its lunar date, with the festival and the solar term that fall on it.
 * lunarDateText is the base: it converts the date and builds the year, month and day, or returns
 * an empty text where the conversion gives nothing. The clock's text and the answer's text both
 * extend that result and stay empty when it is empty. Month, festival and term names come from
 * tables read by position, so the order of a table is part of its meaning.
 */
#include "widgets/lunartexts.h"

#include "dates/lunarcalendar.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("LunarTexts", text);
}

// Neither table is marked for translation, nor are the signs in dayName: year and day keep their
// Chinese signs in every language, while the month and the pattern around them are translated.
const char *const stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char *const branches[]
    = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// Read with the month less one: month 11 gives 冬月 and month 12 gives 腊月.
const char *const monthNames[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "正月"), QT_TRANSLATE_NOOP("LunarTexts", "二月"),
    QT_TRANSLATE_NOOP("LunarTexts", "三月"), QT_TRANSLATE_NOOP("LunarTexts", "四月"),
    QT_TRANSLATE_NOOP("LunarTexts", "五月"), QT_TRANSLATE_NOOP("LunarTexts", "六月"),
    QT_TRANSLATE_NOOP("LunarTexts", "七月"), QT_TRANSLATE_NOOP("LunarTexts", "八月"),
    QT_TRANSLATE_NOOP("LunarTexts", "九月"), QT_TRANSLATE_NOOP("LunarTexts", "十月"),
    QT_TRANSLATE_NOOP("LunarTexts", "冬月"), QT_TRANSLATE_NOOP("LunarTexts", "腊月"),
};

// In the order of the values of lunar::Festival, which callers cast to int to index it; a new
// festival needs its name at the same position.
const char *const festivalNames[] = {
    QT_TRANSLATE_NOOP("LunarTexts", "春节"),   QT_TRANSLATE_NOOP("LunarTexts", "元宵节"),
    QT_TRANSLATE_NOOP("LunarTexts", "龙抬头"), QT_TRANSLATE_NOOP("LunarTexts", "端午节"),
    QT_TRANSLATE_NOOP("LunarTexts", "七夕节"), QT_TRANSLATE_NOOP("LunarTexts", "中元节"),
    QT_TRANSLATE_NOOP("LunarTexts", "中秋节"), QT_TRANSLATE_NOOP("LunarTexts", "重阳节"),
    QT_TRANSLATE_NOOP("LunarTexts", "除夕"),
};

// Indexed from 0 by the number lunar::solarTermOn returns, 小寒 being 0 and 冬至 23.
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

// 初一 ... 初十, 十一 ... 十九, 二十, 廿一 ... 廿九, 三十.
QString dayName(int day)
{
    static const char *const digits[]
        = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // 10 belongs here, as 初十, which is why digits runs up to 十.
    if (day <= 10)
        return QStringLiteral("初") + QString::fromUtf8(digits[day]);
    if (day < 20)
        return QStringLiteral("十") + QString::fromUtf8(digits[day - 10]);
    // 20 has no unit to put after 廿, so it gets a word of its own.
    if (day == 20)
        return QStringLiteral("二十");
    if (day < 30)
        return QStringLiteral("廿") + QString::fromUtf8(digits[day - 20]);
    return QStringLiteral("三十");
}

} // namespace

QString lunarDateText(CalendarDate date)
{
    const std::optional<LunarDate> lunarDate = lunar::fromDate(date);
    if (!lunarDate)
        return {};
    // The cycle of sixty years began with 甲子 in the year 4.
    const int cycle = lunarDate->year - 4;
    // For 2007 the cycle is 2003: 2003 % 10 = 3 and 2003 % 12 = 11, giving 丁亥. A lunar year below
    // 4 would make the indexes negative.
    const QString year
        = QString::fromUtf8(stems[cycle % 10]) + QString::fromUtf8(branches[cycle % 12]);
    const QString month = translate(monthNames[lunarDate->month - 1]);
    // The three parts are filled in by one call, so a percent sign within one is not taken for a
    // marker. Leap month 4, day 1 of 2020 becomes 农历庚子年闰四月初一.
    return (lunarDate->leap ? translate(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年闰%2%3"))
                            : translate(QT_TRANSLATE_NOOP("LunarTexts", "农历%1年%2%3")))
        .arg(year, month, dayName(lunarDate->day));
}

QString clockLunarText(CalendarDate date)
{
    QString text = lunarDateText(date);
    // Tests that there is a term, not its number, since 小寒 is number 0. Festivals are left out
    // here; lunarAnswerText gives both.
    if (const std::optional<int> term = lunar::solarTermOn(date); term && !text.isEmpty())
        text += QLatin1Char(' ') + solarTermName(*term);
    return text;
}

QString lunarAnswerText(CalendarDate date)
{
    const QString text = lunarDateText(date);
    QStringList names;
    if (const std::optional<lunar::Festival> festival = lunar::festivalOn(date))
        names << festivalName(static_cast<int>(*festival));
    if (const std::optional<int> term = lunar::solarTermOn(date))
        names << solarTermName(*term);
    // Without a lunar date the names are dropped too; without names the date stands alone, with no
    // comma after it.
    if (text.isEmpty() || names.isEmpty())
        return text;
    return translate(QT_TRANSLATE_NOOP("LunarTexts", "%1，%2"))
        .arg(text, names.join(translate(QT_TRANSLATE_NOOP("LunarTexts", "、"))));
}

QString festivalName(int festival)
{
    return translate(festivalNames[festival]);
}

QString solarTermName(int term)
{
    return translate(termNames[term]);
}
