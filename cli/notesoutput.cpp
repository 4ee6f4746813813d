/*
 * Prints an analysis's plausibility notes, translated, in the order the analysis holds them; with
 * no notes it prints nothing.
 */
#include "notesoutput.h"

#include "platform/terminaltext.h"
#include "platform/translations.h"
#include "truss/plausibilitynote.h"

#include <QCoreApplication>
#include <QString>

#include <ostream>

namespace trelicas {

void printNotes(std::ostream &err, const PlaneTruss &truss, const TrussAnalysis &analysis,
                const NumberSettings &settings)
{
    for (const PlausibilityNote &note : analysis.notes) {
        // The note goes in with a single arg call, so a "%1" within a member's name is not
        // replaced in its turn.
        const QString text =
            QCoreApplication::translate("PlausibilityNote", "note: %1")
                .arg(QString::fromStdString(plausibilityNoteText(truss, note, settings, translatedText)));
        // A member's name is the file's: shown, not acted on.
        err << escapeControlCharacters(text.toStdString()) << '\n';
    }
}

} // namespace trelicas
