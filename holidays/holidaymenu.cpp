/*
 * Lays out the holiday table by month, followed by the lunar festivals and the solar terms, and
 * reports a choice through one of three signals. The menu passed in owns the submenus, while this
 * object is the context of the connections, so once it is destroyed the items remain but report
 * nothing.
 */
#include "holidays/holidaymenu.h"

#include "holidays/holidaytable.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"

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
        // Compares with the previous row only, so the table has to keep the rows of a month
        // together.
        if (holiday.month != month) {
            month = holiday.month;
            monthMenu = menu->addMenu(monthName(month));
            monthMenu->setObjectName(QStringLiteral("monthmenu%1").arg(month));
        }
        QAction *item
            = monthMenu->addAction(QCoreApplication::translate("Holidays", holiday.caption));
        item->setObjectName(QString::fromLatin1(holiday.name));
        // Captures the row by reference, which needs holidayTable's rows to outlive the menu
        // items.
        connect(item, &QAction::triggered, this,
                [this, &holiday] { emit holidayChosen(holiday.month, holiday.day); });
    }

    QMenu *festivals = menu->addMenu(tr("农历节日"));
    festivals->setObjectName(QStringLiteral("lunarmenu"));
    for (const lunar::FestivalRule &rule : lunar::festivals) {
        const lunar::Festival festival = rule.festival;
        QAction *item = festivals->addAction(
            QCoreApplication::translate("Holidays", festivalCaption(festival)));
        item->setObjectName(QStringLiteral("lunar%1").arg(static_cast<int>(festival) + 1));
        connect(item, &QAction::triggered, this,
                [this, festival] { emit lunarFestivalChosen(festival); });
    }

    QMenu *terms = menu->addMenu(tr("二十四节气"));
    terms->setObjectName(QStringLiteral("termmenu"));
    for (int term = 0; term < lunar::termCount; ++term) {
        QAction *item = terms->addAction(solarTermName(term));
        // The name is one ahead of the number sent: item term1 emits 0.
        item->setObjectName(QStringLiteral("term%1").arg(term + 1));
        connect(item, &QAction::triggered, this, [this, term] { emit solarTermChosen(term); });
    }
}
