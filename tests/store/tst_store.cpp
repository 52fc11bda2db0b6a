#include "store/fileproblems.h"
#include "store/regularfile.h"
#include "store/replacefile.h"
#include "store/replacelock.h"
#include "store/workdayfileplaces.h"
#include "store/workdaystore.h"
#include "tests/store/savedyear.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <memory>

#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString problemName(std::optional<FileProblem> problem)
{
    if (!problem)
        return QStringLiteral("none");
    switch (*problem) {
    case FileProblem::BrokenLink:
        return QStringLiteral("broken link");
    case FileProblem::NotRegularFile:
        return QStringLiteral("not a regular file");
    case FileProblem::Unreadable:
        return QStringLiteral("unreadable");
    }
    return QStringLiteral("?");
}

QString problemName(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::Unread:
        return QStringLiteral("unread");
    case SaveProblem::NoPermission:
        return QStringLiteral("no permission");
    case SaveProblem::ReadOnly:
        return QStringLiteral("read-only");
    case SaveProblem::Busy:
        return QStringLiteral("busy");
    case SaveProblem::NoRoom:
        return QStringLiteral("no room");
    case SaveProblem::NotAFile:
        return QStringLiteral("not a file");
    case SaveProblem::NotAFolder:
        return QStringLiteral("not a folder");
    case SaveProblem::NoFolder:
        return QStringLiteral("no folder");
    case SaveProblem::TooLarge:
        return QStringLiteral("too large");
    case SaveProblem::Failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("?");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

int modeOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// What a replace left beside the file it wrote, but for the lock that stays: nothing, when it
// cleans up after itself.
QStringList leftBeside(const QString &file)
{
    const QFileInfo info(file);
    QStringList left = QDir(info.path())
                           .entryList({info.fileName() + ".*", "." + info.fileName() + ".*"},
                                      QDir::AllEntries | QDir::Hidden);
    left.removeOne("." + info.fileName() + ".lock");
    return left;
}

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

bool isRoot()
{
    return ::geteuid() == 0;
}

// The file's place in a data folder.
QString placeIn(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/orvalen/workdays.tsv");
}

// A year as a notice gives it, and the lines it is written as, imported on 2027-11-20.
const std::vector<ListedDay> year2028{
    {*CalendarDate::fromYmd(2028, 1, 1), ListedKind::DayOff, "元旦"},
    {*CalendarDate::fromYmd(2028, 1, 25), ListedKind::DayOff, "春节"},
    {*CalendarDate::fromYmd(2028, 2, 5), ListedKind::MakeUpWorkday, "春节"},
};
const QByteArray lines2028 = "# 2028年的放假安排，2027-11-20从国务院办公厅的通知导入\n"
                             "2028-01-01\t休\t元旦\n2028-01-25\t休\t春节\n2028-02-05\t班\t春节\n";
const CalendarDate imported = *CalendarDate::fromYmd(2027, 11, 20);

// What the writer handed to the store fails with.
int injectedError = 0;

int failingWriter(const QString &, std::string_view)
{
    return injectedError;
}

FileContents unreadableReader(const QString &, std::size_t)
{
    return {FileProblem::Unreadable, {}};
}

// What the arrangements say of the file in effect, in short: where it is (user, system) and
// what of it could not be used.
QString readingText(const WorkdayArrangements &arrangements, const QString &systemFile)
{
    if (!arrangements.fileReading)
        return QStringLiteral("none");
    const WorkdayFileReading &file = *arrangements.fileReading;
    QStringList parts{file.path == arrangements.userFile ? QStringLiteral("user")
                          : file.path == systemFile      ? QStringLiteral("system")
                                                         : file.path};
    if (file.unread)
        parts << "unread: " + problemName(file.unread);
    if (file.reading.fileProblem)
        parts << (*file.reading.fileProblem == ScheduleFileProblem::TooLarge
                      ? QStringLiteral("refused: too large")
                      : QStringLiteral("refused: not UTF-8"));
    if (file.reading.errorCount > 0) {
        QStringList lines;
        for (const ScheduleLineError &error : file.reading.errors)
            lines << QString::number(error.line);
        parts << QStringLiteral("skipped: %1 of %2")
                     .arg(lines.join(' '))
                     .arg(file.reading.errorCount);
    }
    if (!file.unusedDays.empty()) {
        QStringList days;
        for (const ListedDay &day : file.unusedDays)
            days << QString::number(day.date.year());
        parts << "unused: " + days.join(' ');
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

// Each test has a folder of its own, with the user's data folder and one system data folder in
// it, and a home.
class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void places_data();
    void places();
    void fileInEffect_data();
    void fileInEffect();

    void readRegularFile_data();
    void readRegularFile();

    void replaceFile_data();
    void replaceFile();
    void replaceBareName();
    void replaceRefused_data();
    void replaceRefused();
    void failureOfAnError_data();
    void failureOfAnError();

    void arrangements_data();
    void arrangements();
    void arrangementsPutTogetherOnce();
    void partlyGivenYearSavedAgain();
    void unreadableFileCountsForNothing();
    void yearSaved_data();
    void yearSaved();
    void savingFails_data();
    void savingFails();
    void readOnlyFileKept_data();
    void readOnlyFileKept();
    void ownerAndGroupKept();
    void leftoversRemoved_data();
    void leftoversRemoved();
    void runningReplaceKept();
    void replacesAtOnce();
    void savingWaitsForAnother();
    void fifoForLockFile();
    void lockFileRemovedWhileWaiting();
    void twoProgramsSaving_data();
    void twoProgramsSaving();

private:
    QString path(const QString &name) const { return root->filePath(name); }
    QString userFile() const { return placeIn(path("home")); }
    QString systemFile() const { return placeIn(path("system")); }

    std::unique_ptr<QTemporaryDir> root;
};

void TestStore::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    qputenv("HOME", QFile::encodeName(path("house")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path("system")));
    injectedError = 0;
}

void TestStore::cleanup()
{
    root.reset();
}

// ---- the places

void TestStore::places_data()
{
    // The variables' values, with "." for the test's folder; null: unset.
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("dataDirs");
    // The data folders looked in, in order; "~" the home.
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("the user's folder, then the system's in order")
        << QByteArray("./home") << QByteArray("./one:./two")
        << QStringList{"./home", "./one", "./two"};
    QTest::newRow("XDG_DATA_HOME unset")
        << QByteArray() << QByteArray("./one") << QStringList{"~/.local/share", "./one"};
    QTest::newRow("XDG_DATA_HOME empty")
        << QByteArray("") << QByteArray("./one") << QStringList{"~/.local/share", "./one"};
    QTest::newRow("XDG_DATA_HOME relative")
        << QByteArray("relative") << QByteArray("./one") << QStringList{"~/.local/share", "./one"};
    QTest::newRow("XDG_DATA_DIRS unset") << QByteArray("./home") << QByteArray()
                                         << QStringList{"./home", "/usr/local/share", "/usr/share"};
    QTest::newRow("XDG_DATA_DIRS empty") << QByteArray("./home") << QByteArray("")
                                         << QStringList{"./home", "/usr/local/share", "/usr/share"};
    QTest::newRow("the relative folders of XDG_DATA_DIRS left out")
        << QByteArray("./home") << QByteArray("relative:./one:also/relative")
        << QStringList{"./home", "./one"};
}

void TestStore::places()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, folders);
    const QByteArray here = QFile::encodeName(root->path());
    const auto set = [&here](const char *name, QByteArray value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.replace("./", here + '/'));
    };
    set("XDG_DATA_HOME", dataHome);
    set("XDG_DATA_DIRS", dataDirs);
    QStringList expected;
    for (QString folder : folders)
        expected << placeIn(folder.replace("./", root->path() + '/')
                                .replace("~", QFile::decodeName(qgetenv("HOME"))));
    QCOMPARE(workdayFilePlaces(), expected);
}

void TestStore::fileInEffect_data()
{
    // What stands in each of three places: nothing, a file, a folder, a link to nothing, a file
    // where the place's data folder should be, a folder no one may enter on the way.
    QTest::addColumn<QStringList>("standing");
    QTest::addColumn<int>("inEffect"); // -1: none
    QTest::newRow("nothing anywhere") << QStringList{"", "", ""} << -1;
    QTest::newRow("the last place alone") << QStringList{"", "", "file"} << 2;
    QTest::newRow("a file hides the later ones") << QStringList{"", "file", "file"} << 1;
    QTest::newRow("the first file hides all") << QStringList{"file", "file", "file"} << 0;
    QTest::newRow("a link to nothing hides the later ones")
        << QStringList{"", "dangling link", "file"} << 1;
    QTest::newRow("a folder hides the later ones") << QStringList{"folder", "", "file"} << 0;
    QTest::newRow("a file on the way is no place")
        << QStringList{"file on the way", "", "file"} << 2;
    QTest::newRow("a folder that cannot be entered hides the later ones")
        << QStringList{"shut folder", "", "file"} << 0;
}

// The first place where anything stands is the file in effect, so that the user's own copy wins
// even where it cannot be read.
void TestStore::fileInEffect()
{
    QFETCH(QStringList, standing);
    QFETCH(int, inEffect);
    if (standing.contains("shut folder") && isRoot())
        QSKIP("root enters every folder: a folder shut to the user cannot be made here");
    QStringList places;
    QStringList shut;
    const auto reopen = qScopeGuard([&shut] {
        for (const QString &folder : shut)
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    for (int i = 0; i < standing.size(); ++i) {
        const QString dataFolder = path(QStringLiteral("data%1").arg(i));
        const QString place = placeIn(dataFolder);
        places << place;
        const QString &what = standing[i];
        if (what == "file") {
            QVERIFY(writeFile(place, "x"));
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(place));
        } else if (what == "dangling link") {
            QVERIFY(QDir().mkpath(QFileInfo(place).path()));
            QVERIFY(QFile::link(path("nothing"), place));
        } else if (what == "file on the way") {
            QVERIFY(writeFile(dataFolder, "x"));
        } else if (what == "shut folder") {
            QVERIFY(writeFile(place, "x"));
            shut << QFileInfo(place).path();
            QVERIFY(QFile::setPermissions(shut.back(), {}));
        }
    }
    const std::optional<QString> found = ::fileInEffect(places);
    QCOMPARE(found.value_or(QStringLiteral("none")),
             inEffect < 0 ? QStringLiteral("none") : places[inEffect]);
}

// ---- the bounded read

void TestStore::readRegularFile_data()
{
    // What is read: a file (or a link to one) of `size` bytes, a FIFO, a folder, a device, a
    // link to nothing, a file no one may read.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("read"); // the bytes read
    QTest::newRow("smaller than the limit") << "file" << 10 << 64 << "none" << 10;
    QTest::newRow("empty") << "file" << 0 << 64 << "none" << 0;
    QTest::newRow("exactly the limit") << "file" << 64 << 64 << "none" << 64;
    QTest::newRow("one byte over: one byte more read") << "file" << 65 << 64 << "none" << 65;
    QTest::newRow("far over: one byte more read") << "file" << 100000 << 64 << "none" << 65;
    QTest::newRow("larger than one read gives") << "file" << 300000 << 1048576 << "none" << 300000;
    QTest::newRow("a link to a file") << "link" << 10 << 64 << "none" << 10;
    QTest::newRow("a FIFO, not waited on") << "fifo" << 0 << 64 << "not a regular file" << 0;
    QTest::newRow("a folder") << "folder" << 0 << 64 << "not a regular file" << 0;
    QTest::newRow("a device") << "device" << 0 << 64 << "not a regular file" << 0;
    QTest::newRow("a link to nothing") << "dangling link" << 0 << 64 << "broken link" << 0;
    QTest::newRow("a file no one may read") << "unreadable" << 10 << 64 << "unreadable" << 0;
}

void TestStore::readRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(int, size);
    QFETCH(int, largest);
    QFETCH(QString, problem);
    QFETCH(int, read);
    if (kind == "unreadable" && isRoot())
        QSKIP("root reads every file: a file shut to the user cannot be made here");
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    QString file = path("file");
    if (kind == "file" || kind == "unreadable") {
        QVERIFY(writeFile(file, bytes));
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    } else if (kind == "link") {
        QVERIFY(writeFile(path("linked"), bytes));
        QVERIFY(QFile::link(path("linked"), file));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == "device") {
        file = QStringLiteral("/dev/null");
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(path("nothing"), file));
    }
    const FileContents contents = ::readRegularFile(file, std::size_t(largest));
    QCOMPARE(problemName(contents.problem), problem);
    QCOMPARE(QByteArray::fromStdString(contents.bytes), bytes.left(read));
}

// ---- the safe replace

void TestStore::replaceFile_data()
{
    // What stands at the path before: nothing (the folder there or not), a file, a link to a
    // file elsewhere (absolute or relative), a link to nothing in a folder that is there.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("oldMode"); // of the file there or linked to
    QTest::addColumn<int>("newMode");
    QTest::newRow("a new file, its folders made, readable by all") << "no folder" << 0 << 0644;
    QTest::newRow("a new file in the folder there") << "nothing" << 0 << 0644;
    QTest::newRow("a private file stays private") << "file" << 0600 << 0600;
    QTest::newRow("an old file's mode kept") << "file" << 0640 << 0640;
    QTest::newRow("a link stays a link, its file written") << "link" << 0600 << 0600;
    QTest::newRow("a relative link") << "relative link" << 0640 << 0640;
    QTest::newRow("a link to nothing, the file it names made") << "dangling link" << 0 << 0644;
}

void TestStore::replaceFile()
{
    QFETCH(QString, before);
    QFETCH(int, oldMode);
    QFETCH(int, newMode);
    const QString file = placeIn(path("data"));
    const QString elsewhere = path("elsewhere/workdays.tsv");
    const bool linked = before.contains("link");
    const QString written = linked ? elsewhere : file;
    if (before != "no folder")
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (before == "file" || before == "link" || before == "relative link") {
        QVERIFY(writeFile(written, "old\n"));
        QVERIFY(::chmod(QFile::encodeName(written).constData(), mode_t(oldMode)) == 0);
    }
    if (linked) {
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        const QString target = before == "relative link"
            ? QStringLiteral("../../elsewhere/workdays.tsv")
            : elsewhere;
        QVERIFY(QFile::link(target, file));
    }
    const QByteArray bytes = "2024-10-08\t休\t测试\n";
    QCOMPARE(::replaceFile(file, bytes.toStdString()), 0);
    QCOMPARE(fileBytes(written), bytes);
    QCOMPARE(modeOf(written), newMode);
    QCOMPARE(QFileInfo(file).isSymLink(), linked);
    QCOMPARE(leftBeside(written), QStringList());
}

// A name without a folder, as a command's -o takes it: the current folder's file.
void TestStore::replaceBareName()
{
    const QString folder = path("current");
    QVERIFY(QDir().mkpath(folder));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    const int error = ::replaceFile(QStringLiteral("calendar.ics"), "BEGIN:VCALENDAR\r\n");
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(error, 0);
    QCOMPARE(fileBytes(folder + "/calendar.ics"), QByteArray("BEGIN:VCALENDAR\r\n"));
}

void TestStore::replaceRefused_data()
{
    // What stands in the way: a link into a folder that is not there, a file in the place of the
    // data folder or of the program's folder in it, a folder in the file's place.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("named"); // in the test's folder
    QTest::newRow("a link into a missing folder") << "link"
                                                  << "no folder"
                                                  << "missing";
    QTest::newRow("a file in the data folder's place") << "data"
                                                       << "not a folder"
                                                       << "data";
    QTest::newRow("a file in the program's folder's place") << "data/orvalen"
                                                            << "not a folder"
                                                            << "data/orvalen";
    QTest::newRow("a folder in the file's place") << "folder"
                                                  << "not a file"
                                                  << "data/orvalen/workdays.tsv";
}

// The replace makes no folder a link leads into, and writes nowhere that a file stands in the
// way; the failure names the place at fault, and all stays as it was.
void TestStore::replaceRefused()
{
    QFETCH(QString, before);
    QFETCH(QString, problem);
    QFETCH(QString, named);
    const QString file = placeIn(path("data"));
    if (before == "link") {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QFile::link(path("missing/workdays.tsv"), file));
    } else if (before == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(path(before)).path()));
        QVERIFY(writeFile(path(before), "mine"));
    }
    const int error = ::replaceFile(file, "2024-10-08\t休\t测试\n");
    QVERIFY(error != 0);
    const SaveFailure failure = replaceFailure(file, error);
    QCOMPARE(problemName(failure.problem), problem);
    QCOMPARE(failure.path, path(named));
    if (before == "link")
        QVERIFY(QFileInfo(file).isSymLink() && !QFileInfo::exists(path("missing")));
    else if (before == "folder")
        QVERIFY(QFileInfo(file).isDir() && QDir(file).isEmpty());
    else
        QCOMPARE(fileBytes(path(before)), "mine");
    if (QFileInfo(QFileInfo(file).path()).isDir())
        QCOMPARE(leftBeside(file), QStringList());
}

void TestStore::failureOfAnError_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no access") << EACCES << "no permission";
    QTest::newRow("not permitted") << EPERM << "no permission";
    QTest::newRow("a read-only file system") << EROFS << "no permission";
    QTest::newRow("a full disk") << ENOSPC << "no room";
    QTest::newRow("over the quota") << EDQUOT << "no room";
    QTest::newRow("too large a file") << EFBIG << "no room";
    QTest::newRow("a folder") << EISDIR << "not a file";
    QTest::newRow("the lock held by another all the while") << EWOULDBLOCK << "busy";
    QTest::newRow("no new file in a folder that is there") << ENOENT << "failed";
    QTest::newRow("any other") << EIO << "failed";
}

// Where the way to the file is clear, the failure names the file, and why by the error.
void TestStore::failureOfAnError()
{
    QFETCH(int, error);
    QFETCH(QString, problem);
    const QString file = placeIn(path("data"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const SaveFailure failure = replaceFailure(file, error);
    QCOMPARE(problemName(failure.problem), problem);
    QCOMPARE(failure.path, file);
}

// ---- the store

void TestStore::arrangements_data()
{
    // The user's file: null none, else its bytes; "folder" and "link" stand for a folder and a
    // link to nothing in its place. The system's file: null none.
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QString>("reading"); // what the arrangements say of the file in effect
    QTest::addColumn<bool>("counted"); // 2024-10-08 a day off, as the file in effect says
    const QByteArray day = "2024-10-08\t休\t测试\n";
    QTest::newRow("no file anywhere") << QByteArray() << QByteArray() << "none" << false;
    QTest::newRow("the user's file") << day << QByteArray() << "user" << true;
    QTest::newRow("a system copy") << QByteArray() << day << "system" << true;
    QTest::newRow("the user's file over the system's")
        << QByteArray("# mine\n") << day << "user" << false;
    QTest::newRow("a link to nothing of the user's over the system's")
        << QByteArray("link") << day << "user; unread: broken link" << false;
    QTest::newRow("a folder in the user's place")
        << QByteArray("folder") << day << "user; unread: not a regular file" << false;
    QTest::newRow("lines skipped, the rest counted")
        << "x\n" + day + "2024-02-30\t休\tx\n"
        << QByteArray() << "user; skipped: 1 3 of 2" << true;
    QTest::newRow("more broken lines than are kept")
        << day + QByteArray("x\n").repeated(12) << QByteArray()
        << "user; skipped: 2 3 4 5 6 7 8 9 10 11 of 12" << true;
    QTest::newRow("days outside the covered years")
        << day + "3000-01-01\t休\tx\n3001-01-01\t休\tx\n"
        << QByteArray() << "user; unused: 3000 3001" << true;
    QTest::newRow("a file over 1 MB refused")
        << day + QByteArray(int(largestScheduleFile), '#') << QByteArray()
        << "user; refused: too large" << false;
    QTest::newRow("a file that is not UTF-8 refused")
        << day + "\xff\n"
        << QByteArray() << "user; refused: not UTF-8" << false;
}

// The arrangements take in the file in effect, and say what of it they could not use; a new
// year's file goes to the user's place whatever file is in effect.
void TestStore::arrangements()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(QString, reading);
    QFETCH(bool, counted);
    if (user == "folder") {
        QVERIFY(QDir().mkpath(userFile()));
    } else if (user == "link") {
        QVERIFY(QDir().mkpath(QFileInfo(userFile()).path()));
        QVERIFY(QFile::link(path("nothing"), userFile()));
    } else if (!user.isNull()) {
        QVERIFY(writeFile(userFile(), user));
    }
    if (!system.isNull())
        QVERIFY(writeFile(systemFile(), system));
    WorkdayStore store;
    const WorkdayArrangements &arrangements = store.arrangements();
    QCOMPARE(arrangements.userFile, userFile());
    QCOMPARE(readingText(arrangements, systemFile()), reading);
    QCOMPARE(!arrangements.schedule.isWorkday(*CalendarDate::fromYmd(2024, 10, 8)), counted);
}

// The file is read once, the first time the arrangements are asked for, and afresh after a save,
// which starts from the file as it is then.
void TestStore::arrangementsPutTogetherOnce()
{
    const CalendarDate firstDay = *CalendarDate::fromYmd(2024, 10, 8);
    const CalendarDate secondDay = *CalendarDate::fromYmd(2024, 10, 9);
    QVERIFY(writeFile(userFile(), "2024-10-08\t休\t一\n"));
    WorkdayStore store;
    const WorkdayArrangements *first = &store.arrangements();
    QVERIFY(!first->schedule.isWorkday(firstDay));
    QVERIFY(writeFile(userFile(), "2024-10-09\t休\t二\n"));
    QCOMPARE(&store.arrangements(), first);
    QVERIFY(!store.arrangements().schedule.isWorkday(firstDay));
    QVERIFY(store.arrangements().schedule.isWorkday(secondDay));

    QVERIFY(!store.saveYear(2028, year2028, imported));
    QCOMPARE(fileBytes(userFile()), "2024-10-09\t休\t二\n" + lines2028);
    const WorkdaySchedule &schedule = store.arrangements().schedule;
    QVERIFY(schedule.isWorkday(firstDay));
    QVERIFY(!schedule.isWorkday(secondDay));
    QVERIFY(schedule.source(2028) == YearSource::UserFile);
}

// A year saved with some festivals left to the rules comes back partly given; saved again, whole
// this time, it stands under one comment and is the user's.
void TestStore::partlyGivenYearSavedAgain()
{
    WorkdayStore store;
    QVERIFY(!store.saveYear(2028, year2028, imported, {"春节"}));
    QCOMPARE(fileBytes(userFile()),
             "# 2028年的放假安排，2027-11-20从国务院办公厅的通知导入\n"
             "2028-01-01\t休\t元旦\n2028-01-25\t休\t春节\t推算\n2028-02-05\t班\t春节\t推算\n");
    const WorkdaySchedule &partly = store.arrangements().schedule;
    QVERIFY(partly.source(2028) == YearSource::PartlyGiven);
    QCOMPARE(partly.givenFestivals(2028), std::vector<std::string>{"元旦"});
    // 春节 as the rules give it, not as the estimate lines say; 元旦 as the file does, without the
    // rules' third day.
    QVERIFY(!partly.isWorkday(*CalendarDate::fromYmd(2028, 2, 1)));
    QVERIFY(partly.isWorkday(*CalendarDate::fromYmd(2028, 1, 3)));

    const CalendarDate later = *CalendarDate::fromYmd(2027, 12, 1);
    QVERIFY(!store.saveYear(2028, year2028, later));
    QVERIFY(!store.saveYear(2028, year2028, later));
    QCOMPARE(fileBytes(userFile()), QByteArray(lines2028).replace("2027-11-20", "2027-12-01"));
    QVERIFY(store.arrangements().schedule.source(2028) == YearSource::UserFile);
}

// A file that cannot be read (handed in: the tests run as root, who reads every file) is named,
// and the arrangements are as without it.
void TestStore::unreadableFileCountsForNothing()
{
    QVERIFY(writeFile(userFile(), "2024-10-08\t休\t测试\n"));
    WorkdayStore store(unreadableReader);
    const WorkdayArrangements &arrangements = store.arrangements();
    QCOMPARE(readingText(arrangements, systemFile()), "user; unread: unreadable");
    QVERIFY(arrangements.schedule.isWorkday(*CalendarDate::fromYmd(2024, 10, 8)));
}

void TestStore::yearSaved_data()
{
    QTest::addColumn<QByteArray>("userFile"); // null: none
    QTest::addColumn<QByteArray>("systemFile"); // null: none
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("linked"); // the user's file a link to a file in another folder
    QTest::newRow("no file and no folder yet")
        << QByteArray() << QByteArray() << lines2028 << false;
    QTest::newRow("other years and comments kept, the year's old lines replaced")
        << QByteArray("# mine\n2024-10-08\t休\t测试\n2028-03-01\t休\t旧\n# end\n") << QByteArray()
        << "# mine\n2024-10-08\t休\t测试\n" + lines2028 + "# end\n"
        << false;
    QTest::newRow("lines the reader skips kept as they were")
        << QByteArray("not a line\n2024-13-01\t休\tx\n2024-10-08\t休\t测试\n") << QByteArray()
        << "not a line\n2024-13-01\t休\tx\n2024-10-08\t休\t测试\n" + lines2028 << false;
    QTest::newRow("a system copy in effect, the user's file made from it")
        << QByteArray() << QByteArray("# system\n2024-10-09\t休\t系统\n")
        << "# system\n2024-10-09\t休\t系统\n" + lines2028 << false;
    QTest::newRow("the user's file over the system's")
        << QByteArray("2024-10-08\t休\t用户\n") << QByteArray("2024-10-09\t休\t系统\n")
        << "2024-10-08\t休\t用户\n" + lines2028 << false;
    QTest::newRow("a link to the user's file, which stays a link")
        << QByteArray("2024-10-08\t休\t用户\n") << QByteArray()
        << "2024-10-08\t休\t用户\n" + lines2028 << true;
    QTest::newRow("a link to nothing, the file it names made and the link kept")
        << QByteArray() << QByteArray() << lines2028 << true;
}

// The year goes into the user's own file, made where it is missing, with all else the file in
// effect held; from then on the arrangements count on it as a year the file gives whole.
void TestStore::yearSaved()
{
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, systemFile);
    QFETCH(QByteArray, written);
    QFETCH(bool, linked);
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("new/data")));
    const QString file = placeIn(path("new/data"));
    // A file of the user's own stays as private as it was.
    const int mode = userFile.isNull() ? 0644 : 0600;
    const QString linkedFile = path("new/elsewhere/workdays.tsv");
    if (!userFile.isNull()) {
        QVERIFY(writeFile(linked ? linkedFile : file, userFile));
        QVERIFY(::chmod(QFile::encodeName(linked ? linkedFile : file).constData(), mode) == 0);
    }
    if (linked) {
        QVERIFY(QDir().mkpath(QFileInfo(linkedFile).path()));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QFile::link(linkedFile, file));
    }
    if (!systemFile.isNull())
        QVERIFY(writeFile(this->systemFile(), systemFile));

    WorkdayStore store;
    QVERIFY(store.arrangements().schedule.source(2028) == YearSource::Computed);
    const std::size_t skippedBefore = store.arrangements().fileReading
        ? store.arrangements().fileReading->reading.errorCount
        : 0;
    const std::optional<SaveFailure> failure = store.saveYear(2028, year2028, imported);
    QVERIFY2(!failure, failure ? qPrintable(problemName(failure->problem)) : "");
    QCOMPARE(fileBytes(file), written);
    QCOMPARE(QFileInfo(file).isSymLink(), linked);
    QCOMPARE(modeOf(file), mode);
    const WorkdayArrangements &saved = store.arrangements();
    QVERIFY(saved.fileReading);
    QCOMPARE(saved.fileReading->path, file);
    QCOMPARE(saved.fileReading->reading.errorCount, skippedBefore);
    QVERIFY(!saved.fileReading->unread && saved.fileReading->unusedDays.empty());
    QVERIFY(saved.schedule.source(2028) == YearSource::UserFile);
    QVERIFY(
        saved.schedule
            .computedYears(*CalendarDate::fromYmd(2028, 1, 1), *CalendarDate::fromYmd(2028, 12, 31))
            .empty());
    QVERIFY(saved.schedule.isWorkday(*CalendarDate::fromYmd(2028, 2, 5)));
    QVERIFY(!saved.schedule.isWorkday(*CalendarDate::fromYmd(2028, 1, 25)));
    // The lock stays beside the file replaced, and nothing else is left.
    const auto inFolderOf = [](const QString &file) {
        return QDir(QFileInfo(file).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    QCOMPARE(inFolderOf(linked ? linkedFile : file),
             (QStringList{".workdays.tsv.lock", "workdays.tsv"}));
    if (linked)
        QCOMPARE(inFolderOf(file), QStringList{"workdays.tsv"});
}

void TestStore::savingFails_data()
{
    // What stands in the way: the user's file, a folder in its place, a file in its folder's
    // place, a link into a folder that is not there; or the system's file, the user having none.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("file"); // as it was
    QTest::addColumn<int>("error"); // what the writer fails with; 0: the real writer
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("named"); // user, system, folder, nowhere
    const QByteArray mine = "# mine\n2024-10-08\t休\t测试\n2028-03-01\t休\t旧\n";
    QTest::newRow("a full disk") << "file" << mine << ENOSPC << "no room"
                                 << "user";
    QTest::newRow("a folder that may not be written") << "file" << mine << EACCES << "no permission"
                                                      << "user";
    QTest::newRow("any other failure") << "file" << mine << EIO << "failed"
                                       << "user";
    QTest::newRow("a folder in the file's place") << "folder" << QByteArray() << 0 << "not a file"
                                                  << "user";
    QTest::newRow("a folder in the system file's place")
        << "system folder" << QByteArray() << 0 << "not a file"
        << "system";
    QTest::newRow("a file in the folder's place")
        << "parent" << QByteArray("x") << 0 << "not a folder"
        << "folder";
    QTest::newRow("a link into a folder that is not there")
        << "link" << QByteArray() << 0 << "no folder"
        << "nowhere";
    QTest::newRow("a file that would grow past 1 MB")
        << "file" << QByteArray(int(largestScheduleFile) - 100, '#') << 0 << "too large"
        << "user";
    QTest::newRow("a file that cannot be read whole")
        << "file" << QByteArray("2028-01-01\t\xD0\xDD\tx\n") << 0 << "unread"
        << "user";
    QTest::newRow("a system file that cannot be read whole")
        << "system" << QByteArray("2028-01-01\t\xD0\xDD\tx\n") << 0 << "unread"
        << "system";
}

// Where the year cannot be written, the failure names the place at fault and why, and the file
// and the arrangements stay as they were. (The tests run as root, who may write anywhere: a
// refused folder is handed in as a writer's failure.)
void TestStore::savingFails()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, file);
    QFETCH(int, error);
    QFETCH(QString, problem);
    QFETCH(QString, named);
    const QString folder = QFileInfo(userFile()).path();
    const QString nowhere = path("nowhere");
    QString kept = userFile();
    if (place == "folder") {
        QVERIFY(QDir().mkpath(userFile()));
    } else if (place == "system folder") {
        QVERIFY(QDir().mkpath(systemFile()));
    } else if (place == "parent") {
        kept = folder;
        QVERIFY(writeFile(folder, file));
    } else if (place == "link") {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(nowhere + "/workdays.tsv", userFile()));
    } else if (place == "system") {
        kept = systemFile();
        QVERIFY(writeFile(systemFile(), file));
    } else {
        QVERIFY(writeFile(userFile(), file));
    }
    injectedError = error;
    WorkdayStore store(::readRegularFile, error != 0 ? failingWriter : ::replaceFile);
    const std::optional<SaveFailure> failure = store.saveYear(2028, year2028, imported);
    QVERIFY(failure);
    QCOMPARE(problemName(failure->problem), problem);
    const QString expected = named == "user" ? userFile()
        : named == "system"                  ? systemFile()
        : named == "folder"                  ? folder
                                             : nowhere;
    QCOMPARE(failure->path, expected);
    if (place.endsWith("folder"))
        QVERIFY(QFileInfo(place == "folder" ? userFile() : systemFile()).isDir());
    else if (place == "link")
        QVERIFY(QFileInfo(userFile()).isSymLink() && !QFileInfo::exists(nowhere));
    else
        QCOMPARE(fileBytes(kept), file);
    QVERIFY(store.arrangements().schedule.source(2028) == YearSource::Computed);
    if (QFileInfo(folder).isDir())
        QCOMPARE(leftBeside(userFile()), QStringList());
}

void TestStore::readOnlyFileKept_data()
{
    QTest::addColumn<bool>("linked"); // the user's file a link to the read-only one
    QTest::addColumn<int>("mode");
    QTest::newRow("readable by all") << false << 0444;
    QTest::newRow("readable by its owner alone") << false << 0400;
    QTest::newRow("a link to a read-only file") << true << 0444;
}

// A file whose mode forbids writing it is not replaced, in a folder that may be written and by
// root too, and the failure says it is read-only.
void TestStore::readOnlyFileKept()
{
    QFETCH(bool, linked);
    QFETCH(int, mode);
    const QByteArray mine = "# mine\n2024-10-08\t休\t测试\n";
    const QString written = linked ? path("elsewhere/workdays.tsv") : userFile();
    QVERIFY(writeFile(written, mine));
    QVERIFY(setMode(written, mode));
    if (linked) {
        QVERIFY(QDir().mkpath(QFileInfo(userFile()).path()));
        QVERIFY(QFile::link(written, userFile()));
    }
    WorkdayStore store;
    const std::optional<SaveFailure> failure = store.saveYear(2028, year2028, imported);
    QVERIFY(failure);
    QCOMPARE(problemName(failure->problem), "read-only");
    QCOMPARE(failure->path, userFile());
    QCOMPARE(fileBytes(written), mine);
    QCOMPARE(modeOf(written), mode);
    QCOMPARE(QFileInfo(userFile()).isSymLink(), linked);
    QCOMPARE(leftBeside(written), QStringList());
    QVERIFY(store.arrangements().schedule.source(2028) == YearSource::Computed);
}

// The new file is the old one's owner's and group's, also where they are another user's.
void TestStore::ownerAndGroupKept()
{
    if (!isRoot())
        QSKIP("only root may give a file to another user");
    const uid_t owner = 4321;
    const gid_t group = 8765;
    QVERIFY(writeFile(userFile(), "# mine\n"));
    QVERIFY(setMode(userFile(), 0640));
    QCOMPARE(::chown(QFile::encodeName(userFile()).constData(), owner, group), 0);
    WorkdayStore store;
    QVERIFY(!store.saveYear(2028, year2028, imported));
    QCOMPARE(fileBytes(userFile()), "# mine\n" + lines2028);
    const struct stat status = statusOf(userFile());
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    QCOMPARE(int(status.st_mode & 07777), 0640);
}

void TestStore::leftoversRemoved_data()
{
    QTest::addColumn<QString>("name"); // beside the user's file
    QTest::addColumn<bool>("folder"); // a folder of that name, not a file
    QTest::addColumn<bool>("removed");
    QTest::newRow("a save's new file") << ".workdays.tsv.orvalen-a1B2c3" << false << true;
    QTest::newRow("one letter short") << ".workdays.tsv.orvalen-a1B2c" << false << false;
    QTest::newRow("one letter more") << ".workdays.tsv.orvalen-a1B2c3d" << false << false;
    QTest::newRow("not a letter") << ".workdays.tsv.orvalen-a1B2c-" << false << false;
    QTest::newRow("not hidden") << "workdays.tsv.orvalen-a1B2c3" << false << false;
    QTest::newRow("without the program's name") << ".workdays.tsv.a1B2c3" << false << false;
    QTest::newRow("a copy of the user's") << "workdays.tsv.a1B2c3" << false << false;
    QTest::newRow("another file's") << ".holidays.tsv.orvalen-a1B2c3" << false << false;
    QTest::newRow("a folder") << ".workdays.tsv.orvalen-a1B2c3" << true << false;
}

// A new file that a killed save left is removed by the next save, and nothing else is.
void TestStore::leftoversRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, removed);
    QVERIFY(writeFile(userFile(), "# mine\n"));
    const QString beside = QFileInfo(userFile()).dir().filePath(name);
    QVERIFY(folder ? QDir().mkpath(beside) : writeFile(beside, "2028-01-01\t休\t半\n"));
    WorkdayStore store;
    QVERIFY(!store.saveYear(2028, year2028, imported));
    QCOMPARE(fileBytes(userFile()), "# mine\n" + lines2028);
    QCOMPARE(QFileInfo::exists(beside), !removed);
}

// The new file of a replace still writing, which holds its lock, is no leftover: it stays.
void TestStore::runningReplaceKept()
{
    const QString file = path("calendar.ics");
    const QString running = path(".calendar.ics.orvalen-a1B2c3");
    QVERIFY(writeFile(running, "BEGIN:VCALENDAR\r\n"));
    const int fd = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    QCOMPARE(::flock(fd, LOCK_EX), 0);
    QCOMPARE(::replaceFile(file, "mine"), 0);
    QCOMPARE(fileBytes(file), "mine");
    QVERIFY(QFileInfo::exists(running));
}

// Two replaces of one file at once, as two exports to one name started together, both succeed,
// and the file is the whole of one of them, with nothing left beside it.
void TestStore::replacesAtOnce()
{
    const QString file = path("exports/y.ics");
    const std::string first(300'000, 'a');
    const std::string second(200'000, 'b');
    for (int round = 0; round < 20; ++round) {
        int firstError = -1;
        int secondError = -1;
        std::thread other([&] { secondError = ::replaceFile(file, second); });
        firstError = ::replaceFile(file, first);
        other.join();
        QCOMPARE(firstError, 0);
        QCOMPARE(secondError, 0);
        const QByteArray bytes = fileBytes(file);
        QVERIFY(bytes == QByteArray::fromStdString(first)
                || bytes == QByteArray::fromStdString(second));
    }
    QCOMPARE(
        QDir(path("exports")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"y.ics"});
}

// While another program saves, a save waits for it, a few seconds at most, and then gives up
// saying so, the file as it was; once the other is done, it saves.
void TestStore::savingWaitsForAnother()
{
    const QByteArray mine = "# mine\n";
    QVERIFY(writeFile(userFile(), mine));
    WorkdayStore store;
    {
        const ReplaceLock other(userFile());
        QCOMPARE(other.error(), 0);
        const std::optional<SaveFailure> failure = store.saveYear(2028, year2028, imported);
        QVERIFY(failure);
        QCOMPARE(problemName(failure->problem), "busy");
        QCOMPARE(failure->path, userFile());
        QCOMPARE(fileBytes(userFile()), mine);
    }
    QVERIFY(!store.saveYear(2028, year2028, imported));
    QCOMPARE(fileBytes(userFile()), mine + lines2028);
}

// Whatever stands in the lock file's place, the save gives its answer within its patience: a
// FIFO, opened to wait for a writer, would hold the window forever. Run apart, so that a save
// that hangs fails the test instead of stopping it.
void TestStore::fifoForLockFile()
{
    const QByteArray mine = "# mine\n";
    QVERIFY(writeFile(userFile(), mine));
    const QFileInfo file(userFile());
    const QString lockFile = file.path() + "/." + file.fileName() + ".lock";
    QCOMPARE(::mkfifo(QFile::encodeName(lockFile).constData(), 0644), 0);
    QProcess saver;
    saver.start(ORVALEN_SAVEYEAR, {QStringLiteral("2028"), QStringLiteral("甲")});
    QVERIFY(saver.waitForStarted());
    saver.write("go\n");
    const auto stop = qScopeGuard([&saver] {
        saver.kill();
        saver.waitForFinished();
    });
    QVERIFY(saver.waitForFinished(int(std::chrono::milliseconds(ReplaceLock::patience).count())
                                  + 5000));
    QCOMPARE(saver.exitCode(), 0);
    QCOMPARE(fileBytes(userFile()),
             mine
                 + QByteArray::fromStdString(
                     withYearReplaced({}, 2028, savedYear(2028, "甲"), savedOn)));
}

// A save waiting on a lock file that is removed meanwhile takes its turn after the save that made
// a new one by that name, not beside it.
void TestStore::lockFileRemovedWhileWaiting()
{
    const QByteArray mine = "# mine\n";
    QVERIFY(writeFile(userFile(), mine));
    const QFileInfo file(userFile());
    const QString lockFile = file.path() + "/." + file.fileName() + ".lock";
    auto first = std::make_unique<ReplaceLock>(userFile());
    QCOMPARE(first->error(), 0);
    QProcess waiting;
    waiting.start(ORVALEN_SAVEYEAR, {QStringLiteral("2028"), QStringLiteral("甲")});
    QVERIFY(waiting.waitForStarted());
    waiting.write("go\n");
    QVERIFY(waiting.waitForBytesWritten());
    // Long enough for it to open the lock file and wait, well within its patience.
    QTest::qWait(500);
    QVERIFY(QFile::remove(lockFile));
    {
        const ReplaceLock next(userFile());
        QCOMPARE(next.error(), 0);
        first.reset();
        QVERIFY(!waiting.waitForFinished(500));
    }
    QVERIFY(waiting.waitForFinished());
    QCOMPARE(waiting.exitCode(), 0);
    QCOMPARE(fileBytes(userFile()),
             mine
                 + QByteArray::fromStdString(
                     withYearReplaced({}, 2028, savedYear(2028, "甲"), savedOn)));
}

void TestStore::twoProgramsSaving_data()
{
    // Each program's year and the name its days carry.
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("secondYear");
    QTest::addColumn<QString>("secondName");
    QTest::newRow("two computed years") << 2028 << "甲" << 2029 << "乙";
    QTest::newRow("a shipped year and a computed one") << 2025 << "甲" << 2030 << "乙";
    QTest::newRow("the same year") << 2028 << "甲" << 2028 << "乙";
}

// Two programs saving at once take turns: each starts from the file as the other left it, so
// that both years are kept, and of two saves of one year, the later one's days stand. Many
// times, as the two meet at a different moment each time.
void TestStore::twoProgramsSaving()
{
    QFETCH(int, firstYear);
    QFETCH(QString, firstName);
    QFETCH(int, secondYear);
    QFETCH(QString, secondName);
    const std::string mine = "# mine\n2024-10-08\t休\t测试\n";
    const auto saved = [](const std::string &text, int year, const QString &name) {
        return withYearReplaced(text, year, savedYear(year, name.toStdString()), savedOn);
    };
    // One after the other, in either order.
    const QByteArray firstThenSecond = QByteArray::fromStdString(
        saved(saved(mine, firstYear, firstName), secondYear, secondName));
    const QByteArray secondThenFirst = QByteArray::fromStdString(
        saved(saved(mine, secondYear, secondName), firstYear, firstName));
    for (int run = 0; run < 40; ++run) {
        QVERIFY(writeFile(userFile(), QByteArray::fromStdString(mine)));
        QProcess first;
        QProcess second;
        first.start(ORVALEN_SAVEYEAR, {QString::number(firstYear), firstName});
        second.start(ORVALEN_SAVEYEAR, {QString::number(secondYear), secondName});
        QVERIFY(first.waitForStarted() && second.waitForStarted());
        // Written at once, not when each is waited for.
        first.write("go\n");
        second.write("go\n");
        QVERIFY(first.waitForBytesWritten() && second.waitForBytesWritten());
        for (QProcess *saver : {&first, &second}) {
            QVERIFY(saver->waitForFinished());
            QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
            QCOMPARE(saver->exitCode(), 0);
        }
        const QByteArray bytes = fileBytes(userFile());
        QVERIFY2(bytes == firstThenSecond || bytes == secondThenFirst,
                 qPrintable(QStringLiteral("run %1:\n%2").arg(run).arg(QString::fromUtf8(bytes))));
        QCOMPARE(leftBeside(userFile()), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
