#include "calccommand.h"
#include "platform/console.h"
#include "platform/filereplacement.h"
#include "platform/givenarguments.h"
#include "platform/headlessplatform.h"
#include "platform/runtimefolder.h"
#include "platform/translations.h"
#include "qtarguments.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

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
    // Read before Qt reads argv: on Windows the Unicode command line, elsewhere each
    // argument's bytes.
    const trelicas::GivenArguments given(argc, argv);
    // Writing a report needs fonts, so a GUI application, but always headless whatever
    // the environment or a -platform argument say.
    qputenv("QT_QPA_PLATFORM", trelicas::headlessPlatformName());
    trelicas::QtArguments qtArguments(argc, argv);
    const trelicas::PrivateRuntimeFolder runtimeFolder;
    trelicas::treatFileSizeLimitAsWriteError();
    const trelicas::Utf8Console console;
    QGuiApplication app(qtArguments.count(), qtArguments.argv());
    trelicas::installTranslations(app);
    errno = 0;
    int status = 1;
    try {
        status = trelicas::runCalcCommand(qtArguments.toolArguments(given), std::cout, std::cerr);
    } catch (...) {
        // The run's own catch answers in JSON where asked; this is for a fault outside it.
        std::cerr << "trelicas-calc: "
                  << QCoreApplication::translate("CalcCommand", "an unexpected fault stopped the run").toStdString()
                  << '\n';
    }
    return outputFailed() ? 1 : status;
}
