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
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// What each ending signal did before this run's handler, to give it back: written and
// read by the one folder object, outside any handler.
std::array<struct sigaction, endingSignals.size()> earlierActions{};
std::array<bool, endingSignals.size()> handled{};

// Only a signal the parent left in place gets the handler: one it ignored (nohup's hang-up,
// a closed pipe that is to be a write error) stays ignored.
void handleEndingSignals()
{
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        struct sigaction action
        {
        };
        if (::sigaction(endingSignals[i], nullptr, &earlierActions[i]) != 0 ||
            earlierActions[i].sa_handler == SIG_IGN) {
            continue;
        }
        action.sa_handler = removeFolderAndEnd;
        ::sigemptyset(&action.sa_mask);
        handled[i] = ::sigaction(endingSignals[i], &action, nullptr) == 0;
    }
}

void restoreEndingSignals()
{
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        if (handled[i]) {
            ::sigaction(endingSignals[i], &earlierActions[i], nullptr);
            handled[i] = false;
        }
    }
}

// A folder the temporary files may go in: TMPDIR where it names one, else /tmp. Qt takes
// an unusable TMPDIR for the root folder and would make its runtime folder there.
std::string temporaryBase()
{
    const QByteArray named = qgetenv("TMPDIR");
    struct stat status
    {
    };
    if (named.startsWith('/') && ::stat(named.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        ::access(named.constData(), W_OK | X_OK) == 0) {
        return named.toStdString();
    }
    return "/tmp";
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
    const std::string base = temporaryBase();
    std::string path = base + "/trelicas-calc-" + std::to_string(::geteuid());
    ::mkdir(path.c_str(), 0700);
    if (!isPrivate(path)) {
        path = base + "/trelicas-calc-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr || path.size() >= folderToRemove.size()) {
            return;
        }
        m_ownedByThisRun = true;
        std::memcpy(folderToRemove.data(), path.c_str(), path.size() + 1);
        handleEndingSignals();
    }
    m_path = path;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_path));
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (m_ownedByThisRun) {
        restoreEndingSignals();
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

#endif

} // namespace trelicas
