#pragma once

#include "dates/lunarcalendar.h"

#include <QObject>

class QMenu;

// The submenus of the insert-holiday menu: twelve months of commemorative days, the lunar
// festivals and the solar terms. Choosing one only reports what was chosen; where it goes, and in
// which year a moving one falls, is the window's business.
class CommemorativeDaysMenu : public QObject
{
    Q_OBJECT

public:
    explicit CommemorativeDaysMenu(QObject *parent = nullptr);

    // Appends the submenus, in order, to the menu.
    void addSubmenus(QMenu *menu);

signals:
    void commemorativeDayChosen(int month, int day);
    void lunarFestivalChosen(lunar::Festival festival);
    void solarTermChosen(int term); // 0 小寒 ... 23 冬至
};
