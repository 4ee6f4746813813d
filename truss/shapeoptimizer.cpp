#include "shapeoptimizer.h"

#include "numberformat.h"
#include "rejections.h"
#include "shapefreedoms.h"
#include "shapepolish.h"
#include "shapesearch.h"
#include "shapeslide.h"
#include "shapestarts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace trelicas {

namespace {

using namespace shapesearch;

// The load a strongest shape holds is given to 0.01 kg.
constexpr double loadSteps = 100;
// Rounds at effort 1: about a second for the models and the trusses of
// bench/shape_search_bench, within 0.5 % of an independent search on most of them.
constexpr int roundsPerEffort = 3;
// The polished shapes of a round whose strand counts are lowered (shapeslide.h), the
// counts tried for each, and the trials of each slide.
constexpr std::size_t descendedPerRound = 3;
constexpr std::size_t countsTried = 10;
constexpr long slideTrials = 400;
// The lowering of counts may take the round past its budget, up to this many times it:
// about what the slides of the round's three best shapes take.
constexpr double descentOverrun = 1.35;
// After each effort's rounds, the best shape so far has its counts lowered again with
// slides this many trials a free coordinate long, within this share of a round's budget.
// The rounds' short slides often end before they find a shape that keeps a lowered count:
// on the Warren truss loaded off-centre, long ones take the best shape from 4282 to 4251 cm.
constexpr long longSlideTrialsPerCoordinate = 75;
constexpr std::size_t longCountsTried = 30;
constexpr double longDescentShare = 0.6;

struct Searched
{
    std::vector<Polished> shapes; // the best of each start, then of each kick that improved
    std::vector<double> continuousBest;
    double continuousValue = 0;
};

// The round's best polished shapes, from `first` on in `shapes`, with their counts lowered
// while that makes them lighter; those it did are added.
void descendEach(ShapeSearch &search, std::size_t first, std::vector<Polished> &shapes)
{
    if (search.goal().strongest()) {
        return;
    }
    std::vector<Polished> round(shapes.begin() + static_cast<std::ptrdiff_t>(first), shapes.end());
    std::stable_sort(round.begin(), round.end(),
                     [](const Polished &a, const Polished &b) { return better(a.shape.score, b.shape.score); });
    const long until = search.roundStart() + static_cast<long>(descentOverrun * static_cast<double>(search.budget()));
    for (std::size_t i = 0; i < round.size() && i < descendedPerRound && !search.stopped(); ++i) {
        if (descendCounts(search, round[i], slideTrials, countsTried, until)) {
            shapes.push_back(round[i]);
        }
    }
}

// One round: a global search and local searches from its starts, each result polished,
// the best of them with their counts lowered, then the best of all rounds kicked and
// polished again until the round's trials are spent.
void searchRound(ShapeSearch &search, long first, Searched &searched, Pseudorandom &pseudorandom)
{
    search.beginRound();
    const std::vector<Found> found = localSearches(search, startsOf(search, first));
    if (!found.empty() && (searched.continuousBest.empty() || found.front().value < searched.continuousValue)) {
        searched.continuousBest = found.front().u;
        searched.continuousValue = found.front().value;
    }
    const std::size_t before = searched.shapes.size();
    polishEach(search, found, searched.shapes);
    descendEach(search, before, searched.shapes);
    kickWhileTrialsLast(search, searched.shapes, pseudorandom);
}

// The best shape so far with its counts lowered by long slides (see longDescentShare); the
// trials it took.
long descendBestLong(ShapeSearch &search, std::vector<Polished> &shapes)
{
    if (search.goal().strongest() || shapes.empty()) {
        return 0;
    }
    const long before = search.evaluations();
    Polished best = *std::min_element(shapes.begin(), shapes.end(), [](const Polished &a, const Polished &b) {
        return better(a.shape.score, b.shape.score);
    });
    const long slide = longSlideTrialsPerCoordinate * static_cast<long>(search.dimension());
    const long until = before + static_cast<long>(longDescentShare * static_cast<double>(search.budget()));
    if (descendCounts(search, best, slide, longCountsTried, until, true)) {
        shapes.push_back(std::move(best));
    }
    return search.evaluations() - before;
}

// Rounds of the search: each round's starts are new points of the same spread and a global
// search of its own seed, so more rounds repeat fewer's and never end worse; each effort's
// rounds end with the long descent, where `descendLong`. A seed shape is polished first and kept.
Searched searchShapes(ShapeSearch &search, int rounds, bool descendLong,
                      const std::optional<Nodes> &seed = std::nullopt)
{
    Searched searched;
    Pseudorandom pseudorandom;
    if (seed) {
        const long long across = std::max(1LL, search.stepsAcross());
        if (std::optional<Polished> polished =
                polishedFrom(search, search.unitsOf(*seed), std::min(across / 8, 16LL))) {
            searched.shapes.push_back(std::move(*polished));
        }
    }
    long longDescents = 0; // their trials, outside the rounds' budgets
    for (int round = 0; round < rounds && !search.stopped(); ++round) {
        // A large truss's polish may take several rounds' trials: the rounds it took are skipped.
        if (search.evaluations() - longDescents < static_cast<long>(round + 1) * search.budget()) {
            searchRound(search, 1 + round * samplesOf(search), searched, pseudorandom);
        }
        if (descendLong && ((round + 1) % roundsPerEffort == 0 || round + 1 == rounds)) {
            longDescents += descendBestLong(search, searched.shapes);
        }
    }
    return searched;
}

// The load a strongest shape holds, to 0.01 kg below what its strands hold, so that the
// load printed sizes the strands written; none where even that weighs too much.
std::optional<std::pair<double, WholeShape>> heldWithin(const TeamTruss &truss, double designLoad,
                                                        const ShapeOptions &options)
{
    double load = std::floor(designLoad / options.safety * loadSteps) / loadSteps;
    for (int tries = 0; tries < 3 && load > 0; ++tries, load -= 1 / loadSteps) {
        const Checked<WholeShape> whole = wholeShape(truss, load, options.safety);
        if (!whole.accepted()) {
            return std::nullopt;
        }
        const BridgeFigures strength =
            strengthOf(whole.value(), load, truss.truss.nodes.size(), options.stock, options.fixedWeights);
        if (withinWeight(strength.weight, *options.maxWeight)) {
            return std::pair{load, whole.value()};
        }
    }
    return std::nullopt;
}

// The polished shapes, best first: the first the analysis accepts and that beats the
// start is the result.
void keepBest(ShapeResult &result, const TeamTruss &start, const ShapeOptions &options, ShapeSearch &search,
              std::vector<Polished> shapes)
{
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const Polished &a, const Polished &b) { return better(a.shape.score, b.shape.score); });
    constexpr std::size_t tried = 8;
    for (std::size_t i = 0; i < shapes.size() && i < tried; ++i) {
        const Checked<TeamTruss> moved = movedTruss(start, search.nodesOn(shapes[i].shape.grid));
        if (!moved.accepted()) {
            continue;
        }
        if (search.goal().strongest()) {
            const auto held = heldWithin(moved.value(), -shapes[i].shape.score.primary, options);
            if (held && (held->first > result.load ||
                         (held->first == result.load && held->second.spaghetti < result.after.spaghetti))) {
                result.truss = moved.value();
                result.load = held->first;
                result.after = held->second;
                result.stop = shapes[i].complete ? ShapeStop::localMinimum : ShapeStop::trialLimit;
                return;
            }
            continue;
        }
        const Checked<WholeShape> whole = wholeShape(moved.value(), options.load, options.safety);
        if (whole.accepted() && lighter(whole.value(), result.after)) {
            result.truss = moved.value();
            result.after = whole.value();
            result.stop = shapes[i].complete ? ShapeStop::localMinimum : ShapeStop::trialLimit;
            return;
        }
    }
}

Rejection tooLight(double maxWeight)
{
    return refusal(translatable("ShapeOptimizer", "no shape within the move limit weighs %1 g or less, even with one "
                                                  "strand a member"),
                   {formatGeneral(maxWeight, ".")});
}

// The strongest shape's start: what its own strands hold within the weight, if anything.
void startWithin(ShapeResult &result, const TeamTruss &start, const ShapeOptions &options, ShapeSearch &search)
{
    const std::optional<ShapeEvaluation> own = search.trial(positionsOf(start.truss));
    const Score score = own ? search.goal().whole(*own) : Score{};
    const auto held = score.valid() ? heldWithin(start, -score.primary, options) : std::nullopt;
    result.load = held ? held->first : 0;
    if (held) {
        result.after = held->second;
    }
}

// What the rounds that keep a symmetric start's symmetry found, when it is searched
// without it: the first half of the rounds keep it, which halves the coordinates, and
// their best shape seeds the rest.
struct HalvedSearch
{
    int rounds = 0;
    std::optional<Nodes> seed;
    long trials = 0;
    int localSearches = 0;
    int localSearchesAtLimit = 0;
};

HalvedSearch halvedFirst(const TeamTruss &start, const PlaneTruss &frame, const ShapeOptions &options, double limit)
{
    HalvedSearch halved;
    const auto mirror = options.keepSymmetry ? std::nullopt : mirrorNodes(start);
    if (!mirror) {
        return halved;
    }
    const Checked<std::vector<Freedom>> freedoms = freedomsFor(frame, options, mirror);
    if (!freedoms.accepted()) {
        return halved;
    }
    ShapeSearch search(start, options, freedoms.value(), limit);
    halved.rounds = (options.effort * roundsPerEffort + 1) / 2;
    const Searched first = searchShapes(search, halved.rounds, false);
    const auto best = std::min_element(first.shapes.begin(), first.shapes.end(), [](const auto &a, const auto &b) {
        return better(a.shape.score, b.shape.score);
    });
    if (best != first.shapes.end()) {
        halved.seed = search.nodesOn(best->shape.grid);
    }
    halved.trials = search.evaluations();
    halved.localSearches = search.localSearches();
    halved.localSearchesAtLimit = search.localSearchesAtLimit();
    return halved;
}

} // namespace

Checked<ShapeResult> optimizeShape(const TeamTruss &start, const ShapeOptions &options)
{
    const PlaneTruss &frame = start.truss;
    if (std::optional<Rejection> refused = designLoadRefusal(options)) {
        return *refused;
    }
    const Checked<double> limit = moveLimitOf(positionsOf(frame), options);
    if (!limit.accepted()) {
        return limit.rejection();
    }
    if (options.effort < 1) {
        return refusal(translatable("ShapeOptimizer", "the effort must be a whole number of 1 or more, not %1"),
                       {std::to_string(options.effort)});
    }
    const std::optional<std::vector<std::size_t>> mirror =
        options.keepSymmetry ? mirrorNodes(start) : std::optional<std::vector<std::size_t>>();
    Checked<std::vector<Freedom>> freedoms = freedomsFor(frame, options, mirror);
    if (!freedoms.accepted()) {
        return freedoms.rejection();
    }
    const Checked<WholeShape> before = wholeShape(start, options.load, options.safety);
    if (!before.accepted()) {
        return before.rejection();
    }

    ShapeSearch search(start, options, freedoms.value(), limit.value());
    ShapeResult result;
    result.truss = start;
    result.before = before.value();
    result.after = before.value();
    result.load = options.load;
    result.moveLimit = limit.value();
    result.symmetric = mirror.has_value();
    if (search.goal().beyondReach()) {
        return tooLight(*options.maxWeight);
    }
    if (search.goal().strongest()) {
        startWithin(result, start, options, search);
    }
    const HalvedSearch halved = halvedFirst(start, frame, options, limit.value());
    // A halved search runs two searches in a round's time: it has no trials for long descents.
    Searched searched =
        searchShapes(search, options.effort * roundsPerEffort - halved.rounds, halved.rounds == 0, halved.seed);
    if (!searched.continuousBest.empty()) {
        result.continuousOptimum = search.nodesAt(searched.continuousBest);
    }
    keepBest(result, start, options, search, std::move(searched.shapes));
    if (search.goal().strongest() && !(result.load > 0)) {
        return tooLight(*options.maxWeight);
    }
    result.stopped = search.stopped();
    if (result.stopped) {
        result.stop = ShapeStop::requested;
    }
    result.evaluations = halved.trials + search.evaluations();
    result.localSearches = halved.localSearches + search.localSearches();
    result.localSearchesAtLimit = halved.localSearchesAtLimit + search.localSearchesAtLimit();
    const std::size_t joints = frame.nodes.size();
    result.strengthBefore = strengthOf(result.before, options.load, joints, options.stock, options.fixedWeights);
    result.strengthAfter = strengthOf(result.after, result.load, joints, options.stock, options.fixedWeights);
    return result;
}

ShapeSaving savingOf(const WholeShape &before, const WholeShape &after)
{
    const double saved = before.spaghetti - after.spaghetti;
    return {saved, before.spaghetti > 0 ? 100 * saved / before.spaghetti : 0.0, before.strandTotal - after.strandTotal};
}

} // namespace trelicas
