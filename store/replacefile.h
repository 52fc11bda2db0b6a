#pragma once

#include "store/fileproblems.h"

#include <QString>

#include <string_view>

// Puts the bytes into a new file beside `path`, creating the folder where it is missing, and
// renames it into place, so that the old file stays as it was until the new one is whole: 0, or
// the errno of what failed. Where `path` is a link, the file it names is written and the link
// stays a link; the folder a link leads into is not made.
int replaceFile(const QString &path, std::string_view bytes);

// Why replacing the file at `path` failed with `error`; where a folder of the file's is no
// folder, or is missing, it is that folder the failure names.
SaveFailure replaceFailure(const QString &path, int error);
