#include "app/mainwindow.h"

#include "app/aboutpanel.h"
#include "app/messagebox.h"
#include "calc/dateoffsetpanel.h"
#include "calc/daysbetweenpanel.h"
#include "calc/daystotodaypanel.h"
#include "calc/todayoffsetpanel.h"
#include "dates/clockpanel.h"
#include "dates/controls.h"
#include "dates/datetexts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace {

const SystemClock &systemClock()
{
    static const SystemClock clock;
    return clock;
}

// The faces the layout was drawn with come first; fontconfig falls back along the list.
QStringList songFaces()
{
    return {QStringLiteral("宋体"),
            QStringLiteral("SimSun"),
            QStringLiteral("NSimSun"),
            QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

struct Hint
{
    const char *control;
    const char *text;
};

const Hint hintTable[] = {
    {"opttime", "显示系统当期日期及时间。"},
    {"someday", "计算某年某月某日距离今天有多少天。"},
    {"tosomeday", "计算某年某月某日距离某年某月某日有多啊少天。"},
    {"todaynday", "计算今天之后或之前n天是几月几日。"},
    {"somedaynday", "计算某年某月某日之后或之前n天是几月几日。"},
    {"about", "关于本软件。"},
    {"exit", "退出。"},
    {"CheckT1", "使用独立于系统时间的日期"},
    {"CommandT2", "这是什么？"},
    {"CommandB1", "计算。"},
    {"Label9", "本软件的版权归 Orvalen 开发组所有。"},
};

} // namespace

MainWindow::MainWindow()
    : MainWindow(systemClock())
{
}

MainWindow::MainWindow(const Clock &clock)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvalen  V1.2.1"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalen/orvalen.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont windowFont = font();
    windowFont.setFamilies(songFaces());
    windowFont.setPointSize(9);
    setFont(windowFont);

    createUi(clock);
    createMenus();
    createHints();
    createConnections();

    // Start-up: the clock panel alone, in its system-date mode (which the panel sets up itself).
    for (const Selection &selection : selections)
        selection.panel->setVisible(selection.panel == FrameT);
    tishi->setText(QStringLiteral("欢迎使用本软件，如果发现问题、bug请告诉我们！"));
    fastval->menuAction()->setEnabled(false);
    FrameT->startClock();
}

// Every message of the window and its panels is a modal box over the window.
ShowMessage MainWindow::messageShower()
{
    return [this](const Message &message) { showMessageBox(this, message); };
}

void MainWindow::createUi(const Clock &clock)
{
    auto *client = new QWidget(this);
    client->setFixedSize(twipRect(0, 0, 7110, 5310).size());
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const ShowMessage show = messageShower();
    const WorkDateSource workDate = [this] { return FrameT->workDate(); };
    FrameT = new ClockPanel(clock, show, client);
    FrameB = new DaysToTodayPanel(workDate, show, client);
    FrameM = new DaysBetweenPanel(show, client);
    FrameW = new TodayOffsetPanel(workDate, show, client);
    FrameH = new DateOffsetPanel(show, client);
    FrameA = new AboutPanel(client);

    auto *group = new QButtonGroup(this);
    const auto addSelector = [&](const char *name, const QString &caption, int top) {
        auto *selector
            = addControl<QPushButton>(client, name, caption, twipRect(120, top, 2055, 375));
        selector->setCheckable(true);
        group->addButton(selector);
        return selector;
    };
    selections = {{
        {addSelector("opttime", QStringLiteral("系统当前时间      (&T)"), 120), FrameT,
         PanelId::Clock, nullptr},
        {addSelector("someday", QStringLiteral("某日距离今天多少天(&B)"), 480), FrameB,
         PanelId::DaysToToday, FrameB->calculateButton()},
        {addSelector("tosomeday", QStringLiteral("某日距离某日多少天(&M)"), 840), FrameM,
         PanelId::DaysBetween, FrameM->calculateButton()},
        {addSelector("todaynday", QStringLiteral("今天之后（前）n天 (&W)"), 1200), FrameW,
         PanelId::NoDateEntry, FrameW->calculateButton()},
        {addSelector("somedaynday", QStringLiteral("某日之后（前）n天 (&H)"), 1560), FrameH,
         PanelId::DateOffset, FrameH->calculateButton()},
        {addSelector("about", QStringLiteral("关于(&A)"), 3960), FrameA, PanelId::NoDateEntry,
         nullptr},
    }};
    selections.front().selector->setChecked(true);
    for (const Selection &selection : selections)
        selection.panel->setGeometry(twipRect(2280, 120, 4695, 4575));

    Labeldateform
        = addLabel(client, "Labeldateform", {}, twipRect(120, 2400, 2055, 495), Qt::AlignHCenter);
    QFont dateFont = font();
    dateFont.setFamilies(songFaces());
    dateFont.setPointSizeF(15.75);
    dateFont.setBold(true);
    Labeldateform->setFont(dateFont);

    exit = addControl<QPushButton>(client, "exit", QStringLiteral("退出(&Q)"),
                                   twipRect(120, 4320, 2055, 375));
    // Alt+Q belongs to the menu command alone: two owners would make the key ambiguous.
    exit->setShortcut(QKeySequence());

    auto *rule = new QWidget(client);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(twipRect(120, 4800, 6840, 15)); // one pixel high
    rule->setAutoFillBackground(true);
    QPalette ruleColours = rule->palette();
    ruleColours.setColor(QPalette::Window, ruleColours.color(QPalette::Dark));
    rule->setPalette(ruleColours);

    auto *badge = new QLabel(client);
    badge->setObjectName(QStringLiteral("Image1"));
    badge->setGeometry(twipRect(165, 4920, 275, 250));
    badge->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(31, 31));
    badge->setScaledContents(true);

    tishi = addLabel(client, "tishi", {}, twipRect(480, 4920, 6495, 255));
}

void MainWindow::createMenus()
{
    QMenu *calc = menuBar()->addMenu(QStringLiteral("计算(&C)"));
    calc->setObjectName(QStringLiteral("calc"));
    struct CalcItem
    {
        const char *name;
        const char *caption;
        Qt::Key key;
    };
    const std::array<CalcItem, 4> calcItems = {{
        {"menucalc1", "某日距离今天多少天", Qt::Key_B},
        {"menucalc2", "某日距离某日多少天", Qt::Key_M},
        {"menucalc3", "今天之后（前）n天", Qt::Key_W},
        {"menucalc4", "某日之后（前）n天", Qt::Key_H},
    }};
    // The calculator panels follow the clock panel among the selections.
    for (std::size_t i = 0; i < calcItems.size(); ++i) {
        QAction *item = calc->addAction(QString::fromUtf8(calcItems[i].caption));
        item->setObjectName(QString::fromLatin1(calcItems[i].name));
        item->setShortcut(QKeySequence(Qt::CTRL | calcItems[i].key));
        // The item ends in the state its selector button's click produces.
        connect(item, &QAction::triggered, selections.at(i + 1).selector, &QPushButton::click);
    }

    fastval = menuBar()->addMenu(QStringLiteral("插入节日(&I)"));
    fastval->setObjectName(QStringLiteral("fastval"));
    const ShowMessage show = messageShower();
    holidayMenu = new HolidayMenu(
        {FrameT, FrameB, FrameM, FrameH}, [this] { return panelId; }, show, this);
    holidayMenu->addMonthMenus(fastval);
    fastval->addSeparator()->setObjectName(QStringLiteral("lineline"));
    QAction *disclaimer = fastval->addAction(QStringLiteral("免责声明"));
    disclaimer->setObjectName(QStringLiteral("mianze"));
    connect(disclaimer, &QAction::triggered, this, [show] {
        show({"这里所述的节日名称、日期均来自网络，本软件及作者均不对该节日名称、日期的准确性负责，"
              "由节日名称、日期的错误所带来的问题与本软件及作者无关。如有疑问请自行输入",
              "免责声明", true});
    });

    QAction *menuquit = menuBar()->addAction(QStringLiteral("退出(&Q)"));
    menuquit->setObjectName(QStringLiteral("menuquit"));
    connect(menuquit, &QAction::triggered, this, &MainWindow::endProgram);
}

void MainWindow::createHints()
{
    const auto watch = [this](QWidget *control) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    };
    for (const Hint &hint : hintTable) {
        auto *control = findChild<QWidget *>(QString::fromLatin1(hint.control));
        hints.insert(control, QString::fromUtf8(hint.text));
        watch(control);
    }
    watch(Labeldateform); // its hint follows the working date
}

void MainWindow::createConnections()
{
    for (const Selection &selection : selections)
        connect(selection.selector, &QPushButton::clicked, this,
                [this, &selection] { select(selection); });
    connect(exit, &QPushButton::clicked, this, &MainWindow::endProgram);
    connect(FrameT, &ClockPanel::independentDateToggled, this, &MainWindow::independentDateToggled);
    connect(FrameT, &ClockPanel::ticked, this, &MainWindow::showWorkDate);
}

void MainWindow::select(const Selection &selection)
{
    for (const Selection &other : selections)
        other.panel->setVisible(other.panel == selection.panel);
    panelId = selection.panelId;
    if (selection.panel == FrameB)
        FrameB->showRules();
    // The clock panel leaves the default button where it was; the about panel has none.
    if (selection.panel != FrameT)
        setDefaultButton(selection.calculateButton);
    updateHolidayMenu();
}

void MainWindow::setDefaultButton(QPushButton *button)
{
    if (defaultButton)
        defaultButton->setDefault(false);
    defaultButton = button;
    if (defaultButton)
        defaultButton->setDefault(true);
}

// Holidays can go wherever a date entry can take them.
void MainWindow::updateHolidayMenu()
{
    const bool canInsert = panelId == PanelId::Clock ? FrameT->usesIndependentDate()
                                                     : panelId != PanelId::NoDateEntry;
    fastval->menuAction()->setEnabled(canInsert);
}

void MainWindow::independentDateToggled(bool inUse)
{
    if (inUse)
        setDefaultButton(FrameT->confirmButton());
    else if (defaultButton == FrameT->confirmButton())
        setDefaultButton(nullptr);
    updateHolidayMenu();
}

void MainWindow::showWorkDate()
{
    Labeldateform->setText(QString::fromStdString(monthDayText(FrameT->workDate())));
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A focused command button answers Enter itself; otherwise the default button does, as long
    // as it stands on the panel in view.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused && !focused->isCheckable())
        focused->click();
    else if (defaultButton && defaultButton->isVisible())
        defaultButton->click();
}

// The hint bar says what the control under the mouse does, and keeps saying it until another
// control with a hint is reached.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        showHint(watched);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showHint(QObject *control)
{
    if (control == Labeldateform)
        tishi->setText(QStringLiteral("本软件使用的时间是")
                       + QString::fromStdString(dateText(FrameT->workDate())));
    else
        tishi->setText(hints.value(control));
}

void MainWindow::endProgram()
{
    QCoreApplication::exit(0);
}
