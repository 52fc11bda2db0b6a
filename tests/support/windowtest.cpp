#include "tests/support/windowtest.h"

#include "app/mainwindow.h"
#include "app/paneltable.h"
#include "panels/panel.h"
#include "widgets/resultlabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>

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
    const QRect glyphs = metrics.tightBoundingRect(text);
    const qreal baseline = lineTop + QFontMetricsF(font).ascent();
    return baseline + glyphs.top() >= 0 && baseline + glyphs.bottom() + 1 <= height;
}

// Whether the line fits when its line box is centred in `height` rows, as the style centres a
// caption.
bool centredLineFits(const QFontMetrics &metrics, const QFont &font, const QString &text,
                     int height)
{
    return lineFits(metrics, font, text, height, (height - QFontMetricsF(font).height()) / 2);
}

// The rows of the last line box below the text's deepest glyph, which a label may lose unseen.
int unusedDescent(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    const qreal glyphsBelow = std::max(0, QFontMetrics(font).tightBoundingRect(text).bottom() + 1);
    return static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())
                            - std::ceil(metrics.ascent() + glyphsBelow));
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Where a one-line caption does not fit the room the style leaves for it.
QString clipping(const QWidget &control, QStyle::SubElement contents, const QString &text)
{
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = text;
    const QRect room = control.style()->subElementRect(contents, &option, &control);
    const QFontMetrics metrics = control.fontMetrics();
    const QSize needed = metrics.size(Qt::TextShowMnemonic, text);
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

QStringList clippedCaptions(const MainWindow &window)
{
    QStringList clipped;
    const auto note = [&](const QString &problem) {
        if (!problem.isEmpty())
            clipped << problem;
    };
    for (const QWidget *widget : window.centralWidget()->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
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
            option.initFrom(box);
            option.lineWidth = box->hasFrame()
                ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                : 0;
            const QRect room
                = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            const QFontMetrics metrics = box->fontMetrics();
            const int lineTop = (room.height() - metrics.height() + 1) / 2;
            if (metrics.horizontalAdvance(box->text()) > room.width() - 4
                || !lineFits(metrics, box->font(), box->text(), room.height(), lineTop))
                note(QStringLiteral("%1 needs %2x%3 in %4x%5")
                         .arg(box->objectName())
                         .arg(metrics.horizontalAdvance(box->text()))
                         .arg(metrics.height())
                         .arg(room.width() - 4)
                         .arg(room.height()));
        } else if (const auto *panel = qobject_cast<const QGroupBox *>(widget)) {
            if (panel->fontMetrics().horizontalAdvance(panel->title()) > panel->width() - 16)
                note(panel->objectName());
        }
    }
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        for (QAction *item : menu->actions()) {
            const int needed = menu->fontMetrics().size(Qt::TextShowMnemonic, item->text()).width();
            if (!item->isSeparator() && needed > menu->actionGeometry(item).width())
                note(item->objectName());
        }
    }
    return clipped;
}

MessageRecorder::MessageRecorder()
{
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, &MessageRecorder::closeShownBox);
    poll.start();
}

QStringList MessageRecorder::take()
{
    QStringList list;
    for (const Shown &box : takeShown())
        list << box.title + QLatin1Char('|') + box.text;
    return list;
}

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
    shown.append({box->windowTitle(), box->text(), box->icon(), buttons, box->width()});
    box->button(QMessageBox::Ok)->click();
}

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

void setBoxText(const QObject &window, const char *name, const QString &text)
{
    control<QLineEdit>(window, name)->setText(text);
}

void clickOn(const QObject &window, const char *name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

QString visiblePanel(const MainWindow &window)
{
    QStringList shown;
    for (const Panel *panel : window.findChildren<Panel *>()) {
        if (panel->isVisible())
            shown << panel->objectName();
    }
    return shown.join(QLatin1Char(' '));
}

QString pressedSelector(const MainWindow &window)
{
    QStringList pressed;
    for (const PanelRow &row : panelTable()) {
        if (control<QPushButton>(window, row.selector)->isChecked())
            pressed << QString::fromLatin1(row.selector);
    }
    return pressed.join(QLatin1Char(' '));
}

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

bool showActive(MainWindow &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void calculate(const QObject &window, std::initializer_list<std::pair<const char *, QString>> boxes,
               const char *button)
{
    for (const auto &[box, text] : boxes)
        setBoxText(window, box, text);
    clickOn(window, button);
}

void setIndependentDate(MainWindow &window, int year, int month, int day)
{
    clickOn(window, "opttime");
    if (!control<QAbstractButton>(window, "CheckT1")->isChecked())
        clickOn(window, "CheckT1");
    calculate(window,
              {{"TextT1", QString::number(year)},
               {"TextT2", QString::number(month)},
               {"TextT3", QString::number(day)}},
              "CommandT2");
}

QString misbrokenAnswer(const MainWindow &window, const char *label, const QString &marked)
{
    auto *result = control<ResultLabel>(window, label);
    QString text = marked;
    result->setText(text.remove(u'|'));
    QList<qsizetype> ends;
    for (qsizetype mark = marked.indexOf(u'|'); mark >= 0; mark = marked.indexOf(u'|', mark + 1))
        ends << mark - ends.size();
    const QStringList lines = result->shownLines();
    qsizetype end = 0;
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        end += lines[line].size();
        if (!ends.contains(end))
            return QStringLiteral("broken as: ") + lines.join(QStringLiteral(" / "));
    }
    return clippedCaptions(window).filter(QStringLiteral("%1 needs").arg(label)).join(u';');
}
