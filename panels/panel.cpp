/*
 * Paints a panel's frame from a kept picture. paintEvent() makes the picture when it is missing or
 * out of date, while the two other handlers merely drop it and leave the redrawing to the next
 * paint.
 */
#include "panels/panel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

void Panel::paintEvent(QPaintEvent *event)
{
    if (!contentsRect().contains(event->region().boundingRect())) {
        QGroupBox::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The ratio and the title are compared here because the handlers below do not watch for them.
    if (picture.isNull() || picture.devicePixelRatio() != ratio || pictureTitle != title()) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(palette().color(QPalette::Window));
        pictureTitle = title();
        QPainter painter(&picture);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
    QPainter painter(this);
    // The source rectangle is in the picture's own pixels: at ratio 2, a part at (10, 20) is
    // copied from (20, 40).
    for (const QRect &part : event->region())
        painter.drawPixmap(part, picture,
                           QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}

void Panel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        picture = QPixmap();
        break;
    default:
        break;
    }
    QGroupBox::changeEvent(event);
}

void Panel::resizeEvent(QResizeEvent *event)
{
    picture = QPixmap();
    QGroupBox::resizeEvent(event);
}
