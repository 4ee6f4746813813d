/*
 * Reads the start of a file through plain descriptors, so that the errno of a failed call can be
 * sorted into a few kinds of failure. Four small helpers hide the Windows and POSIX calls from
 * readFileStart, which opens, rules out a folder, reads in a loop and closes. Its result carries
 * either bytes or a failure, which unreadableFile words as a Rejection and readFileBytes hands to
 * its caller.
 */
#include "filereading.h"

#include "truss/rejections.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace trelicas {

namespace {

struct ReadRefusal
{
    ReadFailure failure;
    TranslatableText text;
};

// ReadFailure::other has no row, so unreadableFile runs past the loop and quotes systemText for
// it.
constexpr ReadRefusal readRefusals[] = {
    {ReadFailure::missing, translatable("FileReading", "%1: cannot be read: No such file or directory")},
    {ReadFailure::folder, translatable("FileReading", "%1: cannot be read: Is a directory")},
    {ReadFailure::permission, translatable("FileReading", "%1: cannot be read: Permission denied")},
    {ReadFailure::linkLoop, translatable("FileReading", "%1: cannot be read: Too many levels of symbolic links")},
};

FileStart failed(int error)
{
    FileStart start;
    switch (error) {
    // A path such as a.txt/b gives ENOTDIR when a.txt is a file, and nothing exists there either.
    case ENOENT:
    case ENOTDIR:
        start.failure = ReadFailure::missing;
        break;
    case EISDIR:
        start.failure = ReadFailure::folder;
        break;
    case EACCES:
    case EPERM:
        start.failure = ReadFailure::permission;
        break;
#ifdef ELOOP
    case ELOOP:
        start.failure = ReadFailure::linkLoop;
        break;
#endif
    default:
        start.failure = ReadFailure::other;
        start.systemText = QString::fromLocal8Bit(std::strerror(error));
        break;
    }
    return start;
}

#ifdef _WIN32
int openForReading(const QString &path)
{
    // Without _O_BINARY the runtime would turn CR LF into LF and stop at a Ctrl-Z byte.
    return _wopen(reinterpret_cast<const wchar_t *>(path.utf16()), _O_RDONLY | _O_BINARY);
}

bool isFolder(int descriptor)
{
    struct _stat64 status = {};
    return _fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
}

long long readSome(int descriptor, char *into, qint64 size)
{
    // _read returns an int, so one call asks for at most 1 GiB and the caller's loop fetches the
    // rest.
    return _read(descriptor, into, static_cast<unsigned>(qMin<qint64>(size, 1 << 30)));
}

void closeFile(int descriptor)
{
    _close(descriptor);
}
#else
int openForReading(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

bool isFolder(int descriptor)
{
    struct stat status = {};
    return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

long long readSome(int descriptor, char *into, qint64 size)
{
    return ::read(descriptor, into, static_cast<std::size_t>(size));
}

void closeFile(int descriptor)
{
    ::close(descriptor);
}
#endif

} // namespace

FileStart readFileStart(const QString &path, qint64 limit)
{
    const int descriptor = openForReading(path);
    if (descriptor < 0) {
        // Windows refuses to open a folder as a permission problem; say what it is.
        return failed(errno == EACCES && QFileInfo(path).isDir() ? EISDIR : errno);
    }
    // POSIX systems open a folder for reading without complaint, so success above does not rule
    // one out.
    if (isFolder(descriptor)) {
        closeFile(descriptor);
        return failed(EISDIR);
    }
    FileStart start;
    start.bytes.resize(limit);
    qint64 filled = 0;
    // One read may deliver less than asked, so only a count of 0, the end of the file, stops the
    // loop early.
    while (filled < limit) {
        const long long count = readSome(descriptor, start.bytes.data() + filled, limit - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Closing may overwrite errno, so it is saved first.
            const int error = errno;
            closeFile(descriptor);
            return failed(error);
        }
        if (count == 0) {
            break;
        }
        filled += count;
    }
    closeFile(descriptor);
    start.bytes.resize(filled);
    return start;
}

Rejection unreadableFile(const std::string &name, const FileStart &file)
{
    for (const ReadRefusal &refusalOf : readRefusals) {
        if (refusalOf.failure == file.failure) {
            return refusal(refusalOf.text, {name});
        }
    }
    return refusal(translatable("FileReading", "%1: cannot be read: %2"), {name, file.systemText.toStdString()});
}

Checked<QByteArray> readFileBytes(const QString &path, const std::string &name, qint64 limit)
{
    FileStart file = readFileStart(path, limit);
    if (file.failure != ReadFailure::none) {
        return unreadableFile(name, file);
    }
    return std::move(file.bytes);
}

} // namespace trelicas
