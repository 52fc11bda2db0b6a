/*
 * Builds a form with two dates and says how many days the first lies before or after the second. A
 * pair of option buttons picks which date receives an inserted month and day, and plays no part in
 * the calculation. At each press both entries are checked together, corrected texts go back into
 * the boxes, messages are shown, and only then is a result worked out. The two dates and their
 * signed distance stay in members after a successful run.
 */
#include "calc/daysbetweenpanel.h"

#include "calc/daycount.h"
#include "dates/controls.h"
#include "dates/datetexts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Both groups of boxes are made in the initialiser list, since each entry takes its boxes as
// arguments. The starting dates are the first and last day of 2007.
DaysBetweenPanel::DaysBetweenPanel(ShowMessage showMessage, QWidget *parent)
    : QGroupBox(QStringLiteral("距离某日多少天"), parent)
    , showMessage(std::move(showMessage))
    , firstDate(QStringLiteral("第一个日期"),
                addControl<QLineEdit>(this, "TextM1", QStringLiteral("2007"),
                                      twipRect(240, 2400, 735, 270)),
                addControl<QLineEdit>(this, "TextM2", QStringLiteral("1"),
                                      twipRect(1320, 2400, 375, 270)),
                addControl<QLineEdit>(this, "TextM3", QStringLiteral("1"),
                                      twipRect(2040, 2400, 375, 270)))
    , secondDate(QStringLiteral("第二个日期"),
                 addControl<QLineEdit>(this, "Text2M1", QStringLiteral("2007"),
                                       twipRect(240, 3240, 735, 270)),
                 addControl<QLineEdit>(this, "Text2M2", QStringLiteral("12"),
                                       twipRect(1320, 3240, 375, 270)),
                 addControl<QLineEdit>(this, "Text2M3", QStringLiteral("31"),
                                       twipRect(2040, 3240, 375, 270)))
{
    setObjectName(QStringLiteral("FrameM"));
    addLabel(this, "LabelM1", QStringLiteral("请输入两个日期，来计算这两个日期之间间隔天数"),
             twipRect(240, 360, 4095, 255));
    addLabel(this, "LabelM2", QStringLiteral("提示："), twipRect(240, 720, 4095, 255));
    addLabel(this, "LabelM3", QString::fromStdString(rulesText()), twipRect(240, 960, 4095, 735));
    addLabel(this, "LabelM4", QStringLiteral("第一个日期："), twipRect(240, 1920, 1095, 255));
    addLabel(this, "labelyear1", QStringLiteral("年"), twipRect(960, 2400, 375, 255),
             Qt::AlignHCenter);
    addLabel(this, "Labelmonth1", QStringLiteral("月"), twipRect(1680, 2400, 375, 255),
             Qt::AlignHCenter);
    addLabel(this, "Labelday1", QStringLiteral("日"), twipRect(2400, 2400, 255, 255),
             Qt::AlignHCenter);
    addLabel(this, "LabelM5", QStringLiteral("第二个日期："), twipRect(240, 2880, 1215, 255));
    addLabel(this, "Labelyear2", QStringLiteral("年"), twipRect(960, 3240, 375, 255),
             Qt::AlignHCenter);
    addLabel(this, "Labelmonth2", QStringLiteral("月"), twipRect(1680, 3240, 375, 255),
             Qt::AlignHCenter);
    addLabel(this, "Labelday2", QStringLiteral("日"), twipRect(2400, 3240, 255, 255),
             Qt::AlignHCenter);
    OptionM1 = addControl<QRadioButton>(this, "OptionM1", QStringLiteral("允许插入节日"),
                                        twipRect(1560, 1920, 1455, 255));
    OptionM2 = addControl<QRadioButton>(this, "OptionM2", QStringLiteral("允许插入节日"),
                                        twipRect(1560, 2880, 1455, 255));
    // Set before the toggled handlers are connected below; the other way round, building the panel
    // would already show a message.
    OptionM1->setChecked(true);
    CheckM = addControl<QCheckBox>(this, "CheckM", QStringLiteral("包含这一天"),
                                   twipRect(3240, 2400, 1215, 255));
    CommandM1 = addControl<QPushButton>(this, "CommandM1", QStringLiteral("计算"),
                                        twipRect(3240, 3120, 1095, 375));
    resultM = addResultLabel(this, "resultM", twipRect(240, 3720, 4095, 615), Qt::AlignHCenter);

    // Runs after the last control is created, because it takes their pointers. Each option button
    // is reached after all six date boxes, though it stands beside a date's heading.
    chainTabOrder({firstDate.yearBox(), firstDate.monthBox(), firstDate.dayBox(),
                   secondDate.yearBox(), secondDate.monthBox(), secondDate.dayBox(), OptionM1,
                   OptionM2, CheckM, CommandM1});

    connect(CommandM1, &QPushButton::clicked, this, &DaysBetweenPanel::calculate);
    // Moving the selection makes both buttons emit toggled, one with true and one with false; the
    // test keeps it to one message. The member is reached through this because the constructor's
    // parameter of the same name hides it, and that parameter has been moved from.
    connect(OptionM1, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            this->showMessage({"节日日期将只允许插入到第一个日期中。", "提示"});
    });
    connect(OptionM2, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            this->showMessage({"节日日期将只允许插入到第二个日期中。", "提示"});
    });
}

// The two options share a parent and so exclude each other, and one is set at construction; asking
// the first is enough to choose the target.
void DaysBetweenPanel::insertMonthDay(int month, int day)
{
    (OptionM1->isChecked() ? firstDate : secondDate).insertMonthDay(month, day);
}

void DaysBetweenPanel::calculate()
{
    const TwoDateVerdict verdict = checkTwoDates(firstDate.texts(), secondDate.texts());
    // Written back before the messages and before the test for dates, so the boxes already hold
    // the rewritten texts while a message is up, even if the entry is refused.
    if (verdict.rewrittenBoxes) {
        firstDate.setTexts((*verdict.rewrittenBoxes)[0]);
        secondDate.setTexts((*verdict.rewrittenBoxes)[1]);
    }
    // A message alone does not stop the calculation; only missing dates do.
    for (const Message &message : verdict.messages)
        showMessage(message);
    if (!verdict.dates)
        return;
    dateM1 = verdict.dates->first;
    dateM2 = verdict.dates->second;
    // Counted from the second date to the first. The starting entries, 1 January and 31 December
    // 2007, give -364, and -365 with the box ticked.
    spanM = CalendarDate::daysBetween(*dateM2, *dateM1);
    if (CheckM->isChecked())
        spanM = withEndDay(spanM);
    const QString first = QString::fromStdString(dateText(*dateM1));
    const QString second = QString::fromStdString(dateText(*dateM2));
    // The sign picks the wording and the number is shown without it. Counting the end day cannot
    // change the branch, as it moves a count away from zero and leaves zero alone.
    if (spanM > 0)
        resultM->setText(QStringLiteral("%1在%2之后%3天").arg(first, second, magnitudeText(spanM)));
    else if (spanM == 0)
        resultM->setText(QStringLiteral("您输入的两个日期是同一天！"));
    else
        resultM->setText(QStringLiteral("%1在%2之前%3天").arg(first, second, magnitudeText(spanM)));
}
