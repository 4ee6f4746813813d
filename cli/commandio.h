#pragma once

#include "report/atomicfile.h"
#include "truss/checked.h"

#include <QString>

#include <iosfwd>
#include <string>

namespace trelicas {

// The exit statuses of trelicas-calc.
constexpr int exitDone = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;
// A run stopped by Ctrl+C after it wrote what it had, as a shell reports SIGINT (128 + 2),
// so a calling script does not carry on as if it had finished.
constexpr int exitInterrupted = 130;

// Where a run writes: its table, CSV or JSON on `out`, refusals and progress on `err`.
struct Streams
{
    std::ostream &out;
    std::ostream &err;
    // The run's decimal separator, which a refusal of a number names.
    std::string decimalSeparator = ".";
};

// A text of trelicas-calc in the user's language, as UTF-8. QCoreApplication::translate
// by another name, which lupdate reads the same way: `context` and `source` are literals.
std::string translate(const char *context, const char *source);

// A usage error: its text and a pointer to --help on standard error. Answers exitUsage.
int usageError(std::ostream &err, const QString &message);

// A load the analysis cannot count at: "TEXT" is out of range, then the analysis's own
// refusal, which names the member; in English for JSON, and with the refusal already in
// the user's language for standard error.
Rejection outOfRangeAt(const std::string &forceText, const Rejection &reason);

// The analysis's refusal of the truss in `file`, after the file's name.
Rejection ofTrussFile(const std::string &file, const Rejection &reason);

// A file not written: "Unable to create file "PATH"", and the system's reason after it.
Rejection writeRefusal(const report::WriteFailure &failure);

// The one refusal printer: the refusal in the user's language on standard error, and with
// `json` as {"error": …} in English on standard output. Answers exitRefused.
int refused(const Streams &io, const Rejection &rejection, bool json);

} // namespace trelicas
