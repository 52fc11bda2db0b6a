/*
 * Builds the controls for counting a number of days from the working date, and answers on the
 * button's click. calculate() passes the typed text on unconverted, with the direction and the
 * choice to include today, and applyVerdict() turns the verdict into an answer or a refusal. The
 * sentence and the lunar date are set together, from the same answer.
 */
#include "panels/todayoffsetpanel.h"

#include "calc/todayoffset.h"
#include "texts/dayanswers.h"
#include "texts/lunartexts.h"
#include "widgets/controls.h"
#include "widgets/verdicts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TodayOffsetPanel::TodayOffsetPanel(WorkDateSource workDate, ShowMessage showMessage,
                                   QWidget *parent)
    : Panel(tr("今天之后（前）n天"), parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("FrameW"));
    addLabel(this, "LabelW1", tr("请输入一个天数："), twipRect(120, 360, 1575, 255));
    addLabel(this, "LabelW2", tr("请不要输入负数！"), twipRect(120, 600, 1575, 255));
    countBox
        = addControl<QLineEdit>(this, "TextW1", QStringLiteral("1"), twipRect(720, 960, 2895, 270));
    countBox->setAccessibleName(tr("天数"));
    beforeOption
        = addControl<QRadioButton>(this, "OptionW1", tr("之前"), twipRect(720, 1440, 735, 255));
    afterOption
        = addControl<QRadioButton>(this, "OptionW2", tr("之后"), twipRect(1560, 1440, 855, 255));
    // One option is checked from the start and radio buttons under one parent exclude each other,
    // so calculate() need only ask this one.
    beforeOption->setChecked(true);
    includeCheck
        = addControl<QCheckBox>(this, "CheckW", tr("包含今天"), twipRect(2400, 1440, 1215, 255));
    calculateButton
        = addControl<QPushButton>(this, "CommandW1", tr("计算"), twipRect(2400, 1800, 1215, 375));
    resultLabel = addResultLabel(this, "resultW", twipRect(480, 2520, 3615, 735));
    lunarLabel = addResultLabel(this, "lunarW", twipRect(240, 3300, 4215, 510));

    chainTabOrder({countBox, beforeOption, afterOption, includeCheck, calculateButton, resultLabel,
                   lunarLabel});

    connect(calculateButton, &QPushButton::clicked, this, &TodayOffsetPanel::calculate);
}

void TodayOffsetPanel::calculate()
{
    const Direction direction = beforeOption->isChecked() ? Direction::Before : Direction::After;
    const Verdict<TodayOffset> verdict = offsetToday(countBox->text().toStdString(), workDate(),
                                                     direction, includeCheck->isChecked());
    // Null means there is no answer; returning here leaves both labels as they were.
    const TodayOffset *answer = applyVerdict(verdict, {}, showMessage);
    if (!answer)
        return;
    resultLabel->setText(todayOffsetText(*answer, direction, includeCheck->isChecked()));
    lunarLabel->setText(lunarAnswerText(answer->result));
    // The focus moves only after an answer, never after a refusal.
    resultLabel->setFocus(Qt::OtherFocusReason);
}
