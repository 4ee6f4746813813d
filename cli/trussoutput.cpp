#include "trussoutput.h"

#include "commandio.h"
#include "platform/terminaltext.h"
#include "texttable.h"
#include "truss/loadnotes.h"
#include "truss/numberformat.h"
#include "truss/rejections.h"

#include <cmath>

namespace trelicas {

std::string teamTable(const TrussDescription &truss, const TrussAnalysis &analysis, std::int64_t fixedWeights,
                      std::string_view decimalSeparator)
{
    std::string text = truss.name.empty() ? std::string() : escapeControlCharacters(truss.name) + '\n';
    TextTable table({{"#", 5},
                     {translate("TrussOutput", "Member"), 12},
                     {translate("TrussOutput", "Length (cm)"), 12, true},
                     {translate("TrussOutput", "Force (kg)"), 14, true},
                     {translate("TrussOutput", "Strands"), 9, true}});
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const MemberAnalysis &m = analysis.members[i];
        table.addRow({std::to_string(i + 1), escapeControlCharacters(memberNameOf(truss, i)),
                      formatFixed2(m.length, decimalSeparator), formatFixed2(m.force, decimalSeparator),
                      std::to_string(m.strands)});
    }
    text += table.text();
    text += translate("TrussOutput", "Strand total: ") + std::to_string(analysis.strandTotal) + '\n';
    text += translate("TrussOutput", "Total weight (g): ") + std::to_string(analysis.strandTotal + fixedWeights) + '\n';
    if (analysis.safety != 1) {
        text += filledIn(translate("TrussOutput", "Strands sized for the load times a safety factor of %1"),
                         {formatGeneral(analysis.safety, decimalSeparator)}) +
                '\n';
    }
    text += translate("TrussOutput", "Failure load (kg), built with the published rule's strands: ");
    if (analysis.failure) {
        text += formatFixed2(analysis.failure->load, decimalSeparator) + " (" +
                escapeControlCharacters(memberNameOf(truss, analysis.failure->member)) + ")\n";
    } else {
        text += translate("TrussOutput", "none") + '\n';
    }
    if (loadActsUpward(analysis)) {
        text += translate("TrussOutput", "The load acts upwards; the failure load is a load upwards.") + '\n';
    }
    return text;
}

} // namespace trelicas
