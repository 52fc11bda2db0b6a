#pragma once

#include "store/fileproblems.h"

#include <QString>

#include <string_view>

// The file a replace of `path` writes, as the system writes the name, and the errno of making its
// folder where it is missing (0 where it is there or made). Where `path` is a link, it is the
// file the link names, there or not, so that the link stays a link; the folder a link leads into
// is not made, as it may be a drive not yet mounted.
struct ReplacedFile
{
    QString path;
    int error;
};
ReplacedFile replacedFile(const QString &path);

// Puts the bytes into a new file beside `path`, creating the folder where it is missing, and
// renames it into place, so that the old file stays as it was until the new one is whole: 0, or
// the errno of what failed. The file replaced is that of replacedFile(), and the new one keeps its
// permissions, and its owner and group where the process may give them; a file whose mode
// forbids writing is not replaced (EACCES). It removes the new files that replaces killed midway
// left, and no running replace's: two replaces of one file at once each put their whole file in
// place, the last one staying.
int replaceFile(const QString &path, std::string_view bytes);

// Why replacing the file at `path` failed with `error`; where a folder of the file's is no
// folder, or is missing, it is that folder the failure names.
SaveFailure replaceFailure(const QString &path, int error);
