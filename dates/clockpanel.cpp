/*
 * Shows the running clock and holds the working date that other code reads through workDate().
 * That date comes from the system clock at construction and on each return to system mode, and
 * from the three date boxes when an independent date is confirmed. The timer only refreshes the
 * labels and emits ticked(); it does not touch the working date. Construction leaves the timer
 * stopped until startClock() is called.
 */
#include "dates/clockpanel.h"

#include "dates/controls.h"
#include "dates/datetexts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The clock is kept by reference and has to outlive the panel. The three line edits are created in
// the initializer list because independentDate takes them in its constructor.
ClockPanel::ClockPanel(const Clock &clock, ShowMessage showMessage, QWidget *parent)
    : QGroupBox(QStringLiteral("系统当前时间"), parent)
    , clock(clock)
    , showMessage(std::move(showMessage))
    , currentWorkDate(clock.today())
    , independentDate(QStringLiteral("独立的日期"),
                      addControl<QLineEdit>(this, "TextT1", {}, twipRect(480, 3240, 735, 270)),
                      addControl<QLineEdit>(this, "TextT2", {}, twipRect(1440, 3240, 375, 270)),
                      addControl<QLineEdit>(this, "TextT3", {}, twipRect(2040, 3240, 375, 270)))
{
    setObjectName(QStringLiteral("FrameT"));
    addLabel(this, "LabelT1", QStringLiteral("现在是："), twipRect(480, 600, 975, 255));
    LabelT2 = addLabel(this, "LabelT2", {}, twipRect(480, 960, 3615, 255), Qt::AlignHCenter);
    LabelT3 = addLabel(this, "LabelT3", {}, twipRect(480, 1320, 3615, 255), Qt::AlignHCenter);
    LabelT4 = addLabel(this, "LabelT4", {}, twipRect(720, 1680, 3135, 255), Qt::AlignHCenter);
    CheckT1 = addControl<QCheckBox>(this, "CheckT1", QStringLiteral("使用独立的日期"),
                                    twipRect(480, 2520, 1815, 255));
    CommandThelp = addControl<QPushButton>(this, "CommandThelp", QStringLiteral("?"),
                                           twipRect(2280, 2520, 375, 255));
    addLabel(this, "LabelTyear", QStringLiteral("年"), twipRect(1200, 3240, 255, 255),
             Qt::AlignHCenter);
    addLabel(this, "LabelTmonth", QStringLiteral("月"), twipRect(1800, 3240, 255, 255),
             Qt::AlignHCenter);
    addLabel(this, "LabelTday", QStringLiteral("日"), twipRect(2400, 3240, 255, 255),
             Qt::AlignHCenter);
    CommandT2 = addControl<QPushButton>(this, "CommandT2", QStringLiteral("确定"),
                                        twipRect(2880, 3240, 735, 255));
    CommandT2->setEnabled(false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    chainTabOrder({independentDate.yearBox(), independentDate.monthBox(), independentDate.dayBox(),
                   CheckT1, CommandThelp, CommandT2});
    enterSystemDateMode();

    connect(Timer1, &QTimer::timeout, this, &ClockPanel::tick);
    // Bound to clicked, which Qt emits for the user's action but not for setChecked(), so
    // enterSystemDateMode() can clear the box without coming back through toggleIndependentDate().
    connect(CheckT1, &QCheckBox::clicked, this, &ClockPanel::toggleIndependentDate);
    connect(CommandT2, &QPushButton::clicked, this, &ClockPanel::confirmIndependentDate);
    connect(CommandThelp, &QPushButton::clicked, this, &ClockPanel::showHelp);
}

bool ClockPanel::usesIndependentDate() const
{
    return CheckT1->isChecked();
}

// Fills the boxes only, even while they are disabled; the working date stays as it is until the
// entry is confirmed.
void ClockPanel::insertMonthDay(int month, int day)
{
    independentDate.insertMonthDay(month, day);
}

void ClockPanel::startClock()
{
    // The timer first fires after a full interval, so without this call the labels would stay
    // blank until then.
    tick();
    Timer1->start();
}

void ClockPanel::tick()
{
    const CalendarDate today = clock.today();
    LabelT2->setText(QString::fromStdString(dateText(today)));
    LabelT3->setText(QString::fromStdString(clock.timeText()));
    LabelT4->setText(QString::fromStdString(clockWeekdayText(today)));
    // Sent after the labels are set, so a listener finds them up to date.
    emit ticked();
}

void ClockPanel::toggleIndependentDate(bool inUse)
{
    // Switching on merely opens the boxes. The working date remains the system's until
    // confirmIndependentDate() accepts an entry.
    if (inUse) {
        independentDate.setEnabled(true);
        CommandT2->setEnabled(true);
    } else {
        enterSystemDateMode();
    }
    // Comes after the mode change, so a listener that asks for workDate() on switching off already
    // gets the system's date.
    emit independentDateToggled(inUse);
}

// Back to the system's date: whatever independent date was typed is dropped.
void ClockPanel::enterSystemDateMode()
{
    CheckT1->setChecked(false);
    independentDate.setEnabled(false);
    CommandT2->setEnabled(false);
    // The clock is read once and the boxes are filled from the stored value, so the two cannot
    // disagree around midnight.
    currentWorkDate = clock.today();
    independentDate.showDate(currentWorkDate);
}

void ClockPanel::confirmIndependentDate()
{
    // check() has already shown the messages for a refused entry; the earlier working date then
    // stays in force.
    if (const auto date = independentDate.check(rewritingDateEntry, showMessage))
        currentWorkDate = *date;
}

void ClockPanel::showHelp()
{
    showMessage({"如果您的系统时间不正确而且您不能修改或不愿修改，为了计算准确，请使用独立的日期！",
                 "提示", true});
}
