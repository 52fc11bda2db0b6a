#include "tests/support/windowtest.h"

#include "app/mainwindow.h"
#include "app/paneltable.h"
#include "panels/panel.h"
#include "widgets/resultlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// What counts is what is drawn: the glyphs of the text, not the whole line box of the font, which
// for some faces (Noto CJK) keeps a third of an em of empty room above and below the glyphs.

// Whether the glyphs of one line of text stay within `height` rows when its line box starts at
// row `lineTop`.
bool lineFits(const QFontMetrics &metrics, const QFont &font, const QString &text, int height,
              qreal lineTop)
{
    // The rectangle is relative to the baseline: its top is negative for glyphs that rise above
    // it, and its bottom is the last row used, hence the 1 added below. With an ascent of 12, a
    // line top of 0 and glyphs from -10 to 2, rows 2 to 14 are drawn, which fit in 15 rows but not
    // in 14.
    const QRect glyphs = metrics.tightBoundingRect(text);
    const qreal baseline = lineTop + QFontMetricsF(font).ascent();
    return baseline + glyphs.top() >= 0 && baseline + glyphs.bottom() + 1 <= height;
}

// Whether the line fits when its line box is centred in `height` rows, as the style centres a
// caption.
bool centredLineFits(const QFontMetrics &metrics, const QFont &font, const QString &text,
                     int height)
{
    // The line top turns negative when the line box is taller than the room, which is still a fit
    // if only empty rows fall outside. A line box of 20 in 16 rows starts at -2; with an ascent of
    // 15 the baseline is at 13, and glyphs from -11 to 2 fill rows 2 to 15.
    return lineFits(metrics, font, text, height, (height - QFontMetricsF(font).height()) / 2);
}

// The rows of the last line box below the text's deepest glyph, which a label may lose unseen.
int unusedDescent(const QFont &font, const QString &text)
{
    // Both sums are rounded up before they are subtracted, so that the result is in whole rows.
    // With an ascent of 11.4, a descent of 3.2 and one row of glyphs below the baseline, this is
    // 15 - 13 = 2. The lower bound of 0 serves texts that end above the baseline.
    const QFontMetricsF metrics(font);
    const qreal glyphsBelow = std::max(0, QFontMetrics(font).tightBoundingRect(text).bottom() + 1);
    return static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())
                            - std::ceil(metrics.ascent() + glyphsBelow));
}

// Whether the text still has a mark that tr() or arg() should have replaced.
bool holdsPlaceholder(const QString &text)
{
    // Matches %n, %1 to %99 and their %L forms. A percent sign before a space, a zero or the end
    // of the text is no match, so "50%" passes.
    static const QRegularExpression placeholder(QStringLiteral("%L?(n|[1-9][0-9]?)"));
    return text.contains(placeholder);
}

// One report, the first: the texts that follow from a wrong one add nothing.
void failOnPlaceholders(const QObject &window, const QString &action)
{
    // QTest::qFail only records the failure and returns, so without this check later actions of
    // the same test would go on adding reports.
    if (QTest::currentTestFailed())
        return;
    const QStringList shown = unfilledPlaceholders(window);
    if (!shown.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("after %1 the window shows %2")
                                    .arg(action, shown.join(QStringLiteral("; ")))),
                     __FILE__, __LINE__);
}

// TextShowMnemonic leaves the ampersand out of the measured width, but tightBoundingRect would
// count it as a glyph, and a tall one. It is therefore removed before the height is judged.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Where a one-line caption does not fit the room the style leaves for it.
QString clipping(const QWidget &control, QStyle::SubElement contents, const QString &text)
{
    // The option carries the control's own state, font and rectangle, so the style answers for
    // this control at its present size. Nothing has to be painted for that.
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = text;
    const QRect room = control.style()->subElementRect(contents, &option, &control);
    const QFontMetrics metrics = control.fontMetrics();
    const QSize needed = metrics.size(Qt::TextShowMnemonic, text);
    // The width is that of the whole line, the height that of the glyphs alone. The report below
    // gives the height of the line box, so it can show a height above the room's even when only
    // the width was too large.
    if (needed.width() <= room.width()
        && centredLineFits(metrics, control.font(), withoutMnemonic(text), room.height()))
        return {};
    return QStringLiteral("%1 needs %2x%3 in %4x%5")
        .arg(control.objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace

// Widgets are measured whether or not they are visible, so one call covers the panels out of view
// too. The result depends on the texts and sizes of the moment: set the texts to be judged first.
QStringList clippedCaptions(const MainWindow &window)
{
    QStringList clipped;
    // An empty problem stands for a good fit, which lets the results of clipping() be passed in
    // unchecked.
    const auto note = [&](const QString &problem) {
        if (!problem.isEmpty())
            clipped << problem;
    };
    // The first cast that succeeds decides how a widget is measured. Widgets of other kinds are
    // passed over.
    for (const QWidget *widget : window.centralWidget()->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // The height the text takes when laid out at the label's present width, less the empty
            // rows under its last line. Three lines of 15 rows with 2 unused need 43, so a label
            // of 44 holds them.
            const int needed = label->heightForWidth(label->width())
                - unusedDescent(label->font(), label->text());
            if (!label->text().isEmpty() && needed > label->height())
                note(QStringLiteral("%1 needs %2 rows of pixels in %3")
                         .arg(label->objectName())
                         .arg(needed)
                         .arg(label->height()));
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            note(clipping(*button, QStyle::SE_PushButtonContents, button->text()));
        } else if (const auto *check = qobject_cast<const QCheckBox *>(widget)) {
            note(clipping(*check, QStyle::SE_CheckBoxContents, check->text()));
        } else if (const auto *option = qobject_cast<const QRadioButton *>(widget)) {
            note(clipping(*option, QStyle::SE_RadioButtonContents, option->text()));
        } else if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
            // The box draws its line two pixels in from the sides, its line box centred as below,
            // and shows what falls within its contents.
            QStyleOptionFrame option;
            // initFrom() knows nothing of the frame, so its width is filled in by hand: the style
            // takes the contents in by lineWidth on each side. Left at its default, the room would
            // come out too large for a box with a frame.
            option.initFrom(box);
            option.lineWidth = box->hasFrame()
                ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                : 0;
            const QRect room
                = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            const QFontMetrics metrics = box->fontMetrics();
            // Adding 1 rounds an odd remainder up: a line of 15 rows in a room of 20 starts at row
            // 3, not 2.
            const int lineTop = (room.height() - metrics.height() + 1) / 2;
            // The 4 is the two pixels left free on each side. The text must fit as a whole, since
            // a box too narrow for it would scroll and hide one end.
            if (metrics.horizontalAdvance(box->text()) > room.width() - 4
                || !lineFits(metrics, box->font(), box->text(), room.height(), lineTop))
                note(QStringLiteral("%1 needs %2x%3 in %4x%5")
                         .arg(box->objectName())
                         .arg(metrics.horizontalAdvance(box->text()))
                         .arg(metrics.height())
                         .arg(room.width() - 4)
                         .arg(room.height()));
        } else if (const auto *tool = qobject_cast<const QToolButton *>(widget)) {
            // A button set beside a panel's controls, or a month page's: its glyph or its text
            // fits, and it covers none of the controls beside it.
            QStyleOptionToolButton option;
            option.initFrom(tool);
            // Two pixels are kept free on every side, so a button of 20 by 20 leaves 16 by 16 for
            // its icon or text.
            const QRect room
                = tool->style()
                      ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
                      .marginsRemoved(QMargins(2, 2, 2, 2));
            const QFontMetrics metrics = tool->fontMetrics();
            // An icon takes precedence over the text. It is judged by its full size, a text by its
            // line width and the height of its glyphs.
            const QSize needed
                = tool->icon().isNull() ? metrics.size(0, tool->text()) : tool->iconSize();
            if (needed.width() > room.width()
                || (tool->icon().isNull()
                        ? !centredLineFits(metrics, tool->font(), tool->text(), room.height())
                        : needed.height() > room.height()))
                note(QStringLiteral("%1 needs %2x%3 in %4x%5")
                         .arg(tool->objectName())
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height()));
            // Siblings share the parent's coordinates, so their geometries can be compared
            // directly; a child that is a window of its own has screen coordinates and is left
            // out. isHidden() is asked rather than !isVisible(), because on a panel out of view
            // every control is invisible, though only those hidden on their own account should be
            // skipped.
            for (const QWidget *other :
                 tool->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other != tool && !other->isHidden() && !other->isWindow()
                    && other->geometry().intersects(tool->geometry()))
                    note(QStringLiteral("%1 covers %2")
                             .arg(tool->objectName(), other->objectName()));
            }
        } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            // Each item as the list shows it when chosen.
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The edit field is what remains beside the arrow. The list needs this width for any
            // of its items, not only the current one, since each can be chosen.
            const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i) {
                const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
                if (needed > room.width())
                    note(QStringLiteral("%1 needs %2 for %3 in %4")
                             .arg(list->objectName())
                             .arg(needed)
                             .arg(list->itemText(i))
                             .arg(room.width()));
            }
        } else if (const auto *panel = qobject_cast<const QGroupBox *>(widget)) {
            // Sixteen pixels of the width are kept for the frame beside the title, so a panel 200
            // wide takes a title of up to 184. Only the name is reported.
            if (panel->fontMetrics().horizontalAdvance(panel->title()) > panel->width() - 16)
                note(panel->objectName());
        }
    }
    // Menus are searched for from the window itself, as they need not lie under the central
    // widget. actionGeometry() gives the width the menu's layout grants the item.
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        for (QAction *item : menu->actions()) {
            const int needed = menu->fontMetrics().size(Qt::TextShowMnemonic, item->text()).width();
            if (!item->isSeparator() && needed > menu->actionGeometry(item).width())
                note(item->objectName());
        }
    }
    return clipped;
}

// Takes any object, so a dialog can be searched as well as the main window. Each entry is the
// object's name followed by its text in quotes.
QStringList unfilledPlaceholders(const QObject &window)
{
    QStringList shown;
    const auto look = [&shown](const QObject &where, const QString &text) {
        if (holdsPlaceholder(text))
            shown << QStringLiteral("%1 \"%2\"").arg(where.objectName(), text);
    };
    // findChildren() does not return the object it starts from, so the title is looked at here.
    if (const auto *top = qobject_cast<const QWidget *>(&window))
        look(*top, top->windowTitle());
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // A text out of view may wait to be filled until it is shown, so only what the user can
        // see counts.
        if (!widget->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            look(*label, label->text());
        else if (const auto *box = qobject_cast<const QLineEdit *>(widget))
            look(*box, box->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            look(*button, button->text());
        else if (const auto *panel = qobject_cast<const QGroupBox *>(widget))
            look(*panel, panel->title());
    }
    return shown;
}

// The timer also fires in the nested event loop of a modal box. That is what ends the box: the
// test's own code stands still in the click that opened it.
MessageRecorder::MessageRecorder()
{
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, &MessageRecorder::closeShownBox);
    poll.start();
}

// One "title|text" for each box, in the order they were shown. Icon, buttons and width are
// dropped; a test that needs them calls takeShown() instead, as either call empties the record.
QStringList MessageRecorder::take()
{
    QStringList list;
    for (const Shown &box : takeShown())
        list << box.title + QLatin1Char('|') + box.text;
    return list;
}

// The exchange leaves an empty list behind, so the next call returns just the boxes shown since
// this one.
QList<MessageRecorder::Shown> MessageRecorder::takeShown()
{
    return std::exchange(shown, {});
}

void MessageRecorder::closeShownBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QStringList buttons;
    for (QAbstractButton *button : box->buttons())
        buttons << button->text();
    shown.append({box->windowTitle(), box->text(), box->icon(), buttons, box->width(),
                  box->parentWidget() ? box->parentWidget()->objectName() : QString()});
    if (!QTest::currentTestFailed() && holdsPlaceholder(box->windowTitle() + box->text()))
        QTest::qFail(qPrintable(QStringLiteral("a message box shows \"%1|%2\"")
                                    .arg(box->windowTitle(), box->text())),
                     __FILE__, __LINE__);
    // Its text is never taken for markup, and its OK button stays within the screen's reach.
    if (!QTest::currentTestFailed() && box->textFormat() != Qt::PlainText)
        QTest::qFail(
            qPrintable(QStringLiteral("a message box takes \"%1\" for markup").arg(box->text())),
            __FILE__, __LINE__);
    if (!QTest::currentTestFailed()
        && box->frameGeometry().height() > box->screen()->availableGeometry().height())
        QTest::qFail(qPrintable(QStringLiteral("a message box %1 pixels tall stands on a screen "
                                               "%2 pixels tall")
                                    .arg(box->frameGeometry().height())
                                    .arg(box->screen()->availableGeometry().height())),
                     __FILE__, __LINE__);
    box->button(QMessageBox::Ok)->click();
}

// For labels, line edits and buttons of any kind. Asking for the text of another widget is a
// mistake in the test, and qFatal() ends the whole program there.
QString textOf(const QObject &window, const char *name)
{
    auto *widget = control(window, name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    qFatal("%s has no text", name);
}

// Replaces the whole text in one go. QLineEdit::setText() emits textChanged but not textEdited, so
// only what is connected to the former reacts.
void setBoxText(const QObject &window, const char *name, const QString &text)
{
    control<QLineEdit>(window, name)->setText(text);
    failOnPlaceholders(window, QStringLiteral("typing \"%1\" into %2").arg(text, name));
}

// A real mouse click in the middle of the button, so the panel that holds it should be in view and
// the button enabled. A disabled button does not react, and nothing is reported for it.
void clickOn(const QObject &window, const char *name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
    failOnPlaceholders(window, QStringLiteral("clicking %1").arg(name));
}

// Normally one name. Two panels in view at once give both, parted by a space, so a comparison with
// a single name catches that too. Before the window is shown the result is empty.
QString visiblePanel(const MainWindow &window)
{
    QStringList shown;
    for (const Panel *panel : window.findChildren<Panel *>()) {
        if (panel->isVisible())
            shown << panel->objectName();
    }
    return shown.join(QLatin1Char(' '));
}

// Built like visiblePanel(), so the two can be compared; the names come in the order of the panel
// table.
QString pressedSelector(const MainWindow &window)
{
    QStringList pressed;
    for (const PanelRow &row : panelTable()) {
        if (control<QPushButton>(window, row.selector)->isChecked())
            pressed << QString::fromLatin1(row.selector);
    }
    return pressed.join(QLatin1Char(' '));
}

// Visibility is not asked for, so a default button on a hidden panel or in a dialog under the
// window is listed too.
QStringList defaultButtons(const MainWindow &window)
{
    QStringList names;
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->isDefault())
            names << button->objectName();
    }
    return names;
}

bool holidayMenuEnabled(const MainWindow &window)
{
    return control<QMenu>(window, "fastval")->menuAction()->isEnabled();
}

// False when the window system does not make the window active within Qt's time limit. Focus and
// key presses depend on it, so callers should stop then.
bool showActive(MainWindow &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Fills the boxes in the order given, each with its own placeholder check, and then clicks. The
// panel with the button has to be in view already.
void calculate(const QObject &window, std::initializer_list<std::pair<const char *, QString>> boxes,
               const char *button)
{
    for (const auto &[box, text] : boxes)
        setBoxText(window, box, text);
    clickOn(window, button);
}

// Leaves its own panel in view, so a test has to select the panel it wants afterwards.
void setIndependentDate(MainWindow &window, int year, int month, int day)
{
    clickOn(window, "opttime");
    // A click toggles the box, so it is made only when the box is off. Clicking regardless would
    // switch it off on a second call.
    if (!control<QAbstractButton>(window, "CheckT1")->isChecked())
        clickOn(window, "CheckT1");
    calculate(window,
              {{"TextT1", QString::number(year)},
               {"TextT2", QString::number(month)},
               {"TextT3", QString::number(day)}},
              "CommandT2");
}

namespace {

// Mostly the box's first text, a number near it or its negative: the edges of what a box takes
// lie close to what it first holds, and a box that keeps it lets its panel answer. Otherwise
// numbers of every size and form, and some that are none.
QString randomEntry(QRandomGenerator &random, const QString &first)
{
    static const QStringList odd{QString(),
                                 QStringLiteral("-0"),
                                 QStringLiteral("007"),
                                 QStringLiteral("0.5"),
                                 QStringLiteral("-1.5"),
                                 QStringLiteral("2.5"),
                                 QStringLiteral("3615899"),
                                 QStringLiteral("-3615899"),
                                 QStringLiteral("2147483647"),
                                 QStringLiteral("2147483648"),
                                 QStringLiteral("-2147483649"),
                                 QStringLiteral("99999999999999999999"),
                                 QStringLiteral("1e3"),
                                 QStringLiteral(" ")};
    // Wide enough that a box holding the largest or the smallest int takes a step past it.
    const qint64 number = first.toLongLong();
    switch (random.bounded(8)) {
    case 0:
    case 1:
    case 2:
        return first;
    case 3:
        return QString::number(number + random.bounded(-2, 3));
    case 4:
        return QString::number(-number - random.bounded(3));
    case 5:
        return QString::number(random.bounded(-40, 40));
    case 6: // a year, or a count over the whole calendar and beyond
        return QString::number(random.bounded(2) ? random.bounded(50, 10050)
                                                 : random.bounded(-4000000, 4000000));
    default:
        if (random.bounded(2))
            return odd.at(random.bounded(int(odd.size())));
        return QStringLiteral("%1%2.%3")
            .arg(random.bounded(2) ? QStringLiteral("-") : QString())
            .arg(random.bounded(40))
            .arg(random.bounded(10));
    }
}

// The list must not be empty, as there would be nothing to index.
template<class List>
auto pickFrom(QRandomGenerator &random, const List &list)
{
    return list[random.bounded(int(list.size()))];
}

// The boxes, the option buttons and check boxes, and the buttons that can be used in the panel
// in view.
struct ControlsInView
{
    QList<QLineEdit *> boxes;
    // Every abstract button that is not a push button lands here, so tool buttons are among them.
    QList<QAbstractButton *> choices;
    QList<QPushButton *> buttons;
};

// A snapshot: a click or an entry can enable, disable or hide controls, so the walk asks again
// before each change.
ControlsInView controlsInView(const MainWindow &window)
{
    ControlsInView controls;
    for (const Panel *panel : window.findChildren<Panel *>()) {
        if (!panel->isVisible())
            continue;
        for (QLineEdit *box : panel->findChildren<QLineEdit *>()) {
            // A read-only box cannot be typed into by a user, so the walk leaves it alone too.
            if (box->isEnabled() && !box->isReadOnly())
                controls.boxes << box;
        }
        for (QAbstractButton *button : panel->findChildren<QAbstractButton *>()) {
            if (!button->isEnabled())
                continue;
            if (auto *push = qobject_cast<QPushButton *>(button))
                controls.buttons << push;
            else
                controls.choices << button;
        }
    }
    return controls;
}

} // namespace

// All choices come from one generator, so a failing walk can be repeated with its seed. The number
// of steps is a lower bound, because it is compared only between rounds and a round always visits
// every panel.
void walkAtRandom(TestWindow &test, quint32 seed, int steps)
{
    MainWindow &window = test.window;
    QRandomGenerator random(seed);
    // Read before anything is typed, since randomEntry() builds on these texts. After other tests
    // they are whatever the boxes hold at this moment.
    QHash<QString, QString> firstTexts;
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        firstTexts.insert(box->objectName(), box->text());
    QList<QAction *> holidays;
    // The search reaches into the submenus. Entries that merely open a submenu, separators and
    // unnamed actions are not days to choose and are dropped.
    for (QAction *item : control<QMenu>(window, "fastval")->findChildren<QAction *>()) {
        if (!item->menu() && !item->isSeparator() && !item->objectName().isEmpty())
            holidays << item;
    }
    const auto click = [&window](const QAbstractButton *button) {
        clickOn(window, button->objectName().toLatin1().constData());
    };
    // Rounds over the panels in a new order each time; in each a few entries and choices, then
    // one of its buttons.
    QList<const char *> selectors;
    for (const PanelRow &row : panelTable())
        selectors << row.selector;
    // The count goes up inside the body. A failure also ends the walk here, once the round is
    // complete.
    for (int step = 0; step < steps && !QTest::currentTestFailed();) {
        std::shuffle(selectors.begin(), selectors.end(), random);
        for (const char *selector : std::as_const(selectors)) {
            clickOn(window, selector);
            ++step;
            // One to four changes. A change that finds nothing to do still counts as a step.
            for (int change = random.bounded(1, 5); change > 0; --change, ++step) {
                const ControlsInView controls = controlsInView(window);
                const int action = random.bounded(6);
                // Four draws in six type into a box, one makes a choice and one picks a holiday.
                // Where the panel has no box or no choice to offer, the draw falls through to the
                // holiday menu, if that is enabled.
                if (action <= 3 && !controls.boxes.isEmpty()) {
                    const QString box = pickFrom(random, controls.boxes)->objectName();
                    setBoxText(window, box.toLatin1().constData(),
                               randomEntry(random, firstTexts.value(box)));
                } else if (action == 4 && !controls.choices.isEmpty()) {
                    click(pickFrom(random, controls.choices));
                } else if (holidayMenuEnabled(window)) {
                    QAction *holiday = pickFrom(random, holidays);
                    // Triggered directly, without opening the menu. This bypasses clickOn(), so
                    // the placeholder check is made by hand.
                    holiday->trigger();
                    failOnPlaceholders(window,
                                       QStringLiteral("choosing %1").arg(holiday->objectName()));
                }
            }
            // Asked again, as the changes above may have altered which buttons can be used.
            const ControlsInView controls = controlsInView(window);
            if (!controls.buttons.isEmpty()) {
                click(pickFrom(random, controls.buttons));
                ++step;
            }
            // A dialog a button opened is cancelled, so that the walk goes on in the window.
            for (QDialog *dialog : window.findChildren<QDialog *>())
                dialog->reject();
            // Emptied after each panel, so the messages neither pile up nor reach what the test
            // looks at next.
            test.messages.take();
        }
    }
}

// The marked text has a '|' at each place where a line may end. The label is given the text
// without them and keeps it. An empty result means that every break is allowed and the label is
// high enough.
QString misbrokenAnswer(const MainWindow &window, const char *label, const QString &marked)
{
    auto *result = control<ResultLabel>(window, label);
    QString text = marked;
    result->setText(text.remove(u'|'));
    QList<qsizetype> ends;
    // Each position is reduced by the marks before it, which gives the offset in the text without
    // marks: "ab|cde|f" has marks at 2 and 6, so lines may end at 2 and 5.
    for (qsizetype mark = marked.indexOf(u'|'); mark >= 0; mark = marked.indexOf(u'|', mark + 1))
        ends << mark - ends.size();
    const QStringList lines = result->shownLines();
    qsizetype end = 0;
    // The last line ends with the text and needs no mark. For "ab|cde|f", the lines "ab" and
    // "cdef" end at 2 and pass, while "abc" and "def" break at 3 and are reported. The sum relies
    // on the shown lines keeping every character, spaces at a break included.
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        end += lines[line].size();
        if (!ends.contains(end))
            return QStringLiteral("broken as: ") + lines.join(QStringLiteral(" / "));
    }
    return clippedCaptions(window).filter(QStringLiteral("%1 needs").arg(label)).join(u';');
}

QStringList clippedAtTheWidest(MainWindow &window, WidestTexts results,
                               const QString &importVerdict)
{
    for (const auto &[label, text] : results)
        control<QLabel>(window, label)->setText(QString::fromUtf8(text));
    // The longest statutory line names every festival, with totals of hundreds of days, and is
    // fitted to its label as it is shown.
    clickOn(window, "workday");
    calculate(window,
              {{"TextG1", "2004"},
               {"TextG2", "1"},
               {"TextG3", "1"},
               {"Text2G1", "2100"},
               {"Text2G2", "12"},
               {"Text2G3", "31"}},
              "CommandG1");
    clickOn(window, "CommandG3");
    auto *dialog = control<QDialog>(window, "importdialog");
    control<QLabel>(*dialog, "LabelI3")->setText(importVerdict);
    QStringList clipped = clippedCaptions(window);
    dialog->reject();
    // The export dialogs with their line at its longest: a file deep in a home folder, and
    // thousands of days.
    const QString deepFile = QStringLiteral("/home/someone/Documents/calendars/")
        + QCoreApplication::translate("CalendarFile", "放假安排%1-%2.ics").arg(2004).arg(2100);
    const QString saved
        = QCoreApplication::translate("CalendarExport", "已保存到%1，共%n天。", nullptr, 3540)
              .arg(deepFile);
    clickOn(window, "CommandG4");
    auto *exportDialog = control<QDialog>(window, "exportdialog");
    control<QLabel>(*exportDialog, "LabelE4")->setText(saved);
    clipped << clippedCaptions(window);
    exportDialog->reject();
    clickOn(window, "lunarday");
    clickOn(window, "CommandL4");
    auto *lunarDialog = control<QDialog>(window, "lunarexportdialog");
    control<QLabel>(*lunarDialog, "LabelN4")->setText(saved);
    clipped << clippedCaptions(window);
    lunarDialog->reject();
    clipped.removeDuplicates();
    return clipped;
}

QStringList misnamedControls(QWidget &root)
{
    static const QRegularExpression accessKeyMark(QStringLiteral("&|\\([A-Za-z]\\)"));
    QStringList misnamed;
    for (QWidget *widget : root.findChildren<QWidget *>()) {
        // What Tab reaches, and whatever can be pressed (the days of a month page are buttons
        // that the page's own keys move between).
        const bool reachable = (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            || qobject_cast<QAbstractButton *>(widget);
        if (!reachable || !widget->isVisible() || !widget->isEnabled())
            continue;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        const auto *result = qobject_cast<ResultLabel *>(widget);
        if (result && result->text().isEmpty() && name.isEmpty())
            continue;
        if (name.isEmpty() || name.contains(accessKeyMark))
            misnamed << QStringLiteral("%1: %2").arg(widget->objectName(), name);
    }
    return misnamed;
}

QStringList misnamedControlsEverywhere(MainWindow &window)
{
    QStringList misnamed;
    const auto note = [&misnamed](QWidget &root) {
        for (const QString &entry : misnamedControls(root)) {
            if (!misnamed.contains(entry))
                misnamed << entry;
        }
    };
    for (const PanelRow &row : panelTable()) {
        clickOn(window, row.selector);
        note(window);
    }
    clickOn(window, "opttime");
    clickOn(window, "CheckT1");
    note(window);
    // With answers on show.
    for (const char *button : {"CommandT2", "CommandB1", "CommandM1", "CommandW1", "CommandH1",
                               "CommandG1", "CommandL1", "CommandL3"}) {
        const QString panel = control(window, button)->parentWidget()->objectName();
        for (const PanelRow &row : panelTable()) {
            clickOn(window, row.selector);
            if (visiblePanel(window) == panel)
                break;
        }
        clickOn(window, button);
        note(window);
    }
    clickOn(window, "someday");
    clickOn(window, "TextB1Pick");
    if (QWidget *page = QApplication::activePopupWidget()) {
        note(*page);
        QTest::keyClick(page, Qt::Key_Escape);
    }
    control<QAction>(window, "menuimport")->trigger();
    auto *dialog = control<QDialog>(window, "importdialog");
    note(*dialog);
    control<QPlainTextEdit>(*dialog, "TextI1")->setPlainText(QStringLiteral("?"));
    note(*dialog);
    dialog->reject();
    return misnamed;
}
