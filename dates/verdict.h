#pragma once

#include "dates/dateentryrules.h"
#include "dates/refusal.h"

#include <optional>
#include <vector>

// What a calculator decides about one question: the refusals to show, in order; the texts to
// write back into the question's date entries, one for each entry in the order the question
// took them, or none when every box keeps what was typed; and the answer, unless refused.
template<class Answer>
struct Verdict
{
    std::vector<Refusal> refusals;
    std::vector<DateBoxes> rewrittenBoxes;
    std::optional<Answer> answer;
};
