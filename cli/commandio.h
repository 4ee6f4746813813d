#pragma once

#include "truss/checked.h"

#include <QString>

#include <iosfwd>

namespace trelicas {

// The exit statuses of trelicas-calc.
constexpr int exitDone = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

// Where a run writes: its table, CSV or JSON on `out`, refusals and progress on `err`.
struct Streams
{
    std::ostream &out;
    std::ostream &err;
};

// A usage error: its text and a pointer to --help on standard error. Answers exitUsage.
int usageError(std::ostream &err, const QString &message);

// The one refusal printer: the refusal in the user's language on standard error, and with
// `json` as {"error": …} in English on standard output. Answers exitRefused.
int refused(const Streams &io, const Rejection &rejection, bool json);

} // namespace trelicas
