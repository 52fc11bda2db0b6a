#pragma once

#include "app/mainwindow.h"
#include "tests/support/fakeclock.h"
#include "texts/translations.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <initializer_list>
#include <utility>

// Lets every real message box appear, notes what it showed and closes it with its OK button.
class MessageRecorder : public QObject
{
    Q_OBJECT

public:
    struct Shown
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        int width;
        QString over; // the objectName of the window it stands over
    };

    MessageRecorder();

    // How many boxes were shown and not yet taken.
    qsizetype pending() const { return shown.size(); }
    // "title|text" of each box, in the order shown, and forgets them.
    QStringList take();
    QList<Shown> takeShown();

private:
    void closeShownBox();

    QTimer poll;
    QList<Shown> shown;
};

// Finds a control of the window by its name; a missing one ends the test program.
template<class Control = QWidget>
Control *control(const QObject &window, const char *name)
{
    auto *found = window.findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Every visible text of the window (its title, labels, boxes, buttons and panel captions) that
// still holds a placeholder a sentence should have filled in: %n, %L1, %1 ... %99.
QStringList unfilledPlaceholders(const QObject &window);

QString textOf(const QObject &window, const char *name);
// These two fail the running test when the window then shows a placeholder, so that every test
// acting through them checks each text it brings into view (MessageRecorder does the same for
// the message boxes).
void setBoxText(const QObject &window, const char *name, const QString &text);
// A real mouse click on the control.
void clickOn(const QObject &window, const char *name);

// The state of the window that the tests look at, by name.
QString visiblePanel(const MainWindow &window);
QString pressedSelector(const MainWindow &window);
QStringList defaultButtons(const MainWindow &window);
bool holidayMenuEnabled(const MainWindow &window);
// Every caption, menu item and label text that does not fit its control, with the room it needs.
QStringList clippedCaptions(const MainWindow &window);
// The same with the window at its widest: each result label holding the given text, the
// working-day panel's longest statutory line, and the import dialog open with the given verdict.
using WidestTexts = std::initializer_list<std::pair<const char *, const char *>>;
QStringList clippedAtTheWidest(MainWindow &window, WidestTexts results,
                               const QString &importVerdict);
// Every control of the window in view that takes the focus and that a screen reader would
// name wrongly: with no name, or with an access key's mark in it ("&", "(T)"), as "name: control";
// then the same for every panel in turn, the month page of a date entry and the import dialog.
// A result label is nameless while it holds nothing, and takes no focus by Tab then.
QStringList misnamedControls(QWidget &root);
QStringList misnamedControlsEverywhere(MainWindow &window);

// Shows the window and makes it the active one, so that shortcuts and Enter reach it.
bool showActive(MainWindow &window);

// A real window on a clock the test sets, with its message boxes recorded. The clock says
// 2007-06-17 09:05:03, or the day it was started on, until told otherwise.
struct TestWindow
{
    TestWindow() = default;
    // A window started on that day.
    explicit TestWindow(CalendarDate today)
        : clock(today)
    {
    }

    FakeClock clock;
    MainWindow window{clock};
    MessageRecorder messages;
};

// Types into several boxes, then clicks the button.
void calculate(const QObject &window, std::initializer_list<std::pair<const char *, QString>> boxes,
               const char *button);
// Makes the date the working date through the clock panel's independent date.
void setIndependentDate(MainWindow &window, int year, int month, int day);

// Walks the window the same random way for the same seed: picks panels, types numbers of every
// kind (negative, fractional, too large, none) into the boxes in view, selects and ticks, clicks
// buttons and chooses holidays; each message box is closed as it comes.
void walkAtRandom(TestWindow &test, quint32 seed, int steps);

// Shows the text in the result label, "|" marking the places where a line of it may end, and
// tells how the label broke it where it breaks elsewhere, or what does not fit; nothing when it
// breaks only at those places and fits.
QString misbrokenAnswer(const MainWindow &window, const char *label, const QString &marked);
