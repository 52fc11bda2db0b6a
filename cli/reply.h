#pragma once

#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/refusal.h"
#include "store/workdaystore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a command ends.
enum ExitStatus : int {
    answered = 0,
    dayOff = 1, // the answer of `workday` for a day that is no working day
    badInput = 2, // bad usage, or an argument the window would refuse
    unpublished = 3, // refused by --published-only
    writeFailed = 4, // the answer could not be written
};

// What the user asked a command to do besides answering.
struct AnswerForm
{
    bool quiet = false; // nothing on standard output, and no estimate line
    bool json = false; // one JSON object in place of the text
    bool publishedOnly = false; // no answer that rests on a computed year
};

// A date argument that the window's date rules accept, and the boxes it fills in.
struct DateArgument
{
    DateBoxes boxes;
    CalendarDate date;
};

// What of the rules' estimates an answer rests on: the computed years, and the partly given years
// with their festivals still computed.
struct Estimates
{
    std::vector<int> computedYears;
    std::vector<PartlyGivenYear> partlyGivenYears = {};

    bool empty() const { return computedYears.empty() && partlyGivenYears.empty(); }
};

// The user's language, as the window chooses it, for everything the program writes from here on.
class UserLanguage
{
public:
    UserLanguage(int &argc, char **argv);

private:
    std::unique_ptr<QCoreApplication> application; // made only to hold a translation
};

// Everything a command writes: its answer on standard output, its refusals, the estimate line and
// the problems of the user's file on standard error, each in the user's language, as the window
// speaks it.
class Reply
{
public:
    explicit Reply(AnswerForm form)
        : form(form)
    {
    }
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;

    bool wantsJson() const { return form.json; }

    // One line on standard error naming the argument; the status of bad input.
    int refuse(std::string_view argument, const QString &reason);
    int refuse(std::string_view argument, Refusal refusal);
    // The date an argument writes (2027-02-14, 2027/2/14, 20270214, 2027年2月14日, today), or
    // none after refusing it.
    std::optional<DateArgument> readDate(std::string_view argument);
    // The arrangements in effect, after saying once what could not be used of the user's file.
    const WorkdayArrangements &workdayArrangements();

    // Writes the answer, the text or the JSON object as asked, after the estimate line for what it
    // rests on of the rules' estimates; or refuses it under --published-only. Returns the status.
    int answer(const QString &text, const QJsonObject &json, const Estimates &estimates,
               int status = answered);
    // The texts of the window's language that stand in a JSON answer, the same in every language:
    // the words are in the program's own language from here on.
    void speakSourceLanguage();

private:
    void say(const QString &line);

    const AnswerForm form;
    std::unique_ptr<WorkdayStore> store;
};

// Writes the bytes to standard output: the status given, or writeFailed after saying why (but
// nothing where the reader has gone, as `| head` does).
int writeOut(const QByteArray &bytes, int status = answered);

// The columns a terminal gives the text: two for a Chinese character.
qsizetype columnsOf(const QString &text);

// Writes a help text to standard output as writeOut does, each line wider than a terminal's 80
// columns broken at its last blank within them (in Chinese, also between two characters, but
// never before a closing mark nor inside a word or a number); the rest goes on, as far in as the
// line's text, or an option's or command's description, starts.
int writeHelp(const QString &text);

// An argument as a message of one line names it: its control characters written as \n, \t, \r
// or \xHH.
QString shownArgument(std::string_view argument);

// 2027-02-14, as the user's file and JSON write dates.
QString isoDateText(CalendarDate date);
