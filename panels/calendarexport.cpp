/*
 * Holds the pieces the export dialogs have in common: choosing a path, writing the file, wording
 * the outcome and laying out the year boxes and buttons. The functions are free and keep no state,
 * so the dialog carries the path from one step to the next.
 */
#include "panels/calendarexport.h"

#include "store/replacefile.h"
#include "texts/countedsentence.h"
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Free functions have no tr() of their own, so the context is named here. Callers wrap each
// literal in QT_TRANSLATE_NOOP because the translation tools cannot collect a text from the
// variable passed below.
QString words(const char *text)
{
    return QCoreApplication::translate("CalendarExport", text);
}

} // namespace

QString chooseCalendarFile(QWidget *parent, const QString &suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(
        parent, words(QT_TRANSLATE_NOOP("CalendarExport", "保存日历文件")),
        QDir(folder).filePath(suggestedName),
        words(QT_TRANSLATE_NOOP("CalendarExport", "iCalendar 日历文件 (*.ics)")));
}

// An exported file is written whole or not at all, as the program's own file is; it is no file
// two programs take turns in, so no lock is held.
std::optional<Message> writeCalendarFile(const QString &path, std::string_view text)
{
    // A nonzero result is the error, which is turned into a message together with the path; zero
    // means the file is in place.
    if (const int error = replaceFile(path, text))
        return unwrittenExportMessage(replaceFailure(path, error));
    return std::nullopt;
}

QString savedCalendarText(const QString &path, int days)
{
    return countedSentence("CalendarExport",
                           QT_TRANSLATE_N_NOOP("CalendarExport", "已保存到%1，共%n天。"), days,
                           {QDir::toNativeSeparators(path)});
}

YearBoxes addYearBoxes(QWidget *dialog, const char *fromName, const char *labelName,
                       const char *toName, int left, int top)
{
    // Each piece starts where the last ends: with left at 240, the boxes stand at 240 and 1335 and
    // the label at 975. A change to one width must be carried into the offsets after it.
    auto *from = addControl<QLineEdit>(dialog, fromName, {}, twipRect(left, top, 735, 270));
    from->setAccessibleName(words(QT_TRANSLATE_NOOP("CalendarExport", "起始年份")));
    addLabel(dialog, labelName, words(QT_TRANSLATE_NOOP("CalendarExport", "至")),
             twipRect(left + 735, top + 15, 360, 255), Qt::AlignHCenter);
    auto *to = addControl<QLineEdit>(dialog, toName, {}, twipRect(left + 1095, top, 735, 270));
    to->setAccessibleName(words(QT_TRANSLATE_NOOP("CalendarExport", "结束年份")));
    return {from, to};
}

SaveButtons addSaveButtons(QDialog *dialog, const char *saveName, const char *cancelName, int top)
{
    auto *save = addControl<QPushButton>(dialog, saveName,
                                         words(QT_TRANSLATE_NOOP("CalendarExport", "保存(&S)…")),
                                         twipRect(2040, top, 1215, 375));
    save->setDefault(true);
    auto *cancel = addControl<QPushButton>(dialog, cancelName,
                                           words(QT_TRANSLATE_NOOP("CalendarExport", "取消(&C)")),
                                           twipRect(3360, top, 1215, 375));
    // Only the cancel button is connected here; the dialog has to connect the returned save button
    // itself.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {save, cancel};
}
