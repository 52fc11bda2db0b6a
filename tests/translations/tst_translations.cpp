// The English as an English reader reads it: every translation of the .ts file, and the sentences
// built from numbers at the edges of their counts, checked for the faults of a translation made
// word by word. The Chinese of the same sentences stays as it is.

#include "texts/dayanswers.h"
#include "texts/lunaranswers.h"
#include "texts/spantext.h"
#include "texts/translations.h"
#include "texts/workdayanswers.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

// Checks English wording in two ways, both ending in one fault finder that runs pattern checks
// over a text and returns a list of reasons. One test parses the .ts file and runs each text
// through the finder; another calls sentence functions with hand-picked numbers, compares the
// result with the exact wording, and puts the English ones through the finder too. The finder
// itself is tested against texts with known faults and against good ones. Sentences are kept as
// callables and built when a row runs, because the language has to be installed before the text is
// made.
CalendarDate day(int year, int month, int dayOfMonth)
{
    return CalendarDate::fromYmd(year, month, dayOfMonth).value();
}

// The Chinese an English text keeps: the name explained beside it, the columns and a line of the
// user's working-day file, and a date form the command line reads.
const QStringList keptChinese
    = {QStringLiteral("虚岁"), QStringLiteral("2027年2月14日"), QStringLiteral("休"),
       QStringLiteral("班"), QStringLiteral("元旦")};

// The last two digits are looked at first, since 11, 12 and 13 take "th" although they end in 1, 2
// and 3. So 111 gives 11 and "th", while 101 gives 1, passes the first test and ends at "st".
QString expectedSuffix(qint64 number)
{
    const qint64 lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (number % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

// What an English reader would stumble on in a text, one reason each; none for good English.
QStringList englishFaults(const QString &text)
{
    // The order of the checks below is the order of the reasons in the list, and the test compares
    // whole lists, so moving a check can change what a row must expect.
    QStringList faults;
    // A month and day with a slash between them: 11/26, %2/%3. A Gregorian date the command line
    // reads, 2027/2/14, begins with its year.
    static const QRegularExpression slashedDate(
        QStringLiteral("(?<![\\d/%])(?:\\d{1,2}|%\\d)/(?:\\d{1,2}|%\\d)(?![\\d/])"));
    // The lookbehind keeps a match from starting inside a longer date: in 2027/2/14, "7/2" follows
    // a digit and "2/14" follows a slash, so neither counts. In "%2/%3" the first percent sign
    // follows a space, and the pair is found.
    if (slashedDate.match(text).hasMatch())
        faults << QStringLiteral("a lunar date with a slash");
    // A placeholder is no count: %1 days, %1st.
    static const QRegularExpression onePlural(QStringLiteral(
        "(?<![\\d.,%-])1 (?:[a-z]+ )?(?:days|weeks|months|years|holidays|lines|characters)\\b"));
    // One lower-case word may stand between the number and its noun, which is how "1 rest days" is
    // caught. The lookbehind refuses a 1 that ends a longer number, as in 21 weeks or 0.1 days,
    // and a 1 after a minus sign.
    if (onePlural.match(text).hasMatch())
        faults << QStringLiteral("a count of 1 with a plural");
    // Refusing a digit before the match makes it take the whole number: 111th is judged as 111,
    // never as 11 or 1. A percent sign before it marks a placeholder, whose number says nothing
    // about the suffix.
    static const QRegularExpression ordinal(QStringLiteral("(?<![%\\d])(\\d+)(st|nd|rd|th)\\b"));
    // Each wrong ordinal adds its own reason, so "the 11st and 12nd" gives two, in the order of
    // the text.
    for (QRegularExpressionMatchIterator it = ordinal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch place = it.next();
        if (place.captured(2) != expectedSuffix(place.captured(1).toLongLong()))
            faults << QStringLiteral("the ordinal %1").arg(place.captured(0));
    }
    // "Lunar" begins a text, a line (indented too, as in an example), a sentence or a name in
    // quotation marks; anywhere else it is "lunar".
    static const QRegularExpression capitalLunar(
        QStringLiteral("(?<!^)(?<!\\n)(?<!\\n  )(?<![.!?] )(?<![\"“])Lunar"));
    // Each lookbehind rules out one allowed place. Without the multiline option ^ matches at the
    // start of the text alone, so line starts need the two lookbehinds for a line feed, one of
    // them with an indent of exactly two spaces.
    if (capitalLunar.match(text).hasMatch())
        faults << QStringLiteral("\"Lunar\" inside a sentence");
    // Two festivals' names with a comma between them, the second the last of the list: English
    // says "and" before the last.
    static const QRegularExpression listWithoutAnd(QStringLiteral(
        "(?:Festival|Day|Eve), (?:[A-Z][\\w’'-]* )*(?:Festival|Day|Eve)\\b(?!,| and )"));
    // In "Labour Day, Dragon Boat Festival, National Day in 2028" the first pair is passed over
    // because a comma follows it, and the second pair matches because " in" does. A following "
    // and " also clears a pair, since the list then goes on to its last name.
    if (listWithoutAnd.match(text).hasMatch())
        faults << QStringLiteral("a list without \"and\"");
    // The allowed words are cut from a copy, wherever they stand, so the search for Chinese sees
    // what is left. A longer word that merely contains one still shows: 休息 leaves 息.
    QString withoutKept = text;
    for (const QString &kept : keptChinese)
        withoutKept.remove(kept);
    // The ranges take in Chinese punctuation and full-width forms besides the characters, so a
    // lone ， is found. Curly quotation marks and the curly apostrophe lie outside them and may be
    // used in English.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    // Just the first character found is named, so 农历 is reported as 农 and a text adds at most one
    // such reason.
    if (const QRegularExpressionMatch found = chinese.match(withoutKept); found.hasMatch())
        faults << QStringLiteral("the Chinese %1").arg(found.captured(0));
    return faults;
}

// One English text with the place it came from. A message with numerus forms yields one entry for
// each form, all with the same context and source.
struct Translation
{
    QString context;
    QString source;
    QString text;
    bool singular; // the numerus form said of a count of 1
};

// Flattens the file into a list. Context and source are remembered as the reader passes them and
// are given to the texts that follow. A file that can't be opened gives an empty list, which the
// caller must not take for a file without faults.
QList<Translation> translationsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Translation> translations;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    int form = 0;
    // readNextStartElement() also returns false at a closing tag, so that alone must not end the
    // loop. It goes on until the reader is at its end, which an XML error brings about as well;
    // the texts read up to then are returned.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        // The name is a view into the reader's own data, so it is compared before a branch reads
        // on.
        const QStringView element = reader.name();
        if (element == u"name") {
            context = reader.readElementText();
        } else if (element == u"source") {
            source = reader.readElementText();
            // The count of forms starts again with each message, so that its first numerusform is
            // taken for the singular.
            form = 0;
        } else if (element == u"numerusform") {
            // The first form gets 0 and is marked singular; the later ones get 1 and up and are
            // not.
            translations.append({context, source, reader.readElementText(), form++ == 0});
        } else if (element == u"translation" && reader.attributes().value("numerus").isEmpty()) {
            // A translation with the numerus attribute doesn't come here: reading its text would
            // swallow the numerusform elements, which the loop has to reach one by one. Child
            // elements inside a plain text are read as part of it instead of raising an error.
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty())
                translations.append({context, source, text, false});
        }
    }
    return translations;
}

using Sentence = std::function<QString()>;

} // namespace

// Lets a test data column hold the callable. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Sentence)

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls the slot ending in _data first and then runs its namesake once for each row, so
    // the two names must stay matched.
    void faultsAreFound_data();
    void faultsAreFound();
    void everyTranslationReadsAsEnglish();
    void sentencesAtTheirEdges_data();
    void sentencesAtTheirEdges();
};

// Each row gives a text and the complete list of reasons expected for it. Rows with an empty list
// matter as much as the others: they keep a pattern from being widened until it blames good
// English.
void TestTranslations::faultsAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("a lunar date with a slash")
        << "Lunar 11/26" << QStringList{"a lunar date with a slash"};
    QTest::newRow("placeholders with a slash")
        << "Lunar %1 %2/%3" << QStringList{"a lunar date with a slash"};
    QTest::newRow("a Gregorian date the command line reads")
        << "Dates: 2027-02-14, 2027/2/14 or today." << QStringList{};
    QTest::newRow("one rest days")
        << "3 days, 2 working and 1 rest days." << QStringList{"a count of 1 with a plural"};
    QTest::newRow("eleven days") << "11 days, 21 weeks, -1 day" << QStringList{};
    QTest::newRow("placeholders") << "%1 days, the %1st" << QStringList{};
    QTest::newRow("22th") << "The 22th working day" << QStringList{"the ordinal 22th"};
    QTest::newRow("11st and 12nd")
        << "the 11st and 12nd" << QStringList{"the ordinal 11st", "the ordinal 12nd"};
    QTest::newRow("good ordinals")
        << "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 111th 2147483647th" << QStringList{};
    QTest::newRow("Lunar inside a sentence")
        << "The next Lunar month 1, day 1 is today." << QStringList{"\"Lunar\" inside a sentence"};
    // Takes in each place where the capital is right: the start of the text, after a full stop,
    // after a line feed, after an indent, and after a quotation mark.
    QTest::newRow("Lunar beginning sentences, lines and names")
        << "Lunar year 2027. Lunar dates are shown.\nLunar month 1\n  Lunar month 2, as "
           "\"Lunar month 4, day 23\"."
        << QStringList{};
    QTest::newRow("a list without and")
        << "No official arrangement for Labour Day, Dragon Boat Festival, National Day in 2028."
        << QStringList{"a list without \"and\""};
    // Two lists in one text. The first has its "and"; in the second a comma follows "National
    // Day", so that name is not the last and the pair is no fault.
    QTest::newRow("a list with and")
        << "Labour Day, Dragon Boat Festival and National Day; Mid-Autumn Festival, National Day, "
           "day off"
        << QStringList{};
    QTest::newRow("Chinese left in") << "The 农历 date of DATE." << QStringList{"the Chinese 农"};
    QTest::newRow("a Chinese comma") << "Note，" << QStringList{"the Chinese ，"};
    QTest::newRow("the name explained")
        << "Nominal age (虚岁) counts 1 at birth; the second column must be 休 or 班."
        << QStringList{};
}

// The checks below find each fault where it is, and nothing in good English.
void TestTranslations::faultsAreFound()
{
    QFETCH(QString, text);
    QFETCH(QStringList, faults);
    QCOMPARE(englishFaults(text), faults);
}

// Every English text, each numerus form: the singular one said of 1.
void TestTranslations::everyTranslationReadsAsEnglish()
{
    const QList<Translation> translations
        = translationsOf(QStringLiteral(ORVALEN_SOURCE_DIR "/i18n/orvalen_en.ts"));
    // Without this, a missing file or one that breaks off early would pass, since the loop would
    // find few texts or none to blame.
    QVERIFY(translations.size() > 600);
    QStringList faulty;
    for (const Translation &translation : translations) {
        QString text = translation.text;
        // The finder looks for the digit 1, so the count is filled in first: a singular form left
        // as "%n days" becomes "1 days" and is caught. Other forms keep %n, which no check takes
        // for a count.
        if (translation.singular)
            text.replace(QStringLiteral("%n"), QStringLiteral("1"));
        // The three strings go to one arg() call, which fills all places in a single pass. Chained
        // calls would also replace a %1 that belongs to the translation being quoted.
        for (const QString &fault : englishFaults(text))
            faulty << QStringLiteral("%1: %2: %3")
                          .arg(translation.context, fault,
                               QString(translation.text).replace(u'\n', u' '));
    }
    // Printed before the comparison, which would otherwise report a number and not say which texts
    // are at fault.
    for (const QString &fault : std::as_const(faulty))
        qWarning("%s", qPrintable(fault));
    QCOMPARE(faulty.size(), 0);
}

// The helpers below wrap a call in a lambda and don't run it: no language is installed while the
// rows are made. They capture by value because the lambda outlives the helper's arguments. The
// numbers and dates are handed over ready-made, so the rows test wording and not calendar
// arithmetic.
void TestTranslations::sentencesAtTheirEdges_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Sentence>("sentence");
    QTest::addColumn<QString>("said");

    // The sign of the days carries the direction: 1 is worded as ahead, -1 as ago, and 0 as today.
    const auto toToday = [](CalendarDate date, int days, bool counted) {
        return Sentence([=] { return daysToTodayText({date, days, std::nullopt}, counted); });
    };
    QTest::newRow("to today: 1 ahead") << Language::English << toToday(day(2027, 1, 4), 1, false)
                                       << "4 January 2027 is 1 day from today.";
    QTest::newRow("to today: 0") << Language::English << toToday(day(2027, 1, 3), 0, true)
                                 << "3 January 2027 is today.";
    QTest::newRow("to today: 1 ago") << Language::English << toToday(day(2027, 1, 2), -1, false)
                                     << "2 January 2027 was 1 day ago.";
    // The number passed already includes both ends, so yesterday is -2 here and -1 in the row
    // above. The sentence drops the sign and says "since".
    QTest::newRow("to today: yesterday, both counted")
        << Language::English << toToday(day(2027, 1, 2), -2, true)
        << "2 days since 2 January 2027, both counted.";
    QTest::newRow("to today: the most, both counted")
        << Language::English << toToday(day(9999, 12, 31), 3615900, true)
        << "3615900 days to 31 December 9999, both counted.";
    QTest::newRow("to today: yesterday, both counted, Chinese")
        << Language::Chinese << toToday(day(2027, 1, 2), -2, true)
        << QStringLiteral("今天已经超过2027年1月2日2天");

    const auto between = [](int span, bool counted) {
        return Sentence([=] {
            return daysBetweenText({day(2027, 1, 3), day(2027, 1, 2), span, std::nullopt}, counted);
        });
    };
    QTest::newRow("between: 1 after") << Language::English << between(1, false)
                                      << "3 January 2027 is 1 day after 2 January 2027.";
    QTest::newRow("between: both counted")
        << Language::English << between(2, true)
        << "2 days from 2 January 2027 to 3 January 2027, both counted.";
    // A negative span turns the two dates round and loses its sign: -1 is said as "1 day from 3
    // January 2027 to 2 January 2027".
    QTest::newRow("between: 1 before, both counted")
        << Language::English << between(-1, true)
        << "1 day from 3 January 2027 to 2 January 2027, both counted.";
    QTest::newRow("between: both counted, Chinese")
        << Language::Chinese << between(2, true)
        << QStringLiteral("2027年1月3日在2027年1月2日之后2天");

    const auto fromToday = [](int count, CalendarDate result, Direction direction, bool counted) {
        return Sentence([=] { return todayOffsetText({count, result}, direction, counted); });
    };
    QTest::newRow("from today: 0 after")
        << Language::English << fromToday(0, day(2027, 1, 3), Direction::After, false)
        << "0 days after today is Sunday, 3 January 2027.";
    QTest::newRow("from today: 1 before")
        << Language::English << fromToday(1, day(2027, 1, 2), Direction::Before, false)
        << "1 day before today is Saturday, 2 January 2027.";
    // With today, 3 January, as day 1, day 0 falls one day earlier, on 2 January.
    QTest::newRow("from today: 0 after, today counted")
        << Language::English << fromToday(0, day(2027, 1, 2), Direction::After, true)
        << "Counting today as day 1, day 0 ahead is Saturday, 2 January 2027.";
    // Day 100 is 99 days after day 1: 3 January plus 99 days is 12 April.
    QTest::newRow("from today: 100 after, today counted")
        << Language::English << fromToday(100, day(2027, 4, 12), Direction::After, true)
        << "Counting today as day 1, day 100 ahead is Monday, 12 April 2027.";
    QTest::newRow("from today: the most")
        << Language::English << fromToday(3615899, day(9999, 12, 31), Direction::After, false)
        << "3615899 days after today is Friday, 31 December 9999.";
    QTest::newRow("from today: 100 after, today counted, Chinese")
        << Language::Chinese << fromToday(100, day(2027, 4, 12), Direction::After, true)
        << QStringLiteral("今天之后100天是2027年4月12日  星期一");

    const auto fromDate = [](int count, CalendarDate result, Direction direction, bool counted) {
        return Sentence([=] {
            return dateOffsetText({day(2007, 1, 1), count, result}, direction, counted);
        });
    };
    // Here the count keeps its sign in the text, unlike the sentences about a span. Three days
    // before, negated, lands three days after 1 January, on the 4th.
    QTest::newRow("from a date: negative")
        << Language::English << fromDate(-3, day(2007, 1, 4), Direction::Before, false)
        << "-3 days before 1 January 2007 is\nThursday, 4 January 2007.";
    // Minus one takes the singular "day", while 0 in the next row takes the plural.
    QTest::newRow("from a date: minus one")
        << Language::English << fromDate(-1, day(2006, 12, 31), Direction::After, false)
        << "-1 day after 1 January 2007 is\nSunday, 31 December 2006.";
    QTest::newRow("from a date: 0")
        << Language::English << fromDate(0, day(2007, 1, 1), Direction::Before, false)
        << "0 days before 1 January 2007 is\nMonday, 1 January 2007.";
    QTest::newRow("from a date: 1, the date counted")
        << Language::English << fromDate(1, day(2007, 1, 1), Direction::Before, true)
        << "Counting 1 January 2007 as day 1, day 1 back is\nMonday, 1 January 2007.";
    // The largest int beside a date much nearer than that many days: the sentence says the count
    // and the date as they are given.
    QTest::newRow("from a date: the most")
        << Language::English << fromDate(2147483647, day(9999, 12, 31), Direction::After, false)
        << "2147483647 days after 1 January 2007 is\nFriday, 31 December 9999.";
    QTest::newRow("from a date: 1, the date counted, Chinese")
        << Language::Chinese << fromDate(1, day(2007, 1, 1), Direction::Before, true)
        << QStringLiteral("2007年1月1日  之前1天是\n2007年1月1日  星期一");

    // The last day follows from the two counts, with both ends included: 0 working days and 2 rest
    // days make 2 days, so 1 January plus 1 is 2 January. The counts must add up to at least 1, or
    // the last day would come before the first.
    const auto counted = [](int workdays, int restDays) {
        return Sentence([=] {
            const CalendarDate first = day(2027, 1, 1);
            return workdayCountText({.first = first,
                                     .last = first.addDays(workdays + restDays - 1).value(),
                                     .days = workdays + restDays,
                                     .workdays = workdays,
                                     .restDays = restDays,
                                     .statutory = {},
                                     .computedYears = {},
                                     .partlyGivenYears = {},
                                     .day = std::nullopt});
        });
    };
    QTest::newRow("working days: none")
        << Language::English << counted(0, 2)
        << "From 1 January 2027 to 2 January 2027: 2 days in all, 0 working days, 2 rest days.";
    QTest::newRow("working days: one of each")
        << Language::English << counted(1, 1)
        << "From 1 January 2027 to 2 January 2027: 2 days in all, 1 working day, 1 rest day.";
    QTest::newRow("working days: one of each, Chinese")
        << Language::Chinese << counted(1, 1)
        << QStringLiteral("2027年1月1日至2027年1月2日共2天，其中工作日1天，休息日1天。");

    // The same two dates serve both directions, with start and result exchanged. The count changes
    // nothing but the ordinal in the sentence.
    const auto search = [](int count, Direction direction) {
        return Sentence([=] {
            return direction == Direction::After
                ? workdaySearchText({day(2024, 9, 30), count, day(2024, 10, 8), {}, {}}, direction)
                : workdaySearchText({day(2024, 10, 8), count, day(2024, 9, 30), {}, {}}, direction);
        });
    };
    // Covers each suffix, the exceptions 11 to 13, their return at 111 and 112, and the largest
    // int. The suffixes are written out here and not taken from expectedSuffix(), so a mistake
    // there can't hide one in the sentence.
    const std::pair<int, const char *> places[] = {
        {1, "1st"},     {2, "2nd"},
        {3, "3rd"},     {4, "4th"},
        {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},
        {22, "22nd"},   {23, "23rd"},
        {101, "101st"}, {111, "111th"},
        {112, "112th"}, {2147483647, "2147483647th"},
    };
    for (const auto &[count, place] : places)
        QTest::addRow("working day found: %s", place)
            << Language::English << search(count, Direction::After)
            << QStringLiteral("The %1 working day after 30 September 2024 is Tuesday, 8 October "
                              "2024.")
                   .arg(QLatin1String(place));
    QTest::newRow("working day found: 1st before")
        << Language::English << search(1, Direction::Before)
        << "The 1st working day before 8 October 2024 is Monday, 30 September 2024.";
    QTest::newRow("working day found: 1st, Chinese")
        << Language::Chinese << search(1, Direction::After)
        << QStringLiteral("2024年9月30日之后第1个工作日是2024年10月8日，星期二。");

    // All units but the weeks stand at 1, so one sentence checks four singulars.
    QTest::newRow("a span of ones") << Language::English << Sentence([] {
        return spanText(Span{.years = 1, .months = 1, .days = 1, .weeks = 56, .weekDays = 1});
    }) << "1 year, 1 month, 1 day (56 weeks, 1 day)";

    // The date stays the same in both rows; the number of days alone decides between "is today"
    // and "next falls on".
    const auto next = [](int days) {
        return Sentence([=] {
            return nextLunarDayText(11, false, 15,
                                    {day(2026, 12, 23), days, {2026, 11, false, 15}});
        });
    };
    QTest::newRow("next lunar day: today")
        << Language::English << next(0)
        << "Lunar month 11, day 15 is today, Wednesday, 23 December 2026.";
    QTest::newRow("next lunar day: in 1 day")
        << Language::English << next(1)
        << "Lunar month 11, day 15 next falls on Wednesday, 23 December 2026, in 1 day.";
    // The first argument lists whole years without an arrangement, the second the festivals of
    // 2028 that were computed. The festivals in "given" must not turn up in the sentence.
    const auto estimate = [](std::vector<int> years, std::vector<std::string> computed) {
        return Sentence([=] {
            const std::vector<std::string> given{"元旦", "春节", "清明节", "中秋节"};
            return computedYearsText(years, {{2028, computed, given}});
        });
    };
    QTest::newRow("estimate: festivals of a year")
        << Language::English << estimate({}, {"劳动节", "端午节", "国庆节"})
        << "No official arrangement for Labour Day, Dragon Boat Festival and National Day in 2028 "
           "yet: estimated by the rules in force, for reference only.";
    // The whole years are split around 2028 to keep the order of time: 2027 comes before its
    // festivals, 2029 and 2030 after them. Each list gets its own "and", and "yet" moves to the
    // front, unlike in the row for a single year.
    QTest::newRow("estimate: years on either side")
        << Language::English << estimate({2027, 2029, 2030}, {"劳动节", "端午节", "国庆节"})
        << "No official arrangement yet for 2027, for Labour Day, Dragon Boat Festival and "
           "National "
           "Day in 2028, or for 2029 and 2030: estimated by the rules in force, for reference "
           "only.";
    QTest::newRow("estimate: years on either side, Chinese")
        << Language::Chinese << estimate({2027, 2029, 2030}, {"劳动节", "端午节", "国庆节"})
        << QStringLiteral("其中2027年以及2028年的劳动节、端午节、国庆节以及2029年、2030年尚无官方"
                          "放假安排，按现行放假办法推算，仅供参考。");
    // The nominal age is passed as one more than the age, so 0 goes with 1. The lunar date in the
    // sentence isn't passed; it has to come from the date of birth.
    const auto age = [](int years) {
        return Sentence([=] { return ageText({day(2025, 12, 23), years, years + 1}); });
    };
    QTest::newRow("age: 0") << Language::English << age(0)
                            << "Born 23 December 2025 (lunar year Yisi, month 11, day 4): 0 years "
                               "old today, nominal age 1.";
    QTest::newRow("age: 1") << Language::English << age(1)
                            << "Born 23 December 2025 (lunar year Yisi, month 11, day 4): 1 year "
                               "old today, nominal age 2.";
    QTest::newRow("age: 1, Chinese")
        << Language::Chinese << age(1)
        << QStringLiteral("2025年12月23日出生（农历乙巳年冬月初四），今天周岁1岁，虚岁2岁。");
}

// The sentence as said in the language, and in English with none of the faults above.
void TestTranslations::sentencesAtTheirEdges()
{
    QFETCH(Language, language);
    QFETCH(Sentence, sentence);
    QFETCH(QString, said);
    // Must come before sentence() is called, since the text is made in the language installed at
    // that moment.
    installTranslations(*QCoreApplication::instance(), language);
    // A failed QCOMPARE returns from the function at once. The guard takes the translations out
    // even then, so the next row doesn't start with this row's language.
    const auto restore = qScopeGuard([] { removeTranslations(); });
    const QString text = sentence();
    QCOMPARE(text, said);
    // Chinese sentences are left out because the finder would report their very first Chinese
    // character.
    if (language == Language::English)
        QCOMPARE(englishFaults(text), QStringList());
}

// The macro supplies main() and the application object that the translations are installed on. The
// .moc file is included below because the class with Q_OBJECT is defined in this .cpp file and not
// in a header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
