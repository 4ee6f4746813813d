/*
 * Checks whether a file may be replaced and carries out the steps of replacing it, with one set of
 * functions for Windows and one for POSIX. The checks and the rename work on paths, while
 * syncToDisk and the POSIX keepAttributesOf work on the new file's open descriptor, so they must
 * run before it is closed. Where a function returns an optional text, an empty one means success
 * or no objection. No answer is stored, so each holds only for the moment it was asked.
 */
#include "filereplacement.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

#include <cerrno>
#include <string>

#include <io.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trelicas {

namespace {

QString isFolder()
{
    return QCoreApplication::translate("trelicas::FileReplacement", "it is a folder");
}

QString isNotRegular()
{
    return QCoreApplication::translate("trelicas::FileReplacement", "it is not a regular file");
}

QString isReadOnly()
{
    return QCoreApplication::translate("trelicas::FileReplacement", "it is read-only");
}

// The folder `path` is in, "." for a bare name.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
#ifdef _WIN32
    const qsizetype separator = std::max(slash, path.lastIndexOf(QLatin1Char('\\')));
#else
    const qsizetype separator = slash;
#endif
    if (separator < 0) {
        return QStringLiteral(".");
    }
    // The root keeps its slash: /a.pdf has its separator at 0 and gives "/", while out/a.pdf gives
    // "out".
    return separator == 0 ? path.left(1) : path.left(separator);
}

} // namespace

#ifdef _WIN32

namespace {

std::wstring nativePath(const QString &path)
{
    // The replacement changes the string in place, so it is done on a copy.
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
}

} // namespace

// Folders have an identity too, because FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open them.
std::optional<FileIdentity> fileIdentity(const QString &path)
{
    // Opening without access rights follows links and reads only the file's information.
    const HANDLE file = CreateFileW(nativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    // The two 32-bit halves make one index: high 1 and low 2 give 0x100000002. The widening comes
    // before the shift, which would otherwise be as wide as the type itself.
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

std::optional<QString> replacementRefusal(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(nativePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // A missing folder also passes here, as there is no file to lose; folderRefusal is the
        // check that reports it.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? std::nullopt
                   : std::optional(qt_error_string(static_cast<int>(error)));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return isFolder();
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return isReadOnly();
    }
    // A name such as NUL or COM1 reaches a device whatever its attributes say.
    const HANDLE file = CreateFileW(nativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return qt_error_string(static_cast<int>(GetLastError()));
    }
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk ? std::nullopt : std::optional(isNotRegular());
}

std::optional<QString> folderRefusal(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(nativePath(folderOf(path)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return qt_error_string(static_cast<int>(GetLastError()));
    }
    // A file standing where the folder should be gets the system's text for ERROR_DIRECTORY.
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? std::nullopt
                                                        : std::optional(qt_error_string(ERROR_DIRECTORY));
}

bool isSymbolicLink(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(nativePath(path).c_str());
    // GetFileAttributesW describes the link and not its target, so a dangling link still has
    // attributes.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<QString> renameOver(const QString &from, const QString &to)
{
    // Without the flag an existing target would make the move fail. Copying is not allowed for, so
    // a move to another volume fails too.
    if (!MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return qt_error_string(static_cast<int>(GetLastError()));
    }
    return std::nullopt;
}

std::optional<QString> keepAttributesOf(const QString &, int)
{
    // The new file inherits its folder's access rules, and the save file copies the rest.
    return std::nullopt;
}

std::optional<QString> syncToDisk(int handle)
{
    if (handle >= 0 && _commit(handle) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

// Windows has no such signal, so there is nothing to set.
void treatFileSizeLimitAsWriteError() {}

#else

namespace {

bool inGroup(gid_t group)
{
    // The effective group is tested by itself because getgroups may leave it out of its list.
    if (getegid() == group) {
        return true;
    }
    // A size of 0 asks only for the number of groups, which sizes the vector for the second call.
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
    // If the second call fails it gives -1, the loop does not run and the answer is no.
    const int listed = count > 0 ? getgroups(count, groups.data()) : 0;
    for (int i = 0; i < listed; ++i) {
        if (groups[static_cast<std::size_t>(i)] == group) {
            return true;
        }
    }
    return false;
}

// Whether the file's own permission bits let this user write it: the owner's, the
// group's or everyone else's, as the system applies them to anyone but the administrator.
bool modeGrantsWriting(const struct stat &status)
{
    // The first class that matches decides alone: with mode 0466 the owner is refused, although
    // the group and everyone else may write.
    if (status.st_uid == geteuid()) {
        return (status.st_mode & S_IWUSR) != 0;
    }
    if (inGroup(status.st_gid)) {
        return (status.st_mode & S_IWGRP) != 0;
    }
    return (status.st_mode & S_IWOTH) != 0;
}

// A link the kernel's protected_symlinks would not follow: in a sticky folder everyone may
// write in, and owned by neither this user nor the folder's owner. Such a link may point
// anywhere its owner chose, a place this user may write and its owner may not.
bool isStrangersLinkInSharedFolder(const QString &path)
{
    struct stat link
    {
    };
    struct stat folder
    {
    };
    // lstat looks at the link itself, while stat on the folder follows links, so a folder reached
    // through one is judged by its real mode.
    if (::lstat(QFile::encodeName(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode) ||
        ::stat(QFile::encodeName(folderOf(path)).constData(), &folder) != 0) {
        return false;
    }
    // Both bits are needed: mode 1777 counts as shared, 0777 and 1755 do not.
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return shared && link.st_uid != geteuid() && link.st_uid != folder.st_uid;
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    // An inode number is unique only within its device, so both are needed to tell files apart.
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<QString> replacementRefusal(const QString &path)
{
    // This has to come first, since the stat below follows the link and would show only its
    // target.
    if (isStrangersLinkInSharedFolder(path)) {
        return QCoreApplication::translate("trelicas::FileReplacement",
                                           "it is another user's symbolic link in a shared folder");
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::stat(name.constData(), &status) != 0) {
        // A dangling link gives ENOENT as well and so counts as nothing there.
        return errno == ENOENT ? std::nullopt : std::optional(qt_error_string(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return isFolder();
    }
    if (!S_ISREG(status.st_mode)) {
        return isNotRegular();
    }
    // The bits are tested before faccessat, which lets the administrator write whatever they say:
    // a file of mode 0444 is refused here even to root.
    if (!modeGrantsWriting(status)) {
        return isReadOnly();
    }
    // The access check adds what the bits do not say: access lists, a read-only mount.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

std::optional<QString> folderRefusal(const QString &path)
{
    // Making or renaming an entry takes both write and search permission on the folder. AT_EACCESS
    // tests the effective user, the one the later calls run as.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folderOf(path)).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

bool isSymbolicLink(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<QString> renameOver(const QString &from, const QString &to)
{
    // rename works within one file system; across two it fails with EXDEV and the target stays as
    // it was.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

// Of the mode only the nine permission bits are carried over, so 04755 becomes 0755.
std::optional<QString> keepAttributesOf(const QString &path, int handle)
{
    struct stat target
    {
    };
    struct stat made
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        // With no file to take after, the new one keeps the attributes it was made with.
        return errno == ENOENT ? std::nullopt : std::optional(qt_error_string(errno));
    }
    if (::fstat(handle, &made) != 0) {
        return qt_error_string(errno);
    }
    // An ordinary user may not give files away, so fchown is called only when the owner or group
    // really differs.
    if ((made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
        ::fchown(handle, target.st_uid, target.st_gid) != 0) {
        return QCoreApplication::translate("trelicas::FileReplacement", "its owner and group cannot be kept");
    }
    // After the change of owner, which clears the set-user and set-group bits, as writing
    // into the file would.
    if (::fchmod(handle, target.st_mode & 0777) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

std::optional<QString> syncToDisk(int handle)
{
    // EINVAL means the descriptor is of a kind that cannot be synced, such as a pipe, and is not a
    // failed write.
    if (::fsync(handle) != 0 && errno != EINVAL) {
        return qt_error_string(errno);
    }
    return std::nullopt;
}

void treatFileSizeLimitAsWriteError()
{
    // A write past the limit then fails with EFBIG. The setting covers the whole process and is
    // inherited by programs it starts.
    std::signal(SIGXFSZ, SIG_IGN);
}

#endif

} // namespace trelicas
