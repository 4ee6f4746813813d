#pragma once

#include "truss/checked.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace trelicas {

// Why a file could not be read, told apart as the standard tools tell it.
enum class ReadFailure {
    none,
    missing,    // no such file or directory
    folder,     // a folder, not a file
    permission, // permission denied
    linkLoop,   // too many levels of symbolic links
    other,      // the system's own text says why
};

struct FileStart
{
    QByteArray bytes;
    ReadFailure failure = ReadFailure::none;
    QString systemText; // for `other`: the system's description of the error
};

// The first `limit` bytes of the file at `path` (all of it when shorter), or why it
// cannot be read.
FileStart readFileStart(const QString &path, qint64 limit);

// Why the file named `name` could not be read, as the standard tools say it ("No such
// file or directory", "Is a directory", "Permission denied", "Too many levels of symbolic
// links"), else the system's own text; shown through refusalText (translations.h).
Rejection unreadableFile(const std::string &name, const FileStart &file);

// The first `limit` bytes of the file at `path`, or why the file named `name` cannot be
// read.
Checked<QByteArray> readFileBytes(const QString &path, const std::string &name, qint64 limit);

} // namespace trelicas
