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
    const int width = label->width();
    QFont font = label->font();
    const qreal fullSize = font.pointSizeF();
    constexpr qreal smallest = smallestRunningTextPoints;
    constexpr qreal step = 0.25;
    // Measured at the panel's size alone, whose glyphs are then loaded once: at a smaller size the
    // text breaks into the lines it takes at this size in a label wider in proportion, and each
    // line is lower in proportion.
    const auto heightAt = [&](qreal size) {
        return label->heightForWidth(qRound(width * fullSize / size)) * size / fullSize;
    };
    qreal size = fullSize;
    while (heightAt(size) > room && size > smallest)
        size -= step;
    // What is drawn decides: a size the proportion chose that does not fit gives way to smaller,
    // and a larger one it passed over that fits after all is taken.
    const auto setSize = [&](qreal points) {
        if (points != font.pointSizeF()) {
            font.setPointSizeF(points);
            label->setFont(font);
        }
    };
    const auto fitsAt = [&](qreal points) {
        setSize(points);
        return label->heightForWidth(width) <= room;
    };
    while (size > smallest && !fitsAt(size))
        size -= step;
    while (size < fullSize && fitsAt(size + step))
        size += step;
    setSize(size);
    const int needed = label->heightForWidth(width);
    if (needed > label->height())
        label->resize(width, std::min(needed, room));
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
