#pragma once

#include "tests/support/verdicttext.h"
#include "workdays/listedday.h"
#include "workdays/mainland.h"

#include <QString>
#include <QStringList>

#include <vector>

// Listed days as the tests of the working days write and compare them, and the shipped ones.

// "2027-02-14 班 春节; …"
inline QString listedText(const std::vector<ListedDay> &days)
{
    QStringList texts;
    for (const ListedDay &day : days)
        texts << isoText(day.date) + (day.kind == ListedKind::DayOff ? " 休 " : " 班 ")
                + QString::fromStdString(day.festival);
    return texts.join(QStringLiteral("; "));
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
