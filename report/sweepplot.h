#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace trelicas::report {

// One load of a sweep: its strand totals and total weights (g) by the table and by the check.
struct SweepPoint
{
    double load; // kg
    double tableStrands;
    double tableWeight;
    double checkStrands;
    double checkWeight;
};

// Draws the four curves against the load with axes, units and a legend in Portuguese, as
// PNG or PDF by the extension of `path` (PDF for ".pdf", PNG otherwise), written
// atomically. Returns the error text on failure.
[[nodiscard]] std::optional<QString> exportSweepPlot(const QString &path, const std::vector<SweepPoint> &points);

} // namespace trelicas::report
