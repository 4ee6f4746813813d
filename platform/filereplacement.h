#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace trelicas {

// A file as the file system knows it, whatever name or link reaches it: its device and
// inode (its volume and file index on Windows).
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity &) const = default;
};

// The file `path` names, links followed; nothing where there is none.
std::optional<FileIdentity> fileIdentity(const QString &path);

// Why a writer may not put a new file where `path` is, or nothing where it may: nothing is
// there yet, or a regular file (links followed) that this user may write. A device, FIFO,
// socket or folder is never replaced, and a read-only file stays read-only even for the
// administrator, whose licence to write anything does not make a file his to replace.
// A symbolic link in a shared sticky folder (/tmp) that belongs to neither this user nor
// the folder's owner is refused, as the kernel's protected_symlinks refuses to follow it.
std::optional<QString> replacementRefusal(const QString &path);

// Why no new file can be made in the folder `path` would be in (it is missing, or not
// this user's to write in), or nothing.
std::optional<QString> folderRefusal(const QString &path);

// Whether `path` itself is a symbolic link, dangling or not.
bool isSymbolicLink(const QString &path);

// Renames the file `from` to `to`, replacing whatever `to` itself is (a link is replaced,
// not followed); the system's reason where it cannot, or nothing.
std::optional<QString> renameOver(const QString &from, const QString &to);

// Gives the new file open as `handle` the mode, owner and group of the file at `path` it
// is about to replace, where there is one. False where they cannot be kept (another
// owner's file, for a user who may not give files away); the reason, then, or nothing.
std::optional<QString> keepAttributesOf(const QString &path, int handle);

// Forces what was written through `handle` onto the disk; the disk's reason where it
// refuses (a full or failing disk can answer only now), or nothing.
std::optional<QString> syncToDisk(int handle);

// A process over its file-size limit is ended by a signal by default, which would leave
// the save file's temporary file behind; ignored, the limit is a write error like a full
// disk, which the writers report and clean up after.
void treatFileSizeLimitAsWriteError();

} // namespace trelicas
