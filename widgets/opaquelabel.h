#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// A label whose text changes while it is in view (the clock's time, an answer): once its text has
// changed it paints what lies under it itself, from a picture of its parent taken then, so that a
// new text repaints the label alone and not the frame it stands in.
class OpaqueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit OpaqueLabel(const QString &text, QWidget *parent = nullptr);

    // Hides QLabel's, which would repaint the parent under the label.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The ground under the label, where it has one; a label painting itself starts with it.
    void paintGround(QPainter &painter);

private:
    void takeGround();

    QPixmap ground;
    bool painted = false;
};
