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
#include <string>

namespace trelicas {
namespace {

using testing::args;
using testing::calc;
using testing::CalcRun;
using testing::contentsOf;
using testing::runCalc;
using testing::writeFile;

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

TEST(HostileInput, aTypoInATrussFileIsAJsonRefusalInEveryMode)
{
    QTemporaryDir folder;
    struct Typo
    {
        const char *name;
        QByteArray text;
        const char *reason;
    };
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
        const QString path = folder.filePath(QStringLiteral("t%1.json").arg(++file));
        writeFile(path, typo.text);
        for (const QStringList &mode : modes) {
            SCOPED_TRACE(std::string(typo.name) + ", " + mode.join(QLatin1Char(' ')).toStdString());
            const auto run = runCalc(QStringList{QStringLiteral("--truss"), path, QStringLiteral("--json")} + mode);
            EXPECT_EQ(run.status, 1) << run.err.toStdString();
            ASSERT_TRUE(nlohmann::json::accept(run.out.toStdString())) << run.out.toStdString();
            const auto document = nlohmann::json::parse(run.out.toStdString());
            ASSERT_TRUE(document.contains("error"));
            const std::string error = document.at("error").get<std::string>();
            EXPECT_EQ(error.rfind(path.toStdString() + typo.reason, 0), 0U) << error;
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
    EXPECT_TRUE(nlohmann::json::accept(run.out)) << run.out;
}

// Names that would set the window title, clear the screen, forge a line or turn the text
// around: every table and note shows them escaped, one row to a member or node.
TEST(HostileInput, namesNeverActOnTheTerminal)
{
    QTemporaryDir folder;
    const QString hostile = folder.filePath(QStringLiteral("hostil.json"));
    const QString plain = folder.filePath(QStringLiteral("simples.json"));
    writeFile(hostile, bridge("Ponte\\u001b]0;pwned\\u0007\\nStrand total: 0", "A\\u001b[2J", "B\\nX 1 2 3",
                              "C\\u202e\\u2066", "D\\u202b\\r"));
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
        for (const std::string *text : {&shown.out, &shown.err}) {
            EXPECT_EQ(text->find('\x1b'), std::string::npos) << *text;
            EXPECT_EQ(text->find('\x07'), std::string::npos) << *text;
            EXPECT_EQ(text->find("\u202e"), std::string::npos) << *text;
            EXPECT_EQ(text->find("\u2066"), std::string::npos) << *text;
        }
        EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'),
                  std::count(reference.out.begin(), reference.out.end(), '\n'))
            << shown.out;
        EXPECT_EQ(std::count(shown.err.begin(), shown.err.end(), '\n'),
                  std::count(reference.err.begin(), reference.err.end(), '\n'))
            << shown.err;
        if (!mode.contains(QStringLiteral("--sweep"))) { // a sweep's table names no node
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
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    const QString first = folder.filePath(QStringLiteral("primeiro"));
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
        for (const QString &name : {QStringLiteral("primeiro.json"), QStringLiteral("primeiro.pdf")}) {
            writeFile(folder.filePath(name), earlier);
        }
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, QStringLiteral("Unable to create file \"%1\": it is read-only\n")
                               .arg(QDir::toNativeSeparators(readOnly))
                               .toStdString());
        EXPECT_EQ(contentsOf(first + QStringLiteral(".json")), earlier);
        EXPECT_EQ(contentsOf(first + QStringLiteral(".pdf")), earlier);
        EXPECT_EQ(contentsOf(readOnly), earlier);
    }
}

} // namespace
} // namespace trelicas
