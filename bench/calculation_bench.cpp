#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/diagram.h"
#include "truss/modelcatalogue.h"

#include <benchmark/benchmark.h>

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

} // namespace
