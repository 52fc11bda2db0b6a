#pragma once

#include "workdays/listedday.h"
#include "workdays/mainland.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The shipped arrangements as the notice tests compare them.

inline QString isoText(CalendarDate day)
{
    return QDate(day.year(), day.month(), day.day()).toString(Qt::ISODate);
}

// One line for each day, as the schedule file writes it.
inline QStringList dayLines(const std::vector<ListedDay> &days)
{
    QStringList lines;
    for (const ListedDay &day : days)
        lines << isoText(day.date) + (day.kind == ListedKind::DayOff ? "\t休\t" : "\t班\t")
                + QString::fromStdString(day.festival);
    return lines;
}

// A year's shipped arrangement: a 元旦 line dated in December belongs to the year after.
inline std::vector<ListedDay> shippedYear(int year)
{
    std::vector<ListedDay> days;
    for (const ListedDay &day : shippedDays()) {
        if (arrangementYear(day) == year)
            days.push_back(day);
    }
    return days;
}
