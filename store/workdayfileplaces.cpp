#include "store/workdayfileplaces.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

QStringList workdayFilePlaces()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Qt takes a relative XDG_DATA_HOME as it stands; a data folder must be absolute, so it goes
    // unheeded here, as Qt already leaves out the relative entries of XDG_DATA_DIRS.
    if (!folders.isEmpty() && QDir::isRelativePath(folders.front()))
        folders.front() = QDir::homePath() + QStringLiteral("/.local/share");
    QStringList places;
    for (const QString &folder : folders)
        places << QDir::toNativeSeparators(folder + QStringLiteral("/orvalen/workdays.tsv"));
    return places;
}

// Whatever stands in a place hides the places after it as a file would: a dangling link, and a
// place that cannot be looked into (a folder the user may not enter may hold the file).
std::optional<QString> fileInEffect(const QStringList &places)
{
    const auto found = std::find_if(places.begin(), places.end(), [](const QString &place) {
        struct stat status;
        return ::lstat(QFile::encodeName(place).constData(), &status) == 0
            || (errno != ENOENT && errno != ENOTDIR);
    });
    if (found == places.end())
        return std::nullopt;
    return *found;
}
