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
    const std::array<const DateEntryLayout::Part *, 3> parts
        = {&layout.year, &layout.month, &layout.day};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const DateEntryLayout::Box &box = parts[i]->box;
        const DateEntryLayout::Label &label = parts[i]->label;
        boxes[i] = addControl<QLineEdit>(panel, box.name, QString::fromStdString(*texts[i]),
                                         twipRect(box.left, layout.top, box.width, 270));
        boxes[i]->setAccessibleName(what + QLatin1Char(' ') + units[i]);
        addLabel(panel, label.name, units[i], twipRect(label.left, layout.top, label.width, 255),
                 label.centred ? Qt::AlignHCenter : Qt::AlignLeft);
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
