#pragma once

#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/refusal.h"
#include "dates/verdict.h"

#include <initializer_list>
#include <string_view>
#include <utility>

// The rules by which a date typed as year, month and day into three boxes is accepted.
// They only decide: the caller shows the refusals in order, writes the rewritten texts back
// into its boxes and goes on with the date when there is one.

// How one panel's single date entry differs from the others'.
struct SingleDateForm
{
    Refusal whenEmpty;
    bool rewritesBoxes;
};

// The clock panel and the days-to-today panel: their boxes are rewritten with plain numbers.
inline constexpr SingleDateForm rewritingDateEntry{.whenEmpty = Refusal::EmptyDate,
                                                   .rewritesBoxes = true};
// The date-plus-days panel: the day count is part of the empty test; boxes stay as typed.
inline constexpr SingleDateForm dateWithCountEntry{.whenEmpty = Refusal::EmptyDateOrCount,
                                                   .rewritesBoxes = false};

// alsoRequired: further boxes of the panel that take part in the empty test alone.
Verdict<CalendarDate> checkSingleDate(const DateBoxes &boxes, const SingleDateForm &form,
                                      std::initializer_list<std::string_view> alsoRequired = {});
// The answer: the first date and the second.
Verdict<std::pair<CalendarDate, CalendarDate>> checkTwoDates(const DateBoxes &first,
                                                             const DateBoxes &second);
