#pragma once

// The one window of the program. It is built from the panel table: each row gives a selector
// button on the left (and maybe a calc menu item) that shows its panel on the right. A panel
// reads its own boxes when its button is clicked, asks the pure code in calc/ and dates/ for a
// verdict, shows the refusals through the one message-box function and writes its result label.
// The window keeps what the panels share: which panel is current, the default button that Enter
// clicks, the insert-holiday menu, whose choices it hands to the current panel, and the hint bar
// along the bottom; Ctrl+C with nothing selected copies the current panel's answer. The working
// date is kept apart from the panels, made before them, and set by the clock panel; the
// working-day arrangements, with the user's own file, are read the first time a panel asks.

#include "calc/movingholidays.h"
#include "dates/clock.h"
#include "store/workdaystore.h"
#include "texts/message.h"

#include <QHash>
#include <QMainWindow>

#include <optional>

#include <vector>

class ClockPanel;
class CommemorativeDaysMenu;
class DateEntry;
class Panel;
class QLabel;
class QMenu;
class QPushButton;
class WorkDate;
struct PanelRow;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    explicit MainWindow(const Clock &clock);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One row of the panel table, made.
    struct Selection
    {
        const PanelRow *row;
        QPushButton *selector;
        Panel *panel;
    };

    ShowMessage messageShower();
    void createUi(const Clock &clock);
    void createMenus();
    void createHints();
    void createConnections();

    void select(const Selection &selection);
    void focusPanel(const Selection &selection);
    void panelStateChanged(const Selection &selection);
    void setDefaultButton(QPushButton *button);
    void updateHolidayMenu();
    DateEntry *holidayEntry();
    void insertCommemorativeDay(int month, int day);
    void insertMovingHoliday(MovingHoliday holiday);
    void showWorkDate();
    void showLunarWorkDate();
    void showHint(QObject *control);
    void copyAnswer();
    void endProgram();

    std::vector<Selection> selections;
    const Selection *current = nullptr;
    QPushButton *defaultButton = nullptr;
    QHash<QObject *, QString> hints;

    WorkDate *workDate = nullptr;
    WorkdayStore workdayStore;
    ClockPanel *clockPanel = nullptr;
    QPushButton *exitButton = nullptr;
    QLabel *workDateLabel = nullptr;
    std::optional<CalendarDate> shownWorkDate; // the date workDateLabel shows
    QLabel *lunarWorkDateLabel = nullptr;
    QLabel *hintBar = nullptr;
    QMenu *holidayMenu = nullptr;
    CommemorativeDaysMenu *commemorativeDaysMenu = nullptr;
};
