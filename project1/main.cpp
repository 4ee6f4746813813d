// Start-up: --help and --version before anything else, then the application, its
// translations, its icon, the regional number settings read once, and the main window
// shown maximised; a truss file named on the command line (as a file manager names it)
// opens in the truss editor over it.
#include "editor/editorlaunch.h"
#include "platform/givenarguments.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"
#include "platform/windowfit.h"
#include "project1/applicationicon.h"
#include "project1/commandline.h"
#include "project1/uifont.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <iostream>
#include <vector>

namespace {

// For the start-up benchmark: ends the program once its first frame is painted.
class QuitAfterFirstFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // Read before Qt reads argv: the Unicode command line on Windows, each argument's
    // bytes elsewhere, so that a file's name is its own.
    const trelicas::GivenArguments given(argc, argv);
    if (const std::optional<int> status = trelicas::answerWithoutWindow(argc, argv, std::cout)) {
        return *status;
    }
    // At 150 % on a small screen the fixed form would reach past the screen's edge.
    trelicas::shrinkWindowsToFit(trelicas::TForm1::designedClientSize);
    QApplication app(argc, argv);
    trelicas::installTranslations(app);
    trelicas::applyUserInterfaceFont(app);
    QApplication::setWindowIcon(trelicas::applicationWindowIcon());
    const trelicas::NumberSettings settings = trelicas::systemNumberSettings();
    trelicas::TForm1 form(settings);
    QuitAfterFirstFrame quitAfterFirstFrame;
    if (qEnvironmentVariableIsSet("TRELICAS_QUIT_AFTER_FIRST_FRAME")) {
        form.installEventFilter(&quitAfterFirstFrame);
    }
    form.move(692, 35);
    form.showMaximized();
    const std::vector<trelicas::GivenArgument> arguments = given.left(argc, argv);
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        if (argument->text.startsWith(QLatin1Char('-'))) {
            continue;
        }
        if (argument->exact) {
            trelicas::editor::openEditorOnFile(settings, argument->text, &form);
        } else {
            trelicas::editor::refuseUnnamedFile(argument->text, &form);
        }
    }
    return QApplication::exec();
}
