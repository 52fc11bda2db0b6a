#include "panels/importdialog.h"

#include "dates/lunarcalendar.h"
#include "texts/countedsentence.h"
#include "texts/datetexts.h"
#include "widgets/controls.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {

// The notice's text box, which says when a text was pasted or dropped into it, not typed.
class NoticeBox : public QPlainTextEdit
{
public:
    NoticeBox(std::function<void()> pasted, QWidget *parent)
        : QPlainTextEdit(parent)
        , pasted(std::move(pasted))
    {
    }

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        // An empty clipboard on X gives a source without text, which the toolkit's own paste
        // does not survive.
        if (!source->hasText())
            return;
        QPlainTextEdit::insertFromMimeData(source);
        pasted();
    }

private:
    const std::function<void()> pasted;
};

QString words(const char *text)
{
    return QCoreApplication::translate("ImportDialog", text);
}

// A date as a phrase goes on from the date before it: with its year where that is not the
// arrangement's or the date before's, and without its month where the date before has it.
QString phraseDate(CalendarDate date, const std::optional<CalendarDate> &before, int year)
{
    if (date.year() != year || (before && before->year() != date.year()))
        return dateText(date);
    if (before && before->month() == date.month())
        return QCoreApplication::translate("ImportDialog", "%1日",
                                           "the day after a date of the same month; %2: its "
                                           "month, where a language names it again")
            .replace(QStringLiteral("%1"), QString::number(date.day()))
            .replace(QStringLiteral("%2"), monthName(date.month()));
    return monthDayText(date);
}

// One festival's days off and make-up working days, by date:
// "2月5日至13日放假（9天），1月31日、2月14日上班".
QString daysText(const std::vector<ListedDay> &days, int year)
{
    if (days.empty())
        return words(QT_TRANSLATE_NOOP("ImportDialog", "没有安排"));
    QStringList breaks;
    int daysOff = 0;
    std::optional<CalendarDate> before;
    for (auto day = days.begin(); day != days.end();) {
        if (day->kind != ListedKind::DayOff) {
            ++day;
            continue;
        }
        // The days off that follow on from this one.
        auto last = day;
        while (std::next(last) != days.end() && std::next(last)->kind == ListedKind::DayOff
               && CalendarDate::daysBetween(last->date, std::next(last)->date) == 1)
            ++last;
        const QString first = phraseDate(day->date, before, year);
        if (last == day) {
            breaks << first;
        } else {
            // English names a month once: "1 to 3 January".
            QString range = last->date.month() == day->date.month()
                ? QCoreApplication::translate("ImportDialog", "%1至%2",
                                              "a range in one month; %3: its first day's number")
                : words(QT_TRANSLATE_NOOP("ImportDialog", "%1至%2"));
            breaks << range.replace(QStringLiteral("%3"), QString::number(day->date.day()))
                          .replace(QStringLiteral("%2"), phraseDate(last->date, day->date, year))
                          .replace(QStringLiteral("%1"), first);
        }
        daysOff += static_cast<int>(last - day) + 1;
        before = last->date;
        day = std::next(last);
    }
    QStringList workdays;
    before.reset();
    for (const ListedDay &day : days) {
        if (day.kind == ListedKind::MakeUpWorkday) {
            workdays << phraseDate(day.date, before, year);
            before = day.date;
        }
    }
    QStringList parts;
    if (!breaks.isEmpty())
        parts << countedSentence("ImportDialog",
                                 QT_TRANSLATE_N_NOOP("ImportDialog", "%1放假（%n天）"), daysOff,
                                 {listText(breaks)});
    if (!workdays.isEmpty())
        parts << words(QT_TRANSLATE_NOOP("ImportDialog", "%1上班")).arg(listText(workdays));
    return parts.join(words(QT_TRANSLATE_NOOP("ImportDialog", "，")));
}

// The n-th item of a notice, as the notices number them.
QString itemNumber(int item)
{
    static const char *const numbers[] = {
        QT_TRANSLATE_NOOP("ImportDialog", "一"), QT_TRANSLATE_NOOP("ImportDialog", "二"),
        QT_TRANSLATE_NOOP("ImportDialog", "三"), QT_TRANSLATE_NOOP("ImportDialog", "四"),
        QT_TRANSLATE_NOOP("ImportDialog", "五"), QT_TRANSLATE_NOOP("ImportDialog", "六"),
        QT_TRANSLATE_NOOP("ImportDialog", "七"), QT_TRANSLATE_NOOP("ImportDialog", "八"),
        QT_TRANSLATE_NOOP("ImportDialog", "九"), QT_TRANSLATE_NOOP("ImportDialog", "十"),
    };
    return item <= int(std::size(numbers)) ? words(numbers[item - 1]) : QString::number(item);
}

// The twips of the dialog's layout.
constexpr int columnLeft = 240;
constexpr int columnWidth = 6630;
constexpr int textTop = 660;
constexpr int readTop = 2940;
constexpr int understoodTop = 3720;
constexpr int verdictTop = 5580;
constexpr int buttonsTop = 6435;

} // namespace

ImportDialog::ImportDialog(const WorkdaySchedule &schedule, int expectedYear, SaveYear saveYear,
                           ShowMessage showMessage, QWidget *parent)
    : QDialog(parent)
    , schedule(schedule)
    , expectedYear(expectedYear)
    , saveYear(std::move(saveYear))
    , showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("importdialog"));
    setWindowTitle(tr("导入放假安排"));
    setFixedSize(twipRect(0, 0, 7110, 6975).size());
    addLabel(this, "LabelI1",
             tr("把国务院办公厅关于某年部分节假日安排的通知全文或其中各条粘贴到这里。"),
             twipRect(columnLeft, 120, columnWidth, 495));
    textBox = new NoticeBox([this] { announceVerdict(); }, this);
    textBox->setObjectName(QStringLiteral("TextI1"));
    textBox->setGeometry(twipRect(columnLeft, textTop, columnWidth, readTop - 120 - textTop));
    textBox->setTabChangesFocus(true);
    textBox->setAccessibleName(tr("通知的文字"));
    readButton = addControl<QPushButton>(this, "CommandI1", tr("识别(&R)"),
                                         twipRect(columnLeft, readTop, 1215, 375));
    addLabel(this, "LabelI2", tr("识别结果："),
             twipRect(columnLeft, understoodTop - 285, columnWidth, 255));
    understoodBox = new QPlainTextEdit(this);
    understoodBox->setObjectName(QStringLiteral("TextI2"));
    understoodBox->setGeometry(
        twipRect(columnLeft, understoodTop, columnWidth, verdictTop - 60 - understoodTop));
    understoodBox->setReadOnly(true);
    understoodBox->setTabChangesFocus(true);
    understoodBox->setAccessibleName(tr("识别结果"));
    verdictLabel
        = addLabel(this, "LabelI3", {}, twipRect(columnLeft, verdictTop, columnWidth, 735));
    // Tab reaches the verdict, which says why 保存 is greyed; ClickFocus keeps it in the chain
    // while it is empty.
    verdictLabel->setFocusPolicy(Qt::ClickFocus);
    saveButton = addControl<QPushButton>(this, "CommandI2", tr("保存(&S)"),
                                         twipRect(4335, buttonsTop, 1215, 375));
    saveButton->setEnabled(false);
    cancelButton = addControl<QPushButton>(this, "CommandI3", tr("取消(&C)"),
                                           twipRect(5655, buttonsTop, 1215, 375));

    chainTabOrder({textBox, readButton, understoodBox, verdictLabel, saveButton, cancelButton});

    connect(textBox, &QPlainTextEdit::textChanged, this, &ImportDialog::readText);
    connect(readButton, &QPushButton::clicked, this, [this] {
        readText();
        announceVerdict();
    });
    connect(saveButton, &QPushButton::clicked, this, &ImportDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &ImportDialog::reject);
}

// Nothing is saved but a text read whole; while it cannot be, the reason stands under the list.
void ImportDialog::readText()
{
    review.reset();
    understoodBox->clear();
    verdictLabel->clear();
    // The document's count takes in the paragraph end that follows its text.
    if (textBox->document()->characterCount() - 1 > longestNoticeText) {
        verdictLabel->setText(tr("文字太长，远超一份通知的篇幅，没有识别。"));
    } else if (const QString text = textBox->toPlainText(); !text.trimmed().isEmpty()) {
        std::variant<Notice, NoticeProblem> reading = readNotice(text.toStdString(), expectedYear);
        if (auto *read = std::get_if<Notice>(&reading))
            showNotice(*read);
        else
            verdictLabel->setText(problemText(std::get<NoticeProblem>(reading)));
    }
    saveButton->setEnabled(review && review->canSave());
    verdictLabel->setFocusPolicy(verdictLabel->text().isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
}

// A screen reader speaks the control that takes the focus: the verdict, after a reading asked
// for or a text pasted, not at every key typed.
void ImportDialog::announceVerdict()
{
    if (!verdictLabel->text().isEmpty())
        verdictLabel->setFocus(Qt::OtherFocusReason);
}

// Each line of the review, and under each that the notice changes what the program had; then
// the verdict.
void ImportDialog::showNotice(const Notice &read)
{
    review = reviewNotice(read, schedule);
    QStringList lines{tr("%1年").arg(review->year)};
    for (const ReviewLine &line : review->lines) {
        QStringList names;
        for (const std::string &festival : line.festivals)
            names << festivalText(festival);
        QString name = listText(names);
        // A line starts with a capital in a language that has them.
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        if (line.computed)
            name = tr("%1（推算）").arg(name);
        lines << tr("%1：%2").arg(name, daysText(line.after, review->year));
        if (line.changed)
            lines << tr("　　原为：%1").arg(daysText(*line.before, review->year));
    }
    understoodBox->setPlainText(lines.join(QLatin1Char('\n')));
    switch (review->verdict) {
    case ReviewVerdict::Unusable:
        verdictLabel->setText(
            tr("本软件还没有%1年的安排；这一年的安排要含春节、并与已有的年份相连，"
               "才能使用。")
                .arg(review->year));
        break;
    case ReviewVerdict::NewYear:
        verdictLabel->setText(tr("本软件还没有%1年的安排。").arg(review->year));
        break;
    case ReviewVerdict::Differs:
        verdictLabel->setText(tr("与本软件已有的安排（%1）不同：上面以“原为”列出了原来的安排。")
                                  .arg(sourceText(*review->source)));
        break;
    case ReviewVerdict::Same:
        verdictLabel->setText(tr("与本软件已有的安排相同"));
        break;
    }
}

// Only a text read whole into a year that counts can be saved: the button is greyed otherwise.
void ImportDialog::save()
{
    if (const std::optional<Message> failure
        = saveYear(review->year, review->days, review->festivalsComputed)) {
        showMessage(*failure);
        return;
    }
    accept();
}

QString ImportDialog::sourceText(YearSource source)
{
    switch (source) {
    case YearSource::Shipped:
        return tr("本软件自带");
    case YearSource::Computed:
        return tr("按现行放假办法推算");
    case YearSource::UserFile:
        return tr("取自用户文件");
    case YearSource::PartlyGiven:
        return tr("部分取自用户文件、其余推算");
    }
    Q_UNREACHABLE();
}

// "第三条（清明节）：没有找到放假日期", and the day where the problem is one day.
QString ImportDialog::problemText(const NoticeProblem &problem)
{
    const QString day = problem.day ? dateText(*problem.day) : QString();
    QString what;
    switch (problem.kind) {
    case NoticeProblemKind::NoYear:
        what = tr("没有找到通知安排的是哪一年");
        break;
    case NoticeProblemKind::YearOutOfRange:
        what = tr("只能导入%1年至%2年的安排，文中是%3年")
                   .arg(lunar::firstYear)
                   .arg(lunar::lastYear)
                   .arg(problem.year);
        break;
    case NoticeProblemKind::NoItems:
        what = tr("没有找到任何节日的放假安排");
        break;
    case NoticeProblemKind::UnknownFestival:
        what = tr("不知道是哪个节日");
        break;
    case NoticeProblemKind::NoDaysOff:
        what = tr("没有找到放假日期");
        break;
    case NoticeProblemKind::NoSuchDate:
        what = tr("没有%1这一天").arg(QString::fromStdString(problem.written));
        break;
    case NoticeProblemKind::WeekdayMismatch:
        what = tr("%1是%2，与文中所写的星期不符")
                   .arg(day, problem.day ? weekdayText(problem.day->weekday()) : QString());
        break;
    case NoticeProblemKind::DayOutsideYear:
        what = tr("%1不属于这一年的安排").arg(day);
        break;
    case NoticeProblemKind::WorkdayInsideBreak:
        what = tr("%1在放假期间，不能调休上班").arg(day);
        break;
    case NoticeProblemKind::DayTwice:
        what = tr("%1写了两次").arg(day);
        break;
    case NoticeProblemKind::ReversedRange:
        // Chinese quotes the range as written (%1), English names its days (%2, %3).
        what = tr("%1，结束的日期早于开始的日期")
                   .replace(QStringLiteral("%1"), QString::fromStdString(problem.written))
                   .replace(QStringLiteral("%2"), monthDayText(*problem.day))
                   .replace(QStringLiteral("%3"), monthDayText(*problem.lastDay));
        break;
    case NoticeProblemKind::DaysStatedMismatch:
        what = tr("文中写共%1天，所写的放假日期却是%2天")
                   .arg(problem.daysStated)
                   .arg(problem.daysRead);
        break;
    case NoticeProblemKind::DaysOffApart:
        what = tr("放假日期不相连，%1不放假").arg(day);
        break;
    case NoticeProblemKind::DaysStatedUnreadable:
        what = tr("看不出“%1”是几天").arg(QString::fromStdString(problem.written));
        break;
    case NoticeProblemKind::FestivalTwice:
        what = tr("前面已有一条写这个节日的安排");
        break;
    case NoticeProblemKind::FestivalOutsideTitle:
        what = tr("通知的标题只写了%1，没有这个节日").arg(festivalText(problem.written));
        break;
    case NoticeProblemKind::DaysAfterItem:
        what = tr("其后的“%1”一段也写有放假或上班的日期")
                   .arg(QString::fromStdString(problem.written));
        break;
    case NoticeProblemKind::NoYearFits:
        what = tr("与其余各条所合的%1年不符，没有哪一年与各条都相符").arg(problem.year);
        break;
    case NoticeProblemKind::UnknownCharacter: {
        const char32_t character = problem.character;
        const QString shown = QString::fromUcs4(&character, 1);
        // An invisible one is shown by its code point.
        what = QChar::isPrint(character) && !QChar::isSpace(character)
            ? tr("日期中有不认识的字符“%1”").arg(shown)
            : tr("日期中有看不见的字符U+%1")
                  .arg(
                      QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0')));
        break;
    }
    }
    // Alone, it is a sentence where a language ends one with a stop.
    if (problem.item == 0) {
        what = QCoreApplication::translate("ImportDialog", "%1", "a problem of the whole text")
                   .arg(what);
        if (!what.isEmpty())
            what[0] = what[0].toUpper();
        return what;
    }
    if (problem.heading.empty())
        return tr("第%1条：%2").arg(itemNumber(problem.item), what);
    return tr("第%1条（%2）：%3")
        .arg(itemNumber(problem.item), festivalText(problem.heading), what);
}
