#pragma once

#include "texts/message.h"
#include "workdays/holidaynotice.h"
#include "workdays/noticereview.h"
#include "workdays/workdayschedule.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A year's holiday arrangement pasted from the State Council's notice: as the text changes, the
// dialog shows what it read of it, festival by festival as the year then stands, and where that
// differs from the arrangement the program has; or why the text cannot be read. Saving hands the
// whole year on, as it stands after the notice.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    // Writes the year's days, those of the festivals that stay computed as the rules' estimate,
    // or says why it could not.
    using SaveYear = std::function<std::optional<Message>(
        int year, const std::vector<ListedDay> &, const std::vector<std::string> &computed)>;

    // A text that writes no year is taken for the year its dates fit, the one nearest
    // `expectedYear` where several do.
    ImportDialog(const WorkdaySchedule &schedule, int expectedYear, SaveYear saveYear,
                 ShowMessage showMessage, QWidget *parent = nullptr);

private:
    void readText();
    void announceVerdict();
    void showNotice(const Notice &notice);
    void save();
    static QString sourceText(YearSource source);
    static QString problemText(const NoticeProblem &problem);

    const WorkdaySchedule &schedule;
    const int expectedYear;
    const SaveYear saveYear;
    const ShowMessage showMessage;
    std::optional<NoticeReview> review;

    QPlainTextEdit *textBox;
    QPushButton *readButton;
    QPlainTextEdit *understoodBox;
    QLabel *verdictLabel;
    QPushButton *saveButton;
    QPushButton *cancelButton;
};
