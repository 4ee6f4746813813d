/*
 * Works out what a shape search may move and how far. mirrorNodes pairs each node with its
 * left-right mirror image, or gives nothing if the truss isn't symmetric. freedomsFor takes that
 * map, holds the supports, the load node and the fixed nodes, and lists the remaining coordinates
 * as freedoms, with a mirrored pair sharing its own. moveLimitOf and designLoadRefusal check the
 * search's options, and each problem comes back as a refusal with its text.
 */
#include "shapefreedoms.h"

#include "numberformat.h"
#include "rejections.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace trelicas::shapesearch {

namespace {

using Nodes = std::vector<TrussPoint>;

// BOBYQA keeps about 7.5 n² numbers and takes O(n³) steps: past this the search would take
// minutes and hundreds of megabytes.
constexpr std::size_t maximumFreeCoordinates = 400;

double heightOf(const Nodes &nodes)
{
    // nodes must not be empty, since the iterators found are dereferenced below.
    const auto [low, high] =
        std::minmax_element(nodes.begin(), nodes.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    return high->y - low->y;
}

// The larger of the truss's width and height.
double sizeOf(const Nodes &nodes)
{
    const auto [left, right] = std::minmax_element(nodes.begin(), nodes.end(),
                                                   [](const TrussPoint &a, const TrussPoint &b) { return a.x < b.x; });
    return std::max(right->x - left->x, heightOf(nodes));
}

std::vector<bool> heldNodes(const PlaneTruss &frame, const std::vector<std::size_t> &fixed)
{
    std::vector<bool> held(frame.nodes.size(), false);
    // pin, roller and load must be real node indices here, not the -1 of a draft, because []
    // doesn't check them; the fixed nodes go through at(), which throws for a bad index.
    held[static_cast<std::size_t>(frame.pin)] = true;
    held[static_cast<std::size_t>(frame.roller)] = true;
    held[static_cast<std::size_t>(frame.load)] = true;
    for (std::size_t node : fixed) {
        held.at(node) = true;
    }
    return held;
}

std::vector<Freedom> freedomsOf(const std::vector<bool> &held, const std::optional<std::vector<std::size_t>> &mirror)
{
    std::vector<Freedom> freedoms;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i]) {
            continue;
        }
        if (!mirror) {
            // The flag is true for the horizontal coordinate and false for the vertical one, so a
            // free node without a mirror gives two freedoms.
            freedoms.push_back({i, true, std::nullopt});
            freedoms.push_back({i, false, std::nullopt});
        } else if ((*mirror)[i] == i) {
            freedoms.push_back({i, false, std::nullopt}); // on the axis: up and down only
        } else if ((*mirror)[i] > i) {
            // Only the lower index of a pair adds freedoms, naming its partner in the last field.
            // With nodes 2 and 5 mirrored, 2 adds two and 5 adds none, as its image 2 is lower.
            freedoms.push_back({i, true, (*mirror)[i]});
            freedoms.push_back({i, false, (*mirror)[i]});
        }
    }
    return freedoms;
}

std::optional<Rejection> freedomsRefusal(std::size_t freedoms)
{
    // Counts coordinates, not nodes: without a mirror, 200 free nodes make 400 and pass, while 201
    // make 402 and are refused.
    if (freedoms > maximumFreeCoordinates) {
        return refusal(translatable("ShapeOptimizer",
                                    "the search moves at most %1 coordinates and this truss has %2 free; hold some "
                                    "nodes in place"),
                       {std::to_string(maximumFreeCoordinates), std::to_string(freedoms)});
    }
    if (freedoms == 0) {
        return refusal(translatable(
            "ShapeOptimizer", "no node is free to move: every node is the pin, the roller, the load node or fixed"));
    }
    return std::nullopt;
}

} // namespace

// The move limit asked for, or by default half the truss's height.
Checked<double> moveLimitOf(const Nodes &nodes, const ShapeOptions &options)
{
    const double limit = options.moveLimit ? *options.moveLimit : heightOf(nodes) / 2;
    // The negated comparison also catches NaN. By default a truss 30 cm high gets a limit of 15
    // cm, and a flat one gets 0 and is refused here with its own text.
    if (!(limit > 0) || !std::isfinite(limit)) {
        return options.moveLimit
                   ? refusal(translatable("ShapeOptimizer", "the move limit must be a number of cm above 0"))
                   : refusal(
                         translatable("ShapeOptimizer", "the truss has no height, so it has no default move limit"));
    }
    const double largest = largestMoveLimitInTrussSizes * sizeOf(nodes);
    // The text below spells the factor out as ten, so it has to change together with
    // largestMoveLimitInTrussSizes.
    if (limit > largest) {
        return refusal(
            translatable("ShapeOptimizer", "the move limit of %1 cm is over ten times the truss's size; at most %2 cm"),
            {formatGeneral(limit, "."), formatGeneral(largest, ".")});
    }
    return limit;
}

std::optional<Rejection> designLoadRefusal(const ShapeOptions &options)
{
    // A design load too large for a double is the analysis's to refuse, as for any load.
    const double designLoad = std::abs(options.load * options.safety);
    // Compares magnitudes, so a load of -5 kg with a factor of 2 counts as 10 kg. The text names
    // the bound as 0.01 kg and must follow smallestDesignLoad.
    if (designLoad < smallestDesignLoad) {
        return refusal(translatable("ShapeOptimizer",
                                    "the load times the safety factor is %1 kg; the search needs at least 0.01 kg"),
                       {formatGeneral(designLoad, ".")});
    }
    return std::nullopt;
}

// The search's variables: the free coordinates, each once where a mirror image follows it.
Checked<std::vector<Freedom>> freedomsFor(const PlaneTruss &frame, const ShapeOptions &options,
                                          const std::optional<std::vector<std::size_t>> &mirror)
{
    std::vector<bool> held = heldNodes(frame, options.fixed);
    if (mirror) {
        // A node stays where it is when its mirror image does.
        for (std::size_t i = 0; i < held.size(); ++i) {
            // If 2 and 5 are mirrored and only 5 is fixed, 2 becomes held as well and neither
            // gives a freedom.
            held[i] = held[i] || held[(*mirror)[i]];
        }
    }
    std::vector<Freedom> freedoms = freedomsOf(held, mirror);
    if (std::optional<Rejection> refused = freedomsRefusal(freedoms.size())) {
        return *refused;
    }
    return freedoms;
}

} // namespace trelicas::shapesearch

namespace trelicas {

std::optional<std::vector<std::size_t>> mirrorNodes(const TeamTruss &team)
{
    const PlaneTruss &truss = team.truss;
    const std::vector<TrussPoint> nodes = positionsOf(truss);
    const auto [left, right] =
        std::minmax_element(nodes.begin(), nodes.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    // Twice the axis's x, so that a node's image lies at axis2 - x. With nodes from x = 0 to 60,
    // axis2 is 60 and a node at 20 needs a partner at 40.
    const double axis2 = left->x + right->x;
    // A millionth of the width, but never under 1e-6, so coordinates that differ only by rounding
    // still match.
    const double tolerance = 1e-6 * std::max(1.0, right->x - left->x);
    std::vector<std::size_t> mirror(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A node on the axis finds itself or another node within the tolerance, whichever comes
        // first in node order.
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const TrussPoint &n) {
            return std::fabs(n.x - (axis2 - nodes[i].x)) <= tolerance && std::fabs(n.y - nodes[i].y) <= tolerance;
        });
        if (found == nodes.end()) {
            return std::nullopt;
        }
        mirror[i] = static_cast<std::size_t>(found - nodes.begin());
    }
    std::set<std::pair<std::size_t, std::size_t>> members;
    for (const PlaneTruss::Member &m : truss.members) {
        const auto a = static_cast<std::size_t>(m.from);
        const auto b = static_cast<std::size_t>(m.to);
        // Stored with the lower index first, so that a member counts the same whichever end it
        // starts from; the lookup below orders its pair in the same way.
        members.insert({std::min(a, b), std::max(a, b)});
    }
    for (const auto &[a, b] : members) {
        // Every member's mirror image must be a member too; one diagonal without its counterpart
        // makes the truss unsymmetric.
        if (!members.count({std::min(mirror[a], mirror[b]), std::max(mirror[a], mirror[b])})) {
            return std::nullopt;
        }
    }
    const auto pin = static_cast<std::size_t>(truss.pin);
    const auto roller = static_cast<std::size_t>(truss.roller);
    const auto load = static_cast<std::size_t>(truss.load);
    // The supports may swap places, as at the two ends of a span, or each lie on the axis. The
    // load node has to be its own image.
    const bool supportsMirrored =
        (mirror[pin] == roller && mirror[roller] == pin) || (mirror[pin] == pin && mirror[roller] == roller);
    if (mirror[load] != load || !supportsMirrored) {
        return std::nullopt;
    }
    return mirror;
}

} // namespace trelicas
