#include "holidays/holidaymenu.h"

#include "holidays/holidaytable.h"
#include "widgets/datetexts.h"
#include "widgets/lunartexts.h"

#include <QCoreApplication>
#include <QMenu>

HolidayMenu::HolidayMenu(QObject *parent)
    : QObject(parent)
{
}

void HolidayMenu::addSubmenus(QMenu *menu)
{
    QMenu *monthMenu = nullptr;
    int month = 0;
    for (const Holiday &holiday : holidayTable) {
        if (holiday.month != month) {
            month = holiday.month;
            monthMenu = menu->addMenu(monthName(month));
            monthMenu->setObjectName(QStringLiteral("monthmenu%1").arg(month));
        }
        QAction *item
            = monthMenu->addAction(QCoreApplication::translate("Holidays", holiday.caption));
        item->setObjectName(QString::fromLatin1(holiday.name));
        connect(item, &QAction::triggered, this,
                [this, &holiday] { emit holidayChosen(holiday.month, holiday.day); });
    }

    QMenu *festivals = menu->addMenu(tr("农历节日"));
    festivals->setObjectName(QStringLiteral("lunarmenu"));
    for (int festival = 0; festival < static_cast<int>(std::size(lunarFestivalCaptions));
         ++festival) {
        QAction *item = festivals->addAction(
            QCoreApplication::translate("Holidays", lunarFestivalCaptions[festival]));
        item->setObjectName(QStringLiteral("lunar%1").arg(festival + 1));
        connect(item, &QAction::triggered, this,
                [this, festival] { emit lunarFestivalChosen(festival); });
    }

    QMenu *terms = menu->addMenu(tr("二十四节气"));
    terms->setObjectName(QStringLiteral("termmenu"));
    for (int term = 0; term < 24; ++term) {
        QAction *item = terms->addAction(solarTermName(term));
        item->setObjectName(QStringLiteral("term%1").arg(term + 1));
        connect(item, &QAction::triggered, this, [this, term] { emit solarTermChosen(term); });
    }
}
