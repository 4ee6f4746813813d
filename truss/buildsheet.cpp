#include "buildsheet.h"

#include "modelcatalogue.h"
#include "numberformat.h"
#include "trussfile.h"

namespace trelicas {

namespace {

std::string failureText(const std::optional<FailurePrediction> &prediction, const std::string &separator)
{
    if (!prediction) {
        return "nenhuma barra carregada";
    }
    return formatFixed2(prediction->load, separator) + " kg (" + memberName(*prediction->member) + ")";
}

std::string totalsText(long long strands, long long weight)
{
    return std::to_string(strands) + " fios, " + std::to_string(weight) + " g";
}

} // namespace

BuildSheet buildSheetOf(const Calculation &calculation, const DesignCheck &check, const FailureLoads &failure,
                        const std::string &decimalSeparator)
{
    const ModelRun &run = calculation.models.at(0);
    const ModelEntry &model = *modelNumbered(run.modelNumber);
    BuildSheet sheet;
    sheet.title =
        "Folha de montagem - Modelo " + std::to_string(model.number) + ", carga de " + calculation.report[0] + " kg";
    for (const GeometryNode &node : model.geometry.nodes) {
        sheet.nodes.push_back({std::string(1, node.name), node.x, node.y});
    }
    const auto indexOf = [&](char name) {
        for (std::size_t i = 0; i < model.geometry.nodes.size(); ++i) {
            if (model.geometry.nodes[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    for (std::size_t i = 0; i < run.members.size(); ++i) {
        const MemberResult &result = run.members[i];
        const MemberCheck &checked = check.members.at(i);
        SheetMember member;
        member.name = memberName(*result.row);
        member.from = indexOf(result.row->from);
        member.to = indexOf(result.row->to);
        member.length = formatFixed2(checked.length, decimalSeparator);
        member.tableForce = formatFixed2(checked.tableForce + 0.0, decimalSeparator);
        member.tableStrands = std::to_string(checked.tableStrands);
        member.checkForce = formatFixed2(checked.staticsForce + 0.0, decimalSeparator);
        member.checkStrands = std::to_string(checked.checkStrands);
        member.strands = checked.tableStrands;
        member.fewerByTheTable = checked.tableStrands < checked.checkStrands;
        sheet.members.push_back(std::move(member));
    }
    const std::int64_t fixed = calculation.fixedWeights();
    sheet.tableTotals = totalsText(check.tableStrandTotal, check.tableStrandTotal + fixed);
    sheet.checkTotals = totalsText(check.checkStrandTotal, check.checkStrandTotal + fixed);
    sheet.tableFailure = failureText(failure.table, decimalSeparator);
    sheet.checkFailure = failureText(failure.check, decimalSeparator);
    return sheet;
}

BuildSheet buildSheetOf(const TeamTruss &truss, const TeamAnalysis &analysis, const std::string &loadText,
                        const std::string &decimalSeparator)
{
    BuildSheet sheet;
    sheet.title = "Folha de montagem - " + (truss.name.empty() ? std::string("treliça da equipe") : truss.name) +
                  ", carga de " + loadText + " kg";
    for (std::size_t i = 0; i < truss.nodeNames.size(); ++i) {
        sheet.nodes.push_back({truss.nodeNames[i], truss.truss.nodes[i].x, truss.truss.nodes[i].y});
    }
    for (std::size_t i = 0; i < analysis.members.size(); ++i) {
        const TeamMember &m = analysis.members[i];
        SheetMember member;
        member.name = m.name;
        member.from = truss.truss.members[i].from;
        member.to = truss.truss.members[i].to;
        member.length = formatFixed2(m.length, decimalSeparator);
        member.checkForce = formatFixed2(m.force, decimalSeparator);
        member.checkStrands = std::to_string(m.strands);
        member.strands = m.strands;
        member.fewerByTheTable = false;
        sheet.members.push_back(std::move(member));
    }
    sheet.checkTotals = std::to_string(analysis.strandTotal) + " fios";
    sheet.checkFailure = analysis.failureLoad ? formatFixed2(*analysis.failureLoad, decimalSeparator) + " kg (" +
                                                    analysis.members[analysis.failingMember].name + ")"
                                              : "nenhuma barra carregada";
    return sheet;
}

} // namespace trelicas
