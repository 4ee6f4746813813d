// Start-up: --help and --version before anything else, then the application, its
// translations, its icon, the regional number settings read once, and the main window
// shown maximised; a truss file named on the command line (as a file manager names it)
// opens in the truss editor over it, and the trusses an earlier run left unsaved are offered.
// The editor is a module the window loads when it first needs it (unit1/editormodule).
#include "platform/givenarguments.h"
#include "platform/recoveryfolder.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"
#include "platform/windowfit.h"
#include "project1/applicationicon.h"
#include "project1/commandline.h"
#include "project1/uifont.h"
#include "unit1/editormodule.h"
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

// --help and --version, written through a string made only when asked for: <iostream>'s
// standard streams would set up every facet of the C++ locale before main, which the
// window never uses.
int answerOnStandardOutput(int argc, char *argv[])
{
    std::ostringstream answer;
    const int status = trelicas::answerWithoutWindow(argc, argv, answer).value_or(0);
    const std::string text = answer.str();
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    return written ? status : 1;
}

// The truss files named on the command line, each in an editor of its own over `form`.
void openNamedFiles(const trelicas::NumberSettings &settings, const QStringList &files,
                    const std::vector<trelicas::GivenArgument> &arguments, trelicas::TForm1 &form)
{
    for (const QString &file : files) {
        const trelicas::editor::EditorEntry *editor = trelicas::loadEditor(&form);
        if (!editor) {
            return;
        }
        // A name that is not text in the system's encoding would open another file.
        if (exactlyGiven(arguments, file)) {
            editor->openOnFile(settings, file, &form);
        } else {
            editor->refuseUnnamedFile(file, &form);
        }
    }
}

// The editor is loaded to look only when its recovery folder holds anything.
void offerRecoveredTrusses(const trelicas::NumberSettings &settings, trelicas::TForm1 &form)
{
    if (!trelicas::recoveryFolderHoldsFiles()) {
        return;
    }
    if (const trelicas::editor::EditorEntry *editor = trelicas::loadEditor(&form)) {
        editor->offerRecovered(settings, &form);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before Qt reads argv: the Unicode command line on Windows, each argument's
    // bytes elsewhere, so that a file's name is its own.
    const trelicas::GivenArguments given(argc, argv);
    if (trelicas::asksWithoutWindow(argc, argv)) {
        return answerOnStandardOutput(argc, argv);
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
    openNamedFiles(settings, start.files, arguments, form);
    if (!qEnvironmentVariableIsSet("TRELICAS_QUIT_AFTER_FIRST_FRAME")) {
        // Once the window shows: what an earlier run left unsaved, offered over it.
        QTimer::singleShot(0, &form, [&form, settings] { offerRecoveredTrusses(settings, form); });
    }
    return QApplication::exec();
}
