#pragma once

#include <string_view>

// The festivals as the working-day arrangements name them, in the shipped file as in the user's.
namespace festivalName {

inline constexpr std::string_view newYearsDay = "元旦";
inline constexpr std::string_view springFestival = "春节";
inline constexpr std::string_view qingming = "清明节";
inline constexpr std::string_view labourDay = "劳动节";
inline constexpr std::string_view dragonBoat = "端午节";
inline constexpr std::string_view midAutumn = "中秋节";
inline constexpr std::string_view nationalDay = "国庆节";
inline constexpr std::string_view victoryDay2015 = "抗战胜利70周年纪念日";

} // namespace festivalName
