// Truss files built from the fuzz bytes, so that sizes a hand-written input never reaches
// are reached: a node count up to past the limit, a triangulated strip of that many nodes
// with a member dropped, added, repeated or joining a node to itself, a node moved onto
// the line of its two members, the whole truss scaled from 1e-300 to 1e300 and the strand
// made far thinner and weaker, a file padded to the size limit. Against answers found
// another way: the file is accepted exactly when its size, node and member counts are
// within the limits, it is built as a determinate truss, and a second, pivoted
// decomposition of its joint equations finds it stable enough; an accepted truss's
// members each have the fewest strands that hold their force by the published rule, and
// its analysis refuses only counts past what a count holds.
#include "fuzzcommon.h"
#include "strandcheck.h"
#include "truss/length.h"
#include "truss/trussfile.h"

// GCC sees null dereferences in Eigen's inlined dense reductions that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <Eigen/Dense>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using trelicas::fuzzing::check;

namespace {

// The fuzz bytes, read in order; zero once they run out.
class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t next16() { return static_cast<std::uint16_t>(next() | (next() << 8)); }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

struct Node
{
    double x;
    double y;
};

struct Built
{
    std::vector<Node> nodes;
    std::vector<std::pair<int, int>> members;
    int pin = 0;
    int roller = 0;
    int load = 0;
    bool plainStrip = true; // no member dropped or added, no node moved
    std::optional<trelicas::StrandProperties> strand;
    std::size_t padding = 0;
};

enum Variant : std::uint8_t {
    dropMember = 1,
    addMembers = 2,
    repeatMember = 4,
    selfMember = 8,
    zeroLength = 16,
    padToLimit = 32,
    nearlyCollinear = 64,
    ownStrand = 128,
};

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string nodeName(int i)
{
    // Appended rather than "N" + ..., whose inlined copy mingw's GCC 12 flags with -Wrestrict.
    std::string name = "N";
    name += std::to_string(i);
    return name;
}

std::string fileText(const Built &b)
{
    std::string text = "{\"name\": \"";
    text.append(b.padding, ' ');
    text += "\",\n\"nodes\": {";
    for (std::size_t i = 0; i < b.nodes.size(); ++i) {
        text += (i ? ",\n\"" : "\"") + nodeName(static_cast<int>(i)) + "\": [" + number(b.nodes[i].x) + ", " +
                number(b.nodes[i].y) + "]";
    }
    text += "},\n\"members\": [";
    for (std::size_t i = 0; i < b.members.size(); ++i) {
        text += (i ? ", [\"" : "[\"") + nodeName(b.members[i].first) + "\", \"" + nodeName(b.members[i].second) + "\"]";
    }
    text += "],\n\"pin\": \"" + nodeName(b.pin) + "\", \"roller\": \"" + nodeName(b.roller) + "\", \"load\": \"" +
            nodeName(b.load) + "\"";
    if (b.strand) {
        text += ",\n\"strand\": {\"capacity\": " + number(b.strand->capacity) +
                ", \"modulus\": " + number(b.strand->modulus) + ", \"radius\": " + number(b.strand->radius) + "}";
    }
    return text + "}\n";
}

// A strip of triangles: node k stands at 10k cm, up and down in turn, and joins the two
// nodes before it.
Built build(Bytes &bytes)
{
    Built b;
    const std::uint16_t count = bytes.next16();
    // Mostly small trusses, which the second decomposition can judge; now and then (one
    // count in 256) one at the node limit, slow to write and read under the sanitizers.
    const int nodes = count >= 0xff00 ? 495 + (count % 11) : count % 40;
    const std::uint8_t variant = bytes.next();
    // A large truss is not made nearly a mechanism nor short of a member: the solver's
    // rank-revealing path takes seconds on one under the sanitizers.
    const bool small = nodes < 60;
    for (int k = 0; k < nodes; ++k) {
        b.nodes.push_back({10.0 * k, k % 2 ? 15.0 : 0.0});
    }
    for (int k = 1; k < nodes; ++k) {
        b.members.push_back({k - 1, k});
        if (k >= 2) {
            b.members.push_back({k - 2, k});
        }
    }
    if (nodes >= 3 && small && (variant & nearlyCollinear)) {
        // Onto the line of its two members' far ends, give or take 10^-e of a cm.
        const int k = 2 + bytes.next() % (nodes - 2);
        const std::uint8_t off = bytes.next();
        const double offset = (off & 128 ? -1.0 : 1.0) * std::pow(10.0, -static_cast<double>(off % 18));
        const Node &a = b.nodes[static_cast<std::size_t>(k - 2)];
        const Node &c = b.nodes[static_cast<std::size_t>(k - 1)];
        const double along = 0.25 + (bytes.next() % 8) * 0.25; // between them, or beyond the second
        b.nodes[static_cast<std::size_t>(k)] = {a.x + along * (c.x - a.x),
                                                a.y + along * (c.y - a.y) + offset * (c.x - a.x) / 10.0};
        b.plainStrip = false;
    }
    if ((variant & dropMember) && small && !b.members.empty()) {
        b.plainStrip = false;
        b.members.erase(b.members.begin() + static_cast<std::ptrdiff_t>(bytes.next() % b.members.size()));
    }
    if (variant & addMembers) {
        b.plainStrip = false;
        // Further pairs k, k − d for d ≥ 3: braces, up to past the member limit.
        const std::size_t extra = bytes.next16() % 1800;
        for (int d = 3; d < nodes && b.members.size() < 2 * static_cast<std::size_t>(nodes) + extra; ++d) {
            for (int k = d; k < nodes && b.members.size() < 2 * static_cast<std::size_t>(nodes) + extra; ++k) {
                b.members.push_back({k - d, k});
            }
        }
    }
    if ((variant & repeatMember) && !b.members.empty()) {
        const auto m = b.members[bytes.next() % b.members.size()];
        b.members.push_back(bytes.next() & 1 ? m : std::make_pair(m.second, m.first));
    }
    if ((variant & selfMember) && nodes > 0) {
        const int k = bytes.next() % nodes;
        b.members.push_back({k, k});
    }
    if ((variant & zeroLength) && nodes >= 3) {
        b.nodes.back() = b.nodes[b.nodes.size() - 3];
        b.plainStrip = false;
    }
    if (nodes > 0) {
        b.pin = 0;
        b.roller = bytes.next() & 1 ? nodes - 1 : bytes.next() % nodes;
        b.load = bytes.next() % nodes;
    }
    if (variant & ownStrand) {
        b.strand = trelicas::StrandProperties{0.5 + bytes.next() / 8.0, 50000.0 + 4000.0 * bytes.next(),
                                              0.03 + bytes.next() / 1000.0};
    }
    // Now and then magnitudes no hand-written file reaches: the whole truss scaled from
    // 1e-300 to 1e300 (spans past 1e19 cm), and a strand far thinner or weaker.
    if (const std::uint8_t magnitude = bytes.next(); magnitude >= 0xf0) {
        static const double scales[] = {1e-300, 1e-30, 1e17, 1e19, 1e30, 1e150, 1e300, 1};
        const double scale = scales[magnitude & 7];
        for (Node &n : b.nodes) {
            n.x *= scale;
            n.y *= scale;
        }
        if (magnitude & 8) {
            trelicas::StrandProperties strand = b.strand.value_or(trelicas::StrandProperties{});
            strand.radius *= 1e-100;
            strand.capacity *= 1e-300;
            b.strand = strand;
        }
    }
    // The file at the size limit, a byte under or a byte over; seldom, as reading a
    // megabyte is slow under the sanitizers.
    if (const std::uint8_t pad = variant & padToLimit ? bytes.next() : 0; pad >= 253) {
        const std::size_t bare = fileText(b).size();
        const std::size_t target = trelicas::maximumTrussFileBytes - 254 + pad;
        b.padding = target > bare ? target - bare : 0;
    }
    return b;
}

// A member given twice (either way round), or of zero length (a node joined to itself,
// or to one at the same place).
bool hasBadMember(const Built &b)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto &[from, to] : b.members) {
        const Node &a = b.nodes[static_cast<std::size_t>(from)];
        const Node &c = b.nodes[static_cast<std::size_t>(to)];
        if (a.x == c.x && a.y == c.y) {
            return true;
        }
        pairs.emplace_back(std::min(from, to), std::max(from, to));
    }
    std::sort(pairs.begin(), pairs.end());
    return std::adjacent_find(pairs.begin(), pairs.end()) != pairs.end();
}

// The joint equations, assembled here on their own: one unknown a member force, then the
// pin's two reactions and the roller's one.
Eigen::MatrixXd jointEquations(const Built &b)
{
    const auto rows = static_cast<Eigen::Index>(2 * b.nodes.size());
    const auto columns = static_cast<Eigen::Index>(b.members.size() + 3);
    Eigen::MatrixXd equations = Eigen::MatrixXd::Zero(rows, columns);
    for (std::size_t k = 0; k < b.members.size(); ++k) {
        const auto [from, to] = b.members[k];
        const Node &a = b.nodes[static_cast<std::size_t>(from)];
        const Node &c = b.nodes[static_cast<std::size_t>(to)];
        const double length = std::hypot(c.x - a.x, c.y - a.y);
        const auto column = static_cast<Eigen::Index>(k);
        equations(2 * from, column) += (c.x - a.x) / length;
        equations(2 * from + 1, column) += (c.y - a.y) / length;
        equations(2 * to, column) -= (c.x - a.x) / length;
        equations(2 * to + 1, column) -= (c.y - a.y) / length;
    }
    equations(2 * b.pin, columns - 3) = 1;
    equations(2 * b.pin + 1, columns - 2) = 1;
    equations(2 * b.roller + 1, columns - 1) = 1;
    return equations;
}

// Whether the truss is stable enough, by a dense column-pivoted QR: the ratio of its
// smallest to its largest diagonal entry bounds the singular values' ratio from above
// and, for trusses this small, stays within a few times of it. Far below the solver's
// 1e-10 the truss is surely too near a mechanism; well above it, surely not. Nothing in
// between, where the solver's own estimates decide, nor for a truss too large to
// decompose here quickly.
std::optional<bool> stableEnough(const Built &b)
{
    if (b.nodes.size() > 60) {
        return std::nullopt;
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(jointEquations(b));
    const Eigen::VectorXd diagonal = qr.matrixQR().diagonal().cwiseAbs();
    if (diagonal.size() == 0) {
        return std::nullopt;
    }
    const double ratio = diagonal.minCoeff() / diagonal.maxCoeff();
    if (ratio < 1e-12) {
        return false;
    }
    if (ratio > 1e-7) {
        return true;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    const Built b = build(bytes);
    const std::string text = fileText(b);

    const trelicas::Checked<trelicas::TeamTruss> read = trelicas::readTrussFile(text, "built.json");
    const std::size_t nodes = b.nodes.size();
    const std::size_t members = b.members.size();
    const bool withinLimits = text.size() <= trelicas::maximumTrussFileBytes && nodes <= trelicas::maximumTrussNodes &&
                              members <= trelicas::maximumTrussMembers;
    if (!read.accepted()) {
        check(read.message().rfind("built.json: ", 0) == 0);
        if (text.size() <= trelicas::maximumTrussFileBytes && nodes <= trelicas::maximumTrussNodes) {
            // Past the member limit the refusal says the limit, and within it never does.
            const bool overMembers =
                read.message().find("at most " + std::to_string(trelicas::maximumTrussMembers)) != std::string::npos;
            check(overMembers == (members > trelicas::maximumTrussMembers));
        }
    }
    // Read, the truss still has to stand: the analysis solves it.
    const trelicas::Checked<trelicas::UnitStatics> unit =
        read.accepted() ? trelicas::solveUnitStatics(read.value().truss)
                        : trelicas::Checked<trelicas::UnitStatics>(trelicas::Rejection{"not read"});
    const bool accepted = unit.accepted();
    if (!withinLimits || members + 3 != 2 * nodes || b.pin == b.roller || hasBadMember(b)) {
        check(!accepted);
        return 0;
    }
    check(read.accepted());
    if (const std::optional<bool> stable = stableEnough(b)) {
        check(accepted == *stable);
    } else if (b.plainStrip) {
        check(accepted); // well conditioned at any length, on any roller but the pin
    }
    if (!accepted) {
        return 0;
    }
    const double force = (bytes.next() & 1 ? -1.0 : 1.0) * (0.1 + bytes.next16() / 64.0);
    const trelicas::StrandProperties strand = b.strand.value_or(trelicas::StrandProperties{});
    const trelicas::Checked<trelicas::TrussAnalysis> analysis =
        trelicas::analyseTruss(read.value().truss, unit.value(), force, strand);
    // Counted in doubles from the solved forces, the strands a member or the total needs
    // may pass what a count holds: then, and only then, the analysis refuses.
    // Far from ordinary sizes, a member's failure load may pass what a double holds: then
    // the analysis refuses that instead.
    double neededTotal = 0;
    bool failureBeyondDoubles = false;
    for (std::size_t i = 0; i < members; ++i) {
        const double f = unit.value().unitForces[i] * force;
        const double l = unit.value().lengths[i];
        const double needed = f > 0 ? f / strand.capacity : std::sqrt(-f * l * l / strand.bucklingStiffness());
        const double strands = std::max(1.0, std::ceil(needed));
        neededTotal += strands;
        failureBeyondDoubles =
            failureBeyondDoubles || trelicas::fuzzing::failsNearlyBeyondDoubles(
                                        unit.value().unitForces[i] * (force < 0 ? -1 : 1), strands, l, strand);
    }
    const auto limit = static_cast<double>(trelicas::maximumStrands);
    if (!analysis.accepted()) {
        const char *source = analysis.rejection().source;
        check(source != nullptr);
        if (std::string_view(source) == "member %1 has a failure load that is not a finite number") {
            check(failureBeyondDoubles);
        } else {
            check(neededTotal > limit * (1 - 1e-9));
        }
        return 0;
    }
    check(neededTotal < limit * (1 + 1e-9));
    check(analysis.value().members.size() == members);
    long long total = 0;
    for (std::size_t i = 0; i < members; ++i) {
        const trelicas::MemberAnalysis &m = analysis.value().members[i];
        const Node &a = b.nodes[static_cast<std::size_t>(b.members[i].first)];
        const Node &c = b.nodes[static_cast<std::size_t>(b.members[i].second)];
        check(m.length == trelicas::lengthBetween(a, c));
        trelicas::fuzzing::checkFewestStrands(m, strand);
        total += m.strands;
    }
    check(total == analysis.value().strandTotal);
    return 0;
}
