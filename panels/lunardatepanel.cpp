#include "panels/lunardatepanel.h"

#include "calc/lunardays.h"
#include "dates/lunarcalendar.h"
#include "dates/numberreading.h"
#include "panels/lunarexportdialog.h"
#include "texts/lunaranswers.h"
#include "texts/lunartexts.h"
#include "widgets/controls.h"
#include "widgets/namedlist.h"
#include "widgets/runningtext.h"
#include "widgets/verdicts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int lunarRowTop = 405;
constexpr int buttonRowTop = 735;
constexpr int resultTop = 1200;
// Down to the birth date's row: an answer that says what it put in the place of a month or a day
// the year lacks may take a third line.
constexpr int resultBottom = 1830;
// The top also places the caption in front of the row, so changing it here moves both.
const DateEntryLayout birthLayout{
    .top = 1845,
    .year = {.box = {.name = "TextL4", .left = 1320, .width = 735},
             .label = {.name = "LabelLyear", .left = 2040, .width = 375, .centred = true}},
    .month = {.box = {.name = "TextL5", .left = 2400, .width = 375},
              .label = {.name = "LabelLmonth", .left = 2760, .width = 375, .centred = true}},
    .day = {.box = {.name = "TextL6", .left = 3120, .width = 375},
            .label = {.name = "LabelLday", .left = 3480, .width = 255, .centred = true}},
    .pickLeft = 3780,
};
constexpr int ageButtonTop = 2235;
constexpr int ageTop = 2700;
constexpr int rulesTop = 3720;
// Limits the tip label twice: its height in the constructor and the fit in showing().
constexpr int rulesBottom = 4530;

NamedList *addList(QWidget *parent, const char *name, const QStringList &items, QRect place)
{
    auto *list = new NamedList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setGeometry(place);
    return list;
}

// A list's items are numbered from 1, its index from 0.
int chosenNumber(const QComboBox *list)
{
    // Filling an empty QComboBox selects its first item, so these lists do not start at index -1,
    // which would come out here as 0.
    return list->currentIndex() + 1;
}

} // namespace

LunarDatePanel::LunarDatePanel(WorkDateSource workDate, ShowMessage showMessage,
                               MonthPageSources pages, QWidget *parent)
    : Panel(tr("农历日期"), parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
    , birthDate(this, tr("出生日期"), birthLayout, std::move(pages))
{
    setObjectName(QStringLiteral("FrameL"));
    addLabel(this, "LabelL1", tr("农历："), twipRect(240, lunarRowTop, 600, 255));
    yearBox = addControl<QLineEdit>(this, "TextL1", {}, twipRect(840, lunarRowTop, 615, 270));
    yearBox->setAccessibleName(tr("农历年份"));
    addLabel(this, "LabelL2", tr("年"), twipRect(1455, lunarRowTop, 285, 255), Qt::AlignHCenter);
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << lunarMonthName(month);
    QStringList days;
    for (int day = 1; day <= 30; ++day)
        days << lunarDayName(day);
    // The lists stand a little taller than the box, centred on its row.
    monthList = addList(this, "ComboL2", months, twipRect(1755, lunarRowTop - 30, 735, 330));
    monthList->setAccessibleName(tr("农历月"));
    leapCheck = addControl<QCheckBox>(this, "CheckL1", tr("闰月"),
                                      twipRect(2550, lunarRowTop, 1170, 255));
    dayList = addList(this, "ComboL3", days, twipRect(3720, lunarRowTop - 30, 735, 330));
    dayList->setAccessibleName(tr("农历日"));
    // A caption that would run into the day list (English) keeps a gap before it: the month
    // list, whose items are short there, makes the room it can spare.
    const int gap = twipRect(0, 0, 60, 0).width();
    const int wanting = leapCheck->sizeHint().width() + gap - leapCheck->width();
    if (const int room = std::min(wanting, monthList->width() - monthList->sizeHint().width());
        room > 0) {
        monthList->resize(monthList->width() - room, monthList->height());
        leapCheck->setGeometry(leapCheck->geometry().adjusted(-room, 0, 0, 0));
    }
    convertButton = addControl<QPushButton>(this, "CommandL1", tr("换算成公历"),
                                            twipRect(240, buttonRowTop, 1455, 375));
    nextButton = addControl<QPushButton>(this, "CommandL2", tr("下一次是哪天"),
                                         twipRect(1815, buttonRowTop, 1455, 375));
    resultLabel
        = addResultLabel(this, "resultL", twipRect(240, resultTop, 4215, resultBottom - resultTop),
                         Qt::AlignHCenter);

    addLabel(this, "LabelL3", tr("出生日期："), twipRect(240, birthLayout.top, 1020, 255));
    ageButton = addControl<QPushButton>(this, "CommandL3", tr("计算年龄"),
                                        twipRect(240, ageButtonTop, 1455, 375));
    exportButton = addControl<QPushButton>(this, "CommandL4", tr("导出农历日期…"),
                                           twipRect(1815, ageButtonTop, 1695, 375));
    ageLabel = addResultLabel(this, "resultL2", twipRect(240, ageTop, 4215, rulesTop - ageTop - 75),
                              Qt::AlignHCenter);
    rulesLabel = addLabel(this, "LabelL7",
                          tr("提示：推算下一次时，该月只有29天则三十取廿九，"
                             "当年没有这个闰月则取同名的月份。"),
                          twipRect(240, rulesTop, 4215, rulesBottom - rulesTop));

    const CalendarDate today = this->workDate();
    showLunarDate(today);
    birthDate.showDate(today);

    chainTabOrder({yearBox, monthList, leapCheck, dayList, convertButton, nextButton, resultLabel,
                   birthDate.yearBox(), birthDate.monthBox(), birthDate.dayBox(),
                   birthDate.pickButton(), ageButton, exportButton, ageLabel});

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *focused) { followFocus(focused); });
    connect(convertButton, &QPushButton::clicked, this, &LunarDatePanel::convert);
    connect(nextButton, &QPushButton::clicked, this, &LunarDatePanel::findNext);
    connect(ageButton, &QPushButton::clicked, this, &LunarDatePanel::countAge);
    connect(exportButton, &QPushButton::clicked, this, &LunarDatePanel::exportDays);
}

QPushButton *LunarDatePanel::defaultButton() const
{
    // The button for the next occurrence is never the default; it has to be pressed itself.
    return focusInBirthRow ? ageButton : convertButton;
}

HolidayEntry LunarDatePanel::holidayEntry()
{
    return &birthDate;
}

void LunarDatePanel::showing()
{
    fitRunningText(rulesLabel, rulesBottom);
}

void LunarDatePanel::workDateSet()
{
    if (resultAgain)
        resultAgain();
    if (ageAgain)
        ageAgain();
}

// Where the focus went last on this panel decides Enter's button; a menu opened meanwhile does
// not change it. The age, which takes the focus once counted, belongs to the birth date's row.
void LunarDatePanel::followFocus(QWidget *focused)
{
    if (!focused || !isAncestorOf(focused))
        return;
    const bool inBirthRow = birthDate.contains(focused) || focused == ageLabel;
    if (inBirthRow != focusInBirthRow) {
        focusInBirthRow = inBirthRow;
        emit stateChanged();
    }
}

// Outside the lunar calendar the entry starts on the first day of the Gregorian year's number.
void LunarDatePanel::showLunarDate(CalendarDate date)
{
    const LunarDate lunarDate = lunar::fromDate(date).value_or(LunarDate{date.year(), 1, false, 1});
    yearBox->setText(QString::number(lunarDate.year));
    // The reverse of chosenNumber: month 8 selects index 7, which reads back as 8.
    monthList->setCurrentIndex(lunarDate.month - 1);
    leapCheck->setChecked(lunarDate.leap);
    dayList->setCurrentIndex(lunarDate.day - 1);
}

void LunarDatePanel::showResult(const QString &sentence)
{
    resultLabel->setText(sentence);
    fitRunningText(resultLabel, resultBottom);
}

void LunarDatePanel::showWithDates(Message message) const
{
    showMessage(withLunarDate(message, yearBox->text().toStdString(), chosenNumber(monthList),
                              leapCheck->isChecked()));
}

void LunarDatePanel::convert()
{
    const Verdict<LunarConversion> verdict
        = convertLunarDate(yearBox->text().toStdString(), chosenNumber(monthList),
                           leapCheck->isChecked(), chosenNumber(dayList));
    const LunarConversion *answer
        = applyVerdict(verdict, {}, [this](const Message &m) { showWithDates(m); });
    if (!answer)
        return;
    resultAgain = nullptr;
    showResult(lunarConversionText(*answer));
    resultLabel->setFocus(Qt::OtherFocusReason);
}

void LunarDatePanel::findNext()
{
    const int month = chosenNumber(monthList);
    const bool leap = leapCheck->isChecked();
    const int day = chosenNumber(dayList);
    const Verdict<NextLunarDay> verdict = nextLunarDay(month, leap, day, workDate());
    const NextLunarDay *answer
        = applyVerdict(verdict, {}, [this](const Message &m) { showWithDates(m); });
    if (!answer)
        return;
    showResult(nextLunarDayText(month, leap, day, *answer));
    resultLabel->setFocus(Qt::OtherFocusReason);
    // Asked again with the lists as they were, as the user may have chosen in them since; blank
    // where the new working date has no answer, until one that has.
    resultAgain = [this, month, leap, day] {
        const Verdict<NextLunarDay> again = nextLunarDay(month, leap, day, workDate());
        showResult(again.answer ? nextLunarDayText(month, leap, day, *again.answer) : QString());
    };
}

void LunarDatePanel::countAge()
{
    const DateBoxes birth = birthDate.texts();
    const Verdict<Age> verdict = ageOn(birth, workDate());
    const Age *answer = applyVerdict(verdict, {&birthDate}, showMessage);
    if (!answer)
        return;
    ageLabel->setText(ageText(*answer));
    ageLabel->setFocus(Qt::OtherFocusReason);
    // Asked again with the boxes as they were, as the user may have typed in them since; a birth
    // date after the new working date has no age, but keeps its question for a later one.
    ageAgain = [this, birth] {
        const Verdict<Age> again = ageOn(birth, workDate());
        ageLabel->setText(again.answer ? ageText(*again.answer) : QString());
    };
}

// The days of the month and day in the lists, whatever the year box says.
void LunarDatePanel::exportDays()
{
    if (!exportDialog)
        exportDialog = new LunarExportDialog(workDate, showMessage, this);
    exportDialog->start(chosenNumber(monthList), leapCheck->isChecked(), chosenNumber(dayList));
}
