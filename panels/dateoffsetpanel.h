/*
 * Declares a panel that takes one typed date, a day count and a before-or-after choice, and shows
 * the answer in two result labels.
 */
#pragma once

#include "panels/panel.h"
#include "widgets/dateentry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultLabel;

// Which date and weekday lie a number of days before or after a typed date.
class DateOffsetPanel : public Panel
{
    Q_OBJECT

public:
    explicit DateOffsetPanel(ShowMessage showMessage, MonthPageSources pages,
                             QWidget *parent = nullptr);

    // The widget pointers have no initial value here, so this is usable only once the constructor
    // has set calculateButton.
    QPushButton *defaultButton() const override { return calculateButton; }
    HolidayEntry holidayEntry() override;

private:
    void calculate();

    const ShowMessage showMessage;

    DateEntry entry;
    QCheckBox *includeCheck;
    QRadioButton *beforeOption;
    QRadioButton *afterOption;
    QLineEdit *countBox;
    QPushButton *calculateButton;
    ResultLabel *resultLabel;
    ResultLabel *lunarLabel;
};
