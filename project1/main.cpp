// Start-up: --help and --version before anything else, then the application, its
// translations, its icon, the regional number settings read once, and the main window
// shown maximised; a truss file named on the command line (as a file manager names it)
// opens in the truss editor over it, and the trusses an earlier run left unsaved are offered.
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
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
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

// Whether `file` was given as it was typed, not as a stand-in for bytes that are no text.
bool exactlyGiven(const std::vector<trelicas::GivenArgument> &arguments, const QString &file)
{
    return std::any_of(arguments.begin(), arguments.end(), [&file](const trelicas::GivenArgument &argument) {
        return argument.exact && argument.text == file;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before Qt reads argv: the Unicode command line on Windows, each argument's
    // bytes elsewhere, so that a file's name is its own.
    const trelicas::GivenArguments given(argc, argv);
    // Written through a string made only when asked for: <iostream>'s standard streams
    // would set up every facet of the C++ locale before main, which the window never uses.
    if (trelicas::asksWithoutWindow(argc, argv)) {
        std::ostringstream answer;
        const int status = trelicas::answerWithoutWindow(argc, argv, answer).value_or(0);
        const std::string text = answer.str();
        const bool written =
            std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
        return written ? status : 1;
    }
    // At 150 % on a small screen the fixed form would reach past the screen's edge.
    trelicas::shrinkWindowsToFit(trelicas::TForm1::designedClientSize);
    QApplication app(argc, argv);
    trelicas::installTranslations(app);
    const std::vector<trelicas::GivenArgument> arguments = given.left(argc, argv);
    QStringList texts;
    for (const trelicas::GivenArgument &argument : arguments) {
        texts << argument.text;
    }
    const trelicas::StartFiles start = trelicas::startFiles(texts);
    if (start.unknownOption) {
        std::fputs((trelicas::unknownOptionText(*start.unknownOption).toStdString() + '\n').c_str(), stderr);
        return 2;
    }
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
    for (const QString &file : start.files) {
        // A name that is not text in the system's encoding would open another file.
        if (exactlyGiven(arguments, file)) {
            trelicas::editor::openEditorOnFile(settings, file, &form);
        } else {
            trelicas::editor::refuseUnnamedFile(file, &form);
        }
    }
    if (!qEnvironmentVariableIsSet("TRELICAS_QUIT_AFTER_FIRST_FRAME")) {
        // Once the window shows: what an earlier run left unsaved, offered over it.
        QTimer::singleShot(0, &form, [&form, settings] { trelicas::editor::offerRecoveredTrusses(settings, &form); });
    }
    return QApplication::exec();
}
