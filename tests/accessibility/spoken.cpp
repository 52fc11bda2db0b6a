// Not a test by itself: check_spoken.sh runs it on an X server with the accessibility bus while
// a listener records what reaches a screen reader. It works the window by keys, as a user
// without a mouse would, and prints one line for each thing a screen reader should then have
// said, in the order done.
#include "tests/support/windowtest.h"
#include "texts/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>

#include <cstdio>

namespace {

// Time for the bridge to pass the events on.
void settle()
{
    QTest::qWait(400);
}

void say(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name)
                   : QString();
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    settle();
}

int work(TestWindow &test)
{
    MainWindow &w = test.window;
    if (!showActive(w))
        return 1;
    settle();
    // An answer after Enter, on panels reached by their keys.
    key(Qt::Key_W, Qt::ControlModifier);
    key(Qt::Key_Return);
    say(textOf(w, "resultW"));
    key(Qt::Key_B, Qt::ControlModifier);
    key(Qt::Key_Return);
    say(textOf(w, "LabelB5"));
    // The lunar lists, by what they list.
    key(Qt::Key_L, Qt::ControlModifier);
    key(Qt::Key_Tab);
    say(focusedName());
    // A day of the month page, also where a move keeps the focus on the same cell.
    key(Qt::Key_B, Qt::ControlModifier);
    setBoxText(w, "TextB1", QStringLiteral("2026"));
    setBoxText(w, "TextB2", QStringLiteral("2"));
    setBoxText(w, "TextB3", QStringLiteral("18"));
    key(Qt::Key_Down, Qt::AltModifier);
    say(focusedName());
    key(Qt::Key_PageDown);
    say(focusedName());
    key(Qt::Key_Escape);
    // The import dialog's verdict after a paste.
    control<QAction>(w, "menuimport")->trigger();
    settle();
    auto *dialog = control<QDialog>(w, "importdialog");
    control(*dialog, "TextI1")->setFocus();
    // Pasting from an empty clipboard pastes nothing, and says nothing.
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "国务院办公厅关于2026年部分节假日安排的通知\n"
        "一、元旦：1月1日（周四）至3日（周六）放假调休，共3天。1月4日（周日）上班。"));
    control(*dialog, "TextI1")->setFocus();
    key(Qt::Key_V, Qt::ControlModifier);
    say(textOf(*dialog, "LabelI3"));
    dialog->reject();
    settle();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool english = argc > 1 && qstrcmp(argv[1], "en") == 0;
    installTranslations(application, english ? Language::English : Language::Chinese);
    TestWindow test;
    return work(test);
}
