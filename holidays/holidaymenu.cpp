#include "holidays/holidaymenu.h"

#include "holidays/holidaytable.h"

#include <QCoreApplication>
#include <QMenu>

HolidayMenu::HolidayMenu(QObject *parent)
    : QObject(parent)
{
}

void HolidayMenu::addMonthMenus(QMenu *menu)
{
    QMenu *monthMenu = nullptr;
    int month = 0;
    for (const Holiday &holiday : holidayTable) {
        if (holiday.month != month) {
            month = holiday.month;
            monthMenu = menu->addMenu(tr("%1月").arg(month));
            monthMenu->setObjectName(QStringLiteral("monthmenu%1").arg(month));
        }
        QAction *item
            = monthMenu->addAction(QCoreApplication::translate("Holidays", holiday.caption));
        item->setObjectName(QString::fromLatin1(holiday.name));
        connect(item, &QAction::triggered, this,
                [this, &holiday] { emit holidayChosen(holiday.month, holiday.day); });
    }
}
