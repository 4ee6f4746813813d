#include "calccommand.h"

#include <QGuiApplication>

#include <cstring>
#include <iostream>
#include <memory>

int main(int argc, char *argv[])
{
    // Writing a report needs fonts, so a GUI application; the tool never shows a window.
    bool writesReport = false;
    for (int i = 1; i < argc; ++i) {
        writesReport = writesReport || std::strncmp(argv[i], "--pdf", 5) == 0;
    }
    std::unique_ptr<QCoreApplication> app;
    if (writesReport) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return trelicas::runCalcCommand(QCoreApplication::arguments(), std::cout, std::cerr);
}
