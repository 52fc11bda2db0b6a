#pragma once

#include "dates/dateentryboxes.h"
#include "dates/message.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Which date and weekday lie a number of days before or after a typed date.
class DateOffsetPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit DateOffsetPanel(ShowMessage showMessage, QWidget *parent = nullptr);

    QPushButton *calculateButton() const { return CommandH1; }
    void insertMonthDay(int month, int day);

private:
    void calculate();

    const ShowMessage showMessage;

    DateEntryBoxes entry;
    QCheckBox *CheckH;
    QRadioButton *OptionH1;
    QRadioButton *OptionH2;
    QLineEdit *TextH4;
    QPushButton *CommandH1;
    QLabel *resultH;
};
