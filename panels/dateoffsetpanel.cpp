/*
 * Answers which date lies a number of days before or after a given one. The panel only gathers the
 * input and shows the outcome: calculate() hands the raw texts to offsetDate(), lets
 * applyVerdict() deal with a refusal, and fills the two answer labels from an accepted result.
 * Nothing is recalculated while the user types; only the button starts it.
 */
#include "panels/dateoffsetpanel.h"

#include "calc/dateoffset.h"
#include "texts/datetexts.h"
#include "texts/dayanswers.h"
#include "texts/lunartexts.h"
#include "widgets/controls.h"
#include "widgets/runningtext.h"
#include "widgets/verdicts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The tick box takes 2400 to 3495 in this row, between the day's label, which ends at 2295, and
// the pick button at 3540.
const DateEntryLayout entryLayout{
    .top = 1920,
    .year = {.box = {.name = "TextH1", .left = 240, .width = 615},
             .label = {.name = "LabelHyear", .left = 840, .width = 255, .centred = true}},
    .month = {.box = {.name = "TextH2", .left = 1080, .width = 375},
              .label = {.name = "LabelHmonth", .left = 1440, .width = 255, .centred = true}},
    .day = {.box = {.name = "TextH3", .left = 1680, .width = 375},
            .label = {.name = "LabelHday", .left = 2040, .width = 255, .centred = false}},
    // After the tick box, where the row has room.
    .pickLeft = 3540,
};

} // namespace

DateOffsetPanel::DateOffsetPanel(ShowMessage showMessage, MonthPageSources pages, QWidget *parent)
    : Panel(tr("某日之后（前）n天"), parent)
    , showMessage(std::move(showMessage))
    , entry(this, tr("日期"), entryLayout, std::move(pages), {"2007", "1", "1"})
{
    setObjectName(QStringLiteral("FrameH"));
    addLabel(this, "LabelH3", tr("提示："), twipRect(240, 360, 735, 255));
    // 1560 is also the top of the label below, so the two numbers have to change together.
    fitRunningText(addLabel(this, "LabelH2", rulesText(), twipRect(240, 600, 4215, 855)), 1560);
    addLabel(this, "LabelH1", tr("请输入一个日期："), twipRect(240, 1560, 1935, 255));
    includeCheck
        = addControl<QCheckBox>(this, "CheckH", tr("包含这天"), twipRect(2400, 1920, 1095, 255));
    beforeOption
        = addControl<QRadioButton>(this, "OptionH1", tr("之前"), twipRect(240, 2400, 855, 255));
    afterOption
        = addControl<QRadioButton>(this, "OptionH2", tr("之后"), twipRect(1320, 2400, 855, 255));
    // One option is checked from the start, and a click cannot leave both radio buttons unchecked.
    // calculate() can therefore test this one alone and take the other for granted.
    beforeOption->setChecked(true);
    countBox = addControl<QLineEdit>(this, "TextH4", QStringLiteral("1"),
                                     twipRect(240, 2880, 1095, 270));
    countBox->setAccessibleName(tr("天数"));
    addLabel(this, "LabelHz", tr("天"), twipRect(1320, 2880, 255, 255), Qt::AlignHCenter);
    calculateButton
        = addControl<QPushButton>(this, "CommandH1", tr("计算"), twipRect(2400, 2760, 1215, 375));
    // This label reaches down to 4335 while the lunar one starts at 3960, so a third line of
    // result would run into it.
    resultLabel = addResultLabel(this, "resultH", twipRect(240, 3480, 4215, 855), Qt::AlignHCenter);
    // In the room the result\'s two lines leave free; a long line takes two.
    lunarLabel = addResultLabel(this, "lunarH", twipRect(240, 3960, 4215, 510), Qt::AlignHCenter);

    // Reading order: the date's row with its tick box, the direction, then the count and the
    // button beside it.
    chainTabOrder({entry.yearBox(), entry.monthBox(), entry.dayBox(), entry.pickButton(),
                   includeCheck, beforeOption, afterOption, countBox, calculateButton, resultLabel,
                   lunarLabel});

    connect(calculateButton, &QPushButton::clicked, this, &DateOffsetPanel::calculate);
}

HolidayEntry DateOffsetPanel::holidayEntry()
{
    return &entry;
}

void DateOffsetPanel::calculate()
{
    const Direction direction = beforeOption->isChecked() ? Direction::Before : Direction::After;
    // The count goes over as typed, like the date, so judging both is left to offsetDate() and a
    // bad number comes back as part of the verdict.
    const Verdict<DateOffset> verdict = offsetDate(entry.texts(), countBox->text().toStdString(),
                                                   direction, includeCheck->isChecked());
    const DateOffset *answer = applyVerdict(verdict, {&entry}, showMessage);
    // Returning before the labels are touched leaves the previous answer standing when the input
    // is refused.
    if (!answer)
        return;
    // The wording depends on the direction and the tick box, so it must get the same values the
    // calculation had.
    resultLabel->setText(dateOffsetText(*answer, direction, includeCheck->isChecked()));
    lunarLabel->setText(lunarAnswerText(answer->result));
    // Focus moves to the answer, from where the tab order leads on to the lunar line.
    resultLabel->setFocus(Qt::OtherFocusReason);
}
