/*
 * Keeps the working date and tells listeners when it is set.
 */
#include "panels/workdate.h"

WorkDate::WorkDate(CalendarDate date, QObject *parent)
    : QObject(parent)
    , current(date)
{
}

WorkDateSource WorkDate::source() const
{
    // The function reads through this object, so it must not be called after the WorkDate is gone.
    return [this] { return current; };
}

void WorkDate::set(CalendarDate date)
{
    current = date;
    emit changed();
}
