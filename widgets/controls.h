#pragma once

#include "widgets/resultlabel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <type_traits>

// A caption as a screen reader should say it: without its access key, neither the bracketed
// "(&T)" with the blanks before it nor a lone "&".
inline QString withoutAccessKey(const QString &caption)
{
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&]\\)"));
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return QString(caption).remove(bracketed).replace(mark, QStringLiteral("\\1"));
}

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
    if constexpr (std::is_base_of_v<QAbstractButton, Control>) {
        if (text.contains(QLatin1Char('&')))
            control->setAccessibleName(withoutAccessKey(text));
    }
    return control;
}

// Labels show plain text from their top edge and wrap within their width; a line feed
// starts a new line.
template<class Label = QLabel>
Label *addLabel(QWidget *parent, const char *name, const QString &text, QRect place,
                Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = addControl<Label>(parent, name, text, place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

// A label holding a calculated sentence, shown from its top edge; screen readers learn what it is.
inline ResultLabel *addResultLabel(QWidget *parent, const char *name, QRect place,
                                   Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = addControl<ResultLabel>(parent, name, {}, place);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setAccessibleDescription(QCoreApplication::translate("Controls", "计算结果"));
    return label;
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
