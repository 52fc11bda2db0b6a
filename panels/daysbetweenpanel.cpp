/*
 * Builds a form for two dates and counts the days between them when the button is clicked. The
 * texts of both entries and the check box go to countDaysBetween, and its verdict passes through
 * applyVerdict, so the two result labels change only when there is an answer. Apart from that, a
 * pair of option buttons settles which entry holidayEntry() hands out for a festival's date.
 */
#include "panels/daysbetweenpanel.h"

#include "calc/daysbetween.h"
#include "texts/datetexts.h"
#include "texts/dayanswers.h"
#include "texts/spantext.h"
#include "widgets/controls.h"
#include "widgets/runningtext.h"
#include "widgets/verdicts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Each label starts 15 before its box ends: the year box ends at 240 + 735 = 975 and its label
// starts at 960. The day label ends at 2655, which leaves 45 before the pick button.
const DateEntryLayout firstDateLayout{
    .top = 2400,
    .year = {.box = {.name = "TextM1", .left = 240, .width = 735},
             .label = {.name = "labelyear1", .left = 960, .width = 375, .centred = true}},
    .month = {.box = {.name = "TextM2", .left = 1320, .width = 375},
              .label = {.name = "Labelmonth1", .left = 1680, .width = 375, .centred = true}},
    .day = {.box = {.name = "TextM3", .left = 2040, .width = 375},
            .label = {.name = "Labelday1", .left = 2400, .width = 255, .centred = true}},
    .pickLeft = 2700,
};
// The same columns as the first date, 840 lower, so the two rows line up; a change to one layout's
// columns belongs in both.
const DateEntryLayout secondDateLayout{
    .top = 3240,
    .year = {.box = {.name = "Text2M1", .left = 240, .width = 735},
             .label = {.name = "Labelyear2", .left = 960, .width = 375, .centred = true}},
    .month = {.box = {.name = "Text2M2", .left = 1320, .width = 375},
              .label = {.name = "Labelmonth2", .left = 1680, .width = 375, .centred = true}},
    .day = {.box = {.name = "Text2M3", .left = 2040, .width = 375},
            .label = {.name = "Labelday2", .left = 2400, .width = 255, .centred = true}},
    .pickLeft = 2700,
};

} // namespace

// Members are initialised in the order the class declares them, so firstDate gets pages before
// secondDate moves it away. Swapping the two declarations would hand firstDate a moved-from value.
DaysBetweenPanel::DaysBetweenPanel(ShowMessage showMessage, MonthPageSources pages, QWidget *parent)
    : Panel(tr("距离某日多少天"), parent)
    , showMessage(std::move(showMessage))
    , firstDate(this, tr("第一个日期"), firstDateLayout, pages, {"2007", "1", "1"})
    , secondDate(this, tr("第二个日期"), secondDateLayout, std::move(pages), {"2007", "12", "31"})
{
    setObjectName(QStringLiteral("FrameM"));
    addLabel(this, "LabelM1", tr("请输入两个日期，来计算这两个日期之间间隔天数"),
             twipRect(240, 360, 4095, 255));
    addLabel(this, "LabelM2", tr("提示："), twipRect(240, 720, 4095, 255));
    // 1920 is also the top of the next row, the first date's heading, so the two numbers move
    // together.
    fitRunningText(addLabel(this, "LabelM3", rulesText(), twipRect(240, 960, 4095, 735)), 1920);
    addLabel(this, "LabelM4", tr("第一个日期："), twipRect(240, 1920, 1095, 255));
    addLabel(this, "LabelM5", tr("第二个日期："), twipRect(240, 2880, 1215, 255));
    // Both option buttons have the panel as parent, and Qt lets only one of such a group be
    // checked.
    firstTakesHolidays = addControl<QRadioButton>(this, "OptionM1", tr("允许插入节日"),
                                                  twipRect(1560, 1920, 1455, 255));
    secondTakesHolidays = addControl<QRadioButton>(this, "OptionM2", tr("允许插入节日"),
                                                   twipRect(1560, 2880, 1455, 255));
    // The two buttons show the same words, so their accessible names tell them apart.
    firstTakesHolidays->setAccessibleName(tr("节日插入第一个日期"));
    secondTakesHolidays->setAccessibleName(tr("节日插入第二个日期"));
    // Checked before the toggled signals are connected; otherwise building the panel would already
    // show a message.
    firstTakesHolidays->setChecked(true);
    includeCheck
        = addControl<QCheckBox>(this, "CheckM", tr("包含这一天"), twipRect(3240, 2400, 1215, 255));
    calculateButton
        = addControl<QPushButton>(this, "CommandM1", tr("计算"), twipRect(3240, 3120, 1095, 375));
    resultLabel = addResultLabel(this, "resultM", twipRect(240, 3720, 4095, 615), Qt::AlignHCenter);
    // In the room the result's lines leave free.
    spanLabel = addResultLabel(this, "resultM2", twipRect(240, 4140, 4095, 255), Qt::AlignHCenter);

    // The entries are built before the option buttons, so the order of creation would not put each
    // option ahead of its own date.
    chainTabOrder({firstTakesHolidays, firstDate.yearBox(), firstDate.monthBox(),
                   firstDate.dayBox(), firstDate.pickButton(), includeCheck, secondTakesHolidays,
                   secondDate.yearBox(), secondDate.monthBox(), secondDate.dayBox(),
                   secondDate.pickButton(), calculateButton, resultLabel, spanLabel});

    connect(calculateButton, &QPushButton::clicked, this, &DaysBetweenPanel::calculate);
    // A change of choice toggles both buttons, one off and one on; the test on selected leaves one
    // message for it.
    connect(firstTakesHolidays, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            this->showMessage({tr("节日日期将只允许插入到第一个日期中。"), tr("提示")});
    });
    connect(secondTakesHolidays, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            this->showMessage({tr("节日日期将只允许插入到第二个日期中。"), tr("提示")});
    });
}

// Points at a member of the panel, so the result must not be used after the panel is gone.
HolidayEntry DaysBetweenPanel::holidayEntry()
{
    return firstTakesHolidays->isChecked() ? &firstDate : &secondDate;
}

void DaysBetweenPanel::calculate()
{
    const Verdict<DaysBetween> verdict
        = countDaysBetween(firstDate.texts(), secondDate.texts(), includeCheck->isChecked());
    // Without an answer the function ends here and leaves both labels as they were.
    const DaysBetween *answer = applyVerdict(verdict, {&firstDate, &secondDate}, showMessage);
    if (!answer)
        return;
    spanLabel->setText(spanText(answer->yearsMonthsDays));
    resultLabel->setText(daysBetweenText(*answer, includeCheck->isChecked()));
    // Focus moves last, when both labels hold the new answer, so a screen reader speaks the new
    // text.
    resultLabel->setFocus(Qt::OtherFocusReason);
}
