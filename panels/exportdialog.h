#pragma once

#include "dates/clock.h"
#include "panels/calendarexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WorkdayStore;

// The holiday arrangements of some years saved as a calendar file: the years, which days, and
// whether the computed years are in.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDialog(WorkdayStore &workdays, WorkDateSource workDate, ShowMessage showMessage,
                 QWidget *parent = nullptr);

    // Tests choose the file without the system's dialog.
    void setChooseFile(ChooseFile choose) { chooseFile = std::move(choose); }
    // Opens with the working date's year and the next.
    void start();

private:
    void save();

    WorkdayStore &workdays;
    const WorkDateSource workDate;
    const ShowMessage showMessage;
    ChooseFile chooseFile = chooseCalendarFile;

    QLineEdit *fromBox;
    QLineEdit *toBox;
    QComboBox *kindsList;
    QCheckBox *computedCheck;
    QLabel *savedLabel;
    QPushButton *saveButton;
    QPushButton *cancelButton;
};
