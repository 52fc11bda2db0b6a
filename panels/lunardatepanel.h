#pragma once

#include "dates/clock.h"
#include "panels/panel.h"
#include "widgets/dateentry.h"

#include <functional>

class LunarExportDialog;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultLabel;

// Lunar dates as input: the day a lunar date falls on, the next day that is a lunar month and
// day (a birthday, an anniversary), and an age counted both ways, 周岁 and 虚岁.
class LunarDatePanel : public Panel
{
    Q_OBJECT

public:
    LunarDatePanel(WorkDateSource workDate, ShowMessage showMessage, MonthPageSources pages,
                   QWidget *parent = nullptr);

    // The age's button while the focus is in the birth date's row, the conversion's otherwise.
    QPushButton *defaultButton() const override;
    // Holidays go into the birth date.
    HolidayEntry holidayEntry() override;
    // The rules are fitted to the face when the panel first comes into view.
    void showing() override;
    // The next day and the age on show are given again, to the question as it was asked, from
    // the new working date.
    void workDateSet() override;

private:
    void followFocus(QWidget *focused);
    void showLunarDate(CalendarDate date);
    void showResult(const QString &sentence);
    void showWithDates(Message message) const;
    void convert();
    void findNext();
    void countAge();
    void exportDays();

    const WorkDateSource workDate;
    const ShowMessage showMessage;
    bool focusInBirthRow = false;
    // Each gives its label's answer again where it counts from the working date, to the last
    // question asked, even while the working date leaves it blank; empty while none was asked.
    std::function<void()> resultAgain;
    std::function<void()> ageAgain;

    QLineEdit *yearBox;
    QComboBox *monthList;
    QCheckBox *leapCheck;
    QComboBox *dayList;
    QPushButton *convertButton;
    QPushButton *nextButton;
    ResultLabel *resultLabel;
    DateEntry birthDate;
    QPushButton *ageButton;
    QPushButton *exportButton;
    LunarExportDialog *exportDialog = nullptr; // made when first opened
    ResultLabel *ageLabel;
    QLabel *rulesLabel;
};
