#include "panels/workdaypanel.h"

#include "calc/workdays.h"
#include "panels/exportdialog.h"
#include "panels/importdialog.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"
#include "texts/workdayanswers.h"
#include "widgets/controls.h"
#include "widgets/runningtext.h"
#include "widgets/verdicts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Each date's label stands beside its boxes, so that four rows above the note leave room for it
// and the answer's lines; right of the boxes stands the date's picker.
const DateEntryLayout startLayout{
    .top = 315,
    .year = {.box = {.name = "TextG1", .left = 1320, .width = 735},
             .label = {.name = "LabelGyear1", .left = 2040, .width = 375, .centred = true}},
    .month = {.box = {.name = "TextG2", .left = 2400, .width = 375},
              .label = {.name = "LabelGmonth1", .left = 2760, .width = 375, .centred = true}},
    .day = {.box = {.name = "TextG3", .left = 3120, .width = 375},
            .label = {.name = "LabelGday1", .left = 3480, .width = 255, .centred = true}},
    .pickLeft = 3780,
};
const DateEntryLayout endLayout{
    .top = 675,
    .year = {.box = {.name = "Text2G1", .left = 1320, .width = 735},
             .label = {.name = "LabelGyear2", .left = 2040, .width = 375, .centred = true}},
    .month = {.box = {.name = "Text2G2", .left = 2400, .width = 375},
              .label = {.name = "LabelGmonth2", .left = 2760, .width = 375, .centred = true}},
    .day = {.box = {.name = "Text2G3", .left = 3120, .width = 375},
            .label = {.name = "LabelGday2", .left = 3480, .width = 255, .centred = true}},
    .pickLeft = 3780,
};

constexpr int countRowTop = 1035;
constexpr int buttonRowTop = 1395;
constexpr int rulesTop = 1830;
constexpr int rulesBottom = 2790;
constexpr int resultTop = 2805;
constexpr int result2Top = resultTop + 540; // under the sentence's two lines
constexpr int resultBottom = 4530;
// A count, which names no one date, has no lunar line but may fill all the lines under its
// sentence; an answer on one date takes two of them at most, in a smaller size where it needs
// more, and its lunar line the last two.
// The lunar line is hidden while empty, so that it never stands over a count's lines.
constexpr int lunarTop = result2Top + 540;

} // namespace

WorkdayPanel::WorkdayPanel(WorkDateSource workDate, ShowMessage showMessage, WorkdayStore &workdays,
                           MonthPageSources pages, QWidget *parent)
    : Panel(tr("工作日计算"), parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
    , workdays(workdays)
    , startDate(this, tr("开始日期"), startLayout, pages)
    , endDate(this, tr("结束日期"), endLayout, std::move(pages))
{
    setObjectName(QStringLiteral("FrameG"));
    const CalendarDate today = this->workDate();
    startDate.showDate(today);
    endDate.showDate(today);
    addLabel(this, "LabelG1", tr("开始日期："), twipRect(240, startLayout.top, 1020, 255));
    addLabel(this, "LabelG2", tr("结束日期："), twipRect(240, endLayout.top, 1020, 255));
    afterOption = addControl<QRadioButton>(this, "OptionG1", tr("之后"),
                                           twipRect(240, countRowTop, 855, 255));
    beforeOption = addControl<QRadioButton>(this, "OptionG2", tr("之前"),
                                            twipRect(1200, countRowTop, 975, 255));
    afterOption->setChecked(true);
    addLabel(this, "LabelG3", tr("第"), twipRect(2280, countRowTop, 255, 255), Qt::AlignHCenter);
    countBox = addControl<QLineEdit>(this, "TextG4", QStringLiteral("10"),
                                     twipRect(2520, countRowTop, 615, 270));
    countBox->setAccessibleName(tr("工作日数"));
    addLabel(this, "LabelG4", tr("个工作日"), twipRect(3180, countRowTop, 975, 255));
    countButton = addControl<QPushButton>(this, "CommandG1", tr("计算工作日"),
                                          twipRect(240, buttonRowTop, 1215, 375));
    searchButton = addControl<QPushButton>(this, "CommandG2", tr("推算日期"),
                                           twipRect(1575, buttonRowTop, 1215, 375));
    importButton = addControl<QPushButton>(this, "CommandG3", tr("导入放假安排…"),
                                           twipRect(2910, buttonRowTop, 1545, 375));
    exportButton = addControl<QPushButton>(this, "CommandG4", tr("导出放假安排…"),
                                           twipRect(2910, 0, 1545, 300));
    rulesLabel
        = addLabel(this, "LabelG5", {}, twipRect(240, rulesTop, 4215, rulesBottom - rulesTop));
    resultLabel = addResultLabel(
        this, "resultG", twipRect(240, resultTop, 4215, result2Top - resultTop), Qt::AlignHCenter);
    resultLabel2 = addResultLabel(this, "resultG2",
                                  twipRect(240, result2Top, 4215, resultBottom - result2Top),
                                  Qt::AlignHCenter);
    lunarLabel = addResultLabel(
        this, "lunarG", twipRect(240, lunarTop, 4215, resultBottom - lunarTop), Qt::AlignHCenter);
    lunarLabel->hide();
    // Where a saved year went, in the place of the rules until the next question: the answer,
    // given again on the saved year, keeps all its rows.
    savedLabel
        = addLabel(this, "LabelG6", {}, twipRect(240, rulesTop, 4215, rulesBottom - rulesTop));
    savedLabel->hide();

    // The export button stands in the caption's row, above everything else.
    chainTabOrder({exportButton, startDate.yearBox(), startDate.monthBox(), startDate.dayBox(),
                   startDate.pickButton(), endDate.yearBox(), endDate.monthBox(), endDate.dayBox(),
                   endDate.pickButton(), afterOption, beforeOption, countBox, countButton,
                   searchButton, importButton, resultLabel, resultLabel2, lunarLabel});

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *focused) { followFocus(focused); });
    connect(countButton, &QPushButton::clicked, this, &WorkdayPanel::count);
    connect(searchButton, &QPushButton::clicked, this, &WorkdayPanel::search);
    connect(importButton, &QPushButton::clicked, this, &WorkdayPanel::importArrangement);
    connect(exportButton, &QPushButton::clicked, this, &WorkdayPanel::exportArrangements);
}

QPushButton *WorkdayPanel::defaultButton() const
{
    return focusInCountRow ? searchButton : countButton;
}

HolidayEntry WorkdayPanel::holidayEntry()
{
    return focusInEndRow ? &endDate : &startDate;
}

// Where the focus went last on this panel decides Enter's button and where holidays go; a
// menu opened meanwhile does not change it.
void WorkdayPanel::followFocus(QWidget *focused)
{
    // An answer, which takes the focus once given, belongs to the row whose button gave it.
    if (!focused || !isAncestorOf(focused) || focused == resultLabel || focused == resultLabel2
        || focused == lunarLabel)
        return;
    const bool inCountRow = focused == afterOption || focused == beforeOption || focused == countBox
        || focused == searchButton;
    focusInEndRow = endDate.contains(focused);
    if (inCountRow != focusInCountRow) {
        focusInCountRow = inCountRow;
        emit stateChanged();
    }
}

void WorkdayPanel::showing()
{
    if (arrangements)
        return;
    useArrangements();
    if (!arrangements->fileReading)
        return;
    if (const std::optional<Message> message = workdayFileMessage(*arrangements->fileReading))
        showMessage(*message);
}

// An answer on show never contradicts the arrangements the panel names.
void WorkdayPanel::useArrangements()
{
    arrangements = &workdays.arrangements();
    rulesLabel->setText(arrangementsText(arrangements->schedule));
    fitRunningText(rulesLabel, rulesBottom);
    if (answerAgain)
        answerAgain();
}

void WorkdayPanel::importArrangement()
{
    showing();
    // Each year's notice comes out late in the year before.
    auto *dialog = new ImportDialog(
        arrangements->schedule, workDate().year() + 1,
        [this](int year, const std::vector<ListedDay> &days,
               const std::vector<std::string> &computed) -> std::optional<Message> {
            // Saving puts the arrangements together anew, the ones in hand gone.
            const QString file = arrangements->userFile;
            if (const std::optional<SaveFailure> failure
                = workdays.saveYear(year, days, workDate(), computed))
                return unsavedFileMessage(*failure);
            savedLabel->setText(savedYearText(year, file));
            fitRunningText(savedLabel, rulesBottom);
            rulesLabel->hide();
            savedLabel->show();
            return std::nullopt;
        },
        showMessage, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &WorkdayPanel::useArrangements);
    dialog->open();
}

void WorkdayPanel::exportArrangements()
{
    showing();
    if (!exportDialog)
        exportDialog = new ExportDialog(workdays, workDate, showMessage, this);
    exportDialog->start();
}

// The refusal of a day outside the covered years names them, and the file a new year goes into.
void WorkdayPanel::showWithRange(Message message) const
{
    showMessage(withScheduleRange(message, *arrangements));
}

// The answer's sentence; under it the statutory holidays among its rest days, where it counts
// them, and the years it depends on that are computed; and the lunar date of the one date it
// names, if any.
void WorkdayPanel::showAnswer(const QString &sentence, const QString &statutoryLine,
                              const std::vector<int> &computedYears,
                              const std::vector<PartlyGivenYear> &partlyGivenYears,
                              const QString &lunarDate)
{
    resultLabel->setText(sentence);
    QStringList lines;
    if (!statutoryLine.isEmpty())
        lines << statutoryLine;
    if (!computedYears.empty() || !partlyGivenYears.empty())
        lines << computedYearsText(computedYears, partlyGivenYears);
    resultLabel2->setText(lines.join(QLatin1Char('\n')));
    // A count over many years names many festivals with long totals; in a face with tall lines
    // they may need more rows than there are. Over a lunar line they end where it starts.
    fitRunningText(resultLabel2, lunarDate.isEmpty() ? resultBottom : lunarTop);
    lunarLabel->setText(lunarDate);
    lunarLabel->setVisible(!lunarDate.isEmpty());
}

void WorkdayPanel::hideSaved()
{
    savedLabel->hide();
    rulesLabel->show();
}

void WorkdayPanel::count()
{
    const DateBoxes start = startDate.texts();
    const DateBoxes end = endDate.texts();
    const Verdict<WorkdayCount> verdict = countWorkdays(start, end, arrangements->schedule);
    const WorkdayCount *answer = applyVerdict(verdict, {&startDate, &endDate},
                                              [this](const Message &m) { showWithRange(m); });
    if (!answer)
        return;
    hideSaved();
    showCount(*answer);
    resultLabel->setFocus(Qt::OtherFocusReason);
    // Asked again with the boxes as they were, as the user may have typed in them since.
    answerAgain = [this, start, end] {
        const Verdict<WorkdayCount> again = countWorkdays(start, end, arrangements->schedule);
        if (again.answer)
            showCount(*again.answer);
        else
            clearAnswer();
    };
}

void WorkdayPanel::showCount(const WorkdayCount &answer)
{
    if (answer.day) {
        showAnswer(workdayCountText(answer), {}, answer.computedYears, answer.partlyGivenYears,
                   lunarAnswerText(answer.first));
        return;
    }
    // A count over several days names no one date.
    showAnswer(workdayCountText(answer), statutoryRestDaysText(answer.statutory),
               answer.computedYears, answer.partlyGivenYears, {});
}

void WorkdayPanel::search()
{
    const Direction direction = afterOption->isChecked() ? Direction::After : Direction::Before;
    const DateBoxes start = startDate.texts();
    const std::string count = countBox->text().toStdString();
    const Verdict<WorkdaySearch> verdict
        = findWorkday(start, count, direction, arrangements->schedule);
    const WorkdaySearch *answer
        = applyVerdict(verdict, {&startDate}, [this](const Message &m) { showWithRange(m); });
    if (!answer)
        return;
    hideSaved();
    showSearch(*answer, direction);
    resultLabel->setFocus(Qt::OtherFocusReason);
    answerAgain = [this, start, count, direction] {
        const Verdict<WorkdaySearch> again
            = findWorkday(start, count, direction, arrangements->schedule);
        if (again.answer)
            showSearch(*again.answer, direction);
        else
            clearAnswer();
    };
}

void WorkdayPanel::showSearch(const WorkdaySearch &answer, Direction direction)
{
    showAnswer(workdaySearchText(answer, direction), {}, answer.computedYears,
               answer.partlyGivenYears, lunarAnswerText(answer.result));
}

// An answer the arrangements no longer give, as the file lost a year it counted on.
void WorkdayPanel::clearAnswer()
{
    answerAgain = nullptr;
    showAnswer({}, {}, {}, {}, {});
}
