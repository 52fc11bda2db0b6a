/*
 * Builds the submenus from the commemorative day table, the lunar festival rules and the solar
 * term numbers, and turns each choice into a signal. Captions are translated while the menu is
 * being built, so a later change of language does not reach items already made.
 */
#include "holidays/commemorativedaysmenu.h"

#include "holidays/commemorativedays.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"

#include <QCoreApplication>
#include <QMenu>

CommemorativeDaysMenu::CommemorativeDaysMenu(QObject *parent)
    : QObject(parent)
{
}

void CommemorativeDaysMenu::addSubmenus(QMenu *menu)
{
    QMenu *monthMenu = nullptr;
    int month = 0;
    for (const CommemorativeDay &day : commemorativeDays) {
        // Month 0 matches no row, so the first row creates a submenu before monthMenu is used.
        if (day.month != month) {
            month = day.month;
            monthMenu = menu->addMenu(monthName(month));
            monthMenu->setObjectName(QStringLiteral("monthmenu%1").arg(month));
        }
        QAction *item
            = monthMenu->addAction(QCoreApplication::translate("CommemorativeDays", day.caption));
        item->setObjectName(QString::fromLatin1(day.name));
        // The reference is to the table's row, which outlives the loop; the festival and term
        // below are locals and are captured by value.
        connect(item, &QAction::triggered, this,
                [this, &day] { emit commemorativeDayChosen(day.month, day.day); });
    }

    QMenu *festivals = menu->addMenu(tr("农历节日"));
    festivals->setObjectName(QStringLiteral("lunarmenu"));
    for (const lunar::FestivalRule &rule : lunar::festivals) {
        const lunar::Festival festival = rule.festival;
        QAction *item = festivals->addAction(
            QCoreApplication::translate("CommemorativeDays", lunarFestivalCaption(festival)));
        // Object names count from 1, the enum from 0.
        item->setObjectName(QStringLiteral("lunar%1").arg(static_cast<int>(festival) + 1));
        connect(item, &QAction::triggered, this,
                [this, festival] { emit lunarFestivalChosen(festival); });
    }

    QMenu *terms = menu->addMenu(tr("二十四节气"));
    terms->setObjectName(QStringLiteral("termmenu"));
    for (int term = 0; term < lunar::termCount; ++term) {
        QAction *item = terms->addAction(solarTermName(term));
        item->setObjectName(QStringLiteral("term%1").arg(term + 1));
        connect(item, &QAction::triggered, this, [this, term] { emit solarTermChosen(term); });
    }
}
