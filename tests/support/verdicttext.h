#pragma once

// What the tests of the core compare: verdicts written out as short texts, and their refusals by
// code; the words of a refusal are the window's, tested with the window.

#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/refusal.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

using Refusals = std::vector<Refusal>; // in the order shown

// How QCOMPARE shows refusals that differ: by their numbers in the enum.
inline char *toString(const Refusals &refusals)
{
    QByteArrayList codes;
    for (const Refusal refusal : refusals)
        codes << QByteArray::number(static_cast<int>(refusal));
    return qstrdup("{" + codes.join(", ") + "}");
}

// year/month/day, as typed into three boxes.
inline DateBoxes boxesFrom(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    return {parts.value(0).toStdString(), parts.value(1).toStdString(),
            parts.value(2).toStdString()};
}

inline QString boxesText(const DateBoxes &boxes)
{
    return QString::fromStdString(boxes.year + "/" + boxes.month + "/" + boxes.day);
}

// The rewritten entries one after another, or "none" when every box keeps what was typed.
inline QString rewrittenText(const std::vector<DateBoxes> &rewritten)
{
    if (rewritten.empty())
        return QStringLiteral("none");
    QStringList entries;
    for (const DateBoxes &boxes : rewritten)
        entries << boxesText(boxes);
    return entries.join(QLatin1Char(' '));
}

// yyyy-MM-dd, or "none" for no date.
inline QString isoText(const std::optional<CalendarDate> &date)
{
    if (!date)
        return QStringLiteral("none");
    return QDate(date->year(), date->month(), date->day()).toString(Qt::ISODate);
}
