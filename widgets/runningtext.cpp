#include "widgets/runningtext.h"

#include "widgets/controls.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace {

void fitNow(QLabel *label, int bottomTwips)
{
    // The same text in the same place is already fitted: an answer given again costs nothing.
    const QString fittedFor
        = QStringLiteral("%1\n%2\n%3").arg(label->width()).arg(bottomTwips).arg(label->text());
    if (label->property("fittedFor").toString() == fittedFor)
        return;
    label->setProperty("fittedFor", fittedFor);
    label->setFont(QFont()); // the panel's own, as a fresh start
    const int room = twipRect(0, 0, 0, bottomTwips).height() - label->y();
    QFont font = label->font();
    // Small but readable: the widest count keeps to it in either language.
    constexpr qreal smallest = 7;
    while (label->heightForWidth(label->width()) > room && font.pointSizeF() > smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        label->resize(label->width(), std::min(needed, room));
}

// Fits its label the first time the label is shown, then goes.
class FitWhenShown : public QObject
{
public:
    FitWhenShown(QLabel *label, int bottomTwips)
        : QObject(label)
        , bottomTwips(bottomTwips)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            fitNow(static_cast<QLabel *>(watched), bottomTwips);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    int bottomTwips;
};

} // namespace

void fitRunningText(QLabel *label, int bottomTwips)
{
    if (label->isVisible())
        fitNow(label, bottomTwips);
    else
        new FitWhenShown(label, bottomTwips);
}
