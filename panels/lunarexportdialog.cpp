/*
 * Collects a name and a range of lunar years for one lunar month and day, and writes the days
 * found to a calendar file. start() has to run before each use, since it stores the month, leap
 * flag and day that no control here shows or edits, and fills the boxes. save() reads the boxes
 * afresh at each click and stops at the first refusal: name, then years, then file. It does not
 * close the dialog itself; success is told in savedLabel.
 */
#include "panels/lunarexportdialog.h"

#include "dates/lunarcalendar.h"
#include "ical/lunarcalendarfile.h"
#include "texts/calendarwords.h"
#include "texts/lunartexts.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>

namespace {

constexpr int nameRowTop = 240;
constexpr int yearsRowTop = 660;
constexpr int ordinaryRowTop = 1110;
constexpr int savedTop = 1500;
constexpr int buttonsTop = 2400;

// The name as a file name: without the characters no file name may hold, and cut at a whole
// character to the 255 bytes most file systems take.
QString fileNameOf(QString name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    const QString extension = QStringLiteral(".ics");
    constexpr qsizetype longestName = 255;
    // The limit counts UTF-8 bytes, while a QString counts UTF-16 units, so the size is measured
    // again after each cut. The extension takes 4 bytes, which leaves 251: a name of 100
    // three-byte characters is cut to 83, as 249 + 4 fits and 252 + 4 does not. A name ending in a
    // low surrogate loses both halves of the pair.
    while ((name + extension).toUtf8().size() > longestName)
        name.chop(name.back().isLowSurrogate() ? 2 : 1);
    return name + extension;
}

} // namespace

LunarExportDialog::LunarExportDialog(WorkDateSource workDate, ShowMessage showMessage,
                                     QWidget *parent)
    : QDialog(parent)
    , workDate(std::move(workDate))
    , showMessage(std::move(showMessage))
{
    setObjectName(QStringLiteral("lunarexportdialog"));
    setWindowTitle(tr("导出农历日期"));
    // The height follows the button row: 2400 + 375 + 240 = 3015 twips.
    setFixedSize(twipRect(0, 0, 4815, buttonsTop + 375 + 240).size());
    addLabel(this, "LabelN1", tr("名称："), twipRect(240, nameRowTop + 15, 1200, 255));
    nameBox = addControl<QLineEdit>(this, "TextN1", {}, twipRect(1440, nameRowTop, 3135, 270));
    nameBox->setAccessibleName(tr("名称"));
    addLabel(this, "LabelN2", tr("农历年份："), twipRect(240, yearsRowTop + 15, 1200, 255));
    const YearBoxes years = addYearBoxes(this, "TextN2", "LabelN3", "TextN3", 1440, yearsRowTop);
    fromBox = years.from;
    toBox = years.to;
    ordinaryMonthCheck = addControl<QCheckBox>(this, "CheckN4", tr("每年按平月"),
                                               twipRect(240, ordinaryRowTop, 4335, 255));
    savedLabel = addLabel(this, "LabelN4", {}, twipRect(240, savedTop, 4335, 765));
    const SaveButtons buttons = addSaveButtons(this, "CommandN5", "CommandN6", buttonsTop);
    saveButton = buttons.save;
    cancelButton = buttons.cancel;

    chainTabOrder({nameBox, fromBox, toBox, ordinaryMonthCheck, saveButton, cancelButton});

    connect(saveButton, &QPushButton::clicked, this, &LunarExportDialog::save);
}

// The dialog is kept and opened again, so whatever an earlier use left in it must be reset here.
void LunarExportDialog::start(int month, bool leap, int day)
{
    this->month = month;
    this->leap = leap;
    this->day = day;
    const auto [firstYear, lastYear] = offeredLunarYears(workDate());
    nameBox->setText(lunarMonthDayText(month, leap, day));
    fromBox->setText(QString::number(firstYear));
    toBox->setText(QString::number(lastYear));
    // Only a leap month's date has an ordinary month to fall back on.
    ordinaryMonthCheck->setChecked(false);
    // save() reads the tick even from a disabled box, so disabling alone would let an earlier leap
    // month's tick through.
    ordinaryMonthCheck->setEnabled(leap);
    savedLabel->clear();
    nameBox->setFocus();
    nameBox->selectAll();
    // open() returns at once; the export itself waits for the Save button.
    open();
}

void LunarExportDialog::save()
{
    const QString name = nameBox->text().trimmed();
    if (name.isEmpty()) {
        showMessage({tr("名称不能为空！"), QCoreApplication::translate("Refusals", "输入非法")});
        return;
    }
    const auto years
        = exportYears(fromBox->text(), toBox->text(), lunar::firstYear, lunar::lastYear);
    if (const auto *refusal = std::get_if<Message>(&years)) {
        showMessage(*refusal);
        return;
    }
    const auto [firstYear, lastYear] = std::get<std::pair<int, int>>(years);
    const QString path = chooseFile(this, fileNameOf(name));
    // No file was chosen: the save ends without a message, before any day is worked out.
    if (path.isEmpty())
        return;
    // The name goes in as typed, without fileNameOf()'s replacements: "a/b" stays so here, while
    // the suggested file is "a-b.ics".
    const LunarExportOptions options{.month = month,
                                     .leap = leap,
                                     .day = day,
                                     .firstYear = firstYear,
                                     .lastYear = lastYear,
                                     .ordinaryMonth = ordinaryMonthCheck->isChecked(),
                                     .name = name.toStdString()};
    const std::vector<LunarYearDay> days = lunarYearDays(options);
    const std::string text
        = lunarCalendar(days, options, lunarCalendarWords(),
                        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    if (const std::optional<Message> failure = writeCalendarFile(path, text)) {
        showMessage(*failure);
        return;
    }
    savedLabel->setText(savedCalendarText(path, static_cast<int>(days.size())));
}
