#pragma once

#include "calc/lunardays.h"

#include <QString>

// The lunar panel's sentences.

// The lunar date typed and the Gregorian date it is.
QString lunarConversionText(const LunarConversion &answer);
// When the lunar month and day asked for comes next, and in how many days.
QString nextLunarDayText(int month, bool leap, int day, const NextLunarDay &answer);
QString ageText(const Age &answer);
