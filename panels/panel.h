#pragma once

#include "dates/clock.h"
#include "panels/workdate.h"
#include "store/workdaystore.h"
#include "texts/message.h"
#include "widgets/monthpage.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPixmap>

#include <variant>

class DateEntry;
class QPushButton;

// Where a holiday chosen from the menu goes: the panel's date entry, or the message that says
// why the panel takes none now.
using HolidayEntry = std::variant<DateEntry *, Message>;

// What the window asks of each of its panels. A panel is a frame that builds its own controls
// and answers its own buttons.
class Panel : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
    // The panel's controls go after its own part is gone, and a dialog of its own with them: the
    // focus leaving them must not reach a handler of that part, so what the application says
    // stops reaching the panel first.
    ~Panel() override { QObject::disconnect(QCoreApplication::instance(), nullptr, this, nullptr); }

    // The button that Enter clicks while the panel is in view; none when it has no such button
    // at the moment.
    virtual QPushButton *defaultButton() const { return nullptr; }
    // Where a holiday goes now; a panel without a date entry takes none.
    virtual HolidayEntry holidayEntry()
    {
        return Message{tr("当前栏目不允许插入日期！"), tr("错误提示")};
    }
    // Runs each time the window brings the panel into view.
    virtual void showing() {}
    // Runs each time the working date is set, to another day or the same: a panel whose answer on
    // show counts from it gives that answer again.
    virtual void workDateSet() {}

signals:
    // defaultButton() or holidayEntry() answers differently now.
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The panel as the style draws it, on the window's ground: a control inside the frame that
    // repaints (a button pressed, an answer) has its ground copied from it, and the frame is drawn
    // afresh only for a repaint that reaches the frame itself.
    QPixmap picture;
    QString pictureTitle;
};

// What the window hands to the panels it makes.
struct PanelServices
{
    const Clock &clock;
    WorkDate &workDate;
    ShowMessage showMessage;
    WorkdayStore &workdays;
    QWidget *parent;

    // What the month pages of the panels' date entries show besides their days.
    MonthPageSources monthPages() const
    {
        return {workDate.source(), [&store = workdays]() -> const WorkdaySchedule & {
                    return store.arrangements().schedule;
                }};
    }
};
