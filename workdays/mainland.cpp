/*
 * Gathers the mainland's functions, year limits and festival table into one Region.
 */
#include "workdays/mainland.h"

#include "dates/lunarcalendar.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainlandrules.h"

Region mainland()
{
    // Functions are named here, not called. Designated initialisers must follow the order of
    // Region's fields.
    return {.publishedDays = shippedDays,
            .arrangementByTheRules = provisionalArrangement,
            .statutoryDays = statutoryDays,
            .firstRulesYear = lunar::firstYear,
            .lastRulesYear = lunar::lastYear,
            .festivals = mainlandFestivals,
            .wholeYearFestival = festival(FestivalId::SpringFestival).name,
            .readNotice = readNotice};
}
