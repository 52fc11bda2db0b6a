/*
 * Words finished working-day answers as sentences, looked up in the translation context
 * "WorkdayPanel". Dates, counts and festivals arrive already calculated; what is decided here is
 * which sentence fits the answer and which values go into its numbered places, which a translation
 * may put in another order. The source texts are marked where they are used and looked up at each
 * call, so they follow the translations installed at that moment, and nothing is kept for the next
 * call.
 */
#include "texts/workdayanswers.h"

#include "dates/lunarcalendar.h"
#include "texts/countedsentence.h"
#include "texts/datetexts.h"
#include "texts/ordinaltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>

namespace {

// The panel's words, in the panel's context.
QString translated(const char *text)
{
    // The text comes in as a pointer, so Qt's extraction tool finds it by the QT_TRANSLATE_NOOP
    // mark at the caller; a new sentence without that mark would not reach the translators. With
    // no translation installed, the source text itself comes back.
    return QCoreApplication::translate("WorkdayPanel", text);
}

// The count stands at %n and the values fill the places from %1 on: with a count of 3, "%1%n天"
// becomes the festival's name followed by 3天.
QString counted(const char *text, int count, std::initializer_list<QString> values)
{
    return countedSentence("WorkdayPanel", text, count, values);
}

QString festivalsText(const std::vector<FestivalDays> &festivals)
{
    QStringList totals;
    for (const FestivalDays &festival : festivals)
        totals << counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "%1%n天"), festival.days,
                          {festivalText(festival.festival)});
    // The separator is translated too, so that a language can use its own comma; an empty list
    // gives an empty text.
    return totals.join(translated(QT_TRANSLATE_NOOP("WorkdayPanel", "、")));
}

// The dates each festival's total counts once more: 1天既是中秋节又是国庆节.
QString sharedDaysText(const std::vector<SharedDays> &shared)
{
    QStringList dates;
    for (const SharedDays &same : shared)
        dates << counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "%n天%1"), same.days,
                         {sharedFestivalsText(same.festivals)});
    return dates.join(translated(QT_TRANSLATE_NOOP("WorkdayPanel", "、")));
}

// Reads answer.day without a check, so it must be set; workdayCountText calls this only after
// finding it so.
QString dayText(const WorkdayCount &answer)
{
    const QString date = dateText(answer.first);
    const SingleDay &day = *answer.day;
    const QString festival = festivalText(day.festival);
    // The bracket needs both a festival with a name and a listing as a make-up day; an ordinary
    // Monday, or a listed day whose festival has no name, gets the plain sentence.
    if (day.workday)
        return festival.isEmpty() || day.listed != ListedKind::MakeUpWorkday
            ? translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1是工作日。")).arg(date)
            : translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1是工作日（%2调休上班）。"))
                  .arg(date, festival);
    // Tested before the listed days off, so a rest day that is both is called statutory. A date of
    // two festivals names both.
    if (!answer.statutory.festivals.empty()) {
        QStringList festivals;
        for (const FestivalDays &statutory : answer.statutory.festivals)
            festivals << statutoryFestivalText(statutory.festival);
        return translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1是休息日（%2，法定节假日）。"))
            .arg(date, listText(festivals));
    }
    // What is left are rest days that are not statutory: a listed day off names its festival, and
    // an ordinary weekend gets the plain sentence.
    return festival.isEmpty() || day.listed != ListedKind::DayOff
        ? translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1是休息日。")).arg(date)
        : translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1是休息日（%2）。")).arg(date, festival);
}

} // namespace

QString arrangementsText(const WorkdaySchedule &schedule)
{
    // The years are walked upwards, so each list comes out in ascending order without sorting.
    std::vector<int> computedYears;
    std::vector<int> userYears;
    std::vector<int> partlyGivenYears;
    for (int year = schedule.firstCoveredDay().year(); year <= schedule.lastCoveredDay().year();
         ++year) {
        switch (schedule.source(year)) {
        // Shipped years are not collected, as the first sentence gives them as a range from the
        // first to the last.
        case YearSource::Shipped:
            break;
        case YearSource::Computed:
            computedYears.push_back(year);
            break;
        case YearSource::UserFile:
            userYears.push_back(year);
            break;
        case YearSource::PartlyGiven:
            partlyGivenYears.push_back(year);
            break;
        }
    }
    // This clause and the optional ones after it end in a semicolon, so any of them can be left
    // out; the one added last closes the sentence.
    QString text
        = translated(QT_TRANSLATE_NOOP("WorkdayPanel",
                                       "提示：已收录%1年至%2年的法定节假日安排（含调休上班）；"))
              .arg(schedule.firstShippedYear())
              .arg(schedule.lastShippedYear());
    if (!computedYears.empty())
        text += translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1按现行放假办法推算；"))
                    .arg(yearsText(computedYears));
    if (!userYears.empty())
        text += translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1的安排取自用户文件；"))
                    .arg(yearsText(userYears));
    if (!partlyGivenYears.empty())
        text += translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1部分节日取自用户文件、其余推算；"))
                    .arg(yearsText(partlyGivenYears));
    // The counting rule in numbers: from a start on the 10th, the search for working days after it
    // begins on the 11th, and before it on the 9th, while a range from the 10th to the 12th has 3
    // days.
    return text
        + translated(QT_TRANSLATE_NOOP(
            "WorkdayPanel", "起止两天都计入；第n个工作日从开始日期的次日（之前则为前一日）数起。"));
}

// The source sentence uses the first five values. The last three, which stand at %6 to %8, repeat
// the counts as phrases with nouns, for translations that need them.
QString workdayCountText(const WorkdayCount &answer)
{
    if (answer.day)
        return dayText(answer);
    // The counts in figures, and for a language whose nouns follow a count, each with its noun.
    return filledSentence(
        translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1至%2共%3天，其中工作日%4天，休息日%5天。")),
        {dateText(answer.first), dateText(answer.last), QString::number(answer.days),
         QString::number(answer.workdays), QString::number(answer.restDays),
         counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "共%n天"), answer.days, {}),
         counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "工作日%n天"), answer.workdays, {}),
         counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "休息日%n天"), answer.restDays, {})});
}

// With festival totals of 1 and 3 days that share one date, statutory.days is 3, not 4; the
// sentence with 其中 then explains the difference.
QString statutoryRestDaysText(const StatutoryRestDays &statutory)
{
    // The festivals' totals add up to more than the days by the dates of two: those are said.
    QString line = statutory.days == 0
        ? translated(QT_TRANSLATE_NOOP("WorkdayPanel", "休息日中没有法定节假日。"))
        : statutory.shared.empty()
        ? counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "休息日中有法定节假日%n天（%1）。"),
                  statutory.days, {festivalsText(statutory.festivals)})
        : counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "休息日中有法定节假日%n天（%1，其中%2）。"),
                  statutory.days,
                  {festivalsText(statutory.festivals), sharedDaysText(statutory.shared)});
    // Added to whichever sentence was chosen, so that even "none" is not read as covering the
    // years outside the lunar calendar.
    if (!statutory.complete)
        line += translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1年至%2年以外的年份未计入。"))
                    .arg(lunar::firstYear)
                    .arg(lunar::lastYear);
    return line;
}

// Merges both lists into one sentence in the order of years. `years` must come in ascending order,
// as only the partly given years are sorted here, and at least one list must hold a year, or there
// is no last part to take.
QString computedYearsText(const std::vector<int> &years,
                          const std::vector<PartlyGivenYear> &partlyGivenYears)
{
    const auto named = [](const std::vector<std::string> &festivals) {
        QStringList names;
        for (const std::string &festival : festivals)
            names << festivalText(festival);
        return listText(names);
    };
    // A copy, because the parameter is const. It must not change after the sort: `next` and
    // allButGiven point into it.
    std::vector<PartlyGivenYear> partly = partlyGivenYears;
    std::ranges::sort(partly, {}, &PartlyGivenYear::year);
    // The parts in the order of their years: the computed years between two partly given ones
    // are one part.
    QStringList parts;
    std::vector<int> run;
    const auto endRun = [&] {
        if (!run.empty())
            parts << yearsText(run);
        run.clear();
    };
    // The festivals still computed, or where fewer are given, all but those.
    const PartlyGivenYear *allButGiven = nullptr;
    // Ends the run first, so that the computed years before this one stand before it in the
    // sentence.
    const auto addPartly = [&](const PartlyGivenYear &year) {
        endRun();
        // The shorter list is named: with 2 festivals given and 5 computed, all but the 2; with 4
        // given and 3 computed, or as many of each, the computed ones.
        const bool allBut = year.festivalsGiven.size() < year.festivalsComputed.size();
        parts << (allBut ? translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1年除%2以外的节日"))
                               .arg(year.year)
                               .arg(named(year.festivalsGiven))
                         : translated(QT_TRANSLATE_NOOP("WorkdayPanel", "%1年的%2"))
                               .arg(year.year)
                               .arg(named(year.festivalsComputed)));
        // Reset by each partly given year, so when there is a single part, a non-null pointer
        // belongs to that very part.
        allButGiven = allBut ? &year : nullptr;
    };
    // For computed years 2027, 2028 and 2030 with 2029 partly given, 2030 first lets 2029 in,
    // which ends the run of 2027 and 2028. The result is three parts: 2027 with 2028, 2029, and
    // 2030.
    auto next = partly.begin();
    for (const int year : years) {
        for (; next != partly.end() && next->year < year; ++next)
            addPartly(*next);
        run.push_back(year);
    }
    endRun();
    // The partly given years not earlier than the last computed one, or all of them when no year
    // is fully computed.
    for (; next != partly.end(); ++next)
        addPartly(*next);
    // English puts "yet" where it reads best, which depends on the parts.
    if (parts.size() == 1 && allButGiven)
        return translated(QT_TRANSLATE_NOOP("WorkdayPanel",
                                            "其中%1年除%2以外的节日尚无官方放假安排，"
                                            "按现行放假办法推算，仅供参考。"))
            .arg(allButGiven->year)
            .arg(named(allButGiven->festivalsGiven));
    if (parts.size() == 1)
        return translated(
                   QT_TRANSLATE_NOOP("WorkdayPanel",
                                     "其中%1尚无官方放假安排，按现行放假办法推算，仅供参考。"))
            .arg(parts.constFirst());
    // Taken off so that the word before the last part can differ from the one between the others,
    // as in "a, b and c". With two parts the join adds nothing and only that last word is used.
    const QString last = parts.takeLast();
    return QCoreApplication::translate("WorkdayPanel",
                                       "其中%1尚无官方放假安排，按现行放假办法推算，仅供参考。",
                                       "several parts, each of its own years")
        .arg(parts.join(translated(QT_TRANSLATE_NOOP("WorkdayPanel", "以及")))
             + QCoreApplication::translate("WorkdayPanel", "以及", "before the last part") + last);
}

QString savedYearText(int year, const QString &file)
{
    // The slash is part of the comparison, so that a home of /home/a does not match /home/ab/file.
    // The cut keeps the slash: /home/a/file becomes ~/file.
    const QString home = QDir::homePath();
    QString shown = file.startsWith(home + QLatin1Char('/'))
        ? QLatin1Char('~') + file.mid(home.size())
        : file;
    // A path has no spaces to end a line at: it may end after each slash.
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    // The path goes in last, so that a % followed by a digit in a file name is not taken for a
    // place to fill.
    return translated(QT_TRANSLATE_NOOP("WorkdayPanel", "已把%1年的放假安排保存到%2。"))
        .arg(year)
        .arg(shown);
}

QString workdaySearchText(const WorkdaySearch &answer, Direction direction)
{
    const QString start = dateText(answer.start);
    const QString result = dateText(answer.result);
    const QString weekday = weekdayText(answer.result.weekday());
    // English says the place with its ending (%4), Chinese with 第 before the count.
    const QString place = ordinalText(answer.count);
    // The count serves twice: as %n, where it is the plain figure, and in `place`, which English
    // gives an ending, so 3 is also available as 3rd.
    return direction == Direction::After
        ? counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "%1之后第%n个工作日是%2，%3。"), answer.count,
                  {start, result, weekday, place})
        : counted(QT_TRANSLATE_N_NOOP("WorkdayPanel", "%1之前第%n个工作日是%2，%3。"), answer.count,
                  {start, result, weekday, place});
}
