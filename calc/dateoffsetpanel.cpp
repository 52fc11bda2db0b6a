/*
 * Builds a form for a date, a day count and a direction, and writes the date that lies that far
 * away, with its weekday, into the result label. The constructor creates the controls and ties the
 * button to the calculation, which reads them afresh at each press. Date, count and range are
 * checked in that order, and a failure at one step ends the run before the label is touched, so
 * the previous result stays on show.
 */
#include "calc/dateoffsetpanel.h"

#include "calc/daycount.h"
#include "dates/controls.h"
#include "dates/datetexts.h"
#include "dates/numberreading.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

// The three boxes are created inside the initialiser of entry, which takes them as arguments; they
// already belong to the panel when the body runs. In the body, showMessage names the moved-from
// parameter, not the member.
DateOffsetPanel::DateOffsetPanel(ShowMessage showMessage, QWidget *parent)
    : QGroupBox(QStringLiteral("某日之后（前）n天"), parent)
    , showMessage(std::move(showMessage))
    , entry(QStringLiteral("日期"),
            addControl<QLineEdit>(this, "TextH1", QStringLiteral("2007"),
                                  twipRect(240, 1920, 615, 270)),
            addControl<QLineEdit>(this, "TextH2", QStringLiteral("1"),
                                  twipRect(1080, 1920, 375, 270)),
            addControl<QLineEdit>(this, "TextH3", QStringLiteral("1"),
                                  twipRect(1680, 1920, 375, 270)))
{
    setObjectName(QStringLiteral("FrameH"));
    addLabel(this, "LabelH3", QStringLiteral("提示："), twipRect(240, 360, 735, 255));
    addLabel(this, "LabelH2", QString::fromStdString(rulesText()), twipRect(240, 600, 4215, 855));
    addLabel(this, "LabelH1", QStringLiteral("请输入一个日期："), twipRect(240, 1560, 1935, 255));
    addLabel(this, "LabelHyear", QStringLiteral("年"), twipRect(840, 1920, 255, 255),
             Qt::AlignHCenter);
    addLabel(this, "LabelHmonth", QStringLiteral("月"), twipRect(1440, 1920, 255, 255),
             Qt::AlignHCenter);
    addLabel(this, "LabelHday", QStringLiteral("日"), twipRect(2040, 1920, 255, 255));
    CheckH = addControl<QCheckBox>(this, "CheckH", QStringLiteral("包含这天"),
                                   twipRect(2400, 1920, 1095, 255));
    OptionH1 = addControl<QRadioButton>(this, "OptionH1", QStringLiteral("之前"),
                                        twipRect(240, 2400, 855, 255));
    OptionH2 = addControl<QRadioButton>(this, "OptionH2", QStringLiteral("之后"),
                                        twipRect(1320, 2400, 855, 255));
    // Radio buttons under one parent exclude each other, so with one set here a direction is
    // chosen from the start, and calculate() needs to ask only this button.
    OptionH1->setChecked(true);
    TextH4 = addControl<QLineEdit>(this, "TextH4", QStringLiteral("1"),
                                   twipRect(240, 2880, 1095, 270));
    addLabel(this, "LabelHz", QStringLiteral("天"), twipRect(1320, 2880, 255, 255),
             Qt::AlignHCenter);
    CommandH1 = addControl<QPushButton>(this, "CommandH1", QStringLiteral("计算"),
                                        twipRect(2400, 2760, 1215, 375));
    resultH = addResultLabel(this, "resultH", twipRect(240, 3480, 4215, 855), Qt::AlignHCenter);

    TextH4->setAccessibleName(QStringLiteral("天数"));
    // The chain takes the control pointers, so it must follow their creation. The count comes
    // before the direction here, though it is created after it.
    chainTabOrder({entry.yearBox(), entry.monthBox(), entry.dayBox(), TextH4, OptionH1, OptionH2,
                   CheckH, CommandH1});

    connect(CommandH1, &QPushButton::clicked, this, &DateOffsetPanel::calculate);
}

void DateOffsetPanel::insertMonthDay(int month, int day)
{
    entry.insertMonthDay(month, day);
}

void DateOffsetPanel::calculate()
{
    // Read once, so that the date check and the number reading below judge the same text.
    const std::string countText = TextH4->text().toStdString();
    // The check is handed showMessage, so an empty answer ends the run without a further message
    // from here.
    const std::optional<CalendarDate> start
        = entry.check(dateWithCountEntry, showMessage, {countText});
    if (!start)
        return;
    const std::optional<double> count = readDecimalNumber(countText);
    if (!count) {
        showMessage({"输入的天数必须是数字，请检查！", "输入非法"});
        return;
    }
    // Halves round to the even neighbour, for the count shown and the days moved alike.
    const double shownCount = std::nearbyint(*count);
    // The negated form also turns away a NaN, for which both comparisons are false. Without this
    // test the casts to integers below could be undefined.
    if (!(shownCount >= std::numeric_limits<std::int32_t>::min()
          && shownCount <= std::numeric_limits<std::int32_t>::max())) {
        showMessage(resultOutOfRange);
        return;
    }
    const Direction direction = OptionH1->isChecked() ? Direction::Before : Direction::After;
    const double days = std::nearbyint(dayOffset(*count, direction, CheckH->isChecked()));
    const std::optional<CalendarDate> result = start->addDays(static_cast<std::int64_t>(days));
    if (!result) {
        showMessage(resultOutOfRange);
        return;
    }
    // The count is shown with its sign. With "before" chosen, the start day not counted and -3
    // typed, the text shows -3 while the offset is -(-3) = 3, a date three days later.
    resultH->setText(QString::fromStdString(dateText(*start) + "  之") + directionText(direction)
                     + QString::number(static_cast<std::int32_t>(shownCount))
                     + QStringLiteral("天是") + QString::fromLatin1(lineBreak)
                     + QString::fromStdString(dateText(*result) + "  " + weekdayText(*result)));
}
