#pragma once

#include "dates/dateboxes.h"
#include "dates/refusal.h"

#include <optional>
#include <vector>

// What a calculator decides about one question: the refusals to show, in order; the texts to
// write back into the question's date entries, one for each entry in the order the question
// took them, or none when every box keeps what was typed; and the answer, unless refused.
template<class Answer>
struct Verdict
{
    // Each starts empty, so that a verdict names only what it has: {.refusals = {...}}.
    std::vector<Refusal> refusals{};
    std::vector<DateBoxes> rewrittenBoxes{};
    std::optional<Answer> answer{};
};
