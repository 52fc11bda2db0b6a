#pragma once

#include "dates/clock.h"
#include "panels/calendarexport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A lunar month and day saved as a calendar file, one day in each lunar year: a birthday kept by
// the 农历, which calendar programs cannot repeat by themselves.
class LunarExportDialog : public QDialog
{
    Q_OBJECT

public:
    LunarExportDialog(WorkDateSource workDate, ShowMessage showMessage, QWidget *parent = nullptr);

    // Tests choose the file without the system's dialog.
    void setChooseFile(ChooseFile choose) { chooseFile = std::move(choose); }
    // Opens for the month and day, named after them, for the working date's lunar year and the
    // 20 after it, as far as the calendar goes.
    void start(int month, bool leap, int day);

private:
    void save();

    const WorkDateSource workDate;
    const ShowMessage showMessage;
    ChooseFile chooseFile = chooseCalendarFile;
    int month = 1;
    bool leap = false;
    int day = 1;

    QLineEdit *nameBox;
    QLineEdit *fromBox;
    QLineEdit *toBox;
    QCheckBox *ordinaryMonthCheck;
    QLabel *savedLabel;
    QPushButton *saveButton;
    QPushButton *cancelButton;
};
