#include "widgets/boxlength.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QValidator>

namespace {

// Characters as the reader sees them: an emoji, a flag or a letter with its accent is one,
// however many code points it is made of.
bool fitsBox(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (characters.toNextBoundary() != -1) {
        if (++count > boxLength)
            return false;
    }
    return true;
}

// The box checks every change with its validator, after its own limit has cut the text to
// 32,767 UTF-16 units; a text over boxLength characters is refused, so the box undoes the change.
class LengthValidator : public QValidator
{
public:
    LengthValidator(QLineEdit *box, ShowMessage show)
        : QValidator(box)
        , show(std::move(show))
    {
    }

    State validate(QString &text, int &) const override
    {
        if (fitsBox(text))
            return Acceptable;
        // Not in the middle of the box's edit: the message box runs an event loop of its own.
        QTimer::singleShot(0, this, [this] {
            Message message = refusalMessage(Refusal::TextTooLong);
            message.text = message.text.arg(boxLength);
            show(message);
        });
        return Invalid;
    }

private:
    ShowMessage show;
};

} // namespace

void limitBoxLength(QLineEdit *box, ShowMessage show)
{
    box->setValidator(new LengthValidator(box, std::move(show)));
}
