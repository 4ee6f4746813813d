#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/diagram.h"
#include "truss/modelcatalogue.h"
#include "truss/trussfile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One whole "Calcular" run per model: reading the three texts, every member, the texts
// and the diagram operations.
void wholeRun(benchmark::State &state)
{
    trelicas::CalculationInput input;
    input.forceText = "12.5";
    input.checkOnlyModel(static_cast<int>(state.range(0)));
    const trelicas::NumberSettings settings;
    for (auto _ : state) {
        const auto result = trelicas::calculate(input, settings);
        if (!result.accepted()) {
            state.SkipWithError(result.message().c_str());
            break;
        }
        auto ops = trelicas::diagramOf(result.value());
        benchmark::DoNotOptimize(ops);
    }
}

BENCHMARK(wholeRun)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// One load of --sweep: both strand totals, by the table and by the check. 100,000 loads
// must take under a second.
void sweepLoad(benchmark::State &state)
{
    const trelicas::ModelEntry &model = *trelicas::modelNumbered(static_cast<int>(state.range(0)));
    double load = 0.01;
    for (auto _ : state) {
        const auto totals = trelicas::designTotals(model, load);
        if (!totals.accepted()) {
            state.SkipWithError(totals.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(totals.value().checkStrandTotal);
        load += 0.01;
    }
}

BENCHMARK(sweepLoad)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A team's Warren truss of 50 panels (101 nodes, 199 members), as a truss file's text.
std::string warrenFile()
{
    constexpr int bottom = 51;
    std::string nodes;
    std::string members;
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict inside operator+ chains.
    const auto node = [](char row, int i) {
        return std::string(1, row).append(std::to_string(i));
    };
    const auto member = [&](const std::string &a, const std::string &b) {
        members.append(members.empty() ? "" : ",").append("[\"").append(a).append("\",\"").append(b).append("\"]");
    };
    for (int i = 0; i < bottom; ++i) {
        nodes.append(i ? "," : "")
            .append("\"")
            .append(node('B', i))
            .append("\":[")
            .append(std::to_string(27.5 * i))
            .append(",0]");
    }
    for (int i = 0; i + 1 < bottom; ++i) {
        nodes.append(",\"").append(node('T', i)).append("\":[").append(std::to_string(27.5 * i + 13.75)).append(",20]");
        member(node('B', i), node('B', i + 1));
        member(node('B', i), node('T', i));
        member(node('T', i), node('B', i + 1));
        if (i + 2 < bottom) {
            member(node('T', i), node('T', i + 1));
        }
    }
    return "{\"nodes\":{" + nodes + "},\"members\":[" + members +
           "],\"pin\":\"B0\",\"roller\":\"B50\",\"load\":\"B25\"}";
}

// Read, solved and sized: the goal is under 50 ms for 200 members.
void teamTruss200Members(benchmark::State &state)
{
    const std::string text = warrenFile();
    for (auto _ : state) {
        const auto truss = trelicas::readTrussFile(text, "warren.json");
        if (!truss.accepted()) {
            state.SkipWithError(truss.message().c_str());
            break;
        }
        const auto analysis = trelicas::analyseTeamTruss(truss.value(), 10);
        benchmark::DoNotOptimize(analysis.value().strandTotal);
    }
}

BENCHMARK(teamTruss200Members)->Unit(benchmark::kMillisecond);

} // namespace
