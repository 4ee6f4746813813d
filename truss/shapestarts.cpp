#include "shapestarts.h"

#include <nlopt.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace trelicas::shapesearch {

namespace {

// The local searches of a round from spread points, besides the global search's one.
constexpr std::size_t startsPerRound = 9;
// The share of a round's trials the global search takes: what a truss loaded off-centre
// needs to find its best valley, whose floor few spread points lie in.
constexpr double globalShare = 0.5;
// The share of a round's trials its local searches may take.
constexpr double localShare = 0.4;
// The trials of one local search, a free coordinate.
constexpr long localTrialsPerCoordinate = 40;

// The points of a Halton sequence in [−1, 1]ⁿ: spread evenly over the box at any count.
class Halton
{
public:
    explicit Halton(std::size_t dimension)
    {
        for (long candidate = 2; m_bases.size() < dimension; ++candidate) {
            if (std::none_of(m_bases.begin(), m_bases.end(), [&](long p) { return candidate % p == 0; })) {
                m_bases.push_back(candidate);
            }
        }
    }

    std::vector<double> point(long index) const
    {
        std::vector<double> u;
        for (const long base : m_bases) {
            double fraction = 1;
            double value = 0;
            for (long i = index; i > 0; i /= base) {
                fraction /= static_cast<double>(base);
                value += fraction * static_cast<double>(i % base);
            }
            u.push_back(2 * value - 1);
        }
        return u;
    }

private:
    std::vector<long> m_bases;
};

// One NLopt run's objective: the smooth value, the best shape tried kept.
struct Run
{
    ShapeSearch *search = nullptr;
    nlopt::opt *opt = nullptr;
    Found best{{}, std::numeric_limits<double>::infinity()};
};

double objective(unsigned n, const double *u, double *, void *data)
{
    auto *run = static_cast<Run *>(data);
    const std::vector<double> at(u, u + n);
    const double value = run->search->smoothAt(at);
    if (value < run->best.value) {
        run->best = {at, value};
    }
    if (run->search->stopped()) {
        run->opt->force_stop();
    }
    return value;
}

// Runs `opt` on the search's smooth value from `from`; the best shape tried, and whether
// the trial limit ended it.
std::pair<Found, bool> runOf(ShapeSearch &search, nlopt::opt &opt, std::vector<double> from, long trials)
{
    const auto n = static_cast<unsigned>(search.dimension());
    opt.set_lower_bounds(std::vector<double>(n, -1.0));
    opt.set_upper_bounds(std::vector<double>(n, 1.0));
    opt.set_maxeval(static_cast<int>(std::max(trials, 2L)));
    Run run{&search, &opt, {from, search.smoothAt(from)}};
    opt.set_min_objective(&objective, &run);
    double reached = 0;
    try {
        opt.optimize(from, reached);
    } catch (const std::exception &) {
        // A stop, or NLopt's rounding limit: the best shape tried stands either way.
    }
    return {run.best, opt.last_optimize_result() == nlopt::MAXEVAL_REACHED};
}

// A global search over the boxes; the best shape it tried. NLopt's random numbers are its
// thread's own, seeded here, so the same seed gives the same search on any thread.
Found globalSearch(ShapeSearch &search, long trials, unsigned long seed)
{
    const auto n = static_cast<unsigned>(search.dimension());
    nlopt::srand(seed);
    nlopt::opt opt(nlopt::GN_CRS2_LM, n);
    return runOf(search, opt, std::vector<double>(n, 0.0), trials).first;
}

// One local search from `from` on continuous counts; the best shape it tried.
Found localSearch(ShapeSearch &search, const std::vector<double> &from, double step, long trials)
{
    const auto n = static_cast<unsigned>(search.dimension());
    // BOBYQA models the objective by quadratics and needs two variables or more.
    nlopt::opt opt(n >= 2 ? nlopt::LN_BOBYQA : nlopt::LN_COBYLA, n);
    opt.set_initial_step(step);
    opt.set_xtol_abs(1e-6);
    opt.set_ftol_rel(1e-10);
    const auto [found, atLimit] = runOf(search, opt, from, trials);
    search.countLocalSearch(atLimit);
    return found;
}

} // namespace

long samplesOf(const ShapeSearch &search)
{
    return std::min(std::max(64L, 16 * static_cast<long>(search.dimension())), search.budget() / 10);
}

std::vector<std::vector<double>> startsOf(ShapeSearch &search, long first)
{
    const std::size_t n = search.dimension();
    std::vector<std::vector<double>> starts;
    const auto globalTrials = static_cast<long>(globalShare * static_cast<double>(search.budget()));
    starts.push_back(globalSearch(search, globalTrials, static_cast<unsigned long>(first)).u);
    if (first == 1) {
        starts.emplace_back(n, 0.0);
    }
    std::vector<std::pair<double, std::vector<double>>> ranked;
    const Halton halton(n);
    const long samples = samplesOf(search);
    for (long i = first; i < first + samples && !search.spent(); ++i) {
        std::vector<double> u = halton.point(i);
        const double value = search.smoothAt(u);
        ranked.emplace_back(value, std::move(u));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The first round's own start takes the place of a spread point.
    const std::size_t spread = startsPerRound - (first == 1 ? 1 : 0);
    for (std::size_t i = 0; i < ranked.size() && i < spread; ++i) {
        starts.push_back(std::move(ranked[i].second));
    }
    return starts;
}

std::vector<Found> localSearches(ShapeSearch &search, const std::vector<std::vector<double>> &starts)
{
    const long perSearch = localTrialsPerCoordinate * (static_cast<long>(search.dimension()) + 2);
    const long localBudget =
        search.evaluations() + static_cast<long>(localShare * static_cast<double>(search.budget()));
    std::vector<Found> found;
    for (const std::vector<double> &from : starts) {
        if (search.stopped() || (!found.empty() && search.evaluations() + perSearch > localBudget)) {
            break;
        }
        found.push_back(localSearch(search, from, 0.25, perSearch));
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.value < b.value; });
    return found;
}

} // namespace trelicas::shapesearch
