#pragma once

#include "dates/verdict.h"
#include "texts/message.h"
#include "widgets/dateentry.h"

#include <cstddef>
#include <initializer_list>

// Carries out a verdict on a panel: rewrites the entries it was asked about (in the order the
// question took them), then shows its refusals one after another. Returns the answer, or none
// when the question was refused.
template<class Answer>
const Answer *applyVerdict(const Verdict<Answer> &verdict,
                           std::initializer_list<DateEntry *> entries,
                           const ShowMessage &showMessage)
{
    std::size_t index = 0;
    for (DateEntry *entry : entries) {
        if (index < verdict.rewrittenBoxes.size())
            entry->setTexts(verdict.rewrittenBoxes[index]);
        ++index;
    }
    showRefusals(showMessage, verdict.refusals);
    return verdict.answer ? &*verdict.answer : nullptr;
}

// The answer lives in the verdict: a temporary one would leave it dangling.
template<class Answer>
const Answer *applyVerdict(const Verdict<Answer> &&, std::initializer_list<DateEntry *>,
                           const ShowMessage &)
    = delete;
