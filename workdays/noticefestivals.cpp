#include "workdays/noticefestivals.h"

#include "dates/lunarcalendar.h"
#include "workdays/festivalnames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace noticeReading {

namespace {

using namespace festivalName;

// The festivals by the words the notices name them with.
struct FestivalWord
{
    std::u32string_view word;
    std::string_view festival;
};
constexpr std::array festivalWords{
    FestivalWord{U"元旦", newYearsDay},        FestivalWord{U"春节", springFestival},
    FestivalWord{U"清明", qingming},           FestivalWord{U"劳动节", labourDay},
    FestivalWord{U"五一", labourDay},          FestivalWord{U"端午", dragonBoat},
    FestivalWord{U"中秋", midAutumn},          FestivalWord{U"国庆", nationalDay},
    FestivalWord{U"抗日战争", victoryDay2015}, FestivalWord{U"抗战胜利", victoryDay2015},
};

} // namespace

std::vector<std::string> festivalsNamed(std::u32string_view text)
{
    std::vector<std::pair<std::size_t, std::string_view>> found;
    for (const FestivalWord &word : festivalWords) {
        const std::size_t at = text.find(word.word);
        if (at != std::u32string_view::npos)
            found.emplace_back(at, word.festival);
    }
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
    return std::any_of(festivalWords.begin(), festivalWords.end(),
                       [text](const FestivalWord &word) { return text.starts_with(word.word); });
}

std::optional<CalendarDate> anchorDay(std::string_view festival, int year)
{
    if (festival == springFestival)
        return lunar::festivalDay(lunar::Festival::SpringFestival, year);
    constexpr int qingmingTerm = 6; // 小寒, 大寒, 立春, 雨水, 惊蛰, 春分, 清明
    if (festival == qingming)
        return lunar::solarTermDay(year, qingmingTerm);
    if (festival == dragonBoat)
        return lunar::festivalDay(lunar::Festival::DragonBoat, year);
    if (festival == midAutumn)
        return lunar::festivalDay(lunar::Festival::MidAutumn, year);
    return std::nullopt;
}

} // namespace noticeReading
