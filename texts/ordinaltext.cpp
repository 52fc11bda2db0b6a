#include "texts/ordinaltext.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

struct OrdinalForm
{
    const char *source;
    const char *comment;
};

// By the number's last digits, as English chooses its ending; a language without endings gives
// each of them the number alone.
const OrdinalForm forms[] = {
    QT_TRANSLATE_NOOP3("Ordinals", "%1", "a place ending in 1 but not 11: 1st, 21st, 101st"),
    QT_TRANSLATE_NOOP3("Ordinals", "%1", "a place ending in 2 but not 12: 2nd, 22nd"),
    QT_TRANSLATE_NOOP3("Ordinals", "%1", "a place ending in 3 but not 13: 3rd, 23rd"),
    QT_TRANSLATE_NOOP3("Ordinals", "%1", "any other place: 4th, 11th, 12th, 13th, 111th"),
};

} // namespace

QString ordinalText(int number)
{
    const int lastTwo = static_cast<int>(std::abs(static_cast<long long>(number)) % 100);
    const int last = lastTwo % 10;
    const OrdinalForm &form = lastTwo >= 11 && lastTwo <= 13 ? forms[3]
        : last >= 1 && last <= 3                             ? forms[last - 1]
                                                             : forms[3];
    return QCoreApplication::translate("Ordinals", form.source, form.comment).arg(number);
}
