/*
 * Finds the load at which a model's bridge fails, for three pairings of strands and rules. The
 * table's prediction is worked out here from the run's strand counts; the other two are taken from
 * the check's analysis and translated from member indexes to table rows. The run and the check
 * must therefore describe the same model, with members in the same order.
 */
#include "failureload.h"

#include "memberevaluation.h"

#include <cmath>

namespace trelicas {

namespace {

std::optional<FailurePrediction> predictionOf(const std::optional<FailureLoad> &failure, const ModelRun &run)
{
    if (!failure) {
        return std::nullopt;
    }
    FailurePrediction prediction{failure->load, run.members.at(failure->member).row, failure->upward, {}};
    for (const std::size_t member : failure->members) {
        prediction.members.push_back(run.members.at(member).row);
    }
    return prediction;
}

} // namespace

FailureLoads failureLoads(const ModelRun &run, double load, const DesignCheck &check)
{
    const bool upward = std::signbit(load);
    const double direction = upward ? -1.0 : 1.0;
    FailureLoads loads;
    std::vector<std::optional<double>> tableLoads;
    for (std::size_t i = 0; i < run.members.size(); ++i) {
        const MemberResult &member = run.members[i];
        // The force is taken under a load of 1 kg in the run's direction, so the result is a
        // magnitude in kg whatever the size of the load.
        const std::optional<double> fails =
            memberFailureLoad(esforcoOf(member.row->rule, direction), member.barras, tableBucklingLength);
        tableLoads.push_back(fails);
        // Replaced only by a clearly smaller load, so among near ties the earlier row stays the
        // governing member.
        if (fails && (!loads.table || failsClearlySooner(*fails, loads.table->load))) {
            loads.table = FailurePrediction{*fails, member.row, upward, {}};
        }
    }
    // A second pass is needed because the governing load is known only once every member has been
    // seen. The governing member goes first and is skipped in the loop, so it isn't listed twice.
    if (loads.table) {
        loads.table->members = {loads.table->member};
        for (std::size_t i = 0; i < run.members.size(); ++i) {
            if (run.members[i].row != loads.table->member && tableLoads[i] &&
                failsTogether(*tableLoads[i], loads.table->load)) {
                loads.table->members.push_back(run.members[i].row);
            }
        }
    }
    loads.check = predictionOf(check.analysis.tableStrandsFailure, run);
    loads.published = predictionOf(check.analysis.failure, run);
    return loads;
}

} // namespace trelicas
