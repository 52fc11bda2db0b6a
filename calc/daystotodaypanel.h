#pragma once

#include "dates/calendardate.h"
#include "dates/clock.h"
#include "dates/dateentryboxes.h"
#include "dates/message.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;

// How many days lie between a typed date and the working date.
class DaysToTodayPanel : public QGroupBox
{
    Q_OBJECT

public:
    DaysToTodayPanel(WorkDateSource workDate, ShowMessage showMessage, QWidget *parent = nullptr);

    QPushButton *calculateButton() const { return CommandB1; }
    void insertMonthDay(int month, int day);
    // The tip label explains the entry rules; the window writes it each time it shows the panel.
    void showRules();

private:
    void calculate();

    const WorkDateSource workDate;
    const ShowMessage showMessage;
    std::optional<CalendarDate> dateB;

    DateEntryBoxes entry;
    QCheckBox *CheckB1;
    QPushButton *CommandB1;
    QLabel *LabelB5;
    QLabel *LabelB6;
};
