#pragma once

#include "dates/message.h"

#include <QObject>

#include <cstdint>
#include <functional>

class ClockPanel;
class DateOffsetPanel;
class DaysBetweenPanel;
class DaysToTodayPanel;
class QMenu;

// Which panel is current, as far as inserting a holiday is concerned.
enum class PanelId : std::int16_t {
    NoDateEntry = 0, // today plus or minus n days, and the about panel
    Clock = 1,
    DaysToToday = 2,
    DaysBetween = 3,
    DateOffset = 4,
};

// The panels whose date entries a holiday can fill.
struct HolidayTargets
{
    ClockPanel *clock;
    DaysToTodayPanel *daysToToday;
    DaysBetweenPanel *daysBetween;
    DateOffsetPanel *dateOffset;
};

// The twelve month submenus of the insert-holiday menu. Choosing a holiday writes its month and
// day into the date entry of the current panel, and nothing else.
class HolidayMenu : public QObject
{
    Q_OBJECT

public:
    HolidayMenu(HolidayTargets targets, std::function<PanelId()> currentPanel,
                ShowMessage showMessage, QObject *parent = nullptr);

    // Appends the month submenus, in order, to the menu.
    void addMonthMenus(QMenu *menu);
    void insertHoliday(int month, int day);

private:
    const HolidayTargets targets;
    const std::function<PanelId()> currentPanel;
    const ShowMessage showMessage;
    std::int16_t holidayMonth = 0;
    std::int16_t holidayDay = 0;
};
