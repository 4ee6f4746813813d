#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelicas {

// One sweep line: load, table strands and weight, check strands and weight, the weights
// by strand count (1 g a strand, as the models' window weighs) and by length (spaghetti
// cut from whole sticks, with the glue), each with the bar and the PVC.
struct SweepRow
{
    std::string force;
    std::int64_t tableStrands;
    std::int64_t tableWeight;
    std::int64_t checkStrands;
    std::int64_t checkWeight;
    double tableWeightByLength = 0;
    double checkWeightByLength = 0;
};

// The sweep as a readable table, its weights by length, or with `csv` as separated values
// (`;` where the `decimalSeparator` is a comma, `,` elsewhere): the header, then one line a
// load, both weights. The table's columns widen to the widest value of the sweep.
std::string sweepText(const std::vector<SweepRow> &rows, bool csv, const std::string &decimalSeparator);

} // namespace trelicas
