#include "holidays/holidaymenu.h"

#include "calc/dateoffsetpanel.h"
#include "calc/daysbetweenpanel.h"
#include "calc/daystotodaypanel.h"
#include "dates/clockpanel.h"
#include "holidays/holidaytable.h"

#include <QMenu>

HolidayMenu::HolidayMenu(HolidayTargets targets, std::function<PanelId()> currentPanel,
                         ShowMessage showMessage, QObject *parent)
    : QObject(parent)
    , targets(targets)
    , currentPanel(std::move(currentPanel))
    , showMessage(std::move(showMessage))
{
}

void HolidayMenu::addMonthMenus(QMenu *menu)
{
    QMenu *monthMenu = nullptr;
    int month = 0;
    for (const Holiday &holiday : holidayTable) {
        if (holiday.month != month) {
            month = holiday.month;
            monthMenu = menu->addMenu(QStringLiteral("%1月").arg(month));
            monthMenu->setObjectName(QStringLiteral("monthmenu%1").arg(month));
        }
        QAction *item = monthMenu->addAction(QString::fromUtf8(holiday.caption));
        item->setObjectName(QString::fromLatin1(holiday.name));
        connect(item, &QAction::triggered, this,
                [this, &holiday] { insertHoliday(holiday.month, holiday.day); });
    }
}

void HolidayMenu::insertHoliday(int month, int day)
{
    holidayMonth = static_cast<std::int16_t>(month);
    holidayDay = static_cast<std::int16_t>(day);
    switch (currentPanel()) {
    case PanelId::NoDateEntry:
        showMessage({"当前栏目不允许插入日期！", "错误提示"});
        return;
    case PanelId::Clock:
        if (!targets.clock->usesIndependentDate()) {
            showMessage({"未选择“使用独立的日期”，不能插入日期！", "错误提示"});
            return;
        }
        targets.clock->insertMonthDay(holidayMonth, holidayDay);
        return;
    case PanelId::DaysToToday:
        targets.daysToToday->insertMonthDay(holidayMonth, holidayDay);
        return;
    case PanelId::DaysBetween:
        targets.daysBetween->insertMonthDay(holidayMonth, holidayDay);
        return;
    case PanelId::DateOffset:
        targets.dateOffset->insertMonthDay(holidayMonth, holidayDay);
        return;
    }
}
