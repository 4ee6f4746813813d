#pragma once

#include <QByteArray>
#include <QString>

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

} // namespace trelicas
