#include "calccommand.h"
#include "platform/translations.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

#ifndef _WIN32
// Qt looks for a runtime folder as soon as it starts, and notes on standard error when
// none is set. The tool never shows a window, so where none is set it gets a private one
// of its own for the run, removed at the end.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return;
        }
        const QByteArray base = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
        std::string pattern = base.toStdString() + "/trelicas-calc-XXXXXX";
        if (mkdtemp(pattern.data())) {
            m_path = pattern;
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_path));
        }
    }
    ~PrivateRuntimeFolder()
    {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

private:
    std::string m_path;
};
#endif

// A write that failed, on standard output or standard error, as the standard tools
// report it.
bool outputFailed()
{
    std::cout.flush();
    std::cerr.flush();
    const bool failed = !std::cout || !std::cerr || std::fflush(stdout) != 0 || std::ferror(stdout) != 0 ||
                        std::fflush(stderr) != 0 || std::ferror(stderr) != 0;
    if (failed) {
        const int error = errno;
        std::fprintf(stderr, "trelicas-calc: write error: %s\n", std::strerror(error != 0 ? error : EIO));
    }
    return failed;
}

} // namespace

int main(int argc, char *argv[])
{
    // Writing a report needs fonts, so a GUI application, but always headless: whatever
    // the environment or a -platform argument say, the last -platform wins, and Qt takes
    // its own arguments out before the tool reads its options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.push_back(platformOption);
    arguments.push_back(offscreen);
    arguments.push_back(nullptr);
    int count = argc + 2;
#ifndef _WIN32
    const PrivateRuntimeFolder runtimeFolder;
#endif
    QGuiApplication app(count, arguments.data());
    trelicas::installTranslations(app);
    errno = 0;
    const int status = trelicas::runCalcCommand(QCoreApplication::arguments(), std::cout, std::cerr);
    return outputFailed() ? 1 : status;
}
