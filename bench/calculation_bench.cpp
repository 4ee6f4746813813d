#include "truss/calculation.h"
#include "truss/diagram.h"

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

} // namespace
