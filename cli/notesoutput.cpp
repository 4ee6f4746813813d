#include "notesoutput.h"

#include "platform/terminaltext.h"
#include "truss/numberformat.h"

#include <QCoreApplication>
#include <QString>

#include <ostream>

namespace trelicas {

void printNotes(std::ostream &err, const TrussDescription &truss, const TrussAnalysis &analysis,
                const NumberSettings &settings)
{
    const QString mostStrands =
        QString::fromStdString(formatGrouped(mostPlausibleStrands, settings.thousandsSeparator));
    for (const PlausibilityNote &note : analysis.notes) {
        const QString value = QString::fromStdString(formatFixed2(note.value, settings.decimalSeparator));
        QString text;
        switch (note.kind) {
        case PlausibilityNote::Kind::shortSpan:
            text = QCoreApplication::translate("PlausibilityNote",
                                               "note: the span is only %1 cm; were the coordinates in centimetres?")
                       .arg(value);
            break;
        case PlausibilityNote::Kind::longSpan:
            text = QCoreApplication::translate(
                       "PlausibilityNote", "note: the span is %1 cm, over 10 m; were the coordinates in centimetres?")
                       .arg(value);
            break;
        case PlausibilityNote::Kind::manyStrands:
            text = QCoreApplication::translate("PlausibilityNote",
                                               "note: member %1 needs %2 strands, over %3; is the load in kg and "
                                               "are the coordinates in cm?")
                       .arg(QString::fromStdString(memberNameOf(truss, note.member)),
                            QString::number(static_cast<long long>(note.value)), mostStrands);
            break;
        case PlausibilityNote::Kind::nearMechanism:
            text = QCoreApplication::translate("PlausibilityNote",
                                               "note: the loaded node lies %1 cm off the line of its two members; "
                                               "the truss is nearly a mechanism and its forces are huge")
                       .arg(value);
            break;
        }
        // A member's name is the file's: shown, not acted on.
        err << escapeControlCharacters(text.toStdString()) << '\n';
    }
}

} // namespace trelicas
