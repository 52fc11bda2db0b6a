#pragma once

#include "store/fileproblems.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

// A file's bytes, or why it was left unread.
struct FileContents
{
    std::optional<FileProblem> problem;
    std::string bytes;
};

// Reads a regular file, at most one byte more than `largest` so that a larger one shows itself,
// without waiting on anything: what is not a regular file is left unread.
FileContents readRegularFile(const QString &path, std::size_t largest);
