// The names the tool is given reach the file system as they are: a name outside the ANSI
// code page on Windows, and, on Linux, a name whose bytes are not text, refused by name
// rather than turned into another file's.
#include "calcrun.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; runOnBytes passes it on so that the child gets the
// test's own environment.
extern char **environ;
#endif

namespace trelicas {
namespace {

using testing::ProcessRun;
using testing::runCalc;

// Sorted by name, so that two listings of an unchanged folder compare equal.
QStringList listing(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

// Gives the tool names with π and ł for its truss, sheet and report files, and looks for each
// output under exactly the name asked for. The names are written as UTF-8 bytes, so they don't
// depend on how the compiler reads this source.
TEST(ArgumentNames, namesOutsideTheAnsiCodePageAreKept)
{
    QTemporaryDir folder;
    const QString truss = folder.filePath(QString::fromUtf8("ponte-\xcf\x80-\xc5\x82.json"));
    struct Case
    {
        const char *name;
        QStringList arguments;
        QString written;
    };
    // The order matters: the first case writes the truss that the second one reads.
    const Case cases[] = {
        {"--export-truss",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--export-truss"), truss},
         truss},
        {"--truss and --sheet",
         {QStringLiteral("--truss"), truss, QStringLiteral("--force"), QStringLiteral("10"), QStringLiteral("--sheet"),
          folder.filePath(QString::fromUtf8("folha-\xcf\x80.pdf"))},
         folder.filePath(QString::fromUtf8("folha-\xcf\x80.pdf"))},
        {"--pdf",
         {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"), QStringLiteral("10"),
          QStringLiteral("--pdf"), folder.filePath(QString::fromUtf8("relat\xc3\xb3rio-\xc5\x82.pdf"))},
         folder.filePath(QString::fromUtf8("relat\xc3\xb3rio-\xc5\x82.pdf"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = runCalc(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(c.written)) << listing(folder).join(QLatin1Char(' ')).toStdString();
    }
    // Nothing under a name Windows' "best fit" makes of them (π as p, ł as l).
    EXPECT_EQ(listing(folder).size(), 3) << listing(folder).join(QLatin1Char(' ')).toStdString();
}

// The option stands last on the command line, so nothing is left to be its value. The run must end
// with status 2, print nothing on standard output and quote the option as typed, with one dash or
// two.
TEST(ArgumentNames, aPlatformOptionWithoutValueIsAUsageError)
{
    for (const char *option : {"-platform", "--platform"}) {
        SCOPED_TRACE(option);
        const ProcessRun run = runCalc({QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"),
                                        QStringLiteral("10"), QString::fromLatin1(option)});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QByteArray("missing value after '") + option + "'")) << run.err.toStdString();
    }
}

#ifndef _WIN32
// Runs the tool on arguments given as bytes, which QProcess cannot pass.
ProcessRun runOnBytes(const std::vector<std::string> &arguments, const QTemporaryDir &folder)
{
    // The child's output goes to files in the test's folder, read back once it has ended, so there
    // is no pipe to fill up and block it.
    const std::string out = QFile::encodeName(folder.filePath(QStringLiteral("run.out"))).toStdString();
    const std::string err = QFile::encodeName(folder.filePath(QStringLiteral("run.err"))).toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = TRELICAS_CALC_PATH;
    std::vector<std::string> strings{program};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // The pointers are taken only after `strings` is complete: adding to it later could move the
    // strings and leave argv dangling. argv[0] is the program, and the list must end with a null
    // pointer.
    for (std::string &string : strings) {
        argv.push_back(string.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    ProcessRun run;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // posix_spawn returns an error number rather than setting -1. A tool that didn't start or was
    // ended by a signal has no exit status, so the run is returned as constructed.
    if (started != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return run;
    }
    run.status = WEXITSTATUS(status);
    QFile outFile(QString::fromStdString(out));
    QFile errFile(QString::fromStdString(err));
    if (outFile.open(QIODevice::ReadOnly) && errFile.open(QIODevice::ReadOnly)) {
        run.out = outFile.readAll();
        run.err = errFile.readAll();
    }
    // The captures lie in the folder whose listing the test compares, so they must be gone before
    // it looks.
    QFile::remove(QString::fromStdString(out));
    QFile::remove(QString::fromStdString(err));
    return run;
}

// Runs the tool on names holding a lone Latin-1 byte, which isn't valid UTF-8, as outputs and as
// inputs. Each must be refused with status 2 and a message naming the file, with no file added,
// removed or overwritten.
TEST(ArgumentNames, aNameWhoseBytesAreNotTextIsRefusedByName)
{
    QTemporaryDir folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString() + "/";
    // The name a lossy reading makes of "\xf3.json", holding another file.
    const QString replacement = folder.filePath(QString::fromUtf8("\xef\xbf\xbd.json"));
    QFile unrelated(replacement);
    ASSERT_TRUE(unrelated.open(QIODevice::WriteOnly));
    unrelated.write("unrelated");
    unrelated.close();
    // A truss file whose name holds a Latin-1 ã, as an old archive unpacks it.
    const std::string latin1Truss = base + "ponte-s\xe3o.json";
    // The tool itself writes a valid truss under a plain name, and rename() then gives it the odd
    // one byte for byte. The input cases thus have a real file to open and can fail only for its
    // name.
    const ProcessRun exported = runOnBytes({"--model", "1", "--export-truss", base + "modelo.json"}, folder);
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    ASSERT_EQ(::rename((base + "modelo.json").c_str(), latin1Truss.c_str()), 0);
    struct Case
    {
        const char *name;
        std::vector<std::string> arguments;
        // The name as the message must spell it: the byte 0xf3 appears as the four characters
        // \xf3.
        const char *named;
    };
    // In these literals a hex escape takes in every hex digit that follows, so the character after
    // the byte must not be one: "\xe3o" works because o is no hex digit.
    const Case cases[] = {
        {"an output", {"--model", "1", "--export-truss", base + "\xf3.json"}, "\\xf3.json"},
        {"a report", {"--model", "1", "--force", "10", "--pdf", base + "r\xe9.pdf"}, "r\\xe9.pdf"},
        {"an input", {"--truss", latin1Truss, "--force", "10"}, "ponte-s\\xe3o.json"},
        {"an input of the shape search",
         {"--truss", latin1Truss, "--optimize", "--force", "10", "--output", base + "leve.json"},
         "ponte-s\\xe3o.json"},
    };
    // Taken after the rename, so the listing already counts the truss under its new name.
    const QStringList before = listing(folder);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = runOnBytes(c.arguments, folder);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("not valid text")) << run.err.toStdString();
    }
    EXPECT_EQ(listing(folder), before);
    ASSERT_TRUE(unrelated.open(QIODevice::ReadOnly));
    // The listing alone would miss a write through the replacement character's name: the file
    // would still be there, with other contents.
    EXPECT_EQ(unrelated.readAll(), QByteArray("unrelated"));
    // QTemporaryDir removes files by their names as text, which this one has none of.
    ::unlink(latin1Truss.c_str());
}
#endif

} // namespace
} // namespace trelicas
