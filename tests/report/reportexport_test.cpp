/*
 * Prints reports into a temporary folder through exportReport and reads each PDF back with
 * readPdf, so the checks rest on what a PDF reader finds. An empty result from exportReport means
 * success; otherwise it holds the error text. The first tests judge the page: texts, pictures,
 * document information and value fields. The later ones judge the disk: what an earlier file, a
 * missing folder or a refused write leaves behind.
 */
#include "pdfreader.h"
#include "report/reportexport.h"
#include "report/reportpage.h"
#include "reportchecks.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace trelicas::report {
namespace {

using testing::PdfPage;
using testing::PdfWord;
using testing::readPdf;

// In the order of the value fields: the last text is the sum of the three before it, 100 + 50 + 97
// = 247.
const ReportTexts model1AtTen{"10", "100", "50", "97", "247"};

// GoogleTest builds a new fixture for each test, so no test sees another's files; the folder is
// deleted with the fixture.
class ReportExportTest : public ::testing::Test
{
protected:
    QString target() const { return folder.filePath(QStringLiteral("teste.pdf")); }
    // Hidden entries count too, so a leftover temporary file shows even if its name starts with a
    // dot.
    QStringList folderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_F(ReportExportTest, onePageA4WithEveryTextAtItsPlace)
{
    ASSERT_FALSE(exportReport(target(), model1AtTen).has_value());
    expectEveryTextAtItsPlace(readPdf(target()), model1AtTen);
}

TEST_F(ReportExportTest, fixedTextsAsGiven)
{
    ASSERT_FALSE(exportReport(target(), model1AtTen).has_value());
    expectFixedTexts(readPdf(target()));
}

TEST_F(ReportExportTest, threePicturesClippedToTheirBoxes)
{
    ASSERT_FALSE(exportReport(target(), model1AtTen).has_value());
    const PdfPage page = readPdf(target());
    // Stops here on a wrong count, since the lines below index the list.
    ASSERT_EQ(page.images.size(), 3U);
    EXPECT_EQ(page.images[0], QSize(398, 222));
    EXPECT_EQ(page.images[1], QSize(400, 232));
    EXPECT_EQ(page.images[2], QSize(400, 193));
}

TEST_F(ReportExportTest, documentInformation)
{
    ASSERT_FALSE(exportReport(target(), model1AtTen).has_value());
    const std::time_t before = std::time(nullptr);
    const PdfPage page = readPdf(target());
    // QMap gives its keys in ascending order, so CreationDate comes before Creator below, whatever
    // their order in the file.
    EXPECT_EQ(page.creator, QStringLiteral("Treliças de Macarrão " TRELICAS_VERSION));
    // Exactly these entries: no title, subject, author, keywords, producer or
    // modification date.
    EXPECT_EQ(page.information.keys(), (QStringList{QStringLiteral("CreationDate"), QStringLiteral("Creator")}));
    EXPECT_LE(std::abs(static_cast<double>(page.creationDate - before)), 120.0);
}

TEST_F(ReportExportTest, emptyValueFieldsPrintNothing)
{
    ASSERT_FALSE(exportReport(target(), ReportTexts{}).has_value());
    const PdfPage page = readPdf(target());
    ASSERT_TRUE(page.loaded);
    for (const ReportElement &element : pageElements) {
        if (element.kind != ElementKind::valueField) {
            continue;
        }
        for (const PdfWord &word : page.words) {
            // Boxes are in units of 1/96 inch and words in points, hence 0.75: a left edge of 622
            // becomes 466.5. A word that starts at the right edge is already outside the box.
            const bool insideBox = word.left >= element.box.left * 0.75 - 1 &&
                                   word.left < (element.box.left + element.box.width) * 0.75 &&
                                   std::abs(word.top - element.box.top * 0.75) < 2.5;
            EXPECT_FALSE(insideBox) << element.name << " holds " << word.text.toStdString();
        }
    }
    // A page without words would pass the loop above; the unit label and the pictures prove that
    // the rest was printed.
    EXPECT_NE(page.find(QStringLiteral("kg")), nullptr);
    EXPECT_EQ(page.images.size(), 3U);
}

TEST_F(ReportExportTest, valueTextsAsGiven)
{
    // A decimal comma, a sign, the largest signed 32-bit number and one beyond 32 bits (2^32 + 95)
    // must all appear unchanged.
    const ReportTexts values{"-12,5", "-100", "0", "2147483647", "4294967391"};
    ASSERT_FALSE(exportReport(target(), values).has_value());
    const PdfPage page = readPdf(target());
    for (const std::string &value : values) {
        EXPECT_NE(page.find(QString::fromStdString(value)), nullptr) << value;
    }
}

TEST_F(ReportExportTest, replacesAnEarlierFileAndLeavesNothingElse)
{
    {
        // The inner scope closes this file before the export. Its bytes are no PDF, so a page that
        // loads afterwards is the new one.
        QFile earlier(target());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier report");
    }
    ASSERT_FALSE(exportReport(target(), model1AtTen).has_value());
    EXPECT_TRUE(readPdf(target()).loaded);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("teste.pdf")});
}

TEST_F(ReportExportTest, afterPrintFollowsEveryElementInPageOrder)
{
    std::vector<std::string> printed;
    // The name arrives as a view, so it is copied into a string that outlasts the call.
    ASSERT_FALSE(exportReport(target(), model1AtTen, [&](std::string_view name) { printed.emplace_back(name); }));
    ASSERT_EQ(printed.size(), pageElements.size());
    // A fixed label and then a value field: both kinds are reported, in page order.
    EXPECT_EQ(printed[2], "RLLabel3");
    EXPECT_EQ(printed[3], "RLLabel4");
}

TEST_F(ReportExportTest, folderThatDoesNotExist)
{
    const QString path = folder.filePath(QStringLiteral("missing/teste.pdf"));
    const auto failure = exportReport(path, model1AtTen);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(path)));
    // The missing folder must not be created on the way to the failure.
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(ReportExportTest, folderWhereNoFileCanBeCreated)
{
    // Not even root may create files in /proc.
    const auto failure = exportReport(QStringLiteral("/proc/teste.pdf"), model1AtTen);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("Unable to create file \"/proc/teste.pdf\""));
}

// The inner folder keeps the target from being empty, and its survival shows that nothing was
// cleared to make room.
TEST_F(ReportExportTest, targetThatCannotBeReplacedStaysAsItWas)
{
    // A folder stands where the file would go.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("teste.pdf/inner")));
    const auto failure = exportReport(target(), model1AtTen);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("Unable to create file \"%1\"").arg(QDir::toNativeSeparators(target())));
    EXPECT_TRUE(QDir(target()).exists(QStringLiteral("inner")));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("teste.pdf")});
}

TEST_F(ReportExportTest, readOnlyFolderKeepsTheEarlierFile)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    ASSERT_FALSE(exportReport(target(), model1AtTen).has_value());
    QFile earlier(target());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    // Creating or renaming a file needs write permission on its folder, which is withdrawn here
    // for one export.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    const auto failure = exportReport(target(), ReportTexts{});
    // Restored before the assertions, which may leave the test early: the temporary folder cannot
    // be emptied without write permission.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(failure.has_value());
    // Opened again by name, so a file put in its place would be read instead of the old one.
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
}

} // namespace
} // namespace trelicas::report
