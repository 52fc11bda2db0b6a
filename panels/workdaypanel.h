#pragma once

#include "dates/clock.h"
#include "panels/panel.h"
#include "widgets/dateentry.h"

#include <functional>
#include <vector>

class ExportDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultLabel;
enum class Direction;
struct WorkdayCount;
struct WorkdaySearch;
struct PartlyGivenYear;

// Working days on the official holiday arrangements: how many lie between two dates, and which
// day is the n-th working day before or after the start date.
class WorkdayPanel : public Panel
{
    Q_OBJECT

public:
    WorkdayPanel(WorkDateSource workDate, ShowMessage showMessage, WorkdayStore &workdays,
                 MonthPageSources pages, QWidget *parent = nullptr);

    // The search's button while the focus is in its row, the count's otherwise.
    QPushButton *defaultButton() const override;
    // The end date while the focus is in its row, the start date otherwise.
    HolidayEntry holidayEntry() override;
    // The arrangements are read when the panel is first shown, and what could not be used of the
    // user's file is said then, once.
    void showing() override;
    // Opens the dialog that takes a year's arrangement from the text of its notice into the user's
    // file; the panel counts on it as soon as it is saved.
    void importArrangement();
    // Opens the dialog that saves the arrangements of some years as a calendar file.
    void exportArrangements();

private:
    void followFocus(QWidget *focused);
    void useArrangements();
    void showWithRange(Message message) const;
    void showAnswer(const QString &sentence, const QString &statutoryLine,
                    const std::vector<int> &computedYears,
                    const std::vector<PartlyGivenYear> &partlyGivenYears, const QString &lunarDate);
    void hideSaved();
    void count();
    void showCount(const WorkdayCount &answer);
    void search();
    void showSearch(const WorkdaySearch &answer, Direction direction);
    void clearAnswer();

    const WorkDateSource workDate;
    const ShowMessage showMessage;
    WorkdayStore &workdays;
    const WorkdayArrangements *arrangements = nullptr;
    bool focusInCountRow = false;
    bool focusInEndRow = false;
    // Gives the answer on show again, to the question it answered, on the arrangements as they
    // are now; empty while no answer is shown.
    std::function<void()> answerAgain;

    DateEntry startDate;
    DateEntry endDate;
    QPushButton *countButton;
    QRadioButton *afterOption;
    QRadioButton *beforeOption;
    QLineEdit *countBox;
    QPushButton *searchButton;
    QPushButton *importButton;
    QPushButton *exportButton;
    ExportDialog *exportDialog = nullptr; // made when first opened
    QLabel *rulesLabel;
    ResultLabel *resultLabel;
    ResultLabel *resultLabel2;
    ResultLabel *lunarLabel;
    QLabel *savedLabel;
};
