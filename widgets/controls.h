#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

// The layout is given in twips; 15 twips make one device-independent pixel (96 dpi).
inline QRect twipRect(int left, int top, int width, int height)
{
    const auto pixels = [](int twips) { return (twips + 7) / 15; };
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// Creates a named control with its caption or text at its place in the parent.
template<class Control>
Control *addControl(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *control = new Control(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// Labels show plain text from their top edge and wrap within their width; a line feed
// starts a new line.
inline QLabel *addLabel(QWidget *parent, const char *name, const QString &text, QRect place,
                        Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = addControl<QLabel>(parent, name, text, place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

// Running text (the rules under a panel's entries) is laid out for the Song face; a face with
// taller lines (Noto CJK's are half as tall again) may need more rows than the label has. The
// label then takes the rows it needs down to bottomTwips, and where even those are too few, the
// largest smaller size that fits. Called again whenever the text changes.
inline void fitRunningText(QLabel *label, int bottomTwips)
{
    label->setFont(QFont()); // the panel's own, as a fresh start
    const int room = twipRect(0, 0, 0, bottomTwips).height() - label->y();
    QFont font = label->font();
    constexpr qreal smallest = 7;
    while (label->heightForWidth(label->width()) > room && font.pointSizeF() > smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        label->resize(label->width(), std::min(needed, room));
}

// A label holding a calculated sentence: it can be selected with the mouse and copied with
// Ctrl+C, and screen readers learn what it is.
inline QLabel *addResultLabel(QWidget *parent, const char *name, QRect place,
                              Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = addLabel(parent, name, {}, place, horizontal);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleDescription(QCoreApplication::translate("Controls", "计算结果"));
    return label;
}

// Fills %1, %2 ... of a sentence into which tr() has already written its count (%n): QString::arg
// would read a placeholder followed by the count's digits as a placeholder of its own.
inline QString filled(QString sentence, std::initializer_list<QString> values)
{
    int number = 0;
    for (const QString &value : values)
        sentence.replace(QStringLiteral("%%1").arg(++number), value);
    return sentence;
}

// The order in which Tab moves through a panel's controls.
inline void chainTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
