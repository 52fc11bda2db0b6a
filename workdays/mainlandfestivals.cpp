/*
 * Answers questions about the festival table: which row a name or a word belongs to, and on which
 * day a row's festival falls. The lookups return a pointer to the table's own row, or null where
 * none matches.
 */
#include "workdays/mainlandfestivals.h"

#include <algorithm>

HolidayLaw holidayLawOf(int year)
{
    // Newest first, as each test has only a lower bound: 2024 fails the first and stops at 2014.
    if (year >= 2025)
        return HolidayLaw::Decree795;
    if (year >= 2014)
        return HolidayLaw::Decree644;
    if (year >= 2008)
        return HolidayLaw::Decree513;
    return HolidayLaw::Until2007;
}

const Festival *festivalNamed(std::string_view name)
{
    const auto found = std::find_if(std::begin(mainlandFestivals), std::end(mainlandFestivals),
                                    [name](const Festival &f) { return name == f.name; });
    return found != std::end(mainlandFestivals) ? &*found : nullptr;
}

const Festival *festivalOfWord(std::u32string_view word)
{
    const auto found = std::find_if(
        std::begin(mainlandFestivals), std::end(mainlandFestivals), [word](const Festival &f) {
            // An empty word finds no row, even if a row's list holds an empty entry.
            return !word.empty()
                && std::find(f.words.begin(), f.words.end(), word) != f.words.end();
        });
    return found != std::end(mainlandFestivals) ? &*found : nullptr;
}

std::optional<CalendarDate> anchorDay(const Festival &row, int year)
{
    // An onlyYear of 0 stands for a festival of every year.
    if (row.onlyYear != 0 && row.onlyYear != year)
        return std::nullopt;
    switch (row.anchor.kind) {
    case FestivalAnchor::Kind::LunarFestival:
        return lunar::festivalDay(row.anchor.lunarFestival, year);
    case FestivalAnchor::Kind::SolarTerm:
        return lunar::solarTermDay(year, row.anchor.term);
    case FestivalAnchor::Kind::Date:
        return CalendarDate::fromYmd(year, row.anchor.month, row.anchor.day);
    }
    return std::nullopt;
}
