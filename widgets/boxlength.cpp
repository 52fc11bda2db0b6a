#include "widgets/boxlength.h"

#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace {

// The box checks every change with its validator, after its own limit has cut the text to
// 32,767 UTF-16 units; a text over boxLength characters is refused, so the box undoes the change.
// Characters are counted as code points: an emoji takes two UTF-16 units but is one character.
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
        if (text.toUcs4().size() <= boxLength)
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
