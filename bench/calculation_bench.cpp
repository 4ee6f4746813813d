#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/diagram.h"
#include "truss/modelcatalogue.h"
#include "truss/trussanalysis.h"
#include "truss/trussfile.h"

#include "warrentruss.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using trelicas::bench::warrenFile;

// One whole "Calcular" run per model: reading the three texts, every member, the texts
// and the diagram operations.
void wholeRun(benchmark::State &state)
{
    trelicas::CalculationInput input;
    input.loadText = "12.5";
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

std::string benchTruss(const benchmark::State &state)
{
    return warrenFile(static_cast<int>(state.range(0)), state.range(1) != 0);
}

// Read, solved and sized: the goal is under 20 ms for 997 members, growing no faster than
// about members^1.3 from 100 members up.
void teamTrussReadSolvedSized(benchmark::State &state)
{
    const std::string text = benchTruss(state);
    for (auto _ : state) {
        const auto truss = trelicas::readTrussFile(text, "warren.json");
        if (!truss.accepted()) {
            state.SkipWithError(truss.message().c_str());
            break;
        }
        const auto analysis = trelicas::analyseTruss(truss.value().truss, 10, truss.value().truss.strand);
        if (!analysis.accepted()) {
            state.SkipWithError(analysis.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(analysis.value().strandTotal);
    }
    state.counters["members"] = static_cast<double>(4 * state.range(0) - 1 + 2 * state.range(1));
}

BENCHMARK(teamTrussReadSolvedSized)
    ->Args({25, 0})
    ->Args({50, 0})
    ->Args({100, 0})
    ->Args({249, 1})
    ->Unit(benchmark::kMillisecond);

// Statics again after moving a node, as an optimiser would: the ordering is kept.
void teamTrussSolvedAgain(benchmark::State &state)
{
    trelicas::PlaneTruss truss = trelicas::readTrussFile(benchTruss(state), "warren.json").value().truss;
    trelicas::StaticsSolver solver;
    double lift = 0;
    for (auto _ : state) {
        truss.nodes.back().at.y = -10 - lift;
        lift = lift > 5 ? 0 : lift + 0.01;
        const auto unit = solver.solve(truss);
        benchmark::DoNotOptimize(unit.value().largestUnitForce);
    }
}

BENCHMARK(teamTrussSolvedAgain)->Args({249, 1})->Unit(benchmark::kMillisecond);

// The 997-member truss with its hanger 10⁻⁷ cm below the chord: a condition number of
// 6 × 10⁸, past what LU's estimate clears, so sparse QR and the full condition number
// decide (and accept it): what the full condition number costs on the largest truss.
void teamTrussNearlyAMechanism(benchmark::State &state)
{
    const std::string text = warrenFile(249, true, "1e-7");
    for (auto _ : state) {
        const auto truss = trelicas::readTrussFile(text, "warren.json");
        const auto analysis = trelicas::analyseTruss(truss.value().truss, 10, truss.value().truss.strand);
        if (!analysis.accepted()) {
            state.SkipWithError(analysis.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(analysis.value().strandTotal);
    }
}

BENCHMARK(teamTrussNearlyAMechanism)->Unit(benchmark::kMillisecond);

// A 100,000-load sweep of the 997-member truss, statics solved once: under 2 s.
void teamTrussSweep(benchmark::State &state)
{
    const trelicas::TeamTruss truss = trelicas::readTrussFile(benchTruss(state), "warren.json").value();
    for (auto _ : state) {
        const auto unit = trelicas::solveUnitStatics(truss.truss);
        long long sum = 0;
        for (int i = 0; i < 100000; ++i) {
            sum += trelicas::strandTotalAt(truss.truss, unit.value(), 0.01 * (i + 1), truss.truss.strand).value();
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(teamTrussSweep)->Args({249, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
