#pragma once

#include <QObject>

class QMenu;

// The twelve month submenus of the insert-holiday menu. Choosing a holiday only reports its
// month and day; where they go is the window's business.
class HolidayMenu : public QObject
{
    Q_OBJECT

public:
    explicit HolidayMenu(QObject *parent = nullptr);

    // Appends the month submenus, in order, to the menu.
    void addMonthMenus(QMenu *menu);

signals:
    void holidayChosen(int month, int day);
};
