#pragma once

#include "atomicfile.h"

#include <QString>

#include <optional>
#include <string_view>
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

// Draws the curves against the load with axes, units and a legend in the user's language,
// the ticks' numbers with `decimalSeparator`, as PNG or PDF by the extension of `path`
// (PDF for ".pdf", PNG otherwise), written atomically: the four of a model's two bridges
// with `hasTable`, else the published rule's two (a team truss has no table). A single
// load is drawn as points. Returns the error text on failure.
[[nodiscard]] std::optional<QString> exportSweepPlot(const QString &path, const std::vector<SweepPoint> &points,
                                                     bool hasTable = true, std::string_view decimalSeparator = ",");
// The same, with the system's reason beside the refusal's text, for a message that has room.
[[nodiscard]] std::optional<WriteFailure> saveSweepPlot(const QString &path, const std::vector<SweepPoint> &points,
                                                        bool hasTable = true, std::string_view decimalSeparator = ",");

// Round tick values for the axis from `low` to `high`: at most `most` of them, for any
// range (found in a bounded number of steps).
std::vector<double> axisTicks(double low, double high, int most);

// A tick's number as the plot writes it, PNG or PDF: as every number of the run, with
// `decimalSeparator`, in the exponent form for huge and tiny ones.
QString tickText(double tick, std::string_view decimalSeparator);

} // namespace trelicas::report
