#include "truss/modelcatalogue.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A Warren truss of 26 panels loaded at mid-span (53 nodes, 103 members), as a truss file.
std::string warrenFile()
{
    constexpr int bottom = 27;
    std::string nodes;
    std::string members;
    const auto node = [](char row, int i) {
        return std::string(1, row).append(std::to_string(i));
    };
    const auto member = [&](const std::string &a, const std::string &b) {
        members.append(members.empty() ? "" : ",").append("[\"").append(a).append("\",\"").append(b).append("\"]");
    };
    for (int i = 0; i < bottom; ++i) {
        nodes.append(i ? "," : "").append("\"").append(node('B', i)).append("\":[").append(std::to_string(27.5 * i));
        nodes.append(",0]");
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
           "],\"pin\":\"B0\",\"roller\":\"B26\",\"load\":\"B13\"}";
}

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
    optimise(state, warrenFile(), state.range(0) != 0);
}
BENCHMARK(warren103Members)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
