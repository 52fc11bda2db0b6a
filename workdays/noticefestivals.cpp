#include "workdays/noticefestivals.h"

#include "workdays/mainlandfestivals.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace noticeReading {

namespace {

// Each festival a notice names by one of its words, with where the word stands.
std::vector<std::pair<std::size_t, std::string_view>> festivalWordsIn(std::u32string_view text)
{
    std::vector<std::pair<std::size_t, std::string_view>> found;
    for (const Festival &festival : mainlandFestivals) {
        for (const std::u32string_view word : festival.words) {
            const std::size_t at = word.empty() ? std::u32string_view::npos : text.find(word);
            if (at != std::u32string_view::npos)
                found.emplace_back(at, festival.name);
        }
    }
    return found;
}

} // namespace

std::vector<std::string> festivalsNamed(std::u32string_view text)
{
    // A heading set out wide ("元　旦") names its festival too.
    std::u32string words(text);
    std::erase(words, U' ');
    std::vector<std::pair<std::size_t, std::string_view>> found = festivalWordsIn(words);
    std::sort(found.begin(), found.end());
    std::vector<std::string> festivals;
    for (const auto &[at, festival] : found) {
        if (std::find(festivals.begin(), festivals.end(), festival) == festivals.end())
            festivals.emplace_back(festival);
    }
    return festivals;
}

bool startsWithFestival(std::u32string_view text)
{
    const std::vector<std::pair<std::size_t, std::string_view>> found = festivalWordsIn(text);
    return std::any_of(found.begin(), found.end(),
                       [](const auto &word) { return word.first == 0; });
}

std::optional<CalendarDate> anchorDay(std::string_view name, int year)
{
    // The fixed dates tell the year only by the weekdays written.
    const Festival *festival = festivalNamed(name);
    if (!festival || festival->anchor.kind == FestivalAnchor::Kind::Date)
        return std::nullopt;
    const std::optional<CalendarDate> anchor = ::anchorDay(*festival, year);
    const StatutoryDays statutory
        = festival->statutory[static_cast<std::size_t>(holidayLawOf(year))];
    return anchor ? anchor->addDays(statutory.fromAnchor) : std::nullopt;
}

} // namespace noticeReading
