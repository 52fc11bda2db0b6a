/*
 * Checks how the text of a schedule file is read into days, estimates and errors, and how one
 * year's days are put back into such a text. The table-driven tests are pairs: a method ending in
 * _data fills the rows, and Qt Test runs the method of the same name once for each row. Days and
 * errors are turned into one line of text before they are compared, so a row's expected result is
 * a plain string. The texts are held in memory and no file is opened.
 */
#include "tests/support/listeddays.h"
#include "workdays/schedulefile.h"

#include <QTest>

namespace {

// Takes the value without a check, so it is for dates that exist.
CalendarDate date(int year, int month, int day)
{
    return CalendarDate::fromYmd(year, month, day).value();
}

// A problem of the whole file hides the line errors; without one, the kept errors are joined and
// the number of those not kept comes last.
QString errorText(const ScheduleReading &reading)
{
    // Indexed by the numeric value of the error's problem, so the words must stay in the order of
    // that enum, and a new value needs its word here or the lookup runs past the end.
    static const char *const problems[]
        = {"columns", "date", "out of range", "no such date", "kind", "repeated"};
    if (reading.fileProblem)
        return reading.fileProblem == ScheduleFileProblem::TooLarge ? "too large" : "not UTF-8";
    QStringList texts;
    for (const ScheduleLineError &error : reading.errors)
        texts << QStringLiteral("%1 %2")
                     .arg(error.line)
                     .arg(problems[static_cast<int>(error.problem)]);
    // errorCount counts the broken lines that errors no longer holds as well: 40,000 broken with
    // ten kept gives "39990 more".
    if (reading.errorCount > reading.errors.size())
        texts << QStringLiteral("%1 more").arg(reading.errorCount - reading.errors.size());
    return texts.join(QStringLiteral("; "));
}

} // namespace

class TestScheduleFile : public QObject
{
    Q_OBJECT

private slots:
    void readSchedule_data();
    void readSchedule();
    void yearReplaced_data();
    void yearReplaced();
    void importCommentReplaced_data();
    void importCommentReplaced();
    void estimatesWrittenAndReadBack();
};

void TestScheduleFile::readSchedule_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("days");
    // In the form errorText gives: line number and problem, or nothing for a text read in full.
    QTest::addColumn<QString>("errors");
    QTest::newRow("both kinds") << QByteArray("2027-01-01\t休\t元旦\n2027-02-06\t班\t春节\n")
                                << "2027-01-01 休 元旦; 2027-02-06 班 春节"
                                << "";
    // Written for a year a notice gave in part; a file without the mark reads as it always did.
    QTest::newRow("a day marked as the rules' estimate")
        << QByteArray("2028-01-01\t休\t元旦\n2028-01-25\t休\t春节\t推算\n")
        << "2028-01-01 休 元旦 | estimates 2028-01-25 休 春节"
        << "";
    // The fourth column must be the mark itself. The third line ends in a tab, so its fourth
    // column is there but empty, and that is an error too.
    QTest::newRow("a fourth column of another word, or a fifth, is a broken line")
        << QByteArray("2028-01-25\t休\t春节\t估计\n2028-01-26\t休\t春节\t推算\tx\n"
                      "2028-01-27\t休\t春节\t\n")
        << ""
        << "1 columns; 2 columns; 3 columns";
    // Days and estimates share one set of dates: the line that comes first keeps the date. No day
    // is left here, so the expected text starts with the separator.
    QTest::newRow("an estimate and a day of the same date")
        << QByteArray("2028-01-25\t休\t春节\t推算\n2028-01-25\t休\t春节\n")
        << " | estimates 2028-01-25 休 春节"
        << "2 repeated";
    // The last line's festival is empty, but its second tab makes up the three columns, so the day
    // is kept.
    QTest::newRow("comments, blank lines, CRLF, no last line feed")
        << QByteArray("# 2027\r\n\r\n2027-01-01\t休\t元旦\r\n2027-01-02\t休\t")
        << "2027-01-01 休 元旦; 2027-01-02 休 "
        << "";
    // The literal is split after the mark because a hex escape takes in all hex digits that follow
    // it, here those of 2027.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "2027-01-01\t休\t元旦")
                                     << "2027-01-01 休 元旦"
                                     << "";
    QTest::newRow("each broken line said, the rest kept")
        << QByteArray("2027-01-01\t休\t元旦\n2027-01-02 休 元旦\n2027-1-3\t休\t元旦\n"
                      "2027-02-30\t休\t春节\n2027-01-04\t放\t元旦\n2027-01-01\t班\t元旦\n"
                      "2027-01-05\t休\t元旦\textra\n2027-02-06\t班\t春节")
        << "2027-01-01 休 元旦; 2027-02-06 班 春节"
        << "2 columns; 3 date; 4 no such date; 5 kind; 6 repeated; 7 columns";
    // Year 100 is the first one taken; 99 and 0 are well formed but out of range.
    QTest::newRow("a year outside the calendar")
        << QByteArray("0099-01-01\t休\tx\n0000-01-01\t休\tx\n0100-01-01\t休\tx")
        << "0100-01-01 休 x"
        << "1 out of range; 2 out of range";
    QTest::newRow("days that do not exist")
        << QByteArray("2027-02-29\t休\tx\n2027-13-01\t休\tx\n2027-04-00\t休\tx\n2028-02-29\t休\tx")
        << "2028-02-29 休 x"
        << "1 no such date; 2 no such date; 3 no such date";
    QTest::newRow("lone CR line ends, a comment first")
        << QByteArray("# 2027\r2027-01-01\t休\t元旦\r2027-02-06\t班\t春节\r")
        << "2027-01-01 休 元旦; 2027-02-06 班 春节"
        << "";
    QTest::newRow("CR, CR LF and LF each end one line")
        << QByteArray("x\r\r\n2027-1-1\t休\t元旦\n\n\r2027-01-01\t休\t元旦\tx") << ""
        << "1 columns; 3 date; 6 columns";
    QByteArray broken;
    // At 24 bytes a line this makes 960,000 bytes, which must stay within largestScheduleFile, or
    // the row would report the size instead.
    for (int line = 0; line < 40000; ++line)
        broken += "2027-01-01 休 元旦 x\n";
    QTest::newRow("40,000 broken lines: ten kept, all counted")
        << broken << ""
        << "1 columns; 2 columns; 3 columns; 4 columns; 5 columns; 6 columns; 7 columns; 8 "
           "columns; "
           "9 columns; 10 columns; 39990 more";
    // The limit itself is still allowed: one byte more is refused, and the next row has exactly
    // the limit. A text of # alone is one comment, so nothing but its size can fail.
    QTest::newRow("too large") << QByteArray(int(largestScheduleFile) + 1, '#') << ""
                               << "too large";
    QTest::newRow("just large enough") << QByteArray(int(largestScheduleFile), '#') << ""
                                       << "";
    // 0xD0 opens a sequence of two bytes, but 0xDD cannot continue one.
    QTest::newRow("Latin-1 bytes") << QByteArray("2027-01-01\t\xD0\xDD\t") << ""
                                   << "not UTF-8";
    // Two bytes for U+002F, which UTF-8 allows in its shortest form only.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << ""
                                    << "not UTF-8";
    // These bytes would give U+D800, a surrogate, which UTF-8 may not encode.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << ""
                               << "not UTF-8";
    // 0xE4 opens a sequence of three bytes and the text ends after two.
    QTest::newRow("cut short") << QByteArray("2027-01-01\t\xE4\xBC") << ""
                               << "not UTF-8";
}

void TestScheduleFile::readSchedule()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, days);
    QFETCH(QString, errors);
    // The :: is needed: inside the class the plain name finds the test method, which takes no
    // arguments.
    const ScheduleReading reading = ::readSchedule(std::string_view(text.data(), text.size()));
    QCOMPARE(
        listedText(reading.days)
            + (reading.estimates.empty() ? "" : " | estimates " + listedText(reading.estimates)),
        days);
    QCOMPARE(errorText(reading), errors);
}

void TestScheduleFile::yearReplaced_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    const QByteArray comment = "# 2027年的放假安排，2026-12-23从国务院办公厅的通知导入";
    const QByteArray year = "2027-01-01\t休\t元旦\n2027-02-06\t班\t春节\n";
    QTest::newRow("no file yet") << QByteArray() << comment + "\n" + year;
    // Lines of 2027 stand on both sides of "# note". The new block goes where the first of them
    // was, and the later one is just taken out.
    QTest::newRow("the year's lines replaced where they were, the rest kept")
        << QByteArray("# mine\n2026-10-08\t休\t测试\n\n2027-05-06\t休\t旧\n# note\n"
                      "2027-10-08\t休\t旧\n2028-01-03\t休\t测试\n")
        << "# mine\n2026-10-08\t休\t测试\n\n" + comment + "\n" + year
            + "# note\n2028-01-03\t休\t测试\n";
    // 2026-12-31 is 元旦 of 2027, so it goes and the block takes its place. 2027-12-31 is 元旦 of 2028
    // and stays, as does 2026-12-30, which is of another festival.
    QTest::newRow("a 元旦 day of the December before is the year's, one of its own December not")
        << QByteArray("2026-12-30\t休\t测试\n2026-12-31\t休\t元旦\n2027-12-31\t休\t元旦\n")
        << "2026-12-30\t休\t测试\n" + comment + "\n" + year + "2027-12-31\t休\t元旦\n";
    // With no line of 2027 to replace, the block goes to the end. The last line first gets the
    // line end it lacks, and the block takes over the text's CR LF.
    QTest::newRow("CR LF lines, the last without its end")
        << QByteArray("# a\r\n2026-01-01\t休\t元旦")
        << "# a\r\n2026-01-01\t休\t元旦\r\n" + comment + "\r\n"
            + QByteArray(year).replace("\n", "\r\n");
    QTest::newRow("lone CR lines")
        << QByteArray("2027-01-04\t休\t旧\r# b\r")
        << comment + "\r" + QByteArray(year).replace('\n', '\r') + "# b\r";
    // None of the three lines can be read as a day, so none counts as one of 2027, and the block
    // follows them.
    QTest::newRow("byte order mark and broken lines kept as they are")
        << QByteArray("\xEF\xBB\xBF"
                      "2027-1-4\t休\tx\n2027-01-05 休 x\n2027-01-06\t放\tx\n")
        << "\xEF\xBB\xBF"
           "2027-1-4\t休\tx\n2027-01-05 休 x\n2027-01-06\t放\tx\n"
            + comment + "\n" + year;
}

// The imported year takes the place of its lines; every other line, comments and broken lines
// too, stays byte for byte.
void TestScheduleFile::yearReplaced()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    // Out of date order here and in order in the expected text, so the writing has to sort them.
    const std::vector<ListedDay> days{{date(2027, 2, 6), ListedKind::MakeUpWorkday, "春节"},
                                      {date(2027, 1, 1), ListedKind::DayOff, "元旦"}};
    const std::string replaced = withYearReplaced(std::string_view(text.data(), text.size()), 2027,
                                                  days, date(2026, 12, 23));
    QCOMPARE(QByteArray::fromStdString(replaced), written);
}

void TestScheduleFile::importCommentReplaced_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    const QByteArray comment = "# 2027年的放假安排，2026-12-23从国务院办公厅的通知导入\n";
    const QByteArray year = "2027-01-01\t休\t元旦\n";
    const QByteArray earlier = "# 2027年的放假安排，2026-11-20从国务院办公厅的通知导入\n";
    const QByteArray other = "# 2026年的放假安排，2026-11-20从国务院办公厅的通知导入\n"
                             "2026-01-01\t休\t元旦\n";
    QTest::newRow("the year's comment and lines replaced, another year's kept") << other + earlier
            + "2027-01-01\t休\t旧\n2027-10-01\t休\t旧\n" + other << other + comment + year + other;
    // With the year's lines gone, the old comment alone marks the place, and the block does not
    // move to the end.
    QTest::newRow("a comment whose lines are gone gives its place")
        << QByteArray("# mine\n") + earlier + "2028-01-03\t休\t测试\n"
        << "# mine\n" + comment + year + "2028-01-03\t休\t测试\n";
    QTest::newRow("two comments of the year, both go")
        << earlier + year + earlier << comment + year;
    // The whole line must have the form of an import comment. An added full stop, a month 13 or a
    // missing second half makes it an ordinary comment, which is kept.
    QTest::newRow("a comment of another form stays")
        << QByteArray("# 2027年的放假安排，2026-11-20从国务院办公厅的通知导入。\n"
                      "# 2027年的放假安排，2026-13-20从国务院办公厅的通知导入\n"
                      "# 2027年的放假安排\n")
        << "# 2027年的放假安排，2026-11-20从国务院办公厅的通知导入。\n"
           "# 2027年的放假安排，2026-13-20从国务院办公厅的通知导入\n"
           "# 2027年的放假安排\n"
            + comment + year;
}

// However often a year is saved, the file holds its days once, under one comment.
void TestScheduleFile::importCommentReplaced()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    const std::vector<ListedDay> days{{date(2027, 1, 1), ListedKind::DayOff, "元旦"}};
    std::string replaced = text.toStdString();
    // Each round gets the result of the round before, so the second and third must find the
    // comment and lines just written and replace them, or the text would grow.
    for (int save = 0; save < 3; ++save) {
        replaced = withYearReplaced(replaced, 2027, days, date(2026, 12, 23));
        QCOMPARE(QByteArray::fromStdString(replaced), written);
    }
}

// The days of the festivals a notice left to the rules are marked, and read back apart.
void TestScheduleFile::estimatesWrittenAndReadBack()
{
    const std::vector<ListedDay> days{{date(2028, 1, 1), ListedKind::DayOff, "元旦"},
                                      {date(2028, 1, 25), ListedKind::DayOff, "春节"},
                                      {date(2028, 4, 4), ListedKind::DayOff, "清明节"}};
    // The last argument names festivals, not dates: the lines of these two get the fourth column,
    // and 元旦 stays without it.
    const std::string written
        = withYearReplaced({}, 2028, days, date(2027, 11, 20), {"春节", "清明节"});
    QCOMPARE(QByteArray::fromStdString(written),
             "# 2028年的放假安排，2027-11-20从国务院办公厅的通知导入\n"
             "2028-01-01\t休\t元旦\n"
             "2028-01-25\t休\t春节\t推算\n"
             "2028-04-04\t休\t清明节\t推算\n");
    const ScheduleReading reading = ::readSchedule(written);
    QCOMPARE(listedText(reading.days), "2028-01-01 休 元旦");
    QCOMPARE(listedText(reading.estimates), "2028-01-25 休 春节; 2028-04-04 休 清明节");
    // Saved again as a whole year, the marks go with the lines they were on.
    QCOMPARE(QByteArray::fromStdString(withYearReplaced(written, 2028, days, date(2027, 12, 1))),
             "# 2028年的放假安排，2027-12-01从国务院办公厅的通知导入\n"
             "2028-01-01\t休\t元旦\n"
             "2028-01-25\t休\t春节\n"
             "2028-04-04\t休\t清明节\n");
}

// Runs the tests without an application object, as they need no event loop. The .moc include must
// stay because the class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestScheduleFile)
#include "tst_schedulefile.moc"
