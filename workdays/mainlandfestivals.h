#pragma once

#include "dates/calendardate.h"
#include "dates/lunarcalendar.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

// The mainland's statutory festivals, one row each: the holiday arrangements, the law and the
// notices all name them from here. A new statutory festival is one row, its words included.

// The names are translated in the context "Festivals"; the core itself uses no translation.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

enum class FestivalId {
    NewYearsDay,
    SpringFestival,
    Qingming,
    LabourDay,
    DragonBoat,
    MidAutumn,
    NationalDay,
    VictoryDay2015,
};

// The versions of article 2 of 全国年节及纪念日放假办法, each in force from the first day of its
// year: the one before 2008, and those revised by 国务院令第513号 (from 2008), 第644号 (from 2014)
// and 第795号 (from 2025-01-01).
enum class HolidayLaw { Until2007, Decree513, Decree644, Decree795 };
inline constexpr std::size_t holidayLawCount = 4;
HolidayLaw holidayLawOf(int year);

// The day a festival's statutory days are counted from in a year.
struct FestivalAnchor
{
    enum class Kind { LunarFestival, SolarTerm, Date };
    Kind kind;
    lunar::Festival lunarFestival = {};
    int term = 0; // from 0, 小寒
    int month = 0;
    int day = 0;
};

// A festival's statutory holidays under one version of the law: so many days in a row, from so
// many days after its anchor day.
struct StatutoryDays
{
    int count = 0;
    int fromAnchor = 0;
};

// How the rules in force shape its break in a year no notice has arranged: `length` days joined
// to the weekend or by 调休, but its one day alone on a Wednesday; `length` days from its first
// statutory day; or `length` days placed where they need the fewest make-up days.
struct ComputedBreak
{
    enum class Kind { None, Short, FromFirstDay, Placed };
    Kind kind = Kind::None;
    int length = 0;
};

struct Festival
{
    FestivalId id;
    // As the notices, the arrangements and the schedule file name it; a translatable text.
    const char *name;
    // The words a notice names it by, the first with no second.
    std::array<std::u32string_view, 2> words;
    FestivalAnchor anchor;
    std::array<StatutoryDays, holidayLawCount> statutory; // by HolidayLaw
    ComputedBreak computedBreak = {};
    int onlyYear = 0; // a festival of that year alone; 0 for every year
    // The full title, where it is not the name, given by the answer for its day alone; lists and
    // counts keep the name. Translatable.
    const char *statutoryName = nullptr;
};

// By FestivalId, and in the order of the law's article 2.
inline constexpr Festival mainlandFestivals[] = {
    {.id = FestivalId::NewYearsDay,
     .name = QT_TRANSLATE_NOOP("Festivals", "元旦"),
     .words = {U"元旦"},
     .anchor = {.kind = FestivalAnchor::Kind::Date, .month = 1, .day = 1},
     .statutory = {{{1, 0}, {1, 0}, {1, 0}, {1, 0}}},
     .computedBreak = {ComputedBreak::Kind::Short, 3}},
    // From 正月初一, or from 除夕 under the versions of 2008 and 2025.
    {.id = FestivalId::SpringFestival,
     .name = QT_TRANSLATE_NOOP("Festivals", "春节"),
     .words = {U"春节"},
     .anchor = {.kind = FestivalAnchor::Kind::LunarFestival,
                .lunarFestival = lunar::Festival::SpringFestival},
     .statutory = {{{3, 0}, {3, -1}, {3, 0}, {4, -1}}},
     .computedBreak = {ComputedBreak::Kind::FromFirstDay, 8}},
    {.id = FestivalId::Qingming,
     .name = QT_TRANSLATE_NOOP("Festivals", "清明节"),
     .words = {U"清明"},
     .anchor = {.kind = FestivalAnchor::Kind::SolarTerm, .term = 6}, // 小寒, 大寒 ... 春分, 清明
     .statutory = {{{0, 0}, {1, 0}, {1, 0}, {1, 0}}},
     .computedBreak = {ComputedBreak::Kind::Short, 3}},
    {.id = FestivalId::LabourDay,
     .name = QT_TRANSLATE_NOOP("Festivals", "劳动节"),
     .words = {U"劳动节", U"五一"},
     .anchor = {.kind = FestivalAnchor::Kind::Date, .month = 5, .day = 1},
     .statutory = {{{3, 0}, {1, 0}, {1, 0}, {2, 0}}},
     .computedBreak = {ComputedBreak::Kind::Placed, 5}},
    {.id = FestivalId::DragonBoat,
     .name = QT_TRANSLATE_NOOP("Festivals", "端午节"),
     .words = {U"端午"},
     .anchor
     = {.kind = FestivalAnchor::Kind::LunarFestival, .lunarFestival = lunar::Festival::DragonBoat},
     .statutory = {{{0, 0}, {1, 0}, {1, 0}, {1, 0}}},
     .computedBreak = {ComputedBreak::Kind::Short, 3}},
    {.id = FestivalId::MidAutumn,
     .name = QT_TRANSLATE_NOOP("Festivals", "中秋节"),
     .words = {U"中秋"},
     .anchor
     = {.kind = FestivalAnchor::Kind::LunarFestival, .lunarFestival = lunar::Festival::MidAutumn},
     .statutory = {{{0, 0}, {1, 0}, {1, 0}, {1, 0}}},
     .computedBreak = {ComputedBreak::Kind::Short, 3}},
    {.id = FestivalId::NationalDay,
     .name = QT_TRANSLATE_NOOP("Festivals", "国庆节"),
     .words = {U"国庆"},
     .anchor = {.kind = FestivalAnchor::Kind::Date, .month = 10, .day = 1},
     .statutory = {{{3, 0}, {3, 0}, {3, 0}, {3, 0}}},
     .computedBreak = {ComputedBreak::Kind::FromFirstDay, 7}},
    // A day off for everyone by 国发明电〔2015〕1号, paid as a statutory holiday.
    {.id = FestivalId::VictoryDay2015,
     .name = QT_TRANSLATE_NOOP("Festivals", "抗战胜利70周年纪念日"),
     .words = {U"抗日战争", U"抗战胜利"},
     .anchor = {.kind = FestivalAnchor::Kind::Date, .month = 9, .day = 3},
     .statutory = {{{0, 0}, {0, 0}, {1, 0}, {0, 0}}},
     .onlyYear = 2015,
     .statutoryName
     = QT_TRANSLATE_NOOP("Festivals", "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日")},
};
static_assert([] {
    for (std::size_t i = 0; i < std::size(mainlandFestivals); ++i) {
        if (static_cast<std::size_t>(mainlandFestivals[i].id) != i)
            return false;
    }
    return true;
}());

constexpr const Festival &festival(FestivalId id)
{
    return mainlandFestivals[static_cast<std::size_t>(id)];
}

// None where no festival of the table is so named.
const Festival *festivalNamed(std::string_view name);
// The festival a notice means by `word`, one of its words; none for any other text.
const Festival *festivalOfWord(std::u32string_view word);
// The day its statutory days are counted from in `year`, the day it is named for; none in a year
// it does not have, or outside the Chinese calendar's tables for a day of that calendar.
std::optional<CalendarDate> anchorDay(const Festival &row, int year);
