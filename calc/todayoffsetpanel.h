#pragma once

#include "dates/clock.h"
#include "dates/message.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Which date and weekday lie n days before or after the working date.
class TodayOffsetPanel : public QGroupBox
{
    Q_OBJECT

public:
    TodayOffsetPanel(WorkDateSource workDate, ShowMessage showMessage, QWidget *parent = nullptr);

    QPushButton *calculateButton() const { return CommandW1; }

private:
    void calculate();

    const WorkDateSource workDate;
    const ShowMessage showMessage;

    QLineEdit *TextW1;
    QRadioButton *OptionW1;
    QRadioButton *OptionW2;
    QCheckBox *CheckW;
    QPushButton *CommandW1;
    QLabel *resultW;
};
