/*
 * Times the shape optimiser on a catalogue model and on a generated Warren truss. Both arrive as
 * truss file text and share one routine, which reads the text once outside the timed loop.
 */
#include "truss/modelcatalogue.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include "warrentruss.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using trelicas::bench::warrenFile;

void optimise(benchmark::State &state, const std::string &text, bool symmetry)
{
    const auto truss = trelicas::readTrussFile(text, "bench.json");
    if (!truss.accepted()) {
        state.SkipWithError(truss.message().c_str());
        return;
    }
    trelicas::ShapeOptions options;
    options.load = 10;
    options.keepSymmetry = symmetry;
    for (auto _ : state) {
        const auto result = trelicas::optimizeShape(truss.value(), options);
        benchmark::DoNotOptimize(result);
        // Overwritten each pass, so the last one is shown: 80 left of 100 gives 20.
        state.counters["saved %"] = 100 * (1 - result.value().after.spaghetti / result.value().before.spaghetti);
    }
}

// The goal: under 2 s.
void model1At10kg(benchmark::State &state)
{
    optimise(state, trelicas::trussFileOf(*trelicas::modelNumbered(1)), true);
}
BENCHMARK(model1At10kg)->Unit(benchmark::kMillisecond);

// The goal: under 10 s for a hundred members, with and without symmetry.
void warren103Members(benchmark::State &state)
{
    // 26 panels give 4 × 26 − 1 = 103 members.
    optimise(state, warrenFile(26), state.range(0) != 0);
}
// Arg 1 keeps symmetry, 0 does not.
BENCHMARK(warren103Members)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
