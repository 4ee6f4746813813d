// A timed harness for the shape search: the lightest shape of the models at 10 kg beside
// an independent global search's best, and of trusses of our own beside a longer search
// of the tool's; the time, the shapes tried and why the search ended, one row a case.
// Run: build/bench/shape_search_bench [EFFORT]

#include "truss/modelcatalogue.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace trelicas;

struct Case
{
    std::string name;
    std::string text;
    bool symmetry = true;
    std::optional<double> independentBest; // cm, found by differential evolution and a 0.01 cm search
};

std::string nodeText(const std::string &name, double x, double y)
{
    return "\"" + name + "\":[" + std::to_string(x) + "," + std::to_string(y) + "]";
}

std::string memberText(const std::string &a, const std::string &b)
{
    return "[\"" + a + "\",\"" + b + "\"]";
}

std::string joined(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items) {
        text.append(text.empty() ? "" : ",").append(item);
    }
    return text;
}

std::string trussText(const std::vector<std::string> &nodes, const std::vector<std::string> &members,
                      const std::string &pin, const std::string &roller, const std::string &load)
{
    return "{\"nodes\":{" + joined(nodes) + "},\"members\":[" + joined(members) + "],\"pin\":\"" + pin +
           "\",\"roller\":\"" + roller + "\",\"load\":\"" + load + "\"}";
}

std::string b(int i)
{
    return "B" + std::to_string(i);
}

std::string t(int i)
{
    return "T" + std::to_string(i);
}

// Six panels of 27.5 cm; the top nodes above the inner bottom ones at `heights`; the
// diagonals slope down towards the middle (Howe).
std::string howeLike(const std::vector<double> &heights)
{
    std::vector<std::string> nodes;
    std::vector<std::string> members;
    for (int i = 0; i <= 6; ++i) {
        nodes.push_back(nodeText(b(i), 27.5 * i, 0));
        if (i > 0) {
            members.push_back(memberText(b(i - 1), b(i)));
        }
    }
    for (int i = 1; i <= 5; ++i) {
        nodes.push_back(nodeText(t(i), 27.5 * i, heights[static_cast<std::size_t>(i - 1)]));
        members.push_back(memberText(b(i), t(i)));
        if (i > 1) {
            members.push_back(memberText(t(i - 1), t(i)));
        }
    }
    members.push_back(memberText(b(0), t(1)));
    members.push_back(memberText(t(5), b(6)));
    members.push_back(memberText(t(1), b(2)));
    members.push_back(memberText(t(2), b(3)));
    members.push_back(memberText(t(4), b(3)));
    members.push_back(memberText(t(5), b(4)));
    return trussText(nodes, members, b(0), b(6), b(3));
}

// Five panels of 27.5 cm, 20 cm high, loaded at the second bottom node from the left.
std::string warrenOffCentre()
{
    std::vector<std::string> nodes;
    std::vector<std::string> members;
    for (int i = 0; i <= 5; ++i) {
        nodes.push_back(nodeText(b(i), 27.5 * i, 0));
    }
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(nodeText(t(i), 27.5 * i + 13.75, 20));
        members.push_back(memberText(b(i), b(i + 1)));
        members.push_back(memberText(b(i), t(i)));
        members.push_back(memberText(t(i), b(i + 1)));
        if (i < 4) {
            members.push_back(memberText(t(i), t(i + 1)));
        }
    }
    return trussText(nodes, members, b(0), b(5), b(2));
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    const double best[] = {3223.42, 3161.48, 3159.17};
    for (int model = 1; model <= 3; ++model) {
        all.push_back({"Model " + std::to_string(model), trussFileOf(*modelNumbered(model)), true, best[model - 1]});
    }
    const std::vector<double> flat(5, 27.5);
    std::vector<double> arc;
    for (int i = 1; i <= 5; ++i) {
        const double x = (27.5 * i - 82.5) / 82.5;
        arc.push_back(6 + 30 * (1 - x * x));
    }
    all.push_back({"Howe, 6 panels", howeLike(flat), true, std::nullopt});
    all.push_back({"Howe, 6 panels, unsymmetric", howeLike(flat), false, std::nullopt});
    all.push_back({"Warren loaded off-centre", warrenOffCentre(), false, std::nullopt});
    all.push_back({"bowstring, 6 panels", howeLike(arc), true, std::nullopt});
    all.push_back({"bowstring, 6 panels, unsymmetric", howeLike(arc), false, std::nullopt});
    return all;
}

struct Run
{
    ShapeResult result;
    double seconds = 0;
};

std::optional<Run> run(const TeamTruss &truss, const Case &c, int effort, std::optional<double> maxWeight = {})
{
    ShapeOptions options;
    options.load = 10;
    options.keepSymmetry = c.symmetry;
    options.effort = effort;
    options.maxWeight = maxWeight;
    options.fixedWeights = 150;
    const auto begin = std::chrono::steady_clock::now();
    const Checked<ShapeResult> result = optimizeShape(truss, options);
    const auto end = std::chrono::steady_clock::now();
    if (!result.accepted()) {
        std::fprintf(stderr, "%s: %s\n", c.name.c_str(), result.message().c_str());
        return std::nullopt;
    }
    return Run{result.value(), std::chrono::duration<double>(end - begin).count()};
}

const char *stopName(ShapeStop stop)
{
    switch (stop) {
    case ShapeStop::localMinimum:
        return "local minimum";
    case ShapeStop::trialLimit:
        return "trial limit";
    case ShapeStop::requested:
        return "requested";
    }
    return "";
}

} // namespace

int main(int argc, char **argv)
{
    const int effort = argc > 1 ? std::atoi(argv[1]) : 1;
    constexpr int longer = 8; // times the effort
    std::printf("Lightest shape at 10 kg, effort %d (cm of spaghetti by whole strands)\n\n", effort);
    std::printf("| case | before | found | time (s) | shapes tried | stop | reference | found is heavier by |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool allWithin = true;
    for (const Case &c : cases()) {
        const Checked<TeamTruss> truss = readTrussFile(c.text, c.name);
        if (!truss.accepted()) {
            std::fprintf(stderr, "%s: %s\n", c.name.c_str(), truss.message().c_str());
            return 1;
        }
        const std::optional<Run> found = run(truss.value(), c, effort);
        if (!found) {
            return 1;
        }
        // The models beside the independent search; our own beside a longer search.
        double reference = 0;
        std::string referenceName;
        if (c.independentBest) {
            reference = *c.independentBest;
            referenceName = "independent";
        } else {
            const std::optional<Run> longerRun = run(truss.value(), c, longer * effort);
            if (!longerRun) {
                return 1;
            }
            reference = longerRun->result.after.spaghetti;
            referenceName = "effort " + std::to_string(longer * effort);
        }
        const double spaghetti = found->result.after.spaghetti;
        const double gap = 100 * (spaghetti / reference - 1);
        allWithin = allWithin && gap <= 0.5 && found->seconds < 2;
        std::printf("| %s | %.2f | %.2f | %.2f | %ld | %s | %.2f (%s) | %.2f %% |\n", c.name.c_str(),
                    found->result.before.spaghetti, spaghetti, found->seconds, found->result.evaluations,
                    stopName(found->result.stop), reference, referenceName.c_str(), gap);
    }

    std::printf("\nStrongest within the start's own total weight (spaghetti by 25 cm sticks of 1 g, 150 g fixed)\n\n");
    std::printf("| case | weight (g) | load before (kg) | load after (kg) | weight after (g) | time (s) | shapes "
                "tried | stop |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Case &c : cases()) {
        const Checked<TeamTruss> truss = readTrussFile(c.text, c.name);
        const Checked<WholeShape> start = wholeShape(truss.value(), 10, 1);
        const double weight =
            strengthOf(start.value(), 10, truss.value().truss.nodes.size(), defaultStrandStock, 150).weight.totalWeight;
        const std::optional<Run> found = run(truss.value(), c, effort, weight);
        if (!found) {
            return 1;
        }
        std::printf("| %s | %.2f | 10.00 | %.2f | %.2f | %.2f | %ld | %s |\n", c.name.c_str(), weight,
                    found->result.load, found->result.strengthAfter.weight.totalWeight, found->seconds,
                    found->result.evaluations, stopName(found->result.stop));
    }
    std::printf("\n%s\n", allWithin ? "Every case within 0.5 % of its reference in under 2 s."
                                    : "Some case is not within 0.5 % of its reference in under 2 s.");
    return 0;
}
