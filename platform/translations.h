#pragma once

#include "truss/checked.h"
#include "truss/rejections.h"

#include <QString>
#include <QStringList>

class QCoreApplication;
class QObject;

namespace trelicas {

// The language the programs speak to someone whose preferred languages are `uiLanguages`
// (QLocale::uiLanguages, most preferred first): "pt_BR" for any Portuguese, or empty for
// English, the language the texts are written in. A language with no translation is
// passed over for the next one.
QString translationLanguage(const QStringList &uiLanguages);

// Installs a translator for every translation embedded in the program (":/i18n/", one
// per room) in that language, and Qt's own (qtbase, for its dialogs and buttons) from
// Qt's translations folder. The translators belong to `owner` and are removed with it.
// Answers how many were installed.
int installTranslations(QObject &owner, const QStringList &uiLanguages);

// The same for the user's own languages, owned by the application: the one call each
// program makes at start-up, before it shows any text.
void installTranslations(QCoreApplication &app);

// One room's embedded translation in the user's language, for a part loaded after the
// start (the truss editor's module brings its own). Answers whether one was installed.
bool installRoomTranslations(QCoreApplication &app, const QString &room);

// A refusal as the user reads it: the core's own refusals translated, the run time's
// texts (which carry no source) exactly as they are.
QString refusalText(const Rejection &rejection);

// A refusal as a student reads it outside the main window (whose error box shows the
// run time's texts as they are): a number that does not read in the user's language,
// naming the decimal separator to use when the text holds a point or a comma that is
// not it; a refusal that quotes another, with the other worded so too.
QString refusalText(const Rejection &rejection, const std::string &decimalSeparator);

// A text the core marked with `translatable`, in the reader's language (UTF-8).
std::string translatedText(TranslatableText text);

} // namespace trelicas
