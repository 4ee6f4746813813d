/*
 * Chooses the interface language, installs the matching translators, and words refusals through
 * them. The installers all take their language from translationLanguage, where an empty answer
 * means the source texts are shown untranslated. The refusal functions look texts up when called,
 * so translators must be installed before them; text already made is not translated again.
 */
#include "translations.h"

#include "truss/rejections.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace trelicas {

QString translationLanguage(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // Only the language counts, not the country: `fr, pt_PT` passes over French and gives
        // pt_BR, while `en, pt_BR` stops at English. A name QLocale does not know becomes the C
        // locale and so ends the search as English.
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Portuguese) {
            return QStringLiteral("pt_BR");
        }
        if (language == QLocale::English || language == QLocale::C) {
            return {};
        }
    }
    return {};
}

int installTranslations(QObject &owner, const QStringList &uiLanguages)
{
    const QString language = translationLanguage(uiLanguages);
    // Qt's own translation is skipped too, so that its dialogs stay in English like the rest.
    if (language.isEmpty()) {
        return 0;
    }
    int installed = 0;
    const auto install = [&](const QString &file) {
        auto *translator = new QTranslator(&owner);
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
            ++installed;
        } else {
            // Without this a translator that failed to load would stay with `owner` until that is
            // destroyed.
            delete translator;
        }
    };
    const QDir embedded(QStringLiteral(":/i18n"));
    const QString suffix = QLatin1Char('_') + language + QStringLiteral(".qm");
    // Matched by hand and sorted plainly: QDir's name filters and sort would build a
    // regular expression and the locale's collation (half a megabyte) before the first frame.
    QStringList names;
    for (QDirIterator it(embedded.path(), QDir::Files); it.hasNext();) {
        const QString name = it.nextFileInfo().fileName();
        // Both ends must match: with pt_BR, `trelicas_x_pt_BR.qm` is taken and a file for another
        // language is not.
        if (name.startsWith(QStringLiteral("trelicas_")) && name.endsWith(suffix)) {
            names.append(name);
        }
    }
    // Qt searches the translator installed last first, so a fixed order keeps the outcome the same
    // on every run.
    std::sort(names.begin(), names.end());
    for (const QString &name : names) {
        install(embedded.filePath(name));
    }
    // A missing qtbase file only leaves the count one lower; the embedded translations remain
    // installed.
    install(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase") + suffix));
    return installed;
}

void installTranslations(QCoreApplication &app)
{
    installTranslations(app, QLocale::system().uiLanguages());
}

// Answers false both when the language needs no translation and when the room has none embedded,
// so false is not necessarily a failure.
bool installRoomTranslations(QCoreApplication &app, const QString &room)
{
    const QString language = translationLanguage(QLocale::system().uiLanguages());
    if (language.isEmpty()) {
        return false;
    }
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/trelicas_%1_%2.qm").arg(room, language))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString refusalText(const Rejection &rejection)
{
    // Without a context and a source there is nothing to look up, so the finished message is used.
    if (rejection.context == nullptr || rejection.source == nullptr) {
        return QString::fromStdString(rejection.message);
    }
    // The template is translated before its arguments are filled in, since the lookup needs the
    // source text unchanged.
    const QString translated = QCoreApplication::translate(rejection.context, rejection.source);
    return QString::fromStdString(filledIn(translated.toStdString(), rejection.arguments));
}

namespace {

QString separatorName(const std::string &separator)
{
    if (separator == ",") {
        return QCoreApplication::translate("NumberRefusal", "a comma");
    }
    if (separator == ".") {
        return QCoreApplication::translate("NumberRefusal", "a point");
    }
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(separator));
}

QString numberRefusalText(const Rejection &rejection, const std::string &decimalSeparator)
{
    const QString typed = QString::fromStdString(rejection.typed);
    if (rejection.number == NumberRefusal::invalidInteger) {
        return QCoreApplication::translate("NumberRefusal", "\"%1\" is an invalid integer").arg(typed);
    }
    QString text = QCoreApplication::translate("NumberRefusal", "\"%1\" is an invalid float").arg(typed);
    // With a comma as the decimal separator, "1.5" gets the hint because it holds a point; "1,5x"
    // gets none, as its comma is the right one.
    for (const char other : {'.', ','}) {
        if (rejection.typed.find(other) != std::string::npos && decimalSeparator != std::string(1, other)) {
            return text + QCoreApplication::translate("NumberRefusal", "; use %1 as the decimal separator")
                              .arg(separatorName(decimalSeparator));
        }
    }
    return text;
}

} // namespace

QString refusalText(const Rejection &rejection, const std::string &decimalSeparator)
{
    // Number refusals come first, so their wording here takes the place of any message or source
    // they carry.
    if (rejection.number != NumberRefusal::none) {
        return numberRefusalText(rejection, decimalSeparator);
    }
    if (rejection.causes.empty() || rejection.context == nullptr || rejection.arguments.empty()) {
        return refusalText(rejection);
    }
    std::vector<std::string> arguments = rejection.arguments;
    // The last argument is the place of the quoted refusal. It is worded again from the first
    // cause, by this same function, so a number refused deeper down also gets its hint; the other
    // arguments stay as they are.
    arguments.back() = refusalText(rejection.causes.front(), decimalSeparator).toStdString();
    const QString translated = QCoreApplication::translate(rejection.context, rejection.source);
    return QString::fromStdString(filledIn(translated.toStdString(), arguments));
}

std::string translatedText(TranslatableText text)
{
    return QCoreApplication::translate(text.context, text.source).toStdString();
}

} // namespace trelicas
