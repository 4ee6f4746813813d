#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelicas {

// One sweep line: load, table strands and weight, check strands and weight.
struct SweepRow
{
    std::string force;
    std::int64_t tableStrands;
    std::int64_t tableWeight;
    std::int64_t checkStrands;
    std::int64_t checkWeight;
};

// The sweep as a readable table, or with `csv` as separated values (`;` where the
// `decimalSeparator` is a comma, `,` elsewhere): the header, then one line a load. The
// table's columns widen to the widest value of the sweep.
std::string sweepText(const std::vector<SweepRow> &rows, bool csv, const std::string &decimalSeparator);

} // namespace trelicas
