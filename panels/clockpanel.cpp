/*
 * Shows the running clock and decides which date the rest of the program counts from. A timer
 * drives tick(), which refreshes the lines and emits ticked(). The working date is set apart from
 * that: to the system's date in enterSystemDateMode(), or to a typed one once
 * confirmIndependentDate() accepts it. The tick box is the single record of which mode is in use,
 * and the other methods ask it.
 */
#include "panels/clockpanel.h"

#include "dates/dateentryrules.h"
#include "panels/workdate.h"
#include "texts/clocktexts.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"
#include "widgets/controls.h"
#include "widgets/opaquelabel.h"
#include "widgets/verdicts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <tuple>

namespace {

// Each label starts 15 before its box ends, as at 1200 after a box from 480 to 1215. The
// confirming button takes 2880 to 3615 in the same row, so moving either means checking the other.
const DateEntryLayout independentDateLayout{
    .top = 3240,
    .year = {.box = {.name = "TextT1", .left = 480, .width = 735},
             .label = {.name = "LabelTyear", .left = 1200, .width = 255, .centred = true}},
    .month = {.box = {.name = "TextT2", .left = 1440, .width = 375},
              .label = {.name = "LabelTmonth", .left = 1800, .width = 255, .centred = true}},
    .day = {.box = {.name = "TextT3", .left = 2040, .width = 375},
            .label = {.name = "LabelTday", .left = 2400, .width = 255, .centred = true}},
    // After the confirming button, where the row has room.
    .pickLeft = 3660,
};

} // namespace

ClockPanel::ClockPanel(const Clock &clock, WorkDate &workDate, ShowMessage showMessage,
                       MonthPageSources pages, QWidget *parent)
    : Panel(tr("系统当前时间"), parent)
    , clock(clock)
    , workDate(workDate)
    , showMessage(std::move(showMessage))
    , independentDate(this, tr("独立的日期"), independentDateLayout, std::move(pages))
{
    setObjectName(QStringLiteral("FrameT"));
    addLabel(this, "LabelT1", tr("现在是："), twipRect(480, 600, 975, 255));
    dateLabel = addLabel<OpaqueLabel>(this, "LabelT2", {}, twipRect(480, 960, 3615, 255),
                                      Qt::AlignHCenter);
    timeLabel = addLabel<OpaqueLabel>(this, "LabelT3", {}, twipRect(480, 1320, 3615, 255),
                                      Qt::AlignHCenter);
    weekdayLabel = addLabel<OpaqueLabel>(this, "LabelT4", {}, twipRect(720, 1680, 3135, 255),
                                         Qt::AlignHCenter);
    lunarLabel = addLabel<OpaqueLabel>(this, "LabelT5", {}, twipRect(480, 2040, 3615, 480),
                                       Qt::AlignHCenter);
    independentCheck = addControl<QCheckBox>(this, "CheckT1", tr("使用独立的日期"),
                                             twipRect(480, 2520, 1815, 255));
    helpButton = addControl<QPushButton>(this, "CommandThelp", QStringLiteral("?"),
                                         twipRect(2280, 2520, 375, 255));
    helpButton->setAccessibleName(tr("帮助"));
    confirmButton
        = addControl<QPushButton>(this, "CommandT2", tr("确定"), twipRect(2880, 3240, 735, 255));
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(100);

    // The pick button comes before the confirming button although it stands to its right: all ways
    // of entering the date precede confirming it.
    chainTabOrder({independentCheck, helpButton, independentDate.yearBox(),
                   independentDate.monthBox(), independentDate.dayBox(),
                   independentDate.pickButton(), confirmButton});
    // Needs the check box, the date entry and the confirming button to exist already. It also
    // gives the working date its first value, before the clock is started.
    enterSystemDateMode();

    connect(timer, &QTimer::timeout, this, &ClockPanel::tick);
    // clicked, unlike toggled, is not emitted by setChecked(), so enterSystemDateMode() can clear
    // the box without coming back through this slot.
    connect(independentCheck, &QCheckBox::clicked, this, &ClockPanel::toggleIndependentDate);
    connect(confirmButton, &QPushButton::clicked, this, &ClockPanel::confirmIndependentDate);
    connect(helpButton, &QPushButton::clicked, this, &ClockPanel::showHelp);
}

bool ClockPanel::usesIndependentDate() const
{
    return independentCheck->isChecked();
}

// Enter confirms the independent date while one is being typed.
QPushButton *ClockPanel::defaultButton() const
{
    return usesIndependentDate() ? confirmButton : nullptr;
}

HolidayEntry ClockPanel::holidayEntry()
{
    // The answer is either the reason for refusing or a pointer to the panel's own entry, which is
    // valid only as long as the panel.
    if (!usesIndependentDate())
        return Message{tr("未选择“使用独立的日期”，不能插入日期！"), tr("错误提示")};
    return &independentDate;
}

void ClockPanel::startClock()
{
    // The first tick is made by hand, or the lines would stay empty until the timer's first
    // interval has passed.
    tick();
    timer->start();
}

void ClockPanel::tick()
{
    // One reading serves all the lines, so that the time and the date cannot come from different
    // sides of midnight.
    const LocalTime reading = clock.now();
    // Ten ticks a second: a line's text is made again only when what it shows has changed.
    const auto second
        = [](const LocalTime &time) { return std::tie(time.hour, time.minute, time.second); };
    const auto day = [](const LocalTime &time) {
        return std::tie(time.year, time.month, time.day, time.weekday);
    };
    if (!lastReading || second(reading) != second(*lastReading))
        timeLabel->setText(QString::fromStdString(reading.timeText()));
    // Empty when the clock's date is outside the supported range; the date and weekday lines still
    // show the raw reading, and the lunar line goes blank.
    const std::optional<CalendarDate> today = reading.date();
    if (!lastReading || day(reading) != day(*lastReading)) {
        dateLabel->setText(dateText(reading.year, reading.month, reading.day));
        // The text ends in a blank, which a screen reader need not hear.
        const QString weekday = clockWeekdayText(reading.weekday);
        weekdayLabel->setText(weekday);
        weekdayLabel->setAccessibleName(weekday.trimmed());
        lunarLabel->setText(today ? clockLunarText(*today) : QString());
    }
    // Stored only after both comparisons, which need the previous reading. On the first tick there
    // is none, and every line is filled.
    lastReading = reading;
    if (!today && !outOfRangeReported)
        reportDateOutOfRange(reading);
    // Sent on every tick, also when no line changed, so whatever is connected runs about ten times
    // a second.
    emit ticked();
}

// Said once a run, after the tick that noticed it: the window may not even be shown yet.
void ClockPanel::reportDateOutOfRange(const LocalTime &reading)
{
    // Set before the message is queued, so that later ticks do not queue another.
    outOfRangeReported = true;
    const Message message = systemDateOutOfRangeMessage(reading);
    // The message is captured by value because it is gone when this method returns. Giving the
    // panel as context drops the call if the panel is destroyed first.
    QTimer::singleShot(0, this, [this, message] { showMessage(message); });
}

void ClockPanel::toggleIndependentDate(bool inUse)
{
    // Ticking the box only opens the fields; the working date stays as it was until the typed date
    // is confirmed.
    if (inUse) {
        independentDate.setEnabled(true);
        confirmButton->setEnabled(true);
    } else {
        enterSystemDateMode();
    }
    emit stateChanged();
}

// Back to the system's date: whatever independent date was typed is dropped.
void ClockPanel::enterSystemDateMode()
{
    independentCheck->setChecked(false);
    independentDate.setEnabled(false);
    confirmButton->setEnabled(false);
    workDate.set(clock.now().dateWithinRange());
    // Read back from workDate instead of the clock, so the boxes show the date in force even if
    // midnight passes between the two lines.
    independentDate.showDate(workDate.date());
}

void ClockPanel::confirmIndependentDate()
{
    const Verdict<CalendarDate> verdict
        = checkSingleDate(independentDate.texts(), rewritingDateEntry);
    // A rejected entry yields null and leaves the working date unchanged.
    if (const CalendarDate *date = applyVerdict(verdict, {&independentDate}, showMessage))
        workDate.set(*date);
}

void ClockPanel::showHelp()
{
    showMessage(
        {tr("如果您的系统时间不正确而且您不能修改或不愿修改，为了计算准确，请使用独立的日期！"),
         tr("提示"), true});
}
