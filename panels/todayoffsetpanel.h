/*
 * Declares the panel that offsets the working date by a typed number of days, with one button that
 * both Enter and a click use.
 */
#pragma once

#include "dates/clock.h"
#include "panels/panel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultLabel;

// Which date and weekday lie n days before or after the working date.
class TodayOffsetPanel : public Panel
{
    Q_OBJECT

public:
    TodayOffsetPanel(WorkDateSource workDate, ShowMessage showMessage, QWidget *parent = nullptr);

    QPushButton *defaultButton() const override { return calculateButton; }

private:
    void calculate();

    // A function, not a stored date: calculate() asks it at each click.
    const WorkDateSource workDate;
    const ShowMessage showMessage;

    QLineEdit *countBox;
    QRadioButton *beforeOption;
    QRadioButton *afterOption;
    QCheckBox *includeCheck;
    QPushButton *calculateButton;
    ResultLabel *resultLabel;
    ResultLabel *lunarLabel;
};
