#pragma once

#include "dates/calendardate.h"
#include "dates/clock.h"

#include <QObject>

// The day the program counts from as today: the system's date, or the independent date typed on
// the clock panel, which alone sets it. The window makes it before any panel, so every panel may
// read it, also while it is being built.
class WorkDate : public QObject
{
    Q_OBJECT

public:
    explicit WorkDate(CalendarDate date, QObject *parent = nullptr);

    CalendarDate date() const { return current; }
    // What a panel that only reads the date is handed.
    WorkDateSource source() const;
    void set(CalendarDate date);

signals:
    void changed();

private:
    CalendarDate current;
};
