#pragma once

#include "calc/lunardays.h"

#include <QString>

#include <functional>

// The notes that say what the custom put in the place of a month or a day the year lacks, in the
// words of the place they are read in; %1 is the month's name.
struct SubstitutionWords
{
    QString noLeapMonth; // 这年没有闰%1，按%1
    QString noLeapMonthNorThirtieth; // 这年没有闰%1，%1也没有三十，按廿九
    std::function<QString(int month, bool leap)> noThirtieth; // 这年闰二月没有三十，按廿九
};

// The note for the day found for the lunar month and day asked; empty where it is that day.
QString substitutionText(const SubstitutionWords &words, int month, bool leap, int day,
                         const LunarDate &found);

// The lunar panel's sentences.

// The lunar date typed and the Gregorian date it is.
QString lunarConversionText(const LunarConversion &answer);
// When the lunar month and day asked for comes next, and in how many days.
QString nextLunarDayText(int month, bool leap, int day, const NextLunarDay &answer);
QString ageText(const Age &answer);
