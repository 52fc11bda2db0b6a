/*
 * Names the festivals by constants taken at compile time from the festival table, so that code
 * comparing or storing a name uses the table's own spelling. A name changed in the table changes
 * here too, with nothing to edit.
 */
#pragma once

#include "workdays/mainlandfestivals.h"

#include <string_view>

// The festivals' names as the notice reader spells them.
namespace festivalName {

inline constexpr std::string_view newYearsDay = festival(FestivalId::NewYearsDay).name;
inline constexpr std::string_view springFestival = festival(FestivalId::SpringFestival).name;
inline constexpr std::string_view qingming = festival(FestivalId::Qingming).name;
inline constexpr std::string_view labourDay = festival(FestivalId::LabourDay).name;
inline constexpr std::string_view dragonBoat = festival(FestivalId::DragonBoat).name;
inline constexpr std::string_view midAutumn = festival(FestivalId::MidAutumn).name;
inline constexpr std::string_view nationalDay = festival(FestivalId::NationalDay).name;

} // namespace festivalName
