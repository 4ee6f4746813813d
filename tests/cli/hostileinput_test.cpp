// What a hostile or mistyped file or command line cannot do: abort a run with --json, act
// on the terminal through a name, or leave an earlier output replaced by a run that fails.
#include "calcrun.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace trelicas {
namespace {

using testing::args;
using testing::calc;
using testing::CalcRun;
using testing::contentsOf;
using testing::runCalc;
using testing::writeFile;

// The administrator reads any file, whatever its permissions say; on Windows they only
// mark a file read-only.
bool readsEveryFile()
{
#ifdef _WIN32
    return true;
#else
    // The effective user id is the one the system checks on a file access, so a run under sudo
    // counts as root here.
    return ::geteuid() == 0;
#endif
}

// The README's truss named `name`, its nodes `a` to `d`, as JSON strings; `d` is free to move.
QByteArray bridge(const char *name, const char *a, const char *b, const char *c, const char *d)
{
    return QStringLiteral(R"({"name": "%1", "nodes": {"%2": [0, 0], "%3": [27.5, 0], "%4": [55, 0], "%5": [27.5, 20]},
 "members": [["%2", "%3"], ["%3", "%4"], ["%2", "%5"], ["%5", "%4"], ["%3", "%5"]],
 "pin": "%2", "roller": "%4", "load": "%3"})")
        .arg(QString::fromUtf8(name), QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
             QString::fromUtf8(d))
        .toUtf8();
}

// Runs each typo through each mode with --json and ties the three results together: the status,
// the JSON on standard output and the plain text on standard error.
TEST(HostileInput, aTypoInATrussFileIsAJsonRefusalInEveryMode)
{
    QTemporaryDir folder;
    struct Typo
    {
        // Labels the case in the trace of a failed check.
        const char *name;
        // Bytes and not a QString, since the last case holds a lone 0xE9 that no QString would
        // carry into the file unchanged.
        QByteArray text;
        // What follows the file's path in the message: line, column, then the start of the reason.
        const char *reason;
    };
    // The columns count from 1: in {"name": " the opening quote of the value is the tenth
    // character, so typographic quotes there give 1:10. The first text is split in two literals
    // because a hex escape takes every hex digit after it, and "A" is one.
    const Typo typos[] = {
        {"typographic quotes",
         "{\"name\": \xe2\x80\x9c"
         "A\xe2\x80\x9d}",
         ":1:10: not valid JSON: unexpected character"},
        {"a no-break space", "{\"name\":\xc2\xa0\"A\"}", ":1:9: not valid JSON: unexpected character U+00A0"},
        {"an unquoted word", "{\"name\": \"A\", \"nodes\": {\"A\": \xc3\xa7\xc3\xa3o}}",
         ":1:30: not valid JSON: unexpected character"},
        {"a Latin-1 letter", "{\"name\": \"Ponte \xe9\"}", ":1:17: not valid JSON: invalid UTF-8 (byte 0xE9)"},
    };
    // Both paths serve every typo and mode and are never removed, so an output written by one run
    // would fail the checks of the runs after it too.
    const QString sheet = folder.filePath(QStringLiteral("s.pdf"));
    const QString plot = folder.filePath(QStringLiteral("p.png"));
    const QStringList modes[] = {
        {QStringLiteral("--force"), QStringLiteral("10")},
        {QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--optimize")},
        {QStringLiteral("--sweep"), QStringLiteral("1:3:1")},
        {QStringLiteral("--sweep"), QStringLiteral("1:3:1"), QStringLiteral("--plot"), plot},
        {QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--sheet"), sheet},
    };
    int file = 0;
    for (const Typo &typo : typos) {
        // The counter rises before it is used, so the files are t1.json to t4.json and no typo
        // overwrites another's file.
        const QString path = folder.filePath(QStringLiteral("t%1.json").arg(++file));
        writeFile(path, typo.text);
        for (const QStringList &mode : modes) {
            SCOPED_TRACE(std::string(typo.name) + ", " + mode.join(QLatin1Char(' ')).toStdString());
            const auto run = runCalc(QStringList{QStringLiteral("--truss"), path, QStringLiteral("--json")} + mode);
            EXPECT_EQ(run.status, 1) << run.err.toStdString();
            // An assertion, because parse() throws on text that is not JSON; accept() only answers
            // yes or no.
            ASSERT_TRUE(nlohmann::json::accept(run.out.toStdString())) << run.out.toStdString();
            const auto document = nlohmann::json::parse(run.out.toStdString());
            ASSERT_TRUE(document.contains("error"));
            const std::string error = document.at("error").get<std::string>();
            // rfind with position 0 finds the text only at the very start, so this is a prefix
            // test: the message may go on after the reason.
            EXPECT_EQ(error.rfind(path.toStdString() + typo.reason, 0), 0U) << error;
            // Both streams carry one message, so a person and a script read the same reason.
            EXPECT_EQ(run.err.toStdString(), error + "\n");
            EXPECT_FALSE(QFile::exists(sheet) || QFile::exists(plot));
        }
    }
}

TEST(HostileInput, aRefusalOfBytesThatAreNotUtf8IsStillUtf8Json)
{
    // The file's name is the one thing a refusal quotes as it came.
    const CalcRun run =
        calc(QStringList{QStringLiteral("--truss"), QString::fromUtf8("/nonexistent/ponte-s\xc3\xa3o.json"),
                         QStringLiteral("--force"), QStringLiteral("1"), QStringLiteral("--json")});
    EXPECT_EQ(run.status, 1);
    // The parser also turns down ill-formed UTF-8 inside a string, so this checks the encoding as
    // well as the syntax.
    EXPECT_TRUE(nlohmann::json::accept(run.out)) << run.out;
}

// Names that would set the window title, clear the screen, forge a line or turn the text
// around: every table and note shows them escaped, one row to a member or node.
TEST(HostileInput, namesNeverActOnTheTerminal)
{
    QTemporaryDir folder;
    const QString hostile = folder.filePath(QStringLiteral("hostil.json"));
    const QString plain = folder.filePath(QStringLiteral("simples.json"));
    // The doubled backslashes leave JSON escapes in the file, which stays plain ASCII; the control
    // characters arise only once the tool parses it. "B\nX 1 2 3" would pass for one more row of a
    // table if its line break came through.
    writeFile(hostile, bridge("Ponte\\u001b]0;pwned\\u0007\\nStrand total: 0", "A\\u001b[2J", "B\\nX 1 2 3",
                              "C\\u202e\\u2066", "D\\u202b\\r"));
    // The same truss with harmless names. Its line counts are the reference, so the test need not
    // know how many rows each mode prints.
    writeFile(plain, bridge("Ponte", "A", "B", "C", "D"));
    const QStringList runs[] = {
        {QStringLiteral("--force"), QStringLiteral("10")},
        // Enough load for a note that names a member.
        {QStringLiteral("--force"), QStringLiteral("1e6")},
        {QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--optimize")},
        {QStringLiteral("--sweep"), QStringLiteral("1:3:1")},
    };
    for (const QStringList &mode : runs) {
        SCOPED_TRACE(mode.join(QLatin1Char(' ')).toStdString());
        const CalcRun shown = calc(QStringList{QStringLiteral("--truss"), hostile} + mode);
        const CalcRun reference = calc(QStringList{QStringLiteral("--truss"), plain} + mode);
        ASSERT_EQ(shown.status, 0) << shown.err;
        // Pointers, so that both streams go through the same checks without being copied.
        for (const std::string *text : {&shown.out, &shown.err}) {
            EXPECT_EQ(text->find('\x1b'), std::string::npos) << *text;
            EXPECT_EQ(text->find('\x07'), std::string::npos) << *text;
            EXPECT_EQ(text->find("\u202e"), std::string::npos) << *text;
            EXPECT_EQ(text->find("\u2066"), std::string::npos) << *text;
        }
        // A raw line break from a name would add a line here that the plain truss's output lacks.
        EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'),
                  std::count(reference.out.begin(), reference.out.end(), '\n'))
            << shown.out;
        EXPECT_EQ(std::count(shown.err.begin(), shown.err.end(), '\n'),
                  std::count(reference.err.begin(), reference.err.end(), '\n'))
            << shown.err;
        if (!mode.contains(QStringLiteral("--sweep"))) { // a sweep's table names no node
            // The escape byte comes out as the four visible characters \x1b, and the harmless
            // "[2J" after it stays as it was.
            EXPECT_NE(shown.out.find("A\\x1b[2J"), std::string::npos) << shown.out;
        }
    }
}

// Two outputs, the second of which cannot be written: the first stays as it was.
TEST(HostileInput, everyOutputIsCheckedBeforeAnyIsWritten)
{
    QTemporaryDir folder;
    const QString truss = testing::exportedModel(folder, 1);
    const QString readOnly = folder.filePath(QStringLiteral("ro.pdf"));
    const QByteArray earlier = "an earlier file\n";
    writeFile(readOnly, earlier);
    // Only the owner's read permission is left. If this failed there would be nothing to refuse,
    // so the test stops.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    // Has no extension: each case adds the one that suits its output.
    const QString first = folder.filePath(QStringLiteral("primeiro"));
    // The last two cases swap the options that get the read-only file, so the result cannot hang
    // on --pdf or --sheet being handled first.
    const QStringList cases[] = {
        {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--optimize"), QStringLiteral("--output"), first + QStringLiteral(".json"),
         QStringLiteral("--sheet"), readOnly},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--pdf"), first + QStringLiteral(".pdf"), QStringLiteral("--sheet"), readOnly},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--pdf"), readOnly, QStringLiteral("--sheet"), first + QStringLiteral(".pdf")},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // Written anew for each case, so that a file spoiled by one case does not make the next
        // one fail as well.
        for (const QString &name : {QStringLiteral("primeiro.json"), QStringLiteral("primeiro.pdf")}) {
            writeFile(folder.filePath(name), earlier);
        }
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, 1);
        // The same sentence whichever option names the file, with the path in the system's own
        // separators.
        EXPECT_EQ(run.err, QStringLiteral("Unable to create file \"%1\": it is read-only\n")
                               .arg(QDir::toNativeSeparators(readOnly))
                               .toStdString());
        // Each case names just one of these two as its output; checking both spares a separate
        // expectation for each case.
        EXPECT_EQ(contentsOf(first + QStringLiteral(".json")), earlier);
        EXPECT_EQ(contentsOf(first + QStringLiteral(".pdf")), earlier);
        EXPECT_EQ(contentsOf(readOnly), earlier);
    }
}

// --optimize reads its file as --truss does, and says why it cannot.
TEST(HostileInput, theSearchSaysWhyItsFileCannotBeRead)
{
    QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("fechado.json"));
    writeFile(locked, bridge("Ponte", "A", "B", "C", "D"));
    // Windows has no mode bits to take every permission away with.
    const bool lockable = QFile::setPermissions(locked, {});
#ifndef _WIN32
    ASSERT_TRUE(lockable);
#endif
    struct Case
    {
        const char *name;
        QString path;
        const char *reason;
        // True where the refusal comes from the file's permissions, which do not hold root back.
        bool needsOrdinaryUser;
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("nada.json")), "No such file or directory", false},
        {"a folder", folder.path(), "Is a directory", false},
        {"no permission", locked, "Permission denied", true},
    };
    for (const Case &c : cases) {
        if (c.needsOrdinaryUser && (readsEveryFile() || !lockable)) {
            continue; // root reads it anyway
        }
        SCOPED_TRACE(c.name);
        // Each path is read twice, for plain sizing and for the search, and both must give the
        // same sentence. --force is in both command lines; the second only adds --optimize.
        for (const char *mode : {"--force", "--optimize"}) {
            QStringList arguments{QStringLiteral("--truss"), c.path, QStringLiteral("--force"), QStringLiteral("10")};
            if (std::string(mode) == "--optimize") {
                arguments << QStringLiteral("--optimize");
            }
            const CalcRun run = calc(arguments);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, c.path.toStdString() + ": cannot be read: " + c.reason + "\n") << mode;
        }
    }
}

// Loads and factors no bridge is built for, and a box far beyond the truss, are refused
// before a search that would find nothing or a shape that fails at once.
TEST(HostileInput, theSearchRefusesAbsurdLoadsFactorsAndLimits)
{
    QTemporaryDir folder;
    const QString truss = testing::exportedModel(folder, 1);
    struct Case
    {
        // The braces of the array below keep the strings' backing array alive as long as the array
        // itself; a copy of a Case would not extend that life.
        std::initializer_list<const char *> options;
        const char *refusal; // how standard error starts, after the file's name where it names it
        // False where the refusal is about the option's own value, whatever truss is read.
        bool namesFile;
    };
    // 0 times the factor is 0, under the 0.01 kg floor. 5e-324 is the smallest double above zero
    // and prints as 4.94065645841247E-324 at fifteen digits. 101 lies just past the upper bound of
    // 100, and 1e308 is still a finite double, so it is its size against the truss that refuses
    // it.
    const Case cases[] = {
        {{"--force", "0"}, "the load times the safety factor is 0 kg; the search needs at least 0.01 kg", true},
        {{"--force", "5e-324"}, "the load times the safety factor is 4.94065645841247E-324 kg", true},
        {{"--force", "10", "--safety", "1e-300"},
         "\"1e-300\" is not a safety factor: it must be from 0.1 to 100",
         false},
        {{"--force", "10", "--safety", "101"}, "\"101\" is not a safety factor: it must be from 0.1 to 100", false},
        {{"--force", "10", "--move-limit", "1e308"},
         "the move limit of 1E308 cm is over ten times the truss's size",
         true},
    };
    for (const Case &c : cases) {
        QStringList arguments{QStringLiteral("--truss"), truss, QStringLiteral("--optimize")};
        for (const char *option : c.options) {
            arguments << QString::fromUtf8(option);
        }
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, 1);
        // With no file to name the prefix is empty, so the refusal itself must open standard
        // error.
        const std::string start = (c.namesFile ? truss.toStdString() + ": " : std::string()) + c.refusal;
        EXPECT_EQ(run.err.rfind(start, 0), 0U) << run.err;
    }
    // The safety factor's bounds hold in every mode, and the edges are taken.
    EXPECT_EQ(calc(args({"--model", "1", "--force", "10", "--check", "--safety", "0.09"})).status, 1);
    // The range is closed: 0.09 is refused just above, while 0.1 and 100 pass.
    EXPECT_EQ(calc(args({"--model", "1", "--force", "10", "--check", "--safety", "0.1"})).status, 0);
    EXPECT_EQ(calc(args({"--model", "1", "--force", "10", "--check", "--safety", "100"})).status, 0);
}

// "-" is no file: every file option refuses it as a usage error, and nothing is written.
TEST(HostileInput, aDashIsNoFileName)
{
    QTemporaryDir folder;
    const QString truss = testing::exportedModel(folder, 1);
    const QString t = truss;
    // Each list holds "-" once, straight after the option that takes the file; the check below
    // finds the option's name by that place. The last case reads a file where the others write
    // one.
    const QStringList cases[] = {
        {QStringLiteral("--truss"), t, QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--optimize"),
         QStringLiteral("--output"), QStringLiteral("-")},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--pdf"), QStringLiteral("-")},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
         QStringLiteral("--sheet"), QStringLiteral("-")},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"), QStringLiteral("1:2:1"),
         QStringLiteral("--plot"), QStringLiteral("-")},
        {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), QStringLiteral("-")},
        {QStringLiteral("--truss"), QStringLiteral("-"), QStringLiteral("--force"), QStringLiteral("10")},
    };
    // The current folder belongs to the whole process, so it is kept here and put back after each
    // run, before the checks.
    const QString here = QDir::currentPath();
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // A tool that took "-" as a name would create the file in the current folder; from here it
        // would land where the last check looks for it.
        QDir::setCurrent(folder.path());
        const CalcRun run = calc(arguments);
        QDir::setCurrent(here);
        EXPECT_EQ(run.status, 2);
        // indexOf compares whole strings, so "--pdf" does not match; the entry before "-" is the
        // option the message must name.
        const std::string option = arguments[arguments.indexOf(QStringLiteral("-")) - 1].toStdString();
        EXPECT_EQ(run.err.rfind("trelicas-calc: " + option +
                                    " takes a file name, not '-'; for a file named -, "
                                    "write ./-\n",
                                0),
                  0U)
            << run.err;
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("-"))));
    }
}

} // namespace
} // namespace trelicas
