#include "widgets/opaquelabel.h"

#include <QEvent>
#include <QPainter>

OpaqueLabel::OpaqueLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void OpaqueLabel::setText(const QString &text)
{
    if (text == this->text())
        return;
    // Until the label is first painted, its text is painted with the rest of the window.
    if (ground.isNull() && painted && isVisible())
        takeGround();
    QLabel::setText(text);
}

void OpaqueLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        paintGround(painter);
    }
    QLabel::paintEvent(event);
}

void OpaqueLabel::paintGround(QPainter &painter)
{
    painted = true;
    if (!ground.isNull())
        painter.drawPixmap(0, 0, ground);
}

// Where the label stands now, drawn by its parent without its children.
void OpaqueLabel::takeGround()
{
    QWidget *under = parentWidget();
    const qreal ratio = devicePixelRatioF();
    ground = QPixmap(size() * ratio);
    ground.setDevicePixelRatio(ratio);
    under->render(&ground, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A picture of another place or size is no longer the ground.
void OpaqueLabel::resizeEvent(QResizeEvent *event)
{
    if (!ground.isNull() && ground.deviceIndependentSize() != QSizeF(size()))
        takeGround();
    QLabel::resizeEvent(event);
}

void OpaqueLabel::moveEvent(QMoveEvent *event)
{
    if (!ground.isNull())
        takeGround();
    QLabel::moveEvent(event);
}

void OpaqueLabel::changeEvent(QEvent *event)
{
    if (!ground.isNull()
        && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        takeGround();
    QLabel::changeEvent(event);
}
