#pragma once

#include "truss/designcomparison.h"

#include <QStringList>

#include <string>
#include <vector>

namespace trelicas {

// Designs side by side as a readable table: one column a design, one row a figure.
std::string comparisonText(const std::vector<DesignSummary> &designs, const std::string &decimalSeparator);

// {"designs": [...]}, one object a design, in the files' order: file, truss, load,
// safety, span, height, members, strandTotal, spaghettiLength, spaghettiWeight,
// glueWeight, totalWeight, failureLoad ({"load", "member", "direction", "members"} or
// null) and efficiency (or null).
std::string comparisonJson(const std::vector<DesignSummary> &designs, const QStringList &files);

// The same fields as character-separated values, a header and one line a design: fields
// separated as the sweep's CSV is (';' where the decimal separator is a comma) and numbers
// with `decimalSeparator`, control characters in names shown as escapes; the failing
// members joined by ';', an absent figure empty.
std::string comparisonCsv(const std::vector<DesignSummary> &designs, const QStringList &files,
                          const std::string &decimalSeparator = ".");

} // namespace trelicas
