/*
 * Turns a typed day count, a before-or-after choice and a check box into a date with its weekday.
 * The constructor only lays out the controls and ties the button to calculate(), which does all
 * the work in one pass. That pass reads the text, turns away unusable input with a message at the
 * first failed check, and adds the offset from dayOffset() to the working date. A refused pass
 * leaves the previous result on show.
 */
#include "calc/todayoffsetpanel.h"

#include "calc/daycount.h"
#include "dates/controls.h"
#include "dates/datetexts.h"
#include "dates/numberreading.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

TodayOffsetPanel::TodayOffsetPanel(WorkDateSource workDate, ShowMessage showMessage,
                                   QWidget *parent)
    : QGroupBox(QStringLiteral("今天之后（前）n天"), parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("FrameW"));
    addLabel(this, "LabelW1", QStringLiteral("请输入一个天数："), twipRect(120, 360, 1575, 255));
    addLabel(this, "LabelW2", QStringLiteral("请不要输入负数！"), twipRect(120, 600, 1575, 255));
    TextW1
        = addControl<QLineEdit>(this, "TextW1", QStringLiteral("1"), twipRect(720, 960, 2895, 270));
    OptionW1 = addControl<QRadioButton>(this, "OptionW1", QStringLiteral("之前"),
                                        twipRect(720, 1440, 735, 255));
    OptionW2 = addControl<QRadioButton>(this, "OptionW2", QStringLiteral("之后"),
                                        twipRect(1560, 1440, 855, 255));
    // calculate() looks at this button alone and takes "not checked" as After, so one direction
    // has to be chosen from the start.
    OptionW1->setChecked(true);
    TextW1->setAccessibleName(QStringLiteral("天数"));
    CheckW = addControl<QCheckBox>(this, "CheckW", QStringLiteral("包含今天"),
                                   twipRect(2400, 1440, 1215, 255));
    CommandW1 = addControl<QPushButton>(this, "CommandW1", QStringLiteral("计算"),
                                        twipRect(2400, 1800, 1215, 375));
    resultW = addResultLabel(this, "resultW", twipRect(480, 2520, 3615, 735));

    connect(CommandW1, &QPushButton::clicked, this, &TodayOffsetPanel::calculate);
}

void TodayOffsetPanel::calculate()
{
    const QString text = TextW1->text();
    if (text.isEmpty()) {
        showMessage({"输入的天数为空，请输入一个天数！", "输入非法"});
        return;
    }
    const std::optional<WholeNumber> count = readWholeNumber(text.toStdString());
    if (!count) {
        showMessage({"输入的天数必须是整数，请检查！", "输入非法"});
        return;
    }
    // Has to come before the range check, which a negative count would fail as well, with the less
    // helpful out-of-range message.
    if (count->negative) {
        showMessage({"输入的天数为负，请检查！", "输入非法"});
        return;
    }
    // A count beyond 32 bits could not be shown, and it lies far outside the calendar anyway.
    if (!count->isWithin(0, std::numeric_limits<std::int32_t>::max())) {
        showMessage(resultOutOfRange);
        return;
    }
    const Direction direction = OptionW1->isChecked() ? Direction::Before : Direction::After;
    // The count fits 32 bits by now, so a double holds it exactly.
    const double offset
        = dayOffset(static_cast<double>(count->saturated()), direction, CheckW->isChecked());
    // The working date is asked for at each click, so a change to it counts at once. A count such
    // as 2147483647 passes the width check above and is turned away here, because addDays() gives
    // no date outside the calendar.
    const std::optional<CalendarDate> result
        = workDate().addDays(static_cast<std::int64_t>(offset));
    if (!result) {
        showMessage(resultOutOfRange);
        return;
    }
    resultW->setText(QStringLiteral("今天之") + directionText(direction)
                     + QString::fromStdString(count->text()) + QStringLiteral("天是")
                     + QString::fromStdString(dateText(*result) + "  " + weekdayText(*result)));
}
