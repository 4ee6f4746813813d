// Renders what a user sees, for the README and for checking a change by eye: the window
// after "Calcular" and the report it writes, for each model at a load.
//   screenshots OUTDIR [FORCE [MODEL...]]   (default: 10, models 1 2 3)
// Writes OUTDIR/window-modelN.png and OUTDIR/report-modelN.pdf. Texts and separators are
// the user's, as the program has them; a FORCE with a comma is read with the Brazilian
// separators and shown with the Portuguese texts, whatever the locale.
#include "platform/systemlocale.h"
#include "platform/translations.h"
#include "project1/uifont.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    trelicas::applyUserInterfaceFont(app);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR [FORCE [MODEL...]]\n");
        return 2;
    }
    const QDir out(arguments[1]);
    const QString force = arguments.size() > 2 ? arguments[2] : QStringLiteral("10");
    const bool brazilian = force.contains(QLatin1Char(','));
    if (brazilian) {
        trelicas::installTranslations(app, {QStringLiteral("pt-BR")});
    } else {
        trelicas::installTranslations(app);
    }
    QStringList models = arguments.mid(3);
    if (models.isEmpty()) {
        models = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    }
    for (const QString &model : models) {
        const trelicas::NumberSettings settings =
            brazilian ? trelicas::NumberSettings{",", "."} : trelicas::systemNumberSettings();
        trelicas::TForm1 form(settings);
        const QString report = out.filePath(QStringLiteral("report-model%1.pdf").arg(model));
        form.setReportTarget({report, [](const QString &) {
                                  return std::optional<QString>();
                              }});
        form.show();
        auto *button = form.findChild<QRadioButton *>(QStringLiteral("Tmodelo") + model);
        if (!button) {
            std::fprintf(stderr, "no model %s\n", qPrintable(model));
            return 2;
        }
        button->setChecked(true);
        form.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(force);
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QApplication::processEvents();
        const QString window = out.filePath(QStringLiteral("window-model%1.png").arg(model));
        if (!form.grab().save(window)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(window));
            return 1;
        }
        form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        if (!QFile::exists(report)) {
            std::fprintf(stderr, "no report written to %s\n", qPrintable(report));
            return 1;
        }
    }
    return 0;
}
