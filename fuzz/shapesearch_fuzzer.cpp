// The shape search on small trusses built from the fuzz bytes (a Pratt truss of two to
// four panels, its free nodes pushed about or not), with the load, the safety, the move
// limit, the symmetry and the fixed nodes the bytes give, stopped after a number of trial
// shapes the bytes give. Against the rules the search promises, checked here on its own:
// the members, names, supports and strand stay; the pin, the roller, the load node and
// every fixed node stay exactly where they were; every other node stays within the move
// limit; no member gets shorter than 5 cm (or than it was), and no two members that did not
// meet begin to; a symmetric result is the mirror image of itself; sized by the published
// rule for the load times the safety, the result holds that and is no heavier than the
// start. A refusal is of a kind the search gives, where the inputs call for it.
#include "fuzzcommon.h"
#include "tests/support/membersmeet.h"
#include "truss/shapeoptimizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using trelicas::fuzzing::check;

namespace {

class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A Pratt truss of `panels` panels over 55 cm a side's span, `height` high: the bottom
// chord's nodes, then the top chord's above the inner ones; pin at the left end, roller at
// the right, the load at the middle of the bottom chord.
trelicas::TeamTruss pratt(int panels, double height)
{
    trelicas::TeamTruss team;
    trelicas::PlaneTruss &t = team.truss;
    t.name = "Pratt";
    const double width = 110.0 / panels;
    for (int i = 0; i <= panels; ++i) {
        t.nodes.push_back({"B" + std::to_string(i), {width * i, 0}});
    }
    for (int i = 1; i < panels; ++i) {
        t.nodes.push_back({"T" + std::to_string(i), {width * i, height}});
    }
    const auto top = [&](int i) {
        return panels + i; // T1 is node panels + 1
    };
    for (int i = 0; i < panels; ++i) {
        t.members.push_back({i, i + 1});
    }
    for (int i = 1; i + 1 < panels; ++i) {
        t.members.push_back({top(i), top(i + 1)});
    }
    t.members.push_back({0, top(1)});
    t.members.push_back({top(panels - 1), panels});
    for (int i = 1; i < panels; ++i) {
        t.members.push_back({i, top(i)});
    }
    // Diagonals falling towards the middle.
    for (int i = 1; i + 1 < panels; ++i) {
        if (2 * i < panels) {
            t.members.push_back({top(i), i + 1});
        } else {
            t.members.push_back({i, top(i + 1)});
        }
    }
    t.pin = 0;
    t.roller = panels;
    t.load = panels / 2;
    return team;
}

bool isSource(const trelicas::Rejection &rejection, const char *source)
{
    return rejection.source != nullptr && std::strcmp(rejection.source, source) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    const int panels = 2 + bytes.next() % 3;
    trelicas::TeamTruss start = pratt(panels, 10 + bytes.next() % 21);
    std::vector<trelicas::PlaneTruss::Node> &nodes = start.truss.nodes;
    const std::uint8_t shape = bytes.next();
    if (shape & 1) {
        // Free nodes pushed up to 4 cm each way: no longer symmetric.
        for (auto &node : nodes) {
            node.at.x += (bytes.next() % 17 - 8) / 2.0;
            node.at.y += (bytes.next() % 17 - 8) / 2.0;
        }
    }
    if (shape & 2) {
        start.truss.strand = {0.5 + bytes.next() / 16.0, 1e4 + 4000.0 * bytes.next(), 0.02 + bytes.next() / 2000.0};
    }
    trelicas::ShapeOptions options;
    const std::uint8_t load = bytes.next();
    options.load = (load & 128 ? -1.0 : 1.0) * (load & 127) * 2.5;
    const double safeties[] = {1, 1, 1.5, 2, 3, 0.5};
    options.safety = safeties[bytes.next() % 6];
    const std::uint8_t limit = bytes.next();
    if (limit & 128) {
        const double limits[] = {0, -1, 1e-3, 0.5, 2, 8, 30, 1e300};
        options.moveLimit = limits[limit % 8];
    }
    options.keepSymmetry = (shape & 4) == 0;
    const std::uint8_t fixed = bytes.next();
    for (std::size_t i = 0; i < nodes.size() && i < 8; ++i) {
        if (fixed & (1u << i)) {
            options.fixed.push_back(i);
        }
    }
    // Stopped after at most this many trial shapes: a few hundred keeps a run quick.
    const long budget = 10 + bytes.next() % 200;
    long polls = 0;
    options.stopRequested = [&] {
        return ++polls > budget;
    };

    const trelicas::Checked<trelicas::ShapeResult> found = trelicas::optimizeShape(start, options);
    std::vector<bool> held(nodes.size(), false);
    held[static_cast<std::size_t>(start.truss.pin)] = true;
    held[static_cast<std::size_t>(start.truss.roller)] = true;
    held[static_cast<std::size_t>(start.truss.load)] = true;
    for (const std::size_t i : options.fixed) {
        held[i] = true;
    }
    // Kept symmetric, a node moves only with its mirror image.
    if (const auto mirror = trelicas::mirrorNodes(start); mirror && options.keepSymmetry) {
        const std::vector<bool> own = held;
        for (std::size_t i = 0; i < held.size(); ++i) {
            held[i] = own[i] || own[(*mirror)[i]];
        }
    }
    const bool allHeld = std::all_of(held.begin(), held.end(), [](bool h) { return h; });
    if (!found.accepted()) {
        const trelicas::Rejection &refused = found.rejection();
        check(refused.source != nullptr && !refused.message.empty());
        if (isSource(refused, "no node is free to move: every node is the pin, the roller, the load node or fixed")) {
            check(allHeld);
        } else if (isSource(refused, "the move limit must be a number of cm above 0")) {
            check(options.moveLimit && !(*options.moveLimit > 0));
        }
        return 0;
    }
    check(!allHeld && (!options.moveLimit || *options.moveLimit > 0));
    const trelicas::ShapeResult &result = found.value();
    const trelicas::PlaneTruss &from = start.truss;
    const trelicas::PlaneTruss &to = result.truss.truss;
    check(to.nodes.size() == from.nodes.size() && to.members.size() == from.members.size());
    check(to.pin == from.pin && to.roller == from.roller && to.load == from.load);
    check(std::memcmp(&result.truss.truss.strand, &start.truss.strand, sizeof start.truss.strand) == 0);
    check(!options.moveLimit || result.moveLimit == *options.moveLimit);
    for (std::size_t i = 0; i < from.nodes.size(); ++i) {
        check(to.nodes[i].name == from.nodes[i].name);
        if (held[i]) {
            check(to.nodes[i].at.x == from.nodes[i].at.x && to.nodes[i].at.y == from.nodes[i].at.y);
        }
        // Within the box, give or take the rounding of the start plus the shift.
        const double slack = 1e-12 * (result.moveLimit + std::fabs(from.nodes[i].at.x) + std::fabs(from.nodes[i].at.y));
        check(std::fabs(to.nodes[i].at.x - from.nodes[i].at.x) <= result.moveLimit + slack);
        check(std::fabs(to.nodes[i].at.y - from.nodes[i].at.y) <= result.moveLimit + slack);
    }
    const auto length = [](const trelicas::PlaneTruss &t, const trelicas::PlaneTruss::Member &m) {
        const auto &a = t.nodes[static_cast<std::size_t>(m.from)];
        const auto &b = t.nodes[static_cast<std::size_t>(m.to)];
        return std::hypot(b.at.x - a.at.x, b.at.y - a.at.y);
    };
    for (std::size_t i = 0; i < from.members.size(); ++i) {
        const auto &m = from.members[i];
        check(to.members[i].from == m.from && to.members[i].to == m.to);
        check(length(to, m) >= std::min(trelicas::minimumMemberLength, length(from, m)) * (1 - 1e-9));
        for (std::size_t j = i + 1; j < from.members.size(); ++j) {
            const auto &q = from.members[j];
            if (m.from == q.from || m.from == q.to || m.to == q.from || m.to == q.to) {
                continue;
            }
            const auto at = [](const trelicas::PlaneTruss &t, int node) {
                return t.nodes[static_cast<std::size_t>(node)].at;
            };
            if (!membersMeet(at(from, m.from), at(from, m.to), at(from, q.from), at(from, q.to))) {
                check(!membersMeet(at(to, m.from), at(to, m.to), at(to, q.from), at(to, q.to)));
            }
        }
    }
    if (result.symmetric) {
        const std::optional<std::vector<std::size_t>> mirror = trelicas::mirrorNodes(result.truss);
        check(mirror.has_value());
    }
    // Sized for the load times the safety, it holds that, and it is no heavier.
    const trelicas::Checked<trelicas::WholeShape> after =
        trelicas::wholeShape(result.truss, options.load, options.safety);
    check(after.accepted());
    check(after.value().strandTotal == result.after.strandTotal);
    check(result.after.spaghetti <= result.before.spaghetti * (1 + 1e-12));
    if (after.value().failureLoad) {
        check(*after.value().failureLoad >= std::fabs(options.load) * options.safety * (1 - 1e-9));
    }
    check(result.stopped == (polls > budget));
    return 0;
}
