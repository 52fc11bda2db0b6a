#pragma once

#include "dates/clock.h"
#include "dates/workdayschedule.h"
#include "panels/panel.h"
#include "widgets/dateentry.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Working days on the official holiday arrangements: how many lie between two dates, and which
// day is the n-th working day before or after the start date.
class WorkdayPanel : public Panel
{
    Q_OBJECT

public:
    WorkdayPanel(WorkDateSource workDate, ShowMessage showMessage, QWidget *parent = nullptr);

    // The search's button while the focus is in its row, the count's otherwise.
    QPushButton *defaultButton() const override;
    // The end date while the focus is in its row, the start date otherwise.
    HolidayEntry holidayEntry() override;
    // The arrangements are read when the panel is first shown.
    void showing() override;

private:
    void followFocus(QWidget *focused);
    void loadSchedule();
    static QString lineProblemText(ScheduleLineProblem problem);
    void count();
    void search();
    void showWithRange(Message message) const;

    const ShowMessage showMessage;
    std::optional<WorkdaySchedule> schedule;
    bool focusInCountRow = false;
    bool focusInEndRow = false;

    DateEntry startDate;
    DateEntry endDate;
    QPushButton *countButton;
    QRadioButton *afterOption;
    QRadioButton *beforeOption;
    QLineEdit *countBox;
    QPushButton *searchButton;
    QLabel *rulesLabel;
    QLabel *resultLabel;
    QLabel *lunarLabel;
};
