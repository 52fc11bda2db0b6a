/*
 * Asks for a range of years and the kinds of days, then writes the matching holiday arrangements
 * to a calendar file. start() resets the form and opens the dialog; save() checks the years, asks
 * for a path, collects the days, turns them into text and writes it. A refused range, a cancelled
 * choice or a failed write ends save() early, with the form's entries kept for another try.
 */
#include "panels/exportdialog.h"

#include "ical/holidaycalendar.h"
#include "store/workdaystore.h"
#include "texts/calendarwords.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>

namespace {

constexpr int firstRowTop = 240;
constexpr int kindsRowTop = 660;
constexpr int computedRowTop = 1110;
constexpr int savedTop = 1500;
// The saved message ends at 1500 + 765 = 2265, which leaves 135 above the buttons. The dialog's
// height also follows from this value: 2400 + 375 + 240 = 3015.
constexpr int buttonsTop = 2400;

// In the order of ExportedKinds.
constexpr ExportedKinds listedKinds[]
    = {ExportedKinds::Both, ExportedKinds::DaysOff, ExportedKinds::MakeUpWorkdays};

} // namespace

// The store is held by reference and must outlive the dialog.
ExportDialog::ExportDialog(WorkdayStore &workdays, WorkDateSource workDate, ShowMessage showMessage,
                           QWidget *parent)
    : QDialog(parent)
    , workdays(workdays)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("exportdialog"));
    setWindowTitle(tr("导出放假安排"));
    setFixedSize(twipRect(0, 0, 4815, buttonsTop + 375 + 240).size());
    addLabel(this, "LabelE1", tr("年份："), twipRect(240, firstRowTop + 15, 720, 255));
    const YearBoxes years = addYearBoxes(this, "TextE1", "LabelE2", "TextE2", 960, firstRowTop);
    fromBox = years.from;
    toBox = years.to;
    addLabel(this, "LabelE3", tr("包括："), twipRect(240, kindsRowTop + 45, 720, 255));
    kindsList = new QComboBox(this);
    kindsList->setObjectName(QStringLiteral("ComboE3"));
    // The items stand in the order of listedKinds, because save() uses the chosen index to look up
    // the kind: index 1, days off only, gives ExportedKinds::DaysOff.
    kindsList->addItems({tr("放假和调休上班"), tr("只有放假"), tr("只有调休上班")});
    kindsList->setGeometry(twipRect(960, kindsRowTop, 3615, 330));
    kindsList->setAccessibleName(tr("导出的日子"));
    computedCheck = addControl<QCheckBox>(this, "CheckE4", tr("包括推算的年份"),
                                          twipRect(240, computedRowTop, 4335, 255));
    savedLabel = addLabel(this, "LabelE4", {}, twipRect(240, savedTop, 4335, 765));
    const SaveButtons buttons = addSaveButtons(this, "CommandE5", "CommandE6", buttonsTop);
    saveButton = buttons.save;
    cancelButton = buttons.cancel;

    chainTabOrder({fromBox, toBox, kindsList, computedCheck, saveButton, cancelButton});

    connect(saveButton, &QPushButton::clicked, this, &ExportDialog::save);
}

// Resets every field, so nothing from an earlier export shows. A working date in 2024 fills in
// 2024 and 2025. open() returns at once, and the saving happens later through the button.
void ExportDialog::start()
{
    const int year = workDate().year();
    fromBox->setText(QString::number(year));
    toBox->setText(QString::number(year + 1));
    kindsList->setCurrentIndex(0);
    computedCheck->setChecked(true);
    savedLabel->clear();
    fromBox->setFocus();
    fromBox->selectAll();
    open();
}

void ExportDialog::save()
{
    const WorkdayArrangements &arrangements = workdays.arrangements();
    const WorkdaySchedule &schedule = arrangements.schedule;
    // Gives either a Message that refuses the typed years or the pair of years; the schedule's
    // first and last covered years are passed as the bounds.
    const auto years
        = exportYears(fromBox->text(), toBox->text(), schedule.firstCoveredDay().year(),
                      schedule.lastCoveredDay().year());
    if (const auto *refusal = std::get_if<Message>(&years)) {
        showMessage(*refusal);
        return;
    }
    const auto [firstYear, lastYear] = std::get<std::pair<int, int>>(years);
    const QString path = chooseFile(this, holidayCalendarFileName(firstYear, lastYear));
    // An empty path means no file was chosen, so it ends without a message.
    if (path.isEmpty())
        return;
    const HolidayExportOptions options{
        .firstYear = firstYear,
        .lastYear = lastYear,
        .kinds = listedKinds[kindsList->currentIndex()],
        .computed = computedCheck->isChecked(),
    };
    // A named empty list lets the conditional below yield a reference in both cases, so the user's
    // days are not copied.
    static const std::vector<ListedDay> noDays;
    const std::vector<ListedDay> &userDays
        = arrangements.fileReading ? arrangements.fileReading->reading.days : noDays;
    const std::vector<ExportedDay> days = exportedDays(schedule, userDays, options);
    // The time is cut to whole seconds, the finest an iCalendar date-time can hold.
    const std::string text = holidayCalendar(
        days, options, holidayCalendarWords(),
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    if (const std::optional<Message> failure = writeCalendarFile(path, text)) {
        showMessage(*failure);
        return;
    }
    // Reached only after a successful write. The dialog is not closed here, so the message can be
    // read and another range exported.
    savedLabel->setText(savedCalendarText(path, static_cast<int>(days.size())));
}
