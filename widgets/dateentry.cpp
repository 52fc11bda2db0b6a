#include "widgets/dateentry.h"

#include "widgets/controls.h"

#include <QLineEdit>

DateEntry::DateEntry(QWidget *panel, const QString &what, const DateEntryLayout &layout,
                     const DateBoxes &initial)
{
    const std::array<QString, 3> units = {QCoreApplication::translate("DateEntry", "年"),
                                          QCoreApplication::translate("DateEntry", "月"),
                                          QCoreApplication::translate("DateEntry", "日")};
    const std::array<const std::string *, 3> texts = {&initial.year, &initial.month, &initial.day};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const DateEntryLayout::Part &part = layout.parts[i];
        boxes[i] = addControl<QLineEdit>(panel, part.box, QString::fromStdString(*texts[i]),
                                         twipRect(part.boxLeft, layout.top, part.boxWidth, 270));
        boxes[i]->setAccessibleName(what + QLatin1Char(' ') + units[i]);
        addLabel(panel, part.label, units[i],
                 twipRect(part.labelLeft, layout.top, part.labelWidth, 255),
                 part.centredLabel ? Qt::AlignHCenter : Qt::AlignLeft);
    }
}

DateBoxes DateEntry::texts() const
{
    return {boxes[0]->text().toStdString(), boxes[1]->text().toStdString(),
            boxes[2]->text().toStdString()};
}

void DateEntry::setTexts(const DateBoxes &texts)
{
    boxes[0]->setText(QString::fromStdString(texts.year));
    boxes[1]->setText(QString::fromStdString(texts.month));
    boxes[2]->setText(QString::fromStdString(texts.day));
}

void DateEntry::showDate(CalendarDate date)
{
    boxes[0]->setText(QString::number(date.year()));
    insertMonthDay(date.month(), date.day());
}

void DateEntry::insertMonthDay(int month, int day)
{
    boxes[1]->setText(QString::number(month));
    boxes[2]->setText(QString::number(day));
}

void DateEntry::setEnabled(bool enabled)
{
    for (QLineEdit *box : boxes)
        box->setEnabled(enabled);
}
