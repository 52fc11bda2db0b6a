#include "panels/workdaypanel.h"

#include "calc/workdays.h"
#include "widgets/controls.h"
#include "widgets/datetexts.h"
#include "widgets/lunartexts.h"
#include "widgets/runningtext.h"
#include "widgets/verdicts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

const DateEntryLayout startLayout{
    .top = 600,
    .year = {.box = {.name = "TextG1", .left = 240, .width = 735},
             .label = {.name = "LabelGyear1", .left = 960, .width = 375, .centred = true}},
    .month = {.box = {.name = "TextG2", .left = 1320, .width = 375},
              .label = {.name = "LabelGmonth1", .left = 1680, .width = 375, .centred = true}},
    .day = {.box = {.name = "TextG3", .left = 2040, .width = 375},
            .label = {.name = "LabelGday1", .left = 2400, .width = 255, .centred = true}},
};
const DateEntryLayout endLayout{
    .top = 1260,
    .year = {.box = {.name = "Text2G1", .left = 240, .width = 735},
             .label = {.name = "LabelGyear2", .left = 960, .width = 375, .centred = true}},
    .month = {.box = {.name = "Text2G2", .left = 1320, .width = 375},
              .label = {.name = "LabelGmonth2", .left = 1680, .width = 375, .centred = true}},
    .day = {.box = {.name = "Text2G3", .left = 2040, .width = 375},
            .label = {.name = "LabelGday2", .left = 2400, .width = 255, .centred = true}},
};

// The festivals the shipped arrangements name, for the translation; a name of the user's own
// file is shown as it stands.
[[maybe_unused]] const char *const shippedFestivals[] = {
    QT_TRANSLATE_NOOP("Festivals", "元旦"),
    QT_TRANSLATE_NOOP("Festivals", "春节"),
    QT_TRANSLATE_NOOP("Festivals", "清明节"),
    QT_TRANSLATE_NOOP("Festivals", "劳动节"),
    QT_TRANSLATE_NOOP("Festivals", "端午节"),
    QT_TRANSLATE_NOOP("Festivals", "中秋节"),
    QT_TRANSLATE_NOOP("Festivals", "国庆节"),

    QT_TRANSLATE_NOOP("Festivals", "抗战胜利70周年纪念日"),
};

std::vector<ListedDay> shippedDays()
{
    return readSchedule(shippedScheduleText()).days;
}

} // namespace

WorkdayPanel::WorkdayPanel(WorkDateSource workDate, ShowMessage showMessage, QWidget *parent)
    : Panel(tr("工作日计算"), parent)
    , showMessage(std::move(showMessage))
    , startDate(this, tr("开始日期"), startLayout)
    , endDate(this, tr("结束日期"), endLayout)
{
    setObjectName(QStringLiteral("FrameG"));
    const CalendarDate today = workDate();
    startDate.showDate(today);
    endDate.showDate(today);
    addLabel(this, "LabelG1", tr("开始日期："), twipRect(240, 360, 1095, 255));
    addLabel(this, "LabelG2", tr("结束日期："), twipRect(240, 1020, 1095, 255));
    countButton = addControl<QPushButton>(this, "CommandG1", tr("计算工作日"),
                                          twipRect(3000, 1200, 1455, 375));
    afterOption
        = addControl<QRadioButton>(this, "OptionG1", tr("之后"), twipRect(240, 1800, 855, 255));
    beforeOption
        = addControl<QRadioButton>(this, "OptionG2", tr("之前"), twipRect(1200, 1800, 975, 255));
    afterOption->setChecked(true);
    addLabel(this, "LabelG3", tr("第"), twipRect(2280, 1800, 255, 255), Qt::AlignHCenter);
    countBox = addControl<QLineEdit>(this, "TextG4", QStringLiteral("10"),
                                     twipRect(2520, 1800, 615, 270));
    countBox->setAccessibleName(tr("工作日数"));
    addLabel(this, "LabelG4", tr("个工作日"), twipRect(3180, 1800, 975, 255));
    searchButton = addControl<QPushButton>(this, "CommandG2", tr("推算日期"),
                                           twipRect(3000, 2160, 1455, 375));
    rulesLabel = addLabel(this, "LabelG5", {}, twipRect(240, 2700, 4215, 660));
    resultLabel = addResultLabel(this, "resultG", twipRect(240, 3420, 4215, 615), Qt::AlignHCenter);
    lunarLabel = addResultLabel(this, "lunarG", twipRect(240, 4080, 4215, 480), Qt::AlignHCenter);

    chainTabOrder({startDate.yearBox(), startDate.monthBox(), startDate.dayBox(), endDate.yearBox(),
                   endDate.monthBox(), endDate.dayBox(), countButton, afterOption, countBox,
                   searchButton});

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *focused) { followFocus(focused); });
    connect(countButton, &QPushButton::clicked, this, &WorkdayPanel::count);
    connect(searchButton, &QPushButton::clicked, this, &WorkdayPanel::search);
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
    if (!focused || !isAncestorOf(focused))
        return;
    const bool inCountRow = focused == afterOption || focused == beforeOption || focused == countBox
        || focused == searchButton;
    focusInEndRow = focused == endDate.yearBox() || focused == endDate.monthBox()
        || focused == endDate.dayBox();
    if (inCountRow != focusInCountRow) {
        focusInCountRow = inCountRow;
        emit stateChanged();
    }
}

void WorkdayPanel::showing()
{
    if (!schedule)
        loadSchedule();
}

// The shipped arrangements, with the years of the user's own file in place of the shipped ones.
// What cannot be read of that file is said once; the rest of it still counts.
void WorkdayPanel::loadSchedule()
{
    const QString path
        = QStandardPaths::locate(QStandardPaths::AppDataLocation, QStringLiteral("workdays.tsv"));
    ScheduleReading reading;
    if (!path.isEmpty()) {
        QFile file(path);
        if (QFileInfo(file).size() > static_cast<qint64>(largestScheduleFile))
            reading.fileProblem = ScheduleFileProblem::TooLarge;
        else if (file.open(QIODevice::ReadOnly))
            reading = readSchedule(file.readAll().toStdString());
    }
    schedule.emplace(shippedDays(), reading.days);
    rulesLabel->setText(tr("提示：已收录%1年至%2年的法定节假日安排（含调休上班）；起止两天都计入；"
                           "第n个工作日从开始日期的次日（之前则为前一日）数起。")
                            .arg(schedule->firstShippedYear())
                            .arg(schedule->lastShippedYear()));
    fitRunningText(rulesLabel, 3420);

    const QString name = QDir::toNativeSeparators(path);
    if (reading.fileProblem == ScheduleFileProblem::TooLarge)
        showMessage({tr("工作日安排文件%1超过1 MB，没有读取，仍使用本软件自带的安排。").arg(name),
                     tr("错误提示")});
    else if (reading.fileProblem == ScheduleFileProblem::NotUtf8)
        showMessage(
            {tr("工作日安排文件%1不是UTF-8文本，没有读取，仍使用本软件自带的安排。").arg(name),
             tr("错误提示")});
    if (reading.errors.empty())
        return;
    QStringList lines;
    for (const ScheduleLineError &error : reading.errors)
        lines << tr("第%1行：%2").arg(error.line).arg(lineProblemText(error.problem));
    if (const auto more = static_cast<int>(reading.errorCount - reading.errors.size()); more > 0)
        lines << countedSentence(staticMetaObject.className(),
                                 QT_TR_N_NOOP("另有%n行无法读取，没有列出。"), more);
    showMessage({tr("工作日安排文件%1中有无法读取的行，已跳过，其余照常使用：\n%2")
                     .arg(name, lines.join(QLatin1Char('\n'))),
                 tr("错误提示")});
}

QString WorkdayPanel::lineProblemText(ScheduleLineProblem problem)
{
    switch (problem) {
    case ScheduleLineProblem::Columns:
        return tr("应有三列：日期、休或班、节日名称，以Tab分隔");
    case ScheduleLineProblem::Date:
        return tr("日期应写作年-月-日，例如2027-01-01");
    case ScheduleLineProblem::DateOutOfRange:
        return tr("日期应在0100-01-01至9999-12-31之间");
    case ScheduleLineProblem::NoSuchDate:
        return tr("没有这一天");
    case ScheduleLineProblem::Kind:
        return tr("第二列应为“休”或“班”");
    case ScheduleLineProblem::Repeated:
        return tr("这一天在前面已经写过");
    }
    Q_UNREACHABLE();
}

// The refusal of a day outside the schedule names the days it covers.
void WorkdayPanel::showWithRange(Message message) const
{
    if (message.text == refusalMessage(Refusal::OutsideSchedule).text)
        message.text = message.text.arg(dateText(schedule->firstCoveredDay()),
                                        dateText(schedule->lastCoveredDay()));
    showMessage(message);
}

void WorkdayPanel::count()
{
    const Verdict<WorkdayCount> verdict
        = countWorkdays(startDate.texts(), endDate.texts(), *schedule);
    const WorkdayCount *answer = applyVerdict(verdict, {&startDate, &endDate},
                                              [this](const Message &m) { showWithRange(m); });
    if (!answer)
        return;
    // A count over several days names no one date.
    lunarLabel->setText(answer->days == 1 ? lunarAnswerText(answer->first) : QString());
    if (answer->days > 1) {
        resultLabel->setText(tr("%1至%2共%3天，其中工作日%4天，休息日%5天。")
                                 .arg(dateText(answer->first), dateText(answer->last))
                                 .arg(answer->days)
                                 .arg(answer->workdays)
                                 .arg(answer->restDays));
        return;
    }
    const QString date = dateText(answer->first);
    const SingleDay &day = *answer->day;
    const QString festival = QCoreApplication::translate("Festivals", day.festival.c_str());
    if (day.workday)
        resultLabel->setText(festival.isEmpty() || day.listed != ListedKind::MakeUpWorkday
                                 ? tr("%1是工作日。").arg(date)
                                 : tr("%1是工作日（%2调休上班）。").arg(date, festival));
    else
        resultLabel->setText(festival.isEmpty() || day.listed != ListedKind::DayOff
                                 ? tr("%1是休息日。").arg(date)
                                 : tr("%1是休息日（%2）。").arg(date, festival));
}

void WorkdayPanel::search()
{
    const Direction direction = afterOption->isChecked() ? Direction::After : Direction::Before;
    const Verdict<WorkdaySearch> verdict
        = findWorkday(startDate.texts(), countBox->text().toStdString(), direction, *schedule);
    const WorkdaySearch *answer
        = applyVerdict(verdict, {&startDate}, [this](const Message &m) { showWithRange(m); });
    if (!answer)
        return;
    const QString start = dateText(answer->start);
    const int count = answer->count;
    const QString result = dateText(answer->result);
    const QString weekday = weekdayText(answer->result.weekday());
    resultLabel->setText(direction == Direction::After
                             ? countedSentence(staticMetaObject.className(),
                                               QT_TR_N_NOOP("%1之后第%n个工作日是%2，%3。"), count,
                                               {start, result, weekday})
                             : countedSentence(staticMetaObject.className(),
                                               QT_TR_N_NOOP("%1之前第%n个工作日是%2，%3。"), count,
                                               {start, result, weekday}));
    lunarLabel->setText(lunarAnswerText(answer->result));
}
