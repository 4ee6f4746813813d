// Renders the truss editor with a truss file at a load, as a user sees it in the language
// of the environment, for the README.
//   editor-screenshot FILE FORCE OUT.png [utilisation]   (Brazilian separators: FORCE like
//   "10" or "12,5"; `utilisation` colours the members by how much of their strength they use)
#include "editor/editorwindow.h"
#include "editor/trusscanvas.h"
#include "platform/translations.h"
#include "project1/uifont.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    trelicas::installTranslations(app);
    trelicas::applyUserInterfaceFont(app);
    const QStringList arguments = QCoreApplication::arguments();
    const bool utilisation = arguments.size() == 5 && arguments[4] == QStringLiteral("utilisation");
    if (arguments.size() != 4 && !utilisation) {
        std::fprintf(stderr, "usage: editor-screenshot FILE FORCE OUT.png [utilisation]\n");
        return 2;
    }
    trelicas::editor::EditorWindow window(trelicas::NumberSettings{",", "."});
    window.prompts().showRefusal = [](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    window.resize(1280, 640);
    window.show();
    if (!window.openFile(arguments[1])) {
        return 1;
    }
    window.forceEdit()->setText(arguments[2]);
    window.canvas()->fitToWindow();
    window.canvas()->setUtilisationView(utilisation);
    QApplication::processEvents();
    if (!window.grab().save(arguments[3])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
