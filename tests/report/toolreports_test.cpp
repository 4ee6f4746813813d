// The PDFs the command-line tool writes, read back. On Windows the tool's fonts come from
// the system through its Qt platform: a platform without fonts writes pages of boxes, with
// no text and no fonts at all. TRELICAS_CALC, when set, is the tool to run (the Windows
// build's), through TRELICAS_CALC_EMULATOR if that is set (wine); otherwise the tool built
// beside these tests.
#include "pdfreader.h"
#include "reportchecks.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace trelicas::testing {
namespace {

// Runs the tool with `arguments` in `folder`, under `locale` where one is given; answers
// its standard error when it fails.
QString runTool(const QTemporaryDir &folder, const QStringList &arguments, const QString &locale = {})
{
    QStringList command{qEnvironmentVariable("TRELICAS_CALC", QStringLiteral(TRELICAS_CALC_PATH))};
    if (!qEnvironmentVariableIsEmpty("TRELICAS_CALC_EMULATOR")) {
        command.prepend(qEnvironmentVariable("TRELICAS_CALC_EMULATOR"));
    }
    const QString program = command.takeFirst();
    QProcess process;
    process.setWorkingDirectory(folder.path());
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANGUAGE"), QString());
        process.setProcessEnvironment(environment);
    }
    process.start(program, command + arguments);
    if (!process.waitForFinished(120000)) {
        return QStringLiteral("did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QString::fromUtf8(process.readAllStandardError());
    }
    return {};
}

void expectTextInEmbeddedFonts(const PdfPage &page)
{
    ASSERT_TRUE(page.loaded);
    EXPECT_FALSE(page.words.empty());
    ASSERT_FALSE(page.fonts.empty());
    for (const PdfFont &font : page.fonts) {
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
    }
}

TEST(ToolReports, theReportHasEveryTextAtItsPlaceInEmbeddedFonts)
{
    QTemporaryDir folder;
    ASSERT_EQ(runTool(folder, {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"),
                               QStringLiteral("10"), QStringLiteral("--pdf"), QStringLiteral("r.pdf")}),
              QString());
    const PdfPage page = readPdf(folder.filePath(QStringLiteral("r.pdf")));
    expectTextInEmbeddedFonts(page);
    expectEveryTextAtItsPlace(page, {"10", "100", "50", "97", "247"});
    expectFixedTexts(page);
    EXPECT_EQ(page.images.size(), 3U);
}

TEST(ToolReports, theBuildSheetAndThePlotHaveTheirTexts)
{
    QTemporaryDir folder;
    // The sheet speaks the locale's language.
    struct Language
    {
        const char *locale;
        std::vector<const char *> words;
    };
    for (const Language &language : {Language{"pt_BR.UTF-8", {"Folha", "montagem", "A–D", "D–F", "97"}},
                                     Language{"C.UTF-8", {"Build", "sheet", "A–D", "D–F", "97"}}}) {
        SCOPED_TRACE(language.locale);
        ASSERT_EQ(runTool(folder,
                          {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--force"),
                           QStringLiteral("10"), QStringLiteral("--sheet"), QStringLiteral("folha.pdf")},
                          QString::fromLatin1(language.locale)),
                  QString());
        const PdfPage sheet = readPdf(folder.filePath(QStringLiteral("folha.pdf")));
        expectTextInEmbeddedFonts(sheet);
        for (const char *word : language.words) {
            EXPECT_NE(sheet.find(QString::fromUtf8(word)), nullptr) << word;
        }
    }
    ASSERT_EQ(runTool(folder, {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--sweep"),
                               QStringLiteral("1:20:1"), QStringLiteral("--plot"), QStringLiteral("plot.pdf")}),
              QString());
    expectTextInEmbeddedFonts(readPdf(folder.filePath(QStringLiteral("plot.pdf"))));
}

} // namespace
} // namespace trelicas::testing
