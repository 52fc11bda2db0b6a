#pragma once

#include "dates/clock.h"
#include "widgets/message.h"

#include <QGroupBox>

class DateEntry;
class QPushButton;

// What the window asks of each of its panels. A panel is a frame that builds its own controls
// and answers its own buttons.
class Panel : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // The button that Enter clicks while the panel is in view; none when it has no such button
    // at the moment.
    virtual QPushButton *defaultButton() const { return nullptr; }
    // Whether a holiday can be written into the panel's date entry now.
    virtual bool acceptsHoliday() const { return true; }
    // The date entry a holiday goes into now, or none after saying why there is none. Only
    // asked of panels that take holidays.
    virtual DateEntry *holidayEntry() { return nullptr; }
    // Runs each time the window brings the panel into view.
    virtual void showing() {}

signals:
    // defaultButton() or acceptsHoliday() answers differently now.
    void stateChanged();
};

// What the window hands to the panels it makes.
struct PanelServices
{
    const Clock &clock;
    WorkDateSource workDate;
    ShowMessage showMessage;
    QWidget *parent;
};
