#pragma once

#include "dates/calendardate.h"
#include "dates/dateentryrules.h"
#include "dates/message.h"

#include <initializer_list>
#include <optional>
#include <string_view>

class QLineEdit;
class QString;

// The year, month and day boxes of one date entry on a panel.
class DateEntryBoxes
{
public:
    // what: the entry's name for screen readers, e.g. 第一个日期.
    DateEntryBoxes(const QString &what, QLineEdit *year, QLineEdit *month, QLineEdit *day);

    // Runs the single-date rules on the boxes: rewrites them where the variant says so, shows
    // the messages one after another and answers with the accepted date.
    std::optional<CalendarDate> check(const SingleDateVariant &variant, const ShowMessage &show,
                                      std::initializer_list<std::string_view> alsoRequired = {});

    DateBoxes texts() const;
    void setTexts(const DateBoxes &texts);
    void showDate(CalendarDate date);
    // A holiday fills month and day, in that order, and leaves the year alone.
    void insertMonthDay(int month, int day);
    void setEnabled(bool enabled);
    QLineEdit *yearBox() const { return year; }
    QLineEdit *monthBox() const { return month; }
    QLineEdit *dayBox() const { return day; }

private:
    QLineEdit *year;
    QLineEdit *month;
    QLineEdit *day;
};
