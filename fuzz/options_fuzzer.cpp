// trelicas-calc's option parser alone, on a command line built from the fuzz bytes (each
// NUL ends an argument; the program's name comes first), with nothing run and nothing
// written. Against what the command line says: the parser ends in one of its two ways, a
// usage error with its text on standard error and no options, or options with nothing
// printed (help and the version print on standard output, nothing else); every switch it
// reports set and every path it takes stands on the command line, --force's text as typed
// and --sweep's range as its reader reads that text; and the working folder, empty at the
// start, stays empty.
#include "cli/commandio.h"
#include "cli/options.h"
#include "truss/sweep.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

void check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "property broken at options_fuzzer.cpp:%d\n", line);
        std::abort();
    }
}

// The value the command line gives `name` last, as QCommandLineParser reads it: the next
// argument after "--name", or what follows "--name=".
std::optional<QString> lastValue(const QStringList &arguments, const QString &name)
{
    std::optional<QString> value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == name && i + 1 < arguments.size()) {
            value = arguments[i + 1];
        } else if (arguments[i].startsWith(name + QLatin1Char('='))) {
            value = arguments[i].mid(name.size() + 1);
        }
    }
    return value;
}

bool appears(const QStringList &arguments, const QString &text)
{
    return arguments.mid(1).contains(text) ||
           std::any_of(arguments.begin() + 1, arguments.end(), [&](const QString &a) { return a.endsWith(text); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The working folder, where the command line's relative paths point: nothing may
    // appear in it (nor in the folder for files named without one).
    const auto listing = [] {
        return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList before = listing();

    QStringList arguments{QStringLiteral("trelicas-calc")};
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::size_t start = 0;
    while (start <= bytes.size() && arguments.size() < 64) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments << QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(end - start));
        start = end + 1;
    }
    std::ostringstream out;
    std::ostringstream err;
    const trelicas::Parsed parsed = trelicas::parseOptions(arguments, {out, err});

    check(listing() == before);
    if (!parsed.options) {
        if (parsed.status == trelicas::exitUsage) {
            check(!err.str().empty() && out.str().empty());
        } else {
            check(parsed.status == trelicas::exitDone && !out.str().empty() && err.str().empty());
        }
        return 0;
    }
    check(parsed.status == trelicas::exitDone && out.str().empty() && err.str().empty());
    const trelicas::CalcOptions &options = *parsed.options;
    const auto given = [&](const char *name) {
        return appears(arguments, QString::fromLatin1(name));
    };
    check(!options.json || given("--json"));
    check(!options.csv || given("--csv"));
    check(!options.check || given("--check"));
    check(!options.optimize || given("--optimize"));
    for (const auto &[path, name] : {std::pair{&options.pdfPath, "--pdf"}, std::pair{&options.sheetPath, "--sheet"},
                                     std::pair{&options.plotPath, "--plot"}, std::pair{&options.trussPath, "--truss"},
                                     std::pair{&options.exportTrussPath, "--export-truss"}}) {
        if (*path) {
            check(given(name) && !(*path)->isEmpty());
        }
    }
    if (const auto force = lastValue(arguments, QStringLiteral("--force"))) {
        check(options.input.loadText == force->toStdString());
    }
    if (options.sweep) {
        const auto typed = lastValue(arguments, QStringLiteral("--sweep"));
        check(typed.has_value());
        const trelicas::Checked<trelicas::SweepRange> range =
            trelicas::readSweepRange(typed->toStdString(), options.settings);
        check(range.accepted() && range.value().from == options.sweep->from && range.value().to == options.sweep->to &&
              range.value().step == options.sweep->step && range.value().count == options.sweep->count);
    }
    return 0;
}
