/*
 * Builds a form for one date and counts the days between it and the working date. A click sends
 * the entry's texts, the working date and the check box to countDaysToToday, and applyVerdict
 * decides whether there is an answer to write. The tip label is left empty by the constructor and
 * filled by showing().
 */
#include "panels/daystotodaypanel.h"

#include "calc/daystotoday.h"
#include "texts/datetexts.h"
#include "texts/dayanswers.h"
#include "texts/spantext.h"
#include "widgets/controls.h"
#include "widgets/runningtext.h"
#include "widgets/verdicts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Here the labels stand clear of their boxes: the year box ends at 240 + 735 = 975 and its label
// starts at 1080.
const DateEntryLayout entryLayout{
    .top = 1080,
    .year = {.box = {.name = "TextB1", .left = 240, .width = 735},
             .label = {.name = "LabelB2", .left = 1080, .width = 255, .centred = false}},
    .month = {.box = {.name = "TextB2", .left = 1440, .width = 375},
              .label = {.name = "LabelB3", .left = 1920, .width = 255, .centred = false}},
    .day = {.box = {.name = "TextB3", .left = 2280, .width = 375},
            .label = {.name = "LabelB4", .left = 2760, .width = 255, .centred = false}},
    .pickLeft = 3060,
};

} // namespace

DaysToTodayPanel::DaysToTodayPanel(WorkDateSource workDate, ShowMessage showMessage,
                                   MonthPageSources pages, QWidget *parent)
    : Panel(tr("某日距离今天多少天"), parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
    , entry(this, tr("日期"), entryLayout, std::move(pages), {"2007", "1", "1"})
{
    setObjectName(QStringLiteral("FrameB"));
    addLabel(this, "LabelB1", tr("请输入一个日期"), twipRect(240, 600, 1935, 255));
    includeCheck
        = addControl<QCheckBox>(this, "CheckB1", tr("包含这一天"), twipRect(240, 1560, 1335, 255));
    calculateButton
        = addControl<QPushButton>(this, "CommandB1", tr("计算"), twipRect(2040, 1560, 1455, 375));
    resultLabel = addResultLabel(this, "LabelB5", twipRect(240, 2160, 4215, 255));
    spanLabel = addResultLabel(this, "resultB2", twipRect(240, 2460, 4215, 255));
    rulesLabel = addLabel(this, "LabelB6", {}, twipRect(240, 3000, 4215, 1335));

    chainTabOrder({entry.yearBox(), entry.monthBox(), entry.dayBox(), entry.pickButton(),
                   includeCheck, calculateButton, resultLabel, spanLabel});

    connect(calculateButton, &QPushButton::clicked, this, &DaysToTodayPanel::calculate);
}

// With a single date there is no choice to make, unlike the panel with two.
HolidayEntry DaysToTodayPanel::holidayEntry()
{
    return &entry;
}

void DaysToTodayPanel::showing()
{
    rulesLabel->setText(tr("提示：\n%1").arg(rulesText()));
    // Called after the text is set, since the fit depends on it. 4335 is the label's own bottom
    // edge, 3000 + 1335.
    fitRunningText(rulesLabel, 4335);
}

void DaysToTodayPanel::calculate()
{
    // The working date is asked for at each click, not kept from construction, so a panel left
    // open counts to the current one.
    const Verdict<DaysToToday> verdict
        = countDaysToToday(entry.texts(), workDate(), includeCheck->isChecked());
    const DaysToToday *answer = applyVerdict(verdict, {&entry}, showMessage);
    if (!answer)
        return;
    spanLabel->setText(spanText(answer->span));
    // The check box is passed here as well as to the count, so the sentence can match how the days
    // were counted.
    resultLabel->setText(daysToTodayText(*answer, includeCheck->isChecked()));
    resultLabel->setFocus(Qt::OtherFocusReason);
}
