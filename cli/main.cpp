#include "calccommand.h"
#include "platform/console.h"
#include "platform/filereplacement.h"
#include "platform/headlessplatform.h"
#include "platform/runtimefolder.h"
#include "platform/translations.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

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
    std::string platform = trelicas::headlessPlatformName();
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    arguments.push_back(platformOption);
    arguments.push_back(platform.data());
    arguments.push_back(nullptr);
    int count = argc + 2;
    const trelicas::PrivateRuntimeFolder runtimeFolder;
    trelicas::treatFileSizeLimitAsWriteError();
    const trelicas::Utf8Console console;
    QGuiApplication app(count, arguments.data());
    trelicas::installTranslations(app);
    errno = 0;
    int status = 1;
    try {
        status = trelicas::runCalcCommand(QCoreApplication::arguments(), std::cout, std::cerr);
    } catch (...) {
        // The run's own catch answers in JSON where asked; this is for a fault outside it.
        std::cerr << "trelicas-calc: "
                  << QCoreApplication::translate("CalcCommand", "an unexpected fault stopped the run").toStdString()
                  << '\n';
    }
    return outputFailed() ? 1 : status;
}
