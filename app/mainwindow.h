#pragma once

// The one window of the program. Six selector buttons on the left (and the calc menu) choose
// which of six panels is shown; each calculator panel reads its own boxes when its button is
// clicked, asks the rules in dates/ for a verdict, shows the verdict's messages through the one
// message-box function and writes its result label. The window keeps what the panels share:
// which panel is current (for the insert-holiday menu), the default button that Enter clicks,
// and the hint bar along the bottom. The working date lives in the clock panel.

#include "dates/clock.h"
#include "holidays/holidaymenu.h"

#include <QHash>
#include <QMainWindow>

#include <array>

class AboutPanel;
class ClockPanel;
class DateOffsetPanel;
class DaysBetweenPanel;
class DaysToTodayPanel;
class HolidayMenu;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TodayOffsetPanel;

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
    // One selector button, the panel it shows and what selecting it sets.
    struct Selection
    {
        QPushButton *selector;
        QGroupBox *panel;
        PanelId panelId;
        QPushButton *calculateButton; // none on the clock and about panels
    };

    ShowMessage messageShower();
    void createUi(const Clock &clock);
    void createMenus();
    void createHints();
    void createConnections();

    void select(const Selection &selection);
    void setDefaultButton(QPushButton *button);
    void updateHolidayMenu();
    void independentDateToggled(bool inUse);
    void showWorkDate();
    void showHint(QObject *control);
    void endProgram();

    PanelId panelId = PanelId::Clock; // the clock panel is shown at start-up
    QPushButton *defaultButton = nullptr;
    QHash<QObject *, QString> hints;

    ClockPanel *FrameT;
    DaysToTodayPanel *FrameB;
    DaysBetweenPanel *FrameM;
    TodayOffsetPanel *FrameW;
    DateOffsetPanel *FrameH;
    AboutPanel *FrameA;
    std::array<Selection, 6> selections;
    QPushButton *exit;
    QLabel *Labeldateform;
    QLabel *tishi;
    QMenu *fastval;
    HolidayMenu *holidayMenu;
};
