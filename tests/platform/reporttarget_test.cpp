/*
 * Checks the reasons given when a file cannot be opened with the desktop's application, and the
 * folders and paths the program starts from. On Linux, scripts put in place by the fixture play
 * the desktop's tools, so the answers do not depend on what is installed; Windows and the other
 * systems have their own expectations.
 */
#include "platform/documentsfolder.h"
#include "platform/reporttarget.h"
#include "platform/translations.h"
#include "tests/support/fakeprograms.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

#ifndef _WIN32
using testing::FakePrograms;

TEST_F(FakePrograms, noLauncherIsSaid)
{
    const auto reason = openWithDefaultApplication(files.filePath(QStringLiteral("teste.pdf")));
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains(QStringLiteral("xdg-open"))) << reason->toStdString();
}

TEST_F(FakePrograms, noViewerForTheTypeIsSaid)
{
    // This launcher would report success, so the refusal has to come from the type query below,
    // which prints no application.
    program("xdg-open", "exit 0");
    program("xdg-mime", "exit 0"); // knows no application for the type
    const auto reason = openWithDefaultApplication(files.filePath(QStringLiteral("teste.pdf")));
    // Stops the test here when there is no reason, since dereferencing an empty optional is
    // undefined.
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, QStringLiteral("No program is installed to open application/pdf files."));
    QObject owner;
    // The same call now answers in Portuguese: the sentence is worded when the file is asked for,
    // with the translators then installed.
    installTranslations(owner, {QStringLiteral("pt-BR")});
    EXPECT_EQ(openWithDefaultApplication(files.filePath(QStringLiteral("teste.pdf"))),
              QStringLiteral("Nenhum programa está instalado para abrir arquivos application/pdf."));
}

#endif

#ifdef _WIN32
TEST(OpenWithDefaultApplication, aTypeNoProgramOpensIsSaid)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8("relat\xc3\xb3rio-\xcf\x80.trelicas-sem-programa"));
    QFile file(path);
    // Opening for writing creates the file, so the refusal is about its type and not about a
    // missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The type is named by the file's suffix in capitals.
    EXPECT_EQ(openWithDefaultApplication(path),
              QStringLiteral("No program is installed to open TRELICAS-SEM-PROGRAMA files."));
}
#endif

TEST(DialogStartFolder, isDocumentsOnWindowsAndHomeElsewhere)
{
#ifdef _WIN32
    EXPECT_EQ(dialogStartFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#else
    EXPECT_EQ(dialogStartFolder(), QDir::homePath());
#endif
}

TEST(ReportPath, isTesteInTheHomeFolder)
{
#ifdef _WIN32
    EXPECT_EQ(reportPath(), QStringLiteral("C:/teste.pdf"));
#else
    EXPECT_EQ(reportPath(), QDir::home().filePath(QStringLiteral("teste.pdf")));
#endif
}

} // namespace
} // namespace trelicas
