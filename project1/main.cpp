// Start-up: the application, its icon, the regional number settings read once, and the
// main window shown maximised.
#include "platform/systemlocale.h"
#include "project1/uifont.h"
#include "resources/pictures.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    trelicas::applyUserInterfaceFont(app);
    QApplication::setWindowIcon(QIcon(trelicas::applicationIconPath()));
    trelicas::TForm1 form(trelicas::systemNumberSettings());
    form.move(692, 35);
    form.showMaximized();
    return QApplication::exec();
}
