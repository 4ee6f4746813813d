/*
 * Turns a truss into member forces for a downward load of 1 kg, then scales those forces to a real
 * load to get strand counts, failure loads and plausibility notes. The statics are checked,
 * solved, cleaned of near-zero forces and grouped once; the result, a UnitStatics, is then reused
 * for as many loads as the caller likes. A full analysis feeds the members in order to an
 * AnalysisBuilder, which stops at the first refusal and is closed by finish. The two total
 * functions take the same statics and sizing rule but skip forces, failure loads and notes. A
 * UnitStatics holds for the node positions it was solved for, so moving a node calls for a new
 * solve.
 */
#include "trussanalysis.h"

#include "length.h"
#include "rejections.h"
#include "trussvalidity.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace trelicas {

namespace {

// Plausibility limits: a span a student would build in centimetres, a count a student
// would bundle, and how near its members' line a loaded node may lie (as a fraction of
// their length) before the truss is almost a mechanism.
constexpr double shortestPlausibleSpan = 10;  // cm
// Both span limits are compared strictly, so a span of exactly 10 or 1000 cm brings no note.
constexpr double longestPlausibleSpan = 1000; // cm
constexpr double nearMechanismOffset = 1e-3;

// A refusal naming member `member`, its text's %1.
Rejection aboutMember(const PlaneTruss &truss, std::size_t member, TranslatableText text)
{
    return refusal(text, {memberNameOf(truss, member)});
}

// Shared by the analysis and the sweeps, so a member refused in one is refused in the same words
// in the other. It also serves a sized force that overflows, where no count could be worked out at
// all.
Rejection tooManyStrands(const PlaneTruss &truss, std::size_t member)
{
    return aboutMember(truss, member,
                       translatable("TrussAnalysis", "member %1 would need more than 2147483647 strands"));
}

LoadedTruss loadedTrussOf(const PlaneTruss &truss)
{
    // The load is 1 kg pointing down the y axis, so the forces solved for are kg per kg. Callers
    // multiply them by the real load; a different magnitude here would scale every later force and
    // count.
    LoadedTruss plane;
    plane.nodes = positionsOf(truss);
    plane.members = truss.members;
    plane.pinned = truss.pin;
    plane.roller = truss.roller;
    plane.loads.push_back({truss.load, 0.0, -1.0});
    return plane;
}

// Why the truss cannot go to statics, in the analysis's words.
Rejection faultRefusal(const PlaneTruss &truss, const TrussFault &fault)
{
    // Ordered for the two texts about determinacy: %1 nodes, %2 members needed, %3 members found.
    // The two size limits have other placeholders and build their own lists from the count and the
    // limit.
    const std::vector<std::string> counts{std::to_string(truss.nodes.size()), std::to_string(fault.limit),
                                          std::to_string(fault.count)};
    switch (fault.kind) {
    case TrussFault::Kind::tooManyNodes:
        return refusal(translatable("TrussAnalysis", "the truss has %1 nodes; at most %2 are read"),
                       {std::to_string(fault.count), std::to_string(fault.limit)});
    case TrussFault::Kind::tooManyMembers:
        return refusal(translatable("TrussAnalysis", "the truss has %1 members; at most %2 are read"),
                       {std::to_string(fault.count), std::to_string(fault.limit)});
    case TrussFault::Kind::membersMissing:
        return refusal(translatable("TrussAnalysis", "a truss with %1 nodes needs %2 members and 3 "
                                                     "support reactions; this one has %3, so it is "
                                                     "unstable"),
                       counts);
    case TrussFault::Kind::membersTooMany:
        return refusal(translatable("TrussAnalysis", "a truss with %1 nodes needs %2 members and 3 "
                                                     "support reactions; this one has %3, so it is "
                                                     "statically indeterminate"),
                       counts);
    case TrussFault::Kind::zeroLength:
        return aboutMember(
            truss, fault.member,
            translatable("TrussAnalysis", "member %1 has zero length: its nodes stand at the same place"));
    // Leaves the switch for the return below it, which also gives the function a value for a kind
    // that no case lists.
    case TrussFault::Kind::lengthNotFinite:
        break;
    }
    return aboutMember(
        truss, fault.member,
        translatable("TrussAnalysis", "member %1 is too long to measure: its length is not a finite number"));
}

// Every member's length, of a truss without a fault.
std::vector<double> memberLengths(const PlaneTruss &truss)
{
    // The node indices are used without a range check, so this is called after trussFault has
    // found nothing wrong.
    std::vector<double> lengths;
    lengths.reserve(truss.members.size());
    for (const PlaneTruss::Member &member : truss.members) {
        lengths.push_back(lengthBetween(truss.nodes[static_cast<std::size_t>(member.from)].at,
                                        truss.nodes[static_cast<std::size_t>(member.to)].at));
    }
    return lengths;
}

// The statics' refusal in the words of a truss's analysis.
Rejection staticsRefusal(const StaticsRefusal &statics)
{
    // Any failure other than a mechanism is worded as ill-conditioning, so a new StaticsFailure
    // kind would take that text until it gets a branch here.
    if (statics.kind == StaticsFailure::mechanism) {
        return refusal(translatable("TrussAnalysis",
                                    "the truss is unstable: some part of it can move without stretching a member"));
    }
    return refusal(translatable("TrussAnalysis", "the truss is too ill-conditioned to trust: its joint equations "
                                                 "are nearly singular"));
}

// The largest |force|, or the refusal naming the first member whose force is not finite.
Checked<double> largestForce(const PlaneTruss &truss, const std::vector<double> &forces)
{
    // Stays 0 for an empty list. The finite test has to come before std::max: a NaN compares false
    // with everything, so std::max(largest, NaN) would return largest and the bad force would go
    // unseen.
    double largest = 0;
    for (std::size_t i = 0; i < forces.size(); ++i) {
        if (!std::isfinite(forces[i])) {
            return aboutMember(truss, i,
                               translatable("TrussAnalysis", "member %1 has a force that is not a finite number"));
        }
        largest = std::max(largest, std::fabs(forces[i]));
    }
    return largest;
}

// Sorts the members so that equal ones become neighbours, counts each run, then puts the runs back
// in member order. With equal lengths and forces 0.5, -0.7, 0.5, 0 the sorted order is members 1,
// 3, 0, 2; the runs are (1, 1), (3, 1), (0, 2), and the result is distinctMembers 0, 1, 3 with
// alike 2, 1, 1.
void groupAlikeMembers(UnitStatics &unit)
{
    std::vector<std::size_t> order(unit.unitForces.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto key = [&](std::size_t i) {
        // The index comes last in the key to break ties, so a run begins with its lowest member.
        // The forces must be finite by now: a NaN would give std::sort an inconsistent order.
        return std::make_tuple(unit.unitForces[i], unit.lengths[i], i);
    };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<std::pair<std::size_t, long long>> groups;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const std::size_t before = k > 0 ? order[k - 1] : i;
        // Equality is exact, with no tolerance, so a group's strand count is precisely that of its
        // every member. Members that differ in the last bit merely form two groups.
        if (k > 0 && unit.unitForces[i] == unit.unitForces[before] && unit.lengths[i] == unit.lengths[before]) {
            ++groups.back().second;
        } else {
            groups.emplace_back(i, 1);
        }
    }
    // Back to member order, by the first member of each group. A sweep over the groups then meets
    // a member it must refuse in the same order as a sweep over all the members would.
    std::sort(groups.begin(), groups.end());
    for (const auto &[first, count] : groups) {
        unit.distinctMembers.push_back(first);
        unit.alike.push_back(count);
    }
}

// The steps depend on each other: trussFault clears the truss for the solver and for
// memberLengths, and the forces must be known to be finite before the largest one can serve as the
// scale for zero. The factorization is the caller's, so it decides whether anything is kept for
// the next truss.
Checked<UnitStatics> unitStaticsWith(const PlaneTruss &truss, StaticsFactorization &factorization)
{
    if (const std::optional<TrussFault> fault = trussFault(truss)) {
        return faultRefusal(truss, *fault);
    }
    const Checked<StaticsSolution, StaticsRefusal> solved = factorization.solve(loadedTrussOf(truss));
    if (!solved.accepted()) {
        return staticsRefusal(solved.rejection());
    }
    const Checked<double> largest = largestForce(truss, solved.value().memberForces);
    if (!largest.accepted()) {
        return largest.rejection();
    }
    UnitStatics unit;
    unit.lengths = memberLengths(truss);
    unit.unitForces = solved.value().memberForces;
    unit.largestUnitForce = largest.value();
    // One zero-force rule for every truss: +0, never -5.55e-17.
    for (double &force : unit.unitForces) {
        // Zero is judged against the largest force in this truss, not by a fixed limit. Adding 0.0
        // turns a -0.0 into +0 and leaves other values as they are.
        force = isZeroForce(force, unit.largestUnitForce) ? 0.0 : force + 0.0;
    }
    // Has to follow the clean-up above: forces of 1e-17 and -3e-17 would otherwise land in
    // separate groups although both mean zero.
    groupAlikeMembers(unit);
    return unit;
}

// An empty load means the member sets no failure load, and it is passed over. A later member takes
// over when failsClearlySooner says so, so one that ties leaves the earlier member governing. The
// list of members stays empty until nameEveryFailing fills it.
void keepSmallest(std::optional<FailureLoad> &governing, std::optional<double> load, std::size_t member, bool upward)
{
    if (load && (!governing || failsClearlySooner(*load, governing->load))) {
        governing = FailureLoad{*load, member, upward, {}};
    }
}

// Names every member whose failure load ties the governing one.
void nameEveryFailing(std::optional<FailureLoad> &governing, const std::vector<std::optional<double>> &loads)
{
    if (!governing) {
        return;
    }
    // The governing member goes first and is skipped in the loop, so it is not listed twice. If
    // member 3 governs and members 1 and 5 tie with it, the list is 3, 1, 5. An entry's position
    // in loads is taken as its member index.
    governing->members = {governing->member};
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (i != governing->member && loads[i] && failsTogether(*loads[i], governing->load)) {
            governing->members.push_back(i);
        }
    }
}

// The loaded node between exactly two members nearly in line: it can only be held by
// forces far larger than the load.
std::optional<double> nearMechanismOffsetOf(const PlaneTruss &truss, const UnitStatics &unit)
{
    std::vector<std::size_t> meeting;
    for (std::size_t i = 0; i < truss.members.size(); ++i) {
        if (truss.members[i].from == truss.load || truss.members[i].to == truss.load) {
            meeting.push_back(i);
        }
    }
    // With a third member the node has another direction to be held from, and a support is held by
    // its reaction, so the near-line test applies to neither.
    if (meeting.size() != 2 || truss.load == truss.pin || truss.load == truss.roller) {
        return std::nullopt;
    }
    // The far end of a member from the loaded node, whichever way round its two ends were given.
    const auto other = [&](std::size_t member) {
        const PlaneTruss::Member &m = truss.members[member];
        return truss.nodes[static_cast<std::size_t>(m.from == truss.load ? m.to : m.from)];
    };
    const PlaneTruss::Node &p = truss.nodes[static_cast<std::size_t>(truss.load)];
    const PlaneTruss::Node a = other(meeting[0]);
    const PlaneTruss::Node b = other(meeting[1]);
    const double chord = lengthBetween(a.at, b.at);
    // Both members lead to the same place, so there is no line to measure from and the division
    // below would be by zero.
    if (chord == 0) {
        return std::nullopt;
    }
    // The cross product is twice the area of the triangle a, b, p; divided by the chord it gives
    // the distance of p from the line through a and b. For a (0, 0), b (40, 0) and p (20, 0.01) it
    // is |40 × 0.01 - 0 × 20| / 40 = 0.01 cm.
    const double offset =
        std::fabs((b.at.x - a.at.x) * (p.at.y - a.at.y) - (b.at.y - a.at.y) * (p.at.x - a.at.x)) / chord;
    const double shorter = std::min(unit.lengths[meeting[0]], unit.lengths[meeting[1]]);
    // The limit grows with the shorter member, so the test does not depend on the size of the
    // truss. With members of about 20 cm the limit is 0.02 cm, so an offset of 0.01 cm is
    // reported.
    if (offset >= nearMechanismOffset * shorter) {
        return std::nullopt;
    }
    return offset;
}

// The refusal of inputs no analysis can be made of, checked in this order.
std::optional<Rejection> inputRefusal(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                      const AnalysisOptions &options)
{
    // Comes first because the builder indexes both lists by member. Sizes are all that is
    // compared; that the statics were solved for these node positions is up to the caller.
    if (unit.lengths.size() != truss.members.size() || unit.unitForces.size() != truss.members.size()) {
        return refusal(translatable("TrussAnalysis", "the statics given are of another truss"));
    }
    if (!std::isfinite(load)) {
        return refusal(translatable("TrussAnalysis", "the load is not a finite number"));
    }
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // factors; the second test catches infinity.
    if (!(options.safety > 0) || !std::isfinite(options.safety)) {
        return refusal(translatable("TrussAnalysis", "the safety factor must be a finite number above zero"));
    }
    if (!options.tableStrands.empty() && options.tableStrands.size() != truss.members.size()) {
        return refusal(translatable("TrussAnalysis", "the table has a count for every member"));
    }
    // Two finite numbers can still overflow when multiplied: a load of 1e308 with a safety factor
    // of 10 gives infinity.
    if (!std::isfinite(load * options.safety)) {
        return refusal(translatable("TrussAnalysis", "the load times the safety factor is not a finite number"));
    }
    return std::nullopt;
}

// An analysis built member by member, in member order, then closed with its notes.
class AnalysisBuilder
{
public:
    // Keeps references to the truss, statics, strand and options, which must outlive the builder.
    // The direction comes from signbit rather than a comparison, so a zero load has one too: +0
    // acts downwards, -0 upwards. m_direction is computed from m_upward and so must stay declared
    // after it.
    AnalysisBuilder(const PlaneTruss &truss, const UnitStatics &unit, double load, const StrandProperties &strand,
                    const AnalysisOptions &options)
        : m_truss(truss), m_unit(unit), m_strand(strand), m_options(options), m_hasTable(!options.tableStrands.empty()),
          m_upward(std::signbit(load)), m_direction(m_upward ? -1.0 : 1.0), m_sizedFor(load * options.safety)
    {
        m_analysis.load = load;
        m_analysis.safety = options.safety;
        m_analysis.members.reserve(truss.members.size());
    }

    // Sizes member i and keeps what it adds to the totals and the failure loads.
    std::optional<Rejection> add(std::size_t i)
    {
        // Call it once for each member, from 0 upwards: the results are appended, and later steps
        // take a position in the lists as the member's index. After a refusal the lists may differ
        // in length, so the builder is to be dropped, not finished.
        const double unitForce = m_unit.unitForces[i];
        MemberAnalysis member;
        member.length = m_unit.lengths[i];
        // Adding 0.0 keeps a zero-force member at +0 under an upward load, where 0 × -5 would be
        // -0.0.
        member.force = unitForce * m_analysis.load + 0.0;
        if (!std::isfinite(member.force)) {
            return aboutMember(
                m_truss, i,
                translatable("TrussAnalysis", "member %1 has a force that is not a finite number at this load"));
        }
        // The force shown is for the load itself, while the strands are sized for load × safety: a
        // unit force of -0.5 at 10 kg with safety 2 shows -5 kg and is sized for -10 kg. This
        // product can overflow even though both factors are finite, hence the test before the rule
        // is applied.
        const double sizedForce = unitForce * m_sizedFor + 0.0;
        const std::optional<long long> strands =
            std::isfinite(sizedForce) ? strandsByRule(sizedForce, member.length, m_strand) : std::nullopt;
        if (!strands) {
            return tooManyStrands(m_truss, i);
        }
        member.strands = *strands;
        // Added up in 64 bits and held to maximumStrands once, in finish.
        m_analysis.strandTotal += member.strands;
        // A failure load is a magnitude, so the sign of the load moves into the force per kg. An
        // upward load swaps tension and compression: a unit force of 0.5 becomes -0.5, and the
        // member is then checked for compression.
        const double perKilogram = unitForce * m_direction;
        if (std::optional<Rejection> refused =
                keepFailure(m_analysis.failure, m_failureLoads, i, perKilogram, member.strands)) {
            return refused;
        }
        // The table's counts get a failure load of their own, kept apart from the rule's, since
        // the two bridges may fail at different members.
        if (m_hasTable) {
            member.tableStrands = m_options.tableStrands[i];
            m_tableTotal += member.tableStrands;
            if (std::optional<Rejection> refused = keepFailure(m_analysis.tableStrandsFailure, m_tableFailureLoads, i,
                                                               perKilogram, member.tableStrands)) {
                return refused;
            }
        }
        // One note, for the member that needs the most.
        if (member.strands > mostPlausibleStrands &&
            (!m_mostStrands || member.strands > m_analysis.members[*m_mostStrands].strands)) {
            m_mostStrands = i;
        }
        m_analysis.members.push_back(member);
        return std::nullopt;
    }

    // The analysis of every member added, with its totals and notes.
    Checked<TrussAnalysis> finish()
    {
        // The total is checked after the last member, so a member that is refused by itself is
        // named before the total is complained of.
        if (m_analysis.strandTotal > maximumStrands) {
            return refusal(translatable("TrussAnalysis", "the strand total would pass 2147483647"));
        }
        // Set only where there is a table, because hasTable reads the presence of this total.
        if (m_hasTable) {
            m_analysis.tableStrandTotal = m_tableTotal;
        }
        // Ties can be named only now that every failure load is known, since the governing one may
        // change up to the last member. Without a table the second call finds nothing governing
        // and returns.
        nameEveryFailing(m_analysis.failure, m_failureLoads);
        nameEveryFailing(m_analysis.tableStrandsFailure, m_tableFailureLoads);
        addNotes();
        // Moves the result out of the builder, which is spent afterwards.
        return std::move(m_analysis);
    }

private:
    // Member i's failure load built with `strands`, kept in `governing` where it fails first.
    std::optional<Rejection> keepFailure(std::optional<FailureLoad> &governing,
                                         std::vector<std::optional<double>> &loads, std::size_t i, double perKilogram,
                                         long long strands) const
    {
        const std::optional<double> fails = memberFailureLoad(perKilogram, strands, m_unit.lengths[i], m_strand);
        if (fails && !std::isfinite(*fails)) {
            return aboutMember(
                m_truss, i, translatable("TrussAnalysis", "member %1 has a failure load that is not a finite number"));
        }
        // Pushed even when empty, so that a position in the list remains the member's index for
        // nameEveryFailing.
        loads.push_back(fails);
        keepSmallest(governing, fails, i, m_upward);
        return std::nullopt;
    }

    // Runs after every member has been added, as it looks up the member with the most strands. The
    // notes keep a fixed order: span, strands, near mechanism.
    void addNotes()
    {
        // The span's note comes first.
        const PlaneTruss::Node &pin = m_truss.nodes.at(static_cast<std::size_t>(m_truss.pin));
        const PlaneTruss::Node &roller = m_truss.nodes.at(static_cast<std::size_t>(m_truss.roller));
        const double span = lengthBetween(pin.at, roller.at);
        if (span < shortestPlausibleSpan) {
            m_analysis.notes.push_back({PlausibilityNote::Kind::shortSpan, span, 0});
        } else if (span > longestPlausibleSpan) {
            m_analysis.notes.push_back({PlausibilityNote::Kind::longSpan, span, 0});
        }
        if (m_mostStrands) {
            m_analysis.notes.push_back({PlausibilityNote::Kind::manyStrands,
                                        static_cast<double>(m_analysis.members[*m_mostStrands].strands),
                                        *m_mostStrands});
        }
        if (const std::optional<double> offset = nearMechanismOffsetOf(m_truss, m_unit)) {
            m_analysis.notes.push_back({PlausibilityNote::Kind::nearMechanism, *offset, 0});
        }
    }

    const PlaneTruss &m_truss;
    const UnitStatics &m_unit;
    const StrandProperties &m_strand;
    const AnalysisOptions &m_options;
    bool m_hasTable;
    bool m_upward;
    // The forces per kg along the load, whichever way it acts.
    double m_direction;
    double m_sizedFor;
    TrussAnalysis m_analysis;
    long long m_tableTotal = 0;
    // An index into m_analysis.members, empty while no member has passed mostPlausibleStrands. On
    // equal counts the earlier member stays: 1200, 1500, 1500 gives member 1.
    std::optional<std::size_t> m_mostStrands;
    // Each member's failure load, in member order, for naming every member that fails.
    std::vector<std::optional<double>> m_failureLoads;
    std::vector<std::optional<double>> m_tableFailureLoads;
};

} // namespace

Checked<UnitStatics> solveUnitStatics(const PlaneTruss &truss)
{
    // A fresh factorization for each call, so nothing carries over from one truss to the next.
    StaticsFactorization factorization;
    return unitStaticsWith(truss, factorization);
}

Checked<UnitStatics> StaticsSolver::solve(const PlaneTruss &truss)
{
    return unitStaticsWith(truss, m_factorization);
}

Checked<TrussAnalysis> analyseTruss(const PlaneTruss &truss, double load, const StrandProperties &strand,
                                    const AnalysisOptions &options)
{
    // The statics come before the checks of load and options, so a truss that cannot be solved is
    // reported ahead of a bad load or safety factor.
    const Checked<UnitStatics> unit = solveUnitStatics(truss);
    if (!unit.accepted()) {
        return unit.rejection();
    }
    return analyseTruss(truss, unit.value(), load, strand, options);
}

Checked<TrussAnalysis> analyseTruss(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                    const StrandProperties &strand, const AnalysisOptions &options)
{
    if (std::optional<Rejection> refused = inputRefusal(truss, unit, load, options)) {
        return *refused;
    }
    AnalysisBuilder builder(truss, unit, load, strand, options);
    // Member order decides which member a refusal names: the first one that fails any of its
    // checks.
    for (std::size_t i = 0; i < truss.members.size(); ++i) {
        if (std::optional<Rejection> refused = builder.add(i)) {
            return *refused;
        }
    }
    return builder.finish();
}

namespace {

std::optional<Rejection> otherStatics(const PlaneTruss &truss, const UnitStatics &unit)
{
    if (unit.lengths.size() != truss.members.size() || unit.unitForces.size() != truss.members.size()) {
        return refusal(translatable("TrussAnalysis", "the statics given are of another truss"));
    }
    return std::nullopt;
}

// Member i's strands by the published rule for `sizedFor` kg at the load node.
Checked<long long> sizedStrands(const PlaneTruss &truss, const UnitStatics &unit, std::size_t i, double sizedFor,
                                const StrandProperties &strand)
{
    // The same sizing as in the full analysis, so the totals agree with it. A sizedFor that is not
    // finite is refused here as well, even for a zero-force member, because 0 times infinity is
    // NaN.
    const double sizedForce = unit.unitForces[i] * sizedFor + 0.0;
    const std::optional<long long> strands =
        std::isfinite(sizedForce) ? strandsByRule(sizedForce, unit.lengths[i], strand) : std::nullopt;
    if (!strands) {
        return tooManyStrands(truss, i);
    }
    return *strands;
}

std::optional<Rejection> totalRefusal(long long total)
{
    if (total > maximumStrands) {
        return refusal(translatable("TrussAnalysis", "the strand total would pass 2147483647"));
    }
    return std::nullopt;
}

} // namespace

Checked<long long> strandTotalAt(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                 const StrandProperties &strand, double safety)
{
    if (std::optional<Rejection> refused = otherStatics(truss, unit)) {
        return *refused;
    }
    const double sizedFor = load * safety;
    // Statics without matching groups, such as ones filled in by hand, are summed member by
    // member; the total is the same, just with more calls of the rule.
    const bool grouped = unit.distinctMembers.size() == unit.alike.size() && !unit.distinctMembers.empty();
    const std::size_t count = grouped ? unit.distinctMembers.size() : unit.unitForces.size();
    long long total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Checked<long long> strands =
            sizedStrands(truss, unit, grouped ? unit.distinctMembers[k] : k, sizedFor, strand);
        if (!strands.accepted()) {
            return strands.rejection();
        }
        // One count stands for its whole group: 12 strands in a group of 2 add 24.
        total += strands.value() * (grouped ? unit.alike[k] : 1);
    }
    if (std::optional<Rejection> refused = totalRefusal(total)) {
        return *refused;
    }
    return total;
}

Checked<StrandTotals> strandTotalsAt(const PlaneTruss &truss, const UnitStatics &unit, double load,
                                     const StrandProperties &strand, double safety)
{
    if (std::optional<Rejection> refused = otherStatics(truss, unit)) {
        return *refused;
    }
    const double sizedFor = load * safety;
    StrandTotals totals;
    // Goes through every member rather than the groups, because the lengths are summed in floating
    // point: another order of adding could round differently and no longer match the sum in member
    // order.
    for (std::size_t i = 0; i < unit.unitForces.size(); ++i) {
        const Checked<long long> strands = sizedStrands(truss, unit, i, sizedFor, strand);
        if (!strands.accepted()) {
            return strands.rejection();
        }
        totals.strands += strands.value();
        totals.spaghetti += static_cast<double>(strands.value()) * unit.lengths[i];
    }
    if (std::optional<Rejection> refused = totalRefusal(totals.strands)) {
        return *refused;
    }
    return totals;
}

} // namespace trelicas
