#pragma once

#include "dates/clock.h"
#include "panels/panel.h"
#include "widgets/dateentry.h"

class QCheckBox;
class QLabel;
class QPushButton;
class ResultLabel;

// How many days lie between a typed date and the working date.
class DaysToTodayPanel : public Panel
{
    Q_OBJECT

public:
    DaysToTodayPanel(WorkDateSource workDate, ShowMessage showMessage, MonthPageSources pages,
                     QWidget *parent = nullptr);

    QPushButton *defaultButton() const override { return calculateButton; }
    HolidayEntry holidayEntry() override;
    // The tip label explains the entry rules, written anew each time the panel is shown.
    void showing() override;

private:
    void calculate();

    const WorkDateSource workDate;
    const ShowMessage showMessage;

    DateEntry entry;
    QCheckBox *includeCheck;
    QPushButton *calculateButton;
    ResultLabel *resultLabel;
    ResultLabel *spanLabel;
    QLabel *rulesLabel;
};
