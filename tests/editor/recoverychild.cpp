// The program a recovery test kills: an editor with an unsaved truss, left running once
// its recovery copy is written.
//   recoverychild FOLDER      prints "written" when the copy is in FOLDER, then waits
#include "editor/editorwindow.h"
#include "editor/trussadapter.h"
#include "editor/trussdocument.h"
#include "platform/headlessplatform.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", trelicas::headlessPlatformName());
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: recoverychild FOLDER\n", stderr);
        return 2;
    }
    using namespace trelicas::editor;
    EditorWindow window(trelicas::NumberSettings{",", "."});
    window.setRecoveryFolder(QString::fromLocal8Bit(argv[1]));
    window.show();
    // The README's truss, drawn as edits: unsaved.
    TrussDraft draft = emptyDraft();
    draft.name = "Ponte da equipe";
    draft.nodes = {{"A", {0, 0}}, {"B", {27.5, 0}}, {"C", {55, 0}}, {"D", {27.5, 20}}};
    draft.members = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {1, 3}};
    draft.pin = 0;
    draft.roller = 2;
    draft.load = 1;
    window.forceEdit()->setText(QStringLiteral("12,5"));
    window.document()->apply(QStringLiteral("draw"), draft);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.recoveryCopyFile().isEmpty() && QFile::exists(window.recoveryCopyFile())) {
            poll.stop();
            std::puts("written");
            std::fflush(stdout);
        }
    });
    poll.start(50);
    return QApplication::exec();
}
