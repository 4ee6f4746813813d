#include "shapeslide.h"

#include <nlopt.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

namespace trelicas::shapesearch {

namespace {

// The slide's first step, in the boxes' half-widths.
constexpr double slideStep = 0.02;
// How far below its held count (in strands) a member's count is kept, so that the shape
// rounded to the grid keeps it too, or nearly: the polish takes back the rest.
constexpr double countMargin = 0.01;
// The same for a member's length over its shortest, which the rules keep exactly.
constexpr double lengthMargin = 1e-6;
// The grid steps of the polish after a slide: it starts close to a good shape.
constexpr long long slidPolishSteps = 4;

// One slide: the counts held, and the last and the best shapes tried.
struct Slide
{
    ShapeSearch *search = nullptr;
    nlopt::opt *opt = nullptr;
    std::vector<long long> counts;
    std::vector<double> at;          // the last shape evaluated
    std::vector<double> constraints; // there: each count over its held one, each shortfall
    double value = 0;
    double bestValue = std::numeric_limits<double>::infinity();
    std::vector<double> best; // the lightest shape tried that keeps every constraint
};

// The slide's shape `u`, evaluated once for its objective and its constraints.
void slideAt(Slide &slide, const double *u)
{
    ShapeSearch &search = *slide.search;
    const std::vector<double> at(u, u + search.dimension());
    if (at == slide.at && !slide.constraints.empty()) {
        return;
    }
    slide.at = at;
    const std::size_t m = slide.counts.size();
    slide.constraints.assign(2 * m, 1.0);
    slide.value = 1e30;
    double shortfall = 0;
    const Nodes nodes = search.nodesAt(at);
    const std::optional<ShapeEvaluation> evaluation = search.trial(nodes, &shortfall);
    if (!evaluation) {
        return;
    }
    double value = 0;
    bool keeps = shortfall == 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double count = search.continuousCountOf(*evaluation, i);
        const auto held = static_cast<double>(slide.counts[i]);
        value += held * evaluation->lengths[i];
        // COBYLA's shapes lie on their active constraints, a hair either side: half the
        // margin is kept for that.
        slide.constraints[i] = count - (held - countMargin);
        keeps = keeps && count <= held - countMargin / 2;
        slide.constraints[m + i] = search.shortfallOf(nodes, i) + lengthMargin;
    }
    slide.value = value;
    if (keeps && value < slide.bestValue) {
        slide.bestValue = value;
        slide.best = at;
    }
}

double slideObjective(unsigned, const double *u, double *, void *data)
{
    auto *slide = static_cast<Slide *>(data);
    slideAt(*slide, u);
    if (slide->search->stopped()) {
        slide->opt->force_stop();
    }
    return slide->value;
}

void slideConstraints(unsigned, double *result, unsigned, const double *u, double *, void *data)
{
    auto *slide = static_cast<Slide *>(data);
    slideAt(*slide, u);
    std::copy(slide->constraints.begin(), slide->constraints.end(), result);
}

// The lightest shape from `from` that keeps every member within `counts`, if any.
std::optional<std::vector<double>> slidWithin(ShapeSearch &search, const std::vector<double> &from,
                                              const std::vector<long long> &counts, long trials)
{
    const auto n = static_cast<unsigned>(search.dimension());
    nlopt::opt opt(nlopt::LN_COBYLA, n);
    opt.set_lower_bounds(std::vector<double>(n, -1.0));
    opt.set_upper_bounds(std::vector<double>(n, 1.0));
    Slide slide;
    slide.search = &search;
    slide.opt = &opt;
    slide.counts = counts;
    opt.set_min_objective(&slideObjective, &slide);
    opt.add_inequality_mconstraint(&slideConstraints, &slide, std::vector<double>(2 * counts.size(), 0.0));
    opt.set_initial_step(slideStep);
    opt.set_xtol_abs(1e-6);
    opt.set_maxeval(static_cast<int>(std::max(trials, 2L)));
    std::vector<double> x = from;
    double reached = 0;
    try {
        opt.optimize(x, reached);
    } catch (const std::exception &) {
        // A stop, or NLopt's rounding limit: the best shape tried stands either way.
    }
    if (slide.best.empty()) {
        return std::nullopt;
    }
    return slide.best;
}

// The counts to slide within: the shape's own, then each of the `tried` nearest to
// dropping by one lowered by one.
std::vector<std::vector<long long>> countsToTry(const ShapeSearch &search, const ShapeEvaluation &here,
                                                std::size_t tried)
{
    const std::vector<long long> counts = search.wholeCountsOf(here);
    std::vector<std::pair<double, std::size_t>> nearest;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] >= 2) {
            nearest.emplace_back(search.continuousCountOf(here, i) - static_cast<double>(counts[i] - 1), i);
        }
    }
    std::stable_sort(nearest.begin(), nearest.end());
    std::vector<std::vector<long long>> candidates{counts};
    for (std::size_t k = 0; k < nearest.size() && k < tried; ++k) {
        candidates.push_back(counts);
        --candidates.back()[nearest[k].second];
    }
    return candidates;
}

} // namespace

bool descendCounts(ShapeSearch &search, Polished &best, long trialsEach, std::size_t tried, long until,
                   bool boundEachSlide)
{
    bool any = false;
    for (bool improved = true; improved && !search.stopped() && search.evaluations() < until;) {
        improved = false;
        const std::optional<ShapeEvaluation> here = search.trial(search.nodesOn(best.shape.grid));
        if (!here) {
            return any;
        }
        const std::vector<double> from = search.unitsOf(search.nodesOn(best.shape.grid));
        for (const std::vector<long long> &candidate : countsToTry(search, *here, tried)) {
            if (boundEachSlide && search.evaluations() >= until) {
                return any;
            }
            const std::optional<std::vector<double>> slid = slidWithin(search, from, candidate, trialsEach);
            std::optional<Polished> polished =
                slid ? polishedFrom(search, *slid, slidPolishSteps) : std::optional<Polished>();
            if (polished && better(polished->shape.score, best.shape.score)) {
                best = std::move(*polished);
                improved = any = true;
                break;
            }
        }
    }
    return any;
}

} // namespace trelicas::shapesearch
