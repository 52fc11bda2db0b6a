// Renders the real window, one picture per panel, one with the holiday menu open, two with a
// month page open, one of the import dialog and one of each export dialog with its file saved,
// into the folder given on the command line, in the
// language given after it. The clock stands still at 2007-06-17 09:05:03.

#include "app/paneltable.h"
#include "panels/exportdialog.h"
#include "panels/lunarexportdialog.h"
#include "tests/support/notices.h"
#include "tests/support/windowtest.h"
#include "texts/translations.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <span>
#include <utility>

namespace {

bool save(const QPixmap &picture, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

// The window with whatever popups stand open over it.
QPixmap screenAround(const QWidget &window, const QList<QWidget *> &popups)
{
    QRect area = window.frameGeometry();
    for (const QWidget *popup : popups)
        area |= popup->frameGeometry();
    return window.screen()->grabWindow(0).copy(area);
}

// The window with a popup over it, each drawn by itself: the popup reaches past the window, and
// the screen holds nothing else to show beside it.
QPixmap withPopup(QWidget &window, QWidget &popup)
{
    const QRect area = window.geometry() | popup.geometry();
    QPixmap picture(area.size());
    picture.fill(window.palette().color(QPalette::Dark));
    QPainter painter(&picture);
    painter.drawPixmap(window.geometry().topLeft() - area.topLeft(), window.grab());
    painter.drawPixmap(popup.geometry().topLeft() - area.topLeft(), popup.grab());
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The language by its code in the language table.
    const std::span<const LanguageRow> languages = languageTable();
    const auto language = argc == 3
        ? std::find_if(languages.begin(), languages.end(),
                       [&](const LanguageRow &row) { return row.code == QLatin1String(argv[2]); })
        : languages.end();
    if (language == languages.end()) {
        qWarning("usage: %s <folder> <language code>", argv[0]);
        return 2;
    }
    installTranslations(application, language->language);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    TestWindow test;
    MainWindow &window = test.window;
    window.move(0, 0);
    if (!showActive(window))
        return 1;

    // One picture per panel, named after its selector, with the panel's answer calculated.
    bool saved = true;
    for (const PanelRow &row : panelTable()) {
        clickOn(window, row.selector);
        const QStringList calculate = defaultButtons(window);
        if (!calculate.isEmpty())
            clickOn(window, calculate.front().toLatin1().constData());
        QTest::mouseMove(control(window, row.selector));
        QTest::qWait(150);
        saved = save(window.grab(), folder, QString::fromLatin1(row.selector)) && saved;
    }

    clickOn(window, "someday");
    auto *holidays = control<QMenu>(window, "fastval");
    QMenuBar *bar = window.menuBar();
    holidays->popup(bar->mapToGlobal(bar->actionGeometry(holidays->menuAction()).bottomLeft()));
    QMenu *may = control<QMenu>(window, "monthmenu5");
    holidays->setActiveAction(may->menuAction());
    may->popup(holidays->mapToGlobal(holidays->actionGeometry(may->menuAction()).topRight()));
    QTest::qWait(150);
    saved = save(screenAround(window, {holidays, may}), folder, QStringLiteral("holiday-menu"))
        && saved;
    holidays->hide();

    // The month page of a date entry, on a published Spring Festival and a National Day.
    for (const auto &[month, day] : {std::pair{"2", "6"}, std::pair{"10", "1"}}) {
        setBoxText(window, "TextB1", QStringLiteral("2027"));
        setBoxText(window, "TextB2", QString::fromLatin1(month));
        setBoxText(window, "TextB3", QString::fromLatin1(day));
        clickOn(window, "TextB1Pick");
        QWidget *page = QApplication::activePopupWidget();
        QTest::qWait(150);
        saved = save(withPopup(window, *page), folder,
                     QStringLiteral("monthpage-2027-%1").arg(month, 2, QLatin1Char('0')))
            && saved;
        page->hide();
    }

    // The import dialog over the working-day panel, the items of the 2026 notice pasted into it.
    clickOn(window, "workday");
    test.messages.take();
    clickOn(window, "CommandG3");
    auto *dialog = control<QDialog>(window, "importdialog");
    control<QPlainTextEdit>(*dialog, "TextI1")->setPlainText(title2026 + items2026);
    QTest::qWait(150);
    saved = save(dialog->grab(), folder, QStringLiteral("importdialog")) && saved;
    dialog->reject();

    // Each export dialog once its file is saved, into a folder that goes again; its name is the
    // same at each run, so that the pictures are too.
    QDir exported(QDir::temp().filePath(QStringLiteral("orvalen-screenshots")));
    exported.removeRecursively();
    exported.mkpath(QStringLiteral("."));
    const ChooseFile intoExported
        = [&exported](QWidget *, const QString &name) { return exported.filePath(name); };
    clickOn(window, "CommandG4");
    auto *exportDialog = control<ExportDialog>(window, "exportdialog");
    exportDialog->setChooseFile(intoExported);
    clickOn(*exportDialog, "CommandE5");
    QTest::qWait(150);
    saved = save(exportDialog->grab(), folder, QStringLiteral("exportdialog")) && saved;
    exportDialog->reject();
    clickOn(window, "lunarday");
    clickOn(window, "CommandL4");
    auto *lunarDialog = control<LunarExportDialog>(window, "lunarexportdialog");
    lunarDialog->setChooseFile(intoExported);
    clickOn(*lunarDialog, "CommandN5");
    QTest::qWait(150);
    saved = save(lunarDialog->grab(), folder, QStringLiteral("lunarexportdialog")) && saved;
    lunarDialog->reject();
    exported.removeRecursively();
    return saved ? 0 : 1;
}
