// Renders the real window, one picture per panel and one with the holiday menu open, into the
// folder given on the command line, in the language given after it. The clock stands still at
// 2007-06-17 09:05:03.

#include "app/paneltable.h"
#include "app/translations.h"
#include "tests/support/windowtest.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3 || (qstrcmp(argv[2], "zh") != 0 && qstrcmp(argv[2], "en") != 0)) {
        qWarning("usage: %s <folder> zh|en", argv[0]);
        return 2;
    }
    installTranslations(application,
                        qstrcmp(argv[2], "en") == 0 ? Language::English : Language::Chinese);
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
    return saved ? 0 : 1;
}
