#include "runtimefolder.h"

#ifndef _WIN32
#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trelicas {

#ifdef _WIN32

PrivateRuntimeFolder::PrivateRuntimeFolder() = default;

PrivateRuntimeFolder::~PrivateRuntimeFolder() = default;

#else

namespace {

constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// A signal handler reaches nothing but globals. This one is written once, before the
// handlers are installed, and read only by them.
std::array<char, 4096> folderToRemove{};

extern "C" void removeFolderAndEnd(int signal)
{
    // The folder stays empty: the tool shows no window, so Qt puts nothing in it.
    ::rmdir(folderToRemove.data());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A folder of ours alone: a real folder, not a link, owned by this user, closed to others.
bool isPrivate(const std::string &path)
{
    struct stat status
    {
    };
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 077) == 0;
}

} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QByteArray base = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    std::string path = base.toStdString() + "/trelicas-calc-" + std::to_string(::geteuid());
    ::mkdir(path.c_str(), 0700);
    if (!isPrivate(path)) {
        path = base.toStdString() + "/trelicas-calc-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr || path.size() >= folderToRemove.size()) {
            return;
        }
        m_ownedByThisRun = true;
        std::memcpy(folderToRemove.data(), path.c_str(), path.size() + 1);
        for (const int signal : endingSignals) {
            std::signal(signal, removeFolderAndEnd);
        }
    }
    m_path = path;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_path));
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (m_ownedByThisRun) {
        for (const int signal : endingSignals) {
            std::signal(signal, SIG_DFL);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

#endif

} // namespace trelicas
