#pragma once

#include "panels/panel.h"
#include "widgets/dateentry.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ResultLabel;

// How many days lie between two typed dates, and which comes first.
class DaysBetweenPanel : public Panel
{
    Q_OBJECT

public:
    explicit DaysBetweenPanel(ShowMessage showMessage, MonthPageSources pages,
                              QWidget *parent = nullptr);

    QPushButton *defaultButton() const override { return calculateButton; }
    // The date whose option button is selected.
    HolidayEntry holidayEntry() override;

private:
    void calculate();

    const ShowMessage showMessage;

    DateEntry firstDate;
    DateEntry secondDate;
    QRadioButton *firstTakesHolidays;
    QRadioButton *secondTakesHolidays;
    QCheckBox *includeCheck;
    QPushButton *calculateButton;
    ResultLabel *resultLabel;
    ResultLabel *spanLabel;
};
