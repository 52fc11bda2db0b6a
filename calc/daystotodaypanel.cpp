/*
 * Builds a form for one date and says how many days remain until it or have passed since. The
 * current day comes from a source given at construction and asked at each calculation. A refused
 * entry leaves the last result and the stored date as they were. The tip text is filled in
 * separately from the calculation, through its own public call.
 */
#include "calc/daystotodaypanel.h"

#include "calc/daycount.h"
#include "dates/controls.h"
#include "dates/datetexts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Both function parameters are moved into members of the same name. Inside this body the bare
// names still mean the emptied parameters, so code added here must go through this to call either.
DaysToTodayPanel::DaysToTodayPanel(WorkDateSource workDate, ShowMessage showMessage,
                                   QWidget *parent)
    : QGroupBox(QStringLiteral("某日距离今天多少天"), parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
    , entry(QStringLiteral("日期"),
            addControl<QLineEdit>(this, "TextB1", QStringLiteral("2007"),
                                  twipRect(240, 1080, 735, 270)),
            addControl<QLineEdit>(this, "TextB2", QStringLiteral("1"),
                                  twipRect(1440, 1080, 375, 270)),
            addControl<QLineEdit>(this, "TextB3", QStringLiteral("1"),
                                  twipRect(2280, 1080, 375, 270)))
{
    setObjectName(QStringLiteral("FrameB"));
    addLabel(this, "LabelB1", QStringLiteral("请输入一个日期"), twipRect(240, 600, 1935, 255));
    addLabel(this, "LabelB2", QStringLiteral("年"), twipRect(1080, 1080, 255, 255));
    addLabel(this, "LabelB3", QStringLiteral("月"), twipRect(1920, 1080, 255, 255));
    addLabel(this, "LabelB4", QStringLiteral("日"), twipRect(2760, 1080, 255, 255));
    CheckB1 = addControl<QCheckBox>(this, "CheckB1", QStringLiteral("包含这一天"),
                                    twipRect(240, 1560, 1335, 255));
    CommandB1 = addControl<QPushButton>(this, "CommandB1", QStringLiteral("计算"),
                                        twipRect(2040, 1560, 1455, 375));
    LabelB5 = addResultLabel(this, "LabelB5", twipRect(240, 2160, 4215, 255));
    // Starts without text; showRules() has to be called before the tip appears.
    LabelB6 = addLabel(this, "LabelB6", {}, twipRect(240, 3000, 4215, 1335));

    chainTabOrder({entry.yearBox(), entry.monthBox(), entry.dayBox(), CheckB1, CommandB1});

    connect(CommandB1, &QPushButton::clicked, this, &DaysToTodayPanel::calculate);
}

void DaysToTodayPanel::insertMonthDay(int month, int day)
{
    entry.insertMonthDay(month, day);
}

// Replaces the whole text, so repeated calls do not pile up tips.
void DaysToTodayPanel::showRules()
{
    LabelB6->setText(QStringLiteral("提示：") + QString::fromLatin1(lineBreak)
                     + QString::fromStdString(rulesText()));
}

void DaysToTodayPanel::calculate()
{
    const std::optional<CalendarDate> date = entry.check(rewritingDateEntry, showMessage);
    if (!date)
        return;
    dateB = date;
    // The source is asked anew at each press, so the panel does not hold on to an old day. From 28
    // December to 1 January the count is 4, or 5 with the box ticked.
    std::int32_t days = CalendarDate::daysBetween(workDate(), *dateB);
    if (CheckB1->isChecked())
        days = withEndDay(days);
    const QString dateString = QString::fromStdString(dateText(*dateB));
    // The date fills %1 first and the number then takes the remaining %2. A past date has a
    // negative count, and its wording already says so, hence the magnitude in the last branch.
    if (days > 0)
        LabelB5->setText(QStringLiteral("今天距离%1还有%2天").arg(dateString).arg(days));
    else if (days == 0)
        LabelB5->setText(dateString + QStringLiteral("就是今天"));
    else
        LabelB5->setText(QStringLiteral("今天已经超过%1%2天").arg(dateString, magnitudeText(days)));
}
