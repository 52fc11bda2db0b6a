#include "tests/support/windowtest.h"

#include "app/mainwindow.h"
#include "app/paneltable.h"
#include "panels/panel.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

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
