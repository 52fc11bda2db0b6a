#pragma once

#include "dates/calendardate.h"
#include "dates/dateboxes.h"

#include <array>

class QLineEdit;
class QString;
class QWidget;

// Where one date entry stands on its panel: its row, and for the year, the month and the day
// the box and the label after it.
struct DateEntryLayout
{
    struct Part
    {
        const char *box;
        int boxLeft;
        int boxWidth;
        const char *label;
        int labelLeft;
        int labelWidth;
        bool centredLabel;
    };

    int top;
    std::array<Part, 3> parts; // year, month, day
};

// The year, month and day boxes of one date entry, each followed by its 年, 月 or 日 label.
class DateEntry
{
public:
    // what: the entry's name for screen readers, e.g. 第一个日期.
    DateEntry(QWidget *panel, const QString &what, const DateEntryLayout &layout,
              const DateBoxes &initial = {});

    DateBoxes texts() const;
    void setTexts(const DateBoxes &texts);
    void showDate(CalendarDate date);
    // A holiday fills month and day, in that order, and leaves the year alone.
    void insertMonthDay(int month, int day);
    void setEnabled(bool enabled);
    QLineEdit *yearBox() const { return boxes[0]; }
    QLineEdit *monthBox() const { return boxes[1]; }
    QLineEdit *dayBox() const { return boxes[2]; }

private:
    std::array<QLineEdit *, 3> boxes;
};
