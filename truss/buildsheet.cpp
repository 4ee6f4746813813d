#include "buildsheet.h"

#include "modelcatalogue.h"
#include "numberformat.h"

#include <cmath>

namespace trelicas {

namespace {

std::string failureText(const TrussDescription &truss, const std::optional<FailureLoad> &failure,
                        const std::string &separator)
{
    if (!failure) {
        return "nenhuma barra carregada";
    }
    return formatFixed2(failure->load, separator) + " kg (" + memberNameOf(truss, failure->member) + ")" +
           (failure->upward ? ", para cima" : "");
}

std::string totalsText(long long strands, long long weight)
{
    return std::to_string(strands) + " fios, " + std::to_string(weight) + " g";
}

std::optional<FailureLoad> asFailureLoad(const std::optional<FailurePrediction> &prediction, const ModelEntry &model)
{
    if (!prediction) {
        return std::nullopt;
    }
    const auto rows = model.table.members;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (&rows[i] == prediction->member) {
            return FailureLoad{prediction->load, i, prediction->upward};
        }
    }
    return std::nullopt;
}

} // namespace

std::string sheetNoteText(const TrussDescription &truss, const PlausibilityNote &note,
                          const std::string &decimalSeparator)
{
    switch (note.kind) {
    case PlausibilityNote::Kind::shortSpan:
        return "O vão tem só " + formatFixed2(note.value, decimalSeparator) +
               " cm: as coordenadas estão mesmo em centímetros?";
    case PlausibilityNote::Kind::longSpan:
        return "O vão tem " + formatFixed2(note.value, decimalSeparator) +
               " cm, mais de 10 m: as coordenadas estão mesmo em centímetros?";
    case PlausibilityNote::Kind::manyStrands:
        return "A barra " + memberNameOf(truss, note.member) + " precisa de " +
               std::to_string(static_cast<long long>(note.value)) +
               " fios, mais de 1000: a carga está mesmo em kg e as coordenadas em cm?";
    case PlausibilityNote::Kind::nearMechanism:
        return "O nó carregado está a " + formatFixed2(note.value, decimalSeparator) +
               " cm da reta das suas duas barras: a treliça é quase um mecanismo e os esforços são enormes.";
    }
    return {};
}

BuildSheet buildSheetOf(const TrussDescription &truss, const TrussAnalysis &analysis, const SheetInputs &inputs)
{
    const std::string &separator = inputs.decimalSeparator;
    BuildSheet sheet;
    sheet.hasTable = analysis.hasTable();
    sheet.title = "Folha de montagem - " + (truss.name.empty() ? std::string("treliça da equipe") : truss.name) +
                  ", carga de " + inputs.loadText + " kg";
    for (const TrussDescription::Node &node : truss.nodes) {
        sheet.nodes.push_back({node.name, node.x, node.y});
    }
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const MemberAnalysis &m = analysis.members[i];
        SheetMember member;
        member.name = memberNameOf(truss, i);
        member.from = truss.members[i].from;
        member.to = truss.members[i].to;
        member.length = formatFixed2(m.length, separator);
        member.checkForce = formatFixed2(m.force + 0.0, separator);
        member.checkStrands = std::to_string(m.strands);
        member.strands = m.strands;
        member.fewerByTheTable = false;
        if (sheet.hasTable) {
            member.tableForce = formatFixed2(inputs.tableForces.at(i) + 0.0, separator);
            member.tableStrands = std::to_string(m.tableStrands);
            member.strands = m.tableStrands;
            member.fewerByTheTable = m.tableStrands < m.strands;
        }
        sheet.members.push_back(std::move(member));
    }
    if (sheet.hasTable) {
        sheet.tableTotals = totalsText(*analysis.tableStrandTotal, *analysis.tableStrandTotal + inputs.fixedWeights);
        sheet.tableFailure = failureText(truss, inputs.tableRuleFailure, separator);
        sheet.checkFailure = failureText(truss, analysis.tableStrandsFailure, separator);
    }
    sheet.checkTotals = totalsText(analysis.strandTotal, analysis.strandTotal + inputs.fixedWeights);
    sheet.publishedFailure = failureText(truss, analysis.failure, separator);
    if (analysis.safety != 1) {
        sheet.safety = formatGeneral(analysis.safety, separator);
    }
    sheet.upward = std::signbit(analysis.load);
    for (const PlausibilityNote &note : analysis.notes) {
        sheet.notes.push_back(sheetNoteText(truss, note, separator));
    }
    return sheet;
}

BuildSheet buildSheetOf(const Calculation &calculation, const DesignCheck &check, const FailureLoads &failure,
                        const std::string &decimalSeparator)
{
    const ModelRun &run = calculation.models.at(0);
    const ModelEntry &model = *modelNumbered(run.modelNumber);
    SheetInputs inputs;
    inputs.loadText = calculation.report[0];
    inputs.decimalSeparator = decimalSeparator;
    inputs.fixedWeights = calculation.fixedWeights();
    for (const MemberCheck &member : check.members) {
        inputs.tableForces.push_back(member.tableForce);
    }
    inputs.tableRuleFailure = asFailureLoad(failure.table, model);
    return buildSheetOf(modelDescription(model), check.analysis, inputs);
}

} // namespace trelicas
