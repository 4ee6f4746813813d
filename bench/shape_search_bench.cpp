// A timed harness for the shape search: the lightest shape of each case of
// bench/shape-cases at 10 kg beside an independent search's best (or, where there is none,
// beside a search of the tool's eight times as long); the time, the shapes tried and why
// the search ended, one row a case; then the strongest shape within each start's weight.
// Run: build/bench/shape_search_bench [--effort N] [--case TEXT] [--lightest]

#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace trelicas;

// One line of cases.txt joined by name to its independent best. Where no best carries that name,
// independentBest stays empty and lightestRow makes its own reference with a longer search.
struct Case
{
    std::string name;
    std::string file;
    bool symmetry = true;
    std::optional<double> independentBest; // cm, from bench/shape-cases/independent-best.txt
};

// Gives nullopt when the file can't be opened. The callers here turn that into empty text, so an
// absent list reads as a list without entries.
std::optional<std::string> fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "NAME<tab>CM" lines: the best an independent search found for each case.
std::map<std::string, double> independentBests()
{
    std::map<std::string, double> bests;
    std::istringstream lines(fileText(std::string(shapeCasesFolder) + "/independent-best.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Splitting at the last tab lets the name hold tabs of its own: "Long span<tab>812.5"
        // gives the key "Long span" and the value 812.5. Lines without a tab are skipped.
        const std::size_t tab = line.rfind('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) {
            continue;
        }
        // A name listed twice keeps its last value.
        bests[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
    }
    return bests;
}

// bench/shape-cases/cases.txt: a file, "keep" or "free" for the symmetry, the name.
std::vector<Case> cases(const std::string &only)
{
    const std::map<std::string, double> bests = independentBests();
    std::vector<Case> all;
    std::istringstream lines(fileText(std::string(shapeCasesFolder) + "/cases.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string file;
        std::string symmetry;
        std::string name;
        if (line.empty() || line[0] == '#' || !(words >> file >> symmetry)) {
            continue;
        }
        // The name is the rest of the line after the blanks, so it may hold spaces. It must match
        // the name in independent-best.txt exactly, or the case counts as having no independent
        // best.
        std::getline(words >> std::ws, name);
        // A case-sensitive match anywhere in the name. An empty filter is found in every name, so
        // without --case all cases stay.
        if (name.find(only) == std::string::npos) {
            continue;
        }
        const auto best = bests.find(name);
        // Only the exact word "keep" holds the symmetry; any other second word frees it.
        all.push_back({name, std::string(shapeCasesFolder) + "/" + file, symmetry == "keep",
                       best == bests.end() ? std::nullopt : std::optional<double>(best->second)});
    }
    return all;
}

struct Settings
{
    int effort = 1;
    std::string only;
    bool lightestOnly = false;
};

struct Run
{
    ShapeResult result;
    double seconds = 0;
};

// Both tables search through here: lightestRow leaves maxWeight empty, strongestRow sets it to the
// start's weight. A refused search is reported on stderr and gives nullopt, which ends the whole
// bench with exit code 1.
std::optional<Run> run(const TeamTruss &truss, const Case &c, int effort, std::optional<double> maxWeight = {})
{
    ShapeOptions options;
    // This load and the fixed weight below must agree with the 10 and 150 in strongestRow, or its
    // weight limit would be worked out under other conditions than the search.
    options.load = 10;
    options.keepSymmetry = c.symmetry;
    options.effort = effort;
    options.maxWeight = maxWeight;
    options.fixedWeights = 150;
    // Only the search lies between the two clock readings; reading and parsing the truss file are
    // left out of the time.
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
    // With no default branch, a compiler that checks enum switches can point out a newly added
    // stop reason.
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

Settings settingsOf(int argc, char **argv)
{
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--effort" && hasValue) {
            settings.effort = std::atoi(argv[++i]);
        } else if (arg == "--case" && hasValue) {
            settings.only = argv[++i];
        } else if (arg == "--lightest") {
            settings.lightestOnly = true;
        } else {
            settings.effort = std::atoi(arg.c_str()); // the old form: the effort alone
        }
    }
    // atoi gives 0 for text that doesn't start with a number, so such an argument, like zero or a
    // negative effort, ends up as 1.
    settings.effort = std::max(1, settings.effort);
    return settings;
}

std::optional<TeamTruss> trussOf(const Case &c)
{
    const Checked<TeamTruss> truss = readTrussFile(fileText(c.file).value_or(""), c.file);
    if (!truss.accepted()) {
        std::fprintf(stderr, "%s: %s\n", c.name.c_str(), truss.message().c_str());
        return std::nullopt;
    }
    return truss.value();
}

// One row of the lightest shapes; whether the case is within 0.5 % of its reference in under 2 s.
std::optional<bool> lightestRow(const Case &c, const Settings &settings)
{
    // At effort 2 the reference search runs at 16 and the row names it "effort 16".
    constexpr int longer = 8; // times the effort
    const std::optional<TeamTruss> truss = trussOf(c);
    // An unreadable truss skips the search, so the single check below covers both failures and
    // truss can be dereferenced after it.
    const std::optional<Run> found = truss ? run(*truss, c, settings.effort) : std::nullopt;
    if (!found) {
        return std::nullopt;
    }
    double reference = 0;
    std::string referenceName;
    if (c.independentBest) {
        reference = *c.independentBest;
        referenceName = "independent";
    } else {
        const std::optional<Run> longerRun = run(*truss, c, longer * settings.effort);
        if (!longerRun) {
            return std::nullopt;
        }
        reference = longerRun->result.after.spaghetti;
        referenceName = "effort " + std::to_string(longer * settings.effort);
    }
    const double spaghetti = found->result.after.spaghetti;
    // Against a reference of 1000 cm, 1004 cm gives 0.4 % and passes, while 1010 cm gives 1 % and
    // doesn't. A shape lighter than the reference gives a negative gap, which passes too.
    const double gap = 100 * (spaghetti / reference - 1);
    std::printf("| %s | %.2f | %.2f | %.2f (%s) | %.2f %% | %.2f | %ld | %s |\n", c.name.c_str(),
                found->result.before.spaghetti, spaghetti, reference, referenceName.c_str(), gap, found->seconds,
                found->result.evaluations, stopName(found->result.stop));
    // Shows each row as soon as its case is done, even when the output goes to a pipe or a file.
    std::fflush(stdout);
    // Only the search under test counts towards the 2 s, not the longer reference search. A miss
    // is false, whereas nullopt means no row could be made.
    return gap <= 0.5 && found->seconds < 2;
}

bool strongestRow(const Case &c, const Settings &settings)
{
    const std::optional<TeamTruss> truss = trussOf(c);
    if (!truss) {
        return false;
    }
    // The start shape is taken at 10 kg and its total weight, fixed 150 g included, becomes the
    // limit for the search. The "load before" column is the literal 10.00 in the format below, so
    // it has to change along with this load.
    const Checked<WholeShape> start = wholeShape(*truss, 10, 1);
    const double weight =
        strengthOf(start.value(), 10, truss->truss.nodes.size(), defaultStrandStock, 150).weight.totalWeight;
    const std::optional<Run> found = run(*truss, c, settings.effort, weight);
    if (!found) {
        return false;
    }
    std::printf("| %s | %.2f | 10.00 | %.2f | %.2f | %.2f | %ld | %s |\n", c.name.c_str(), weight, found->result.load,
                found->result.strengthAfter.weight.totalWeight, found->seconds, found->result.evaluations,
                stopName(found->result.stop));
    std::fflush(stdout);
    return true;
}

} // namespace

// The exit code is 1 when no case matches or a case can't be run. A case that misses its reference
// changes only the closing sentence, and the exit code stays 0.
int main(int argc, char **argv)
{
    const Settings settings = settingsOf(argc, argv);
    const std::vector<Case> all = cases(settings.only);
    if (all.empty()) {
        std::fprintf(stderr, "no case in %s/cases.txt\n", shapeCasesFolder);
        return 1;
    }
    std::printf("Lightest shape at 10 kg, effort %d (cm of spaghetti by whole strands)\n\n", settings.effort);
    std::printf("| case | before | found | reference | found is heavier by | time (s) | shapes tried | stop |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool allWithin = true;
    for (const Case &c : all) {
        const std::optional<bool> within = lightestRow(c, settings);
        if (!within) {
            return 1;
        }
        // The row is made before this test, so a miss doesn't stop the later cases from running.
        allWithin = allWithin && *within;
    }
    if (!settings.lightestOnly) {
        std::printf("\nStrongest within the start's own total weight (spaghetti by 25 cm sticks of 1 g, 150 g "
                    "fixed)\n\n");
        std::printf("| case | weight (g) | load before (kg) | load after (kg) | weight after (g) | time (s) | shapes "
                    "tried | stop |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
        for (const Case &c : all) {
            if (!strongestRow(c, settings)) {
                return 1;
            }
        }
    }
    // The verdict rests on the first table alone; the strongest shapes have no reference to be
    // held against.
    std::printf("\n%s\n", allWithin ? "Every case within 0.5 % of its reference in under 2 s."
                                    : "Some case is not within 0.5 % of its reference in under 2 s.");
    return 0;
}
