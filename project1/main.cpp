// Start-up: --help and --version before anything else, then the application, its
// translations, its icon, the regional number settings read once, and the main window
// shown maximised; a truss file named on the command line (as a file manager names it)
// opens in the truss editor over it, and the trusses an earlier run left unsaved are offered.
#include "editor/editorlaunch.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"
#include "project1/applicationicon.h"
#include "project1/commandline.h"
#include "project1/uifont.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <iostream>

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
    if (const std::optional<int> status = trelicas::answerWithoutWindow(argc, argv, std::cout)) {
        return *status;
    }
    QApplication app(argc, argv);
    trelicas::installTranslations(app);
    const trelicas::StartFiles start = trelicas::startFiles(QCoreApplication::arguments());
    if (start.unknownOption) {
        std::cerr << trelicas::unknownOptionText(*start.unknownOption).toStdString() << '\n';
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
        trelicas::editor::openEditorOnFile(settings, file, &form);
    }
    if (!qEnvironmentVariableIsSet("TRELICAS_QUIT_AFTER_FIRST_FRAME")) {
        // Once the window shows: what an earlier run left unsaved, offered over it.
        QTimer::singleShot(0, &form, [&form, settings] { trelicas::editor::offerRecoveredTrusses(settings, &form); });
    }
    return QApplication::exec();
}
