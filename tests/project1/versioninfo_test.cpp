// The file properties Windows shows for both programs: product, version, company and
// description, from the project's version.
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// One value of a program's VERSIONINFO, in U.S. English and Unicode, as Explorer reads it.
QString versionValue(const QString &program, const wchar_t *name)
{
    // The wide-character calls below take a native path, so forward slashes become backslashes
    // first.
    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();
    DWORD ignored = 0;
    // Windows reports 0 when the file is missing or carries no version resource. The second
    // argument is a leftover of the API, which merely sets it to zero.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<char> block(size);
    // Testing the size first keeps an empty block from being queried. The empty string returned
    // then fails the caller's comparison instead of ending the test run.
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, block.data())) {
        return {};
    }
    // The block's name is the language in hexadecimal, 0409, followed by the code page, 04B0,
    // which is 1200 or UTF-16. Values stored under another pair are not found.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || length == 0) {
        return {};
    }
    // The pointer leads into block, so the text has to be copied out before block is destroyed on
    // return.
    return QString::fromWCharArray(static_cast<const wchar_t *>(value));
}

TEST(VersionInfo, bothProgramsCarryTheProjectsVersion)
{
    struct Program
    {
        const char *path;
        const char *fileName;
        const char *description;
    };
    const Program programs[] = {
        {TRELICAS_PATH, "trelicas.exe", "Treliças de Macarrão"},
        {TRELICAS_CALC_PATH, "trelicas-calc.exe", "Treliças de Macarrão: command-line tool"},
    };
    for (const Program &program : programs) {
        SCOPED_TRACE(program.fileName);
        const QString path = QString::fromUtf8(program.path);
        EXPECT_EQ(versionValue(path, L"ProductName"), QString::fromUtf8("Treliças de Macarrão"));
        EXPECT_EQ(versionValue(path, L"ProductVersion"), QStringLiteral(TRELICAS_VERSION));
        EXPECT_EQ(versionValue(path, L"FileVersion"), QStringLiteral(TRELICAS_VERSION));
        EXPECT_EQ(versionValue(path, L"OriginalFilename"), QString::fromUtf8(program.fileName));
        EXPECT_EQ(versionValue(path, L"FileDescription"), QString::fromUtf8(program.description));
        // A failed lookup also gives an empty string, so this asks for a value that is both
        // present and not blank.
        EXPECT_FALSE(versionValue(path, L"CompanyName").isEmpty());
    }
}

} // namespace
