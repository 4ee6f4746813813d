/*
 * Handles the command line at two moments: before a window exists, where help or the version is
 * written to a stream, and afterwards, where the remaining arguments are sorted into files and an
 * unknown option. asksWithoutWindow compares raw argv, so it can run before any Qt application
 * object is made; answerWithoutWindow relies on it and makes its own core application only when
 * the answer is yes. startFiles and unknownOptionText work on Qt strings and keep no state between
 * calls.
 */
#include "commandline.h"

#include "platform/programname.h"
#include "platform/terminaltext.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace trelicas {

bool asksWithoutWindow(int argc, char *argv[])
{
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            asked = asked || std::strcmp(argv[i], option) == 0;
        }
    }
    return asked;
}

std::optional<int> answerWithoutWindow(int argc, char *argv[], std::ostream &out)
{
    if (!asksWithoutWindow(argc, argv)) {
        return std::nullopt;
    }
    // A core application has no display; it names the program for the help.
    QCoreApplication core(argc, argv);
    // Comes before the parser is filled, because translate looks its text up at the moment it is
    // called.
    installTranslations(core);
    QCoreApplication::setApplicationVersion(QStringLiteral(TRELICAS_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "trelicas::CommandLine", "Sizes a spaghetti truss in a window: pick a model, type the load and the two fixed "
                                 "weights, and press \"Calcular\". trelicas-calc does the same without a window."));
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("trelicas::CommandLine", "A truss file to open in the truss editor."),
        QStringLiteral("[FILE.trelica.json]"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The window also takes Qt's own options, which this parser does not know: whatever
    // else it finds, it has seen the two it knows.
    parser.parse(QCoreApplication::arguments());
    // Help wins when both are given. It is also the fallback: "-?" is a help option to Qt on
    // Windows only, and elsewhere it ends up in the else branch.
    if (parser.isSet(version) && !parser.isSet(help) && !parser.isSet(QStringLiteral("help-all"))) {
        out << "trelicas " << TRELICAS_VERSION << '\n';
    } else {
        out << helpTextNamingTheProgram(parser).toStdString();
    }
    out.flush();
    return out ? 0 : 1;
}

StartFiles startFiles(const QStringList &arguments)
{
    StartFiles start;
    bool optionsEnded = false;
    for (const QString &argument : arguments.mid(1)) {
        // Only the first "--" is dropped. After the program's name, "a -x -- -b" gives the files a
        // and -b and the unknown option -x.
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
            start.files << argument;
        } else if (!start.unknownOption) {
            start.unknownOption = argument;
        }
    }
    return start;
}

QString unknownOptionText(const QString &option)
{
    return QCoreApplication::translate("trelicas::CommandLine",
                                       "trelicas: unknown option '%1'; a file whose name starts with '-' goes after "
                                       "--, as in: trelicas -- %1")
        .arg(QString::fromStdString(escapeControlCharacters(option.toStdString())));
}

} // namespace trelicas
