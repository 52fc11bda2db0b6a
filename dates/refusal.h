#pragma once

// Every reason the program gives for refusing what was typed. The core only names the reason;
// the window words it.
enum class Refusal {
    // One date, typed into three boxes.
    EmptyDate,
    EmptyDateOrCount, // the panel's day count takes part in the empty test
    DateNotWhole,
    YearOutOfRange,
    MonthInvalid,
    DayInvalid,
    // Two dates, on one panel.
    EmptyDates,
    DatesNotWhole,
    FirstYearOutOfRange,
    FirstMonthInvalid,
    SecondYearOutOfRange,
    SecondMonthInvalid,
    FirstDayInvalid,
    SecondDayInvalid,
    // A day count.
    CountEmpty,
    CountNotWhole,
    CountNegative,
    CountNotNumber,
    WorkdayCountInvalid, // not a whole number of 1 or more
    // A lunar festival or a solar term for a year the calendar does not cover.
    LunarYearOutOfRange,
    TermYearOutOfRange,
    // A lunar festival with no day in the year typed: 腊八 where one 腊月初八 falls in the
    // December before the year and the next in the January after it.
    FestivalNotInYear,
    // A working-day question that needs a day the holiday arrangements do not cover.
    OutsideSchedule,
    // A lunar date typed as a year, a month, whether it is the leap month, and a day.
    LunarYearEmpty,
    LunarYearNotWhole,
    LunarDateOutOfRange, // outside the lunar calendar, or a next day past its end
    NoSuchLeapMonth,
    NoThirtiethDay, // in a month of 29 days, the only day a month may lack
    // A birth date after today.
    BirthAfterToday,
    // An answer that would leave 100-01-01 ... 9999-12-31.
    ResultOutOfRange,
    // An edit that would make a box's text longer than the box takes.
    TextTooLong,
};
