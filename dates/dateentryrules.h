#pragma once

#include "dates/calendardate.h"
#include "dates/refusal.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The rules by which a date typed as year, month and day into three boxes is accepted.
// They only decide: the caller shows the refusals in order, writes the rewritten texts back
// into its boxes and goes on with the date when there is one.

struct DateBoxes
{
    std::string year;
    std::string month;
    std::string day;

    friend bool operator==(const DateBoxes &, const DateBoxes &) = default;
};

// How one panel's single date entry differs from the others'.
struct SingleDateForm
{
    Refusal whenEmpty;
    bool rewritesBoxes;
};

// The clock panel and the days-to-today panel: their boxes are rewritten with plain numbers.
inline constexpr SingleDateForm rewritingDateEntry{Refusal::EmptyDate, true};
// The date-plus-days panel: the day count is part of the empty test; boxes stay as typed.
inline constexpr SingleDateForm dateWithCountEntry{Refusal::EmptyDateOrCount, false};

struct SingleDateVerdict
{
    std::vector<Refusal> refusals;
    std::optional<DateBoxes> rewrittenBoxes;
    std::optional<CalendarDate> date; // no date: the entry is refused
};

struct TwoDateVerdict
{
    std::vector<Refusal> refusals;
    std::optional<std::array<DateBoxes, 2>> rewrittenBoxes;
    std::optional<std::pair<CalendarDate, CalendarDate>> dates;
};

// alsoRequired: further boxes of the panel that take part in the empty test alone.
SingleDateVerdict checkSingleDate(const DateBoxes &boxes, const SingleDateForm &form,
                                  std::initializer_list<std::string_view> alsoRequired = {});
TwoDateVerdict checkTwoDates(const DateBoxes &first, const DateBoxes &second);
