#pragma once

#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "widgets/monthpage.h"

#include <array>

class QLineEdit;
class QString;
class QToolButton;
class QWidget;

// Where one date entry stands on its panel: its row, for the year, the month and the day the box
// and the label after it, and the button that opens the month page.
struct DateEntryLayout
{
    // Each named as its objectName, placed along the row in twips.
    struct Box
    {
        const char *name;
        int left;
        int width;
    };
    struct Label
    {
        const char *name;
        int left;
        int width;
        bool centred;
    };
    struct Part
    {
        Box box;
        Label label;
    };

    int top;
    Part year;
    Part month;
    Part day;
    int pickLeft; // on the same row
};

// The year, month and day boxes of one date entry, each followed by its 年, 月 or 日 label, and a
// button (or Alt+Down in a box) that opens a month page to pick the date from. The page shows
// the entry's date, or the working date while the boxes hold none, and is built when first
// opened.
class DateEntry
{
public:
    // what: the entry's name for screen readers, e.g. 第一个日期.
    DateEntry(QWidget *panel, const QString &what, const DateEntryLayout &layout,
              MonthPageSources pageSources, const DateBoxes &initial = {});

    DateBoxes texts() const;
    void setTexts(const DateBoxes &texts);
    void showDate(CalendarDate date);
    // A holiday fills month and day, in that order, and leaves the year alone.
    void insertMonthDay(int month, int day);
    void setEnabled(bool enabled);
    QLineEdit *yearBox() const { return boxes[0]; }
    QLineEdit *monthBox() const { return boxes[1]; }
    QLineEdit *dayBox() const { return boxes[2]; }
    QToolButton *pickButton() const { return pick; }
    // One of the entry's boxes or its button.
    bool contains(const QWidget *control) const;

private:
    void openPage();

    std::array<QLineEdit *, 3> boxes;
    QToolButton *pick;
    const MonthPageSources pageSources;
    MonthPage *page = nullptr;
};
