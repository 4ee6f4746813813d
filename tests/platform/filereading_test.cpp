/*
 * Checks that reading a file gives either its bytes, up to a limit, or a refusal made of the
 * caller's label and the system's reason.
 */
#include "platform/filereading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace trelicas {
namespace {

TEST(FileReading, aFileThatCannotBeReadIsRefusedWithTheStandardToolsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString loop = folder.filePath(QStringLiteral("loop"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("loop2")), loop));
    // The first link points at a name that does not exist yet; this one closes the circle, so
    // following either link never reaches a file.
    ASSERT_TRUE(QFile::link(loop, folder.filePath(QStringLiteral("loop2"))));
    struct Case
    {
        const char *name;
        QString path;
        const char *reason;
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("none.json")), "No such file or directory"},
        {"a folder", folder.path(), "Is a directory"},
#ifndef _WIN32
        {"a link loop", loop, "Too many levels of symbolic links"},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<QByteArray> read = readFileBytes(c.path, "F", 100);
        ASSERT_FALSE(read.accepted());
        EXPECT_EQ(read.message(), std::string("F: cannot be read: ") + c.reason);
    }
}

TEST(FileReading, readsUpToTheLimit)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("truss.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    // Closing writes out what QFile still buffers; without it the reads below could find fewer
    // than ten bytes.
    file.close();
    const Checked<QByteArray> all = readFileBytes(path, "F", 100);
    ASSERT_TRUE(all.accepted()) << all.message();
    EXPECT_EQ(all.value(), QByteArray("0123456789"));
    // A file longer than the limit is cut, not refused: of ten bytes the first four come back.
    EXPECT_EQ(readFileBytes(path, "F", 4).value(), QByteArray("0123"));
}

} // namespace
} // namespace trelicas
