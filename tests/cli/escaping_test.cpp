// Every path of trelicas-calc that prints text from outside (what was typed, a file's
// name, a truss's names) shows its control characters escaped: usage errors, refusals of
// a value, of a file and of an output, and the team truss's table.
#include "calcrun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

using testing::calc;
using testing::CalcRun;

// The first control character (C0 but the line end, DEL or C1) in UTF-8 `text`, or none.
std::string firstControl(const std::string &text)
{
    // Walks bytes, not characters, which is enough because both kinds of control can be recognized
    // from one or two bytes.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20,
        // flagging every accented letter.
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f) {
            return "byte " + std::to_string(byte) + " at " + std::to_string(i);
        }
        // UTF-8 writes U+0080 to U+009F as 0xc2 followed by 0x80 to 0x9f. Asking for the 0xc2
        // first keeps the 0x80 inside an en dash (e2 80 93) from counting.
        if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            return "U+00" + std::to_string(static_cast<unsigned char>(text[i + 1])) + " at " + std::to_string(i);
        }
    }
    // Empty means none found, so comparing the result with "" makes a failure print the offending
    // byte and its position.
    return {};
}

// Runs the command once for each way outside text can reach the output. Every case must leave both
// streams free of raw controls and show the text in its escaped form.
TEST(Escaping, everyPathThatPrintsOutsideTextEscapesItsControls)
{
    QTemporaryDir folder;
    const QString truss = folder.filePath(QStringLiteral("esc.json"));
    QFile file(truss);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A title, a clear screen, both ends of C1 and its control sequence introducer.
    file.write(R"({"name": "Ponte \u001b]0;x\u0007 \u0080\u009f",
                   "nodes": {"A\u009b": [0, 0], "B": [27.5, 0], "C": [55, 0], "D\u001b[2J": [27.5, 20]},
                   "members": [["A\u009b", "B"], ["B", "C"], ["A\u009b", "D\u001b[2J"], ["D\u001b[2J", "C"],
                               ["B", "D\u001b[2J"]],
                   "pin": "A\u009b", "roller": "C", "load": "B"})");
    // Closed here because the QFile outlives the runs below, which need the text on disk.
    file.close();
    const QString twice = folder.filePath(QStringLiteral("twice.json"));
    QFile again(twice);
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    // The second member is the first with its ends swapped, which makes the file one to refuse,
    // with a message that names a member by its nodes.
    again.write(
        R"({"nodes": {"A": [0, 0], "B\u001b[2J": [10, 0]}, "members": [["A", "B\u001b[2J"], ["B\u001b[2J", "A"]],
                   "pin": "A", "roller": "B\u001b[2J", "load": "A"})");
    again.close();
    // \x takes as many hexadecimal digits as follow; the bracket ends it after 1b.
    const QString escape = QStringLiteral("\x1b[2J");
    const QString c1 = QString(QChar(0x9b));
    // The missing truss file and the folder "none", which is not created, make reading and writing
    // fail with the typed path in the message.
    const struct
    {
        const char *name;
        QStringList arguments;
        // Refusals are expected on standard error, the truss's table and title on standard output.
        bool onStandardError;
        std::string shown; // how the outside text reads, escaped
    } cases[] = {
        {"an unknown option", {QStringLiteral("--") + escape}, true, "\\x1b[2J"},
        {"an unknown option with C1", {QStringLiteral("--x") + c1}, true, "\\u009b"},
        {"a weight that does not read",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("1"),
          QStringLiteral("--bar"), c1},
         true,
         "\\u009b"},
        {"a load that does not read",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("1") + escape},
         true,
         "\\x1b[2J"},
        {"a sweep that does not read",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"),
          QStringLiteral("0:1") + escape + QStringLiteral(":1")},
         true,
         "\\x1b[2J"},
        {"a truss file that is not there",
         {QStringLiteral("--truss"), folder.filePath(QStringLiteral("no")) + escape, QStringLiteral("--force"),
          QStringLiteral("1")},
         true,
         "\\x1b[2J"},
        {"a truss file's refusal naming a member",
         {QStringLiteral("--truss"), twice, QStringLiteral("--force"), QStringLiteral("1")},
         true,
         "\\x1b[2J"},
        {"a report that cannot be written",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("1"),
          QStringLiteral("--pdf"), folder.filePath(QStringLiteral("none/")) + escape + QStringLiteral(".pdf")},
         true,
         "\\x1b[2J"},
        {"the team truss's table of names",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10")},
         false,
         "\\u009b"},
        {"the team truss's title",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10")},
         false,
         "\\u0080\\u009f"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const CalcRun run = calc(row.arguments);
        // Both streams are checked in every case, whichever one is expected to show the text.
        EXPECT_EQ(firstControl(run.out), "");
        EXPECT_EQ(firstControl(run.err), "");
        const std::string &shown = row.onStandardError ? run.err : run.out;
        // Finding no control is not enough, since dropping the text would pass that too; the
        // escaped form has to be there.
        EXPECT_NE(shown.find(row.shown), std::string::npos) << shown;
    }
}

} // namespace
} // namespace trelicas
