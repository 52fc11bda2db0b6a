#include "app/mainwindow.h"

#include "app/messagebox.h"
#include "app/paneltable.h"
#include "dates/lunarcalendar.h"
#include "holidays/commemorativedaysmenu.h"
#include "panels/clockpanel.h"
#include "panels/workdate.h"
#include "panels/workdaypanel.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"
#include "widgets/boxlength.h"
#include "widgets/controls.h"
#include "widgets/dateentry.h"
#include "widgets/faces.h"
#include "widgets/resultlabel.h"
#include "widgets/verdicts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace {

const SystemClock &systemClock()
{
    static const SystemClock clock;
    return clock;
}

// The working date in the left column, its lunar month and day right under it.
constexpr int workDateTop = 2775;
constexpr int workDateHeight = 495;
constexpr int lunarWorkDateTop = workDateTop + workDateHeight;

// Hints of the controls on the panels and below the selectors; each selector's is in its row.
// A hint is also its control's description for screen readers, unless it speaks of another one.
struct Hint
{
    const char *control;
    const char *text;
    bool describesControl = true;
};

const Hint hintTable[] = {
    {"exit", QT_TRANSLATE_NOOP("MainWindow", "退出。")},
    {"CheckT1", QT_TRANSLATE_NOOP("MainWindow", "使用独立于系统时间的日期")},
    // The help button's purpose, shown over the confirming button.
    {"CommandT2", QT_TRANSLATE_NOOP("MainWindow", "这是什么？"), false},
    {"CommandB1", QT_TRANSLATE_NOOP("MainWindow", "计算。")},
    {"Label9", QT_TRANSLATE_NOOP("MainWindow", "本软件的版权归 Orvalen 开发组所有。")},
};

// A white letter i on a round blue badge, drawn here: the style's information icon would make
// the toolkit search the icon themes at start-up.
QPixmap informationBadge()
{
    QPixmap badge(31, 31);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1e, 0x5a, 0xc8));
    painter.drawEllipse(QRectF(0.5, 0.5, 30, 30));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(13, 6, 5, 5));
    painter.drawRoundedRect(QRectF(13.25, 13, 4.5, 12), 1, 1);
    return badge;
}

} // namespace

MainWindow::MainWindow()
    : MainWindow(systemClock())
{
}

MainWindow::MainWindow(const Clock &clock)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Orvalen  V%1").arg(QStringLiteral(ORVALEN_VERSION)));
    setWindowIcon(QIcon(QStringLiteral(":/orvalen/orvalen.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont windowFont = font();
    windowFont.setFamilies(windowFaces());
    windowFont.setPointSize(9);
    setFont(windowFont);
    // The application takes the same face, so that no control lays out its first text in the
    // toolkit's default face, which would be loaded for nothing at start-up.
    QApplication::setFont(windowFont);

    createUi(clock);
    createMenus();
    createHints();
    createConnections();

    // Start-up: the clock panel alone, in its system-date mode (which the panel sets up itself).
    current = &selections.front();
    for (const Selection &selection : selections)
        selection.panel->setVisible(&selection == current);
    hintBar->setText(tr("欢迎使用本软件，如果发现问题、bug请告诉我们！"));
    holidayMenu->menuAction()->setEnabled(false);
    showLunarWorkDate();
    clockPanel->startClock();
}

// Every message of the window and its panels is a modal box over the window.
ShowMessage MainWindow::messageShower()
{
    // Over the dialog that asked, where one is open, so that the focus goes back to it.
    return [this](const Message &message) {
        QWidget *dialog = QApplication::activeModalWidget();
        showMessageBox(dialog ? dialog : this, message);
    };
}

void MainWindow::createUi(const Clock &clock)
{
    auto *client = new QWidget(this);
    client->setFixedSize(twipRect(0, 0, 7110, 5310).size());
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    workDate = new WorkDate(clock.now().dateWithinRange(), this);
    const PanelServices services{clock, *workDate, messageShower(), workdayStore, client};
    auto *group = new QButtonGroup(this);
    for (const PanelRow &row : panelTable()) {
        auto *selector = addControl<QPushButton>(
            client, row.selector, QCoreApplication::translate("PanelTable", row.caption),
            twipRect(120, row.selectorTop, 2055, 375));
        selector->setCheckable(true);
        group->addButton(selector);
        Panel *panel = row.make(services);
        if (auto *clock = qobject_cast<ClockPanel *>(panel))
            clockPanel = clock;
        panel->setGeometry(twipRect(2280, 120, 4695, 4575));
        selections.push_back({&row, selector, panel});
    }
    selections.front().selector->setChecked(true);
    // Tab runs down the selectors, then through the panel in view, and ends on the exit button.
    for (auto selection = selections.begin() + 1; selection != selections.end(); ++selection)
        setTabOrder((selection - 1)->selector, selection->selector);
    // Every box the user types into, on every panel.
    for (QLineEdit *box : client->findChildren<QLineEdit *>()) {
        if (!box->isReadOnly())
            limitBoxLength(box, messageShower());
        box->installEventFilter(this); // for Ctrl+C with nothing selected
    }

    workDateLabel = addLabel(client, "Labeldateform", {},
                             twipRect(120, workDateTop, 2055, workDateHeight), Qt::AlignHCenter);
    QFont dateFont = font();
    dateFont.setPointSizeF(15.75);
    dateFont.setBold(true);
    workDateLabel->setFont(dateFont);
    lunarWorkDateLabel = addLabel(client, "Labellunarform", {},
                                  twipRect(120, lunarWorkDateTop, 2055, 510), Qt::AlignHCenter);

    exitButton
        = addControl<QPushButton>(client, "exit", tr("退出(&Q)"), twipRect(120, 4320, 2055, 375));
    // Alt+Q belongs to the menu command alone: two owners would make the key ambiguous.
    exitButton->setShortcut(QKeySequence());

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
    badge->setPixmap(informationBadge());
    badge->setScaledContents(true);

    hintBar = addLabel(client, "tishi", {}, twipRect(480, 4920, 6495, 255));
    hintBar->setFont(withLatinFace(font()));
}

void MainWindow::createMenus()
{
    QMenu *calc = menuBar()->addMenu(tr("计算(&C)"));
    calc->setObjectName(QStringLiteral("calc"));
    for (const Selection &selection : selections) {
        if (!selection.row->menuItem)
            continue;
        QAction *item = calc->addAction(menuCaption(*selection.row));
        item->setObjectName(QString::fromLatin1(selection.row->menuItem));
        item->setShortcut(QKeySequence(Qt::CTRL | selection.row->menuKey));
        // The item ends in the state its selector button's click produces.
        connect(item, &QAction::triggered, selection.selector, &QPushButton::click);
    }
    calc->addSeparator();
    // The working-day panel's import button, from wherever the window stands.
    const Selection &workdays
        = *std::find_if(selections.begin(), selections.end(), [](const Selection &selection) {
              return qobject_cast<WorkdayPanel *>(selection.panel);
          });
    QAction *import = calc->addAction(tr("导入放假安排(&I)…"));
    import->setObjectName(QStringLiteral("menuimport"));
    connect(import, &QAction::triggered, this, [&workdays] {
        workdays.selector->click();
        static_cast<WorkdayPanel *>(workdays.panel)->importArrangement();
    });
    QAction *exportItem = calc->addAction(tr("导出放假安排(&E)…"));
    exportItem->setObjectName(QStringLiteral("menuexport"));
    connect(exportItem, &QAction::triggered, this, [&workdays] {
        workdays.selector->click();
        static_cast<WorkdayPanel *>(workdays.panel)->exportArrangements();
    });

    holidayMenu = menuBar()->addMenu(tr("插入节日(&I)"));
    holidayMenu->setObjectName(QStringLiteral("fastval"));
    commemorativeDaysMenu = new CommemorativeDaysMenu(this);
    commemorativeDaysMenu->addSubmenus(holidayMenu);
    holidayMenu->addSeparator()->setObjectName(QStringLiteral("lineline"));
    QAction *disclaimer = holidayMenu->addAction(tr("免责声明"));
    disclaimer->setObjectName(QStringLiteral("mianze"));
    connect(disclaimer, &QAction::triggered, this, [this] {
        // The published wording, without a full stop at its end.
        showMessageBox(
            this,
            {tr("这里所述的节日名称、日期均来自网络，本软件及作者均不对该节日名称、日期的准确性负责"
                "，"
                "由节日名称、日期的错误所带来的问题与本软件及作者无关。如有疑问请自行输入"),
             tr("免责声明"), true});
    });

    QAction *menuquit = menuBar()->addAction(tr("退出(&Q)"));
    menuquit->setObjectName(QStringLiteral("menuquit"));
    connect(menuquit, &QAction::triggered, this, &MainWindow::endProgram);

    // Popup menus are windows of their own, which take no font from the window by themselves.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        menu->setFont(font());
}

void MainWindow::createHints()
{
    const auto watch = [this](QWidget *control, const QString &hint, bool describesControl) {
        hints.insert(control, hint);
        control->setMouseTracking(true);
        control->installEventFilter(this);
        if (describesControl)
            control->setAccessibleDescription(hint);
    };
    for (const Selection &selection : selections)
        watch(selection.selector, QCoreApplication::translate("PanelTable", selection.row->hint),
              true);
    for (const Hint &hint : hintTable)
        watch(findChild<QWidget *>(QString::fromLatin1(hint.control)),
              QCoreApplication::translate("MainWindow", hint.text), hint.describesControl);
    // Controls that carry their own hint, as each date entry's picker does.
    for (QWidget *control : centralWidget()->findChildren<QWidget *>()) {
        if (!control->statusTip().isEmpty())
            watch(control, control->statusTip(), true);
    }
    // Their hints follow the working date.
    watch(workDateLabel, {}, false);
    watch(lunarWorkDateLabel, {}, false);
}

void MainWindow::createConnections()
{
    for (const Selection &selection : selections) {
        connect(selection.selector, &QPushButton::clicked, this,
                [this, &selection] { select(selection); });
        connect(selection.panel, &Panel::stateChanged, this,
                [this, &selection] { panelStateChanged(selection); });
    }
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::endProgram);
    connect(commemorativeDaysMenu, &CommemorativeDaysMenu::commemorativeDayChosen, this,
            &MainWindow::insertCommemorativeDay);
    connect(commemorativeDaysMenu, &CommemorativeDaysMenu::lunarFestivalChosen, this,
            [this](lunar::Festival festival) { insertMovingHoliday(festival); });
    connect(commemorativeDaysMenu, &CommemorativeDaysMenu::solarTermChosen, this,
            [this](int term) { insertMovingHoliday(term); });
    connect(clockPanel, &ClockPanel::ticked, this, &MainWindow::showWorkDate);
    connect(workDate, &WorkDate::changed, this, &MainWindow::showLunarWorkDate);
    connect(workDate, &WorkDate::changed, this, [this] {
        for (const Selection &selection : selections)
            selection.panel->workDateSet();
    });
}

void MainWindow::select(const Selection &selection)
{
    const bool changed = &selection != current;
    current = &selection;
    selection.panel->show();
    // Before the old panel is hidden: the focus would otherwise fall from it onto whatever comes
    // next, the exit button among others, which a screen reader would announce and the next
    // Enter press.
    if (changed)
        focusPanel(selection);
    for (const Selection &other : selections) {
        if (&other != &selection)
            other.panel->hide();
    }
    selection.panel->showing();
    if (!selection.row->keepsDefaultButton)
        setDefaultButton(selection.panel->defaultButton());
    updateHolidayMenu();
}

// The first box to type into, or the selector of a panel that has none to type into now.
void MainWindow::focusPanel(const Selection &selection)
{
    for (QWidget *control = selection.panel->nextInFocusChain(); control != selection.panel;
         control = control->nextInFocusChain()) {
        const auto *box = qobject_cast<QLineEdit *>(control);
        if (box && !box->isReadOnly() && box->isEnabled() && selection.panel->isAncestorOf(box)) {
            // As by Tab: what is typed then takes the place of the box's text.
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // A click on the selector has given it the focus already.
    if (!selection.selector->hasFocus())
        selection.selector->setFocus(Qt::OtherFocusReason);
}

// A panel in view that claims Enter for a button gets it; one that gives it up loses it.
void MainWindow::panelStateChanged(const Selection &selection)
{
    if (&selection != current)
        return;
    if (QPushButton *button = selection.panel->defaultButton())
        setDefaultButton(button);
    else if (defaultButton && selection.panel->isAncestorOf(defaultButton))
        setDefaultButton(nullptr);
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
    holidayMenu->menuAction()->setEnabled(
        std::holds_alternative<DateEntry *>(current->panel->holidayEntry()));
}

// The entry of the current panel that a holiday goes into, or none after saying why.
DateEntry *MainWindow::holidayEntry()
{
    const HolidayEntry entry = current->panel->holidayEntry();
    if (const auto *refusal = std::get_if<Message>(&entry)) {
        showMessageBox(this, *refusal);
        return nullptr;
    }
    return std::get<DateEntry *>(entry);
}

void MainWindow::insertCommemorativeDay(int month, int day)
{
    if (DateEntry *entry = holidayEntry())
        entry->insertMonthDay(month, day);
}

// A lunar festival or a term falls on the day it has in the year the entry holds.
void MainWindow::insertMovingHoliday(MovingHoliday holiday)
{
    DateEntry *entry = holidayEntry();
    if (!entry)
        return;
    const std::string year = entry->texts().year;
    const Verdict<CalendarDate> verdict = movingHolidayDay(year, holiday);
    const ShowMessage show = [this, &year, &holiday](const Message &message) {
        const lunar::Festival *festival = std::get_if<lunar::Festival>(&holiday);
        messageShower()(festival ? withFestival(message, year, *festival) : message);
    };
    // The year box is only read, never rewritten.
    if (const CalendarDate *day = applyVerdict(verdict, {}, show))
        entry->insertMonthDay(day->month(), day->day());
}

// At every tick of the clock; the text is made again only when the date has moved.
void MainWindow::showWorkDate()
{
    if (workDate->date() == shownWorkDate)
        return;
    shownWorkDate = workDate->date();
    workDateLabel->setText(monthDayText(*shownWorkDate));
}

void MainWindow::showLunarWorkDate()
{
    lunarWorkDateLabel->setText(lunarMonthDayText(workDate->date()));
}

// Wherever nothing is selected, Ctrl+C copies the answer of the panel in view.
void MainWindow::copyAnswer()
{
    if (const QString answer = answerText(*current->panel); !answer.isEmpty())
        QGuiApplication::clipboard()->setText(answer);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Reached from every control that leaves the key alone: buttons, and a result label with
    // nothing selected.
    if (event->matches(QKeySequence::Copy)) {
        copyAnswer();
        return;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A focused command button (a date entry's picker too) answers Enter itself; otherwise the
    // default button does, as long as it stands on the panel in view.
    auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
    if (focused && !focused->isCheckable())
        focused->click();
    else if (defaultButton && defaultButton->isVisible())
        defaultButton->click();
}

// The hint bar says what the control under the mouse does, and keeps saying it until another
// control with a hint is reached.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The access key of the panel in view changes nothing, not even where the focus is.
    if (event->type() == QEvent::Shortcut && watched == current->selector)
        return true;
    if (event->type() == QEvent::MouseMove && hints.contains(watched))
        showHint(watched);
    // A box copies its selection itself, and nothing where nothing is selected.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && !box->hasSelectedText()) {
            copyAnswer();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showHint(QObject *control)
{
    const CalendarDate date = workDate->date();
    if (control == workDateLabel) {
        hintBar->setText(tr("本软件使用的时间是%1").arg(dateText(date)));
    } else if (control == lunarWorkDateLabel) {
        // Outside the lunar calendar's range the line is empty, and the hint says why.
        const QString lunarDate = clockLunarText(date);
        hintBar->setText(!lunarDate.isEmpty()
                             ? lunarDate
                             : tr("农历只能显示%1至%2之间的日期。")
                                   .arg(dateText(lunar::firstDay()), dateText(lunar::lastDay())));
    } else {
        hintBar->setText(hints.value(control));
    }
}

void MainWindow::endProgram()
{
    QCoreApplication::exit(0);
}
