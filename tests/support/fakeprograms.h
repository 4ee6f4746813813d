#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelicas::testing {

// A folder of stand-in programs that is all of PATH for one test. The folder is one for
// the whole process, emptied before each test: Qt remembers the launcher it found first.
class FakePrograms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = qgetenv("PATH");
        QDir folder(bin().path());
        for (const QString &name : folder.entryList(QDir::Files)) {
            folder.remove(name);
        }
        qputenv("PATH", QFile::encodeName(bin().path()));
    }
    void TearDown() override { qputenv("PATH", m_path); }

    // A shell script called `name` on the PATH.
    void program(const char *name, const QByteArray &script)
    {
        QFile file(bin().filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A program that is on the PATH and executable but cannot be started.
    void unstartableProgram(const char *name)
    {
        QFile file(bin().filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/nonexistent/interpreter\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static QTemporaryDir &bin()
    {
        static QTemporaryDir folder;
        return folder;
    }

    QTemporaryDir files;

private:
    QByteArray m_path;
};

} // namespace trelicas::testing
