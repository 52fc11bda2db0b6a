#pragma once

#include "dates/calendardate.h"
#include "dates/dateentryboxes.h"
#include "dates/message.h"

#include <QGroupBox>

#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// How many days lie between two typed dates, and which comes first.
class DaysBetweenPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit DaysBetweenPanel(ShowMessage showMessage, QWidget *parent = nullptr);

    QPushButton *calculateButton() const { return CommandM1; }
    // Fills the date whose option button is selected.
    void insertMonthDay(int month, int day);

private:
    void calculate();

    const ShowMessage showMessage;
    std::optional<CalendarDate> dateM1;
    std::optional<CalendarDate> dateM2;
    std::int32_t spanM = 0; // from the second date to the first

    DateEntryBoxes firstDate;
    DateEntryBoxes secondDate;
    QRadioButton *OptionM1;
    QRadioButton *OptionM2;
    QCheckBox *CheckM;
    QPushButton *CommandM1;
    QLabel *resultM;
};
