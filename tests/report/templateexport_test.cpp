#include "hostilenames.h"
#include "pdfgeometry.h"
#include "pdfreader.h"
#include "platform/translations.h"
#include "report/templateexport.h"
#include "truss/buildsheet.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"
#include "truss/template.h"
#include "truss/trussanalysis.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace trelicas::report {
namespace {

using testing::PdfPageGeometry;
using testing::PdfStroke;
using testing::pointsPerMm;

// How close the template must come to the truss and the bar to 10 cm.
constexpr double memberTolerance = 0.5; // mm
constexpr double barTolerance = 0.05;   // mm
constexpr double centreLineWidth = 0.2; // mm, the thin line drawn node centre to node centre

BuildSheet modelSheet(int model, const char *force)
{
    CalculationInput input;
    input.loadText = force;
    input.checkOnlyModel(model);
    const Calculation calculation = calculate(input, NumberSettings{}).value();
    const ModelEntry &entry = *modelNumbered(model);
    const DesignCheck check = checkDesign(entry, calculation.load).value();
    return buildSheetOf(calculation, check, failureLoads(calculation.models.at(0), calculation.load, check), ".");
}

// A team's irregular strip of 50 nodes: no two panels alike, so that a layout at the
// wrong place or scale cannot match by chance.
PlaneTruss teamStrip()
{
    PlaneTruss truss;
    truss.name = "Faixa irregular";
    constexpr int nodes = 50;
    for (int k = 0; k < nodes; ++k) {
        const double x = 9.3 * k + 2.1 * std::sin(k);
        const double y = k % 2 ? 14 + 3 * std::cos(k) : 1.5 * std::sin(2.0 * k);
        truss.nodes.push_back({"N" + std::to_string(k), {x, y}});
    }
    for (int k = 1; k < nodes; ++k) {
        truss.members.push_back({k - 1, k});
        if (k >= 2) {
            truss.members.push_back({k - 2, k});
        }
    }
    truss.pin = 0;
    truss.roller = nodes - 1;
    truss.load = nodes / 2;
    return truss;
}

BuildSheet teamSheet(const PlaneTruss &truss)
{
    return buildSheetOf(truss, analyseTruss(truss, 10).value(), sheetInputsOf(10, 150, ".", nullptr));
}

QPointF drawn(const PlaneTruss &truss, int node)
{
    const PlaneTruss::Node &n = truss.nodes.at(static_cast<std::size_t>(node));
    return QPointF(10 * n.at.x, 10 * n.at.y) * pointsPerMm; // points, y up, before the page's shift
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool isCentreLine(const PdfStroke &stroke)
{
    return std::abs(stroke.width - centreLineWidth * pointsPerMm) < 0.01;
}

// Which member a stroke is when the drawing sits `shift` points from the page's origin.
std::optional<std::size_t> memberAt(const PlaneTruss &truss, const PdfStroke &stroke, QPointF shift)
{
    const double tolerance = memberTolerance * pointsPerMm;
    for (std::size_t m = 0; m < truss.members.size(); ++m) {
        const QPointF a = drawn(truss, truss.members[m].from) + shift;
        const QPointF b = drawn(truss, truss.members[m].to) + shift;
        if ((distance(stroke.from, a) < tolerance && distance(stroke.to, b) < tolerance) ||
            (distance(stroke.from, b) < tolerance && distance(stroke.to, a) < tolerance)) {
            return m;
        }
    }
    return std::nullopt;
}

// The one shift that puts the most centre lines on members: every stroke proposes the
// shifts that would make it one of the members, and the one most strokes agree on wins.
std::optional<QPointF> shiftOf(const PlaneTruss &truss, const std::vector<PdfStroke> &lines)
{
    std::optional<QPointF> best;
    std::size_t most = 0;
    for (const PdfStroke &line : lines) {
        for (const PlaneTruss::Member &member : truss.members) {
            const double length = distance(drawn(truss, member.from), drawn(truss, member.to));
            if (std::abs(distance(line.from, line.to) - length) > 2 * memberTolerance * pointsPerMm) {
                continue; // it cannot be this member wherever the drawing sits
            }
            for (const QPointF shift : {line.from - drawn(truss, member.from), line.from - drawn(truss, member.to)}) {
                std::size_t agreeing = 0;
                for (const PdfStroke &other : lines) {
                    agreeing += memberAt(truss, other, shift).has_value() ? 1U : 0U;
                }
                if (agreeing > most) {
                    most = agreeing;
                    best = shift;
                }
            }
        }
        if (most == lines.size()) {
            break;
        }
    }
    return best;
}

// The longest dark run across the bar's middle, rendered by poppler at 1200 dpi, in mm.
double renderedBarLength(const QString &path, int pageIndex, const QRectF &bar, double pageHeight)
{
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path.toStdString()));
    std::unique_ptr<poppler::page> page(document->create_page(pageIndex));
    constexpr double dpi = 1200;
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    const int row = static_cast<int>((pageHeight - bar.center().y()) / 72 * dpi);
    renderer.set_image_format(poppler::image::format_argb32);
    // The bar's row, from 5 mm before it to 5 mm after.
    const int left = static_cast<int>((bar.left() / 72 - 5 / 25.4) * dpi);
    const int width = static_cast<int>((bar.width() / 72 + 10 / 25.4) * dpi);
    const poppler::image image = renderer.render_page(page.get(), dpi, dpi, std::max(left, 0), row, width, 1);
    if (!image.is_valid() || image.format() != poppler::image::format_argb32) {
        return 0;
    }
    const auto *pixels = reinterpret_cast<const unsigned char *>(image.const_data());
    int longest = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        const unsigned char *p = pixels + 4 * x; // B, G, R, A
        const bool dark = (p[0] + p[1] + p[2]) / 3 < 128;
        run = dark ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest / dpi * 25.4;
}

// The bar filled on the page: 10 cm by 1.5 mm, read from the content and as poppler
// renders it.
void expectScaleBar(const QString &path, int pageIndex, const PdfPageGeometry &page)
{
    const QRectF *bar = nullptr;
    for (const QRectF &fill : page.fills) {
        if (std::abs(fill.height() / pointsPerMm - 1.5) < 0.01 && std::abs(fill.width() / pointsPerMm - 100) < 1) {
            bar = &fill;
        }
    }
    ASSERT_NE(bar, nullptr) << "no scale bar on page " << pageIndex + 1;
    EXPECT_NEAR(bar->width() / pointsPerMm, 100, barTolerance) << "page " << pageIndex + 1;
    EXPECT_NEAR(renderedBarLength(path, pageIndex, *bar, page.height), 100, barTolerance) << "page " << pageIndex + 1;
}

// Each page's text as poppler reads it, and the words set large: the tiles' references.
struct PageWords
{
    QString text;
    QStringList large;
};

std::vector<PageWords> wordsOf(const QString &path)
{
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path.toStdString()));
    std::vector<PageWords> pages;
    for (int p = 0; document && p < document->pages(); ++p) {
        std::unique_ptr<poppler::page> page(document->create_page(p));
        PageWords words;
        for (const poppler::text_box &box : page->text_list(poppler::page::text_list_include_font)) {
            const poppler::byte_array utf8 = box.text().to_utf8();
            const QString word = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
            words.text += (words.text.isEmpty() ? QString() : QStringLiteral(" ")) + word;
            if (box.get_font_size() > 15) {
                words.large << word;
            }
        }
        pages.push_back(std::move(words));
    }
    return pages;
}

// A tile's row and column from its reference: "B3" is the second row, third column.
std::pair<int, int> tileAt(const QString &reference)
{
    int row = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isUpper(); ++i) {
        row = row * 26 + (reference[i].unicode() - 'A' + 1);
    }
    return {row - 1, reference.mid(i).toInt() - 1};
}

QRectF largestClip(const PdfPageGeometry &page)
{
    return *std::max_element(page.clips.begin(), page.clips.end(), [](const QRectF &x, const QRectF &y) {
        return x.width() * x.height() < y.width() * y.height();
    });
}

std::vector<PdfStroke> centreLines(const PdfPageGeometry &page)
{
    std::vector<PdfStroke> lines;
    std::copy_if(page.strokes.begin(), page.strokes.end(), std::back_inserter(lines), isCentreLine);
    return lines;
}

// Whether a member's segment, drawn with `shift`, crosses the window (points).
bool crosses(const PlaneTruss &truss, std::size_t m, QPointF shift, const QRectF &window)
{
    const QPointF a = drawn(truss, truss.members[m].from) + shift;
    const QPointF b = drawn(truss, truss.members[m].to) + shift;
    const QRectF inner = window.adjusted(1, 1, -1, -1); // clear of a line along the edge
    for (int s = 0; s <= 200; ++s) {
        if (inner.contains(a + (b - a) * (s / 200.0))) {
            return true;
        }
    }
    return false;
}

// Reads the template at `path` back and measures it against `truss`. Tiled, each tile's
// place follows from its reference and the stated overlap, anchored at the tile with the
// most lines; every centre line on a tile must then be a member at its true place and
// length, and every member crossing the tile's window must be drawn on it.
void expectTrussAtFullSize(const QString &path, const PlaneTruss &truss, bool tiled)
{
    const std::vector<PdfPageGeometry> pages = testing::readPdfGeometry(path);
    ASSERT_FALSE(pages.empty());
    const std::vector<PageWords> words = wordsOf(path);
    ASSERT_EQ(words.size(), pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectScaleBar(path, static_cast<int>(p), pages[p]);
        EXPECT_TRUE(words[p].text.contains(QStringLiteral("print at actual size (100 %)")));
    }
    const std::size_t firstTile = tiled ? 1 : 0; // the assembly map first, reduced
    ASSERT_GT(pages.size(), firstTile);
    std::vector<std::pair<int, int>> places(pages.size(), {0, 0});
    if (tiled) {
        for (std::size_t p = firstTile; p < pages.size(); ++p) {
            ASSERT_EQ(words[p].large.size(), 1) << "page " << p + 1;
            places[p] = tileAt(words[p].large.front());
        }
    }
    std::size_t anchor = firstTile;
    for (std::size_t p = firstTile; p < pages.size(); ++p) {
        if (centreLines(pages[p]).size() > centreLines(pages[anchor]).size()) {
            anchor = p;
        }
    }
    const std::optional<QPointF> anchorShift = shiftOf(truss, centreLines(pages[anchor]));
    ASSERT_TRUE(anchorShift);
    ASSERT_FALSE(pages[anchor].clips.empty());
    const QSizeF window = largestClip(pages[anchor]).size();
    const double stepX = window.width() - templateOverlap * pointsPerMm;
    const double stepY = window.height() - templateOverlap * pointsPerMm;

    std::vector<bool> found(truss.members.size(), false);
    std::vector<QRectF> shown; // each tile's window in the drawing, mm, y up
    for (std::size_t p = firstTile; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PdfPageGeometry &page = pages[p];
        ASSERT_FALSE(page.clips.empty());
        const QRectF clip = largestClip(page);
        EXPECT_NEAR(clip.width(), window.width(), 0.01);
        EXPECT_NEAR(clip.height(), window.height(), 0.01);
        const auto [row, column] = places[p];
        const auto [anchorRow, anchorColumn] = places[anchor];
        const QPointF shift = *anchorShift + QPointF(-(column - anchorColumn) * stepX, (row - anchorRow) * stepY);
        std::vector<bool> here(truss.members.size(), false);
        for (const PdfStroke &line : centreLines(page)) {
            const std::optional<std::size_t> member = memberAt(truss, line, shift);
            ASSERT_TRUE(member) << "a centre line at " << line.from.x() << ", " << line.from.y()
                                << " pt is no member where this tile shows the truss";
            const PlaneTruss::Node &a = truss.nodes[static_cast<std::size_t>(truss.members[*member].from)];
            const PlaneTruss::Node &b = truss.nodes[static_cast<std::size_t>(truss.members[*member].to)];
            const double trueLength = 10 * std::hypot(b.at.x - a.at.x, b.at.y - a.at.y);
            EXPECT_NEAR(distance(line.from, line.to) / pointsPerMm, trueLength, memberTolerance);
            found[*member] = true;
            here[*member] = true;
        }
        for (std::size_t m = 0; m < truss.members.size(); ++m) {
            if (crosses(truss, m, shift, clip)) {
                EXPECT_TRUE(here[m]) << memberNameOf(truss, m) << " crosses the tile but is not drawn on it";
            }
        }
        const QRectF area(clip.topLeft() - shift, clip.size());
        shown.emplace_back(area.x() / pointsPerMm, area.y() / pointsPerMm, area.width() / pointsPerMm,
                           area.height() / pointsPerMm);
    }
    for (std::size_t m = 0; m < found.size(); ++m) {
        EXPECT_TRUE(found[m]) << memberNameOf(truss, m) << " is drawn at its true place on no page";
    }
    // Every millimetre of every member lies in some tile's window.
    for (std::size_t m = 0; m < truss.members.size(); ++m) {
        const QPointF a = drawn(truss, truss.members[m].from) / pointsPerMm;
        const QPointF b = drawn(truss, truss.members[m].to) / pointsPerMm;
        const int steps = static_cast<int>(distance(a, b)) + 1;
        for (int s = 0; s <= steps; ++s) {
            const QPointF point = a + (b - a) * (static_cast<double>(s) / steps);
            const bool covered =
                std::any_of(shown.begin(), shown.end(), [&](const QRectF &w) { return w.contains(point); });
            ASSERT_TRUE(covered) << memberNameOf(truss, m) << " leaves every tile at " << point.x() << ", " << point.y()
                                 << " mm";
        }
    }
}

TEST(Template, everyMemberOfEachModelAtItsTrueLengthOnA4TilesThatOverlap)
{
    QTemporaryDir folder;
    for (const ModelEntry &model : modelCatalogue) {
        SCOPED_TRACE(model.number);
        const Checked<TrussTemplate> drawing = templateOf(modelSheet(model.number, "10"), TemplatePaper::a4);
        ASSERT_TRUE(drawing.accepted());
        const QString path = folder.filePath(QStringLiteral("molde.pdf"));
        ASSERT_FALSE(exportTemplate(path, drawing.value()).has_value());
        const testing::PdfPage first = testing::readPdf(path);
        EXPECT_EQ(first.pageCount, static_cast<int>(drawing.value().tiles.size()) + 1);
        EXPECT_EQ(std::round(std::min(first.width, first.height)), 595); // A4
        expectTrussAtFullSize(path, modelTruss(model), true);
    }
}

TEST(Template, aTeamTrussOfFiftyNodesOnEachPaper)
{
    QTemporaryDir folder;
    const PlaneTruss truss = teamStrip();
    for (const TemplatePaper paper : {TemplatePaper::a4, TemplatePaper::a3, TemplatePaper::letter}) {
        SCOPED_TRACE(static_cast<int>(paper));
        const Checked<TrussTemplate> drawing = templateOf(teamSheet(truss), paper);
        ASSERT_TRUE(drawing.accepted());
        EXPECT_GT(drawing.value().tiles.size(), 2U);
        const QString path = folder.filePath(QStringLiteral("molde.pdf"));
        ASSERT_FALSE(exportTemplate(path, drawing.value()).has_value());
        const PaperSize size = paperSizeOf(paper);
        const testing::PdfPage first = testing::readPdf(path);
        EXPECT_NEAR(std::min(first.width, first.height) / pointsPerMm, size.width, 0.5);
        EXPECT_NEAR(std::max(first.width, first.height) / pointsPerMm, size.height, 0.5);
        expectTrussAtFullSize(path, truss, true);
    }
}

TEST(Template, onePageTheSizeOfTheTrussForAPlotter)
{
    QTemporaryDir folder;
    for (const PlaneTruss &truss : {modelTruss(*modelNumbered(1)), teamStrip()}) {
        SCOPED_TRACE(truss.name);
        const Checked<TrussTemplate> drawing = templateOf(teamSheet(truss), TemplatePaper::full);
        ASSERT_TRUE(drawing.accepted());
        const QString path = folder.filePath(QStringLiteral("molde.pdf"));
        ASSERT_FALSE(exportTemplate(path, drawing.value()).has_value());
        const testing::PdfPage page = testing::readPdf(path);
        EXPECT_EQ(page.pageCount, 1);
        // The page holds the truss's span and its margins.
        double left = 1e300, right = -1e300;
        for (const PlaneTruss::Node &node : truss.nodes) {
            left = std::min(left, node.at.x);
            right = std::max(right, node.at.x);
        }
        EXPECT_GT(page.width / pointsPerMm, 10 * (right - left) + 2 * templateMargin);
        EXPECT_LT(page.width / pointsPerMm, 10 * (right - left) + 2 * templateMargin + 100);
        expectTrussAtFullSize(path, truss, false);
    }
}

TEST(Template, aDrawingTooLargeIsRefusedWithItsSize)
{
    PlaneTruss truss = teamStrip();
    for (PlaneTruss::Node &node : truss.nodes) {
        node.at.x *= 100; // metres typed as centimetres
        node.at.y *= 100;
    }
    const BuildSheet sheet = teamSheet(truss);
    const Checked<TrussTemplate> tiles = templateOf(sheet, TemplatePaper::a4);
    ASSERT_FALSE(tiles.accepted());
    EXPECT_NE(tiles.rejection().message.find("pages, more than 1000"), std::string::npos) << tiles.rejection().message;
    const Checked<TrussTemplate> full = templateOf(sheet, TemplatePaper::full);
    ASSERT_FALSE(full.accepted());
    EXPECT_NE(full.rejection().message.find("at most 508.00 cm"), std::string::npos) << full.rejection().message;
}

// However large, a drawing is refused by its page count, never tiled by a count that
// overflowed: stretched along one side only, the other side's count stays small.
TEST(Template, aDrawingOfAnySizeIsRefusedByItsPageCount)
{
    const BuildSheet sheet = teamSheet(teamStrip());
    for (const double factor : {1e9, 1e12, 1e300}) {
        for (const bool both : {false, true}) {
            SCOPED_TRACE(std::to_string(factor) + (both ? " both" : " along"));
            BuildSheet stretched = sheet;
            for (SheetNode &node : stretched.nodes) {
                node.at.x *= factor;
                node.at.y *= both ? factor : 1;
            }
            for (const TemplatePaper paper : {TemplatePaper::a4, TemplatePaper::a3, TemplatePaper::letter}) {
                const Checked<TrussTemplate> tiles = templateOf(stretched, paper);
                ASSERT_FALSE(tiles.accepted()) << tiles.value().tiles.size() << " tiles";
                EXPECT_NE(tiles.rejection().message.find("pages, more than 1000"), std::string::npos)
                    << tiles.rejection().message;
            }
            EXPECT_FALSE(templateOf(stretched, TemplatePaper::full).accepted());
            // The count in the reader's numbers, as the drawing's size is, and a count past
            // what a double holds as such, not as a number it is not.
            stretched.decimalSeparator = ",";
            const std::string message = templateOf(stretched, TemplatePaper::a4).rejection().message;
            const std::size_t take = message.find("take ");
            const std::string count = message.substr(take + 5, message.find(" pages") - take - 5);
            EXPECT_EQ(count.find('.'), std::string::npos) << message;
            EXPECT_EQ(message.find("E-"), std::string::npos) << message;
        }
    }
}

// As on the build sheet, a name passes no control or bidirectional character to the page
// or to the document's title.
TEST(Template, namesNeverPassControlOrBidiCharacters)
{
    const PlaneTruss truss = testing::trussWithHostileNames();
    const Checked<TrussTemplate> drawing = templateOf(teamSheet(truss), TemplatePaper::full);
    ASSERT_TRUE(drawing.accepted());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("molde.pdf"));
    ASSERT_FALSE(exportTemplate(path, drawing.value()).has_value());
    testing::expectHostileNamesEscaped(testing::readPdf(path));
}

// Coordinates a file may hold (any finite number of cm): past what an int counts tiles of,
// and past what a double holds at 10 mm a cm. The analysis sizes such a truss at a small
// enough load; its sheet's nodes are scaled here.
TEST(Template, aDrawingPastWhatNumbersCountIsRefusedWithItsSize)
{
    for (const double scale : {1e200, 1e300, 1.7e308}) {
        SCOPED_TRACE(scale);
        BuildSheet sheet = teamSheet(teamStrip());
        for (SheetNode &node : sheet.nodes) {
            node.at.x *= scale / 500;
            node.at.y *= scale / 500;
        }
        for (const TemplatePaper paper : {TemplatePaper::a4, TemplatePaper::letter}) {
            const Checked<TrussTemplate> tiles = templateOf(sheet, paper);
            ASSERT_FALSE(tiles.accepted());
            // More pages than a double counts, shown as the most it holds.
            EXPECT_NE(tiles.rejection().message.find("would take 1.79769313486232E308 pages, more than 1000"),
                      std::string::npos)
                << tiles.rejection().message;
        }
        const Checked<TrussTemplate> full = templateOf(sheet, TemplatePaper::full);
        ASSERT_FALSE(full.accepted());
        EXPECT_NE(full.rejection().message.find("at most 508.00 cm"), std::string::npos) << full.rejection().message;
    }
}

// What a team types, in Portuguese and in English: the words to print unscaled on every
// page, the tiles' references on theirs.
TEST(Template, theToolWritesItInTheUsersLanguage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("molde.pdf"));
    for (const auto &[language, words] : {std::pair{"pt_BR.UTF-8", "imprima em tamanho real (100 %)"},
                                          std::pair{"C.UTF-8", "print at actual size (100 %)"}}) {
        SCOPED_TRACE(language);
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(language));
        environment.insert(QStringLiteral("LANGUAGE"), QString());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(TRELICAS_CALC_PATH),
                   {QStringLiteral("--model"), QStringLiteral("3"), QStringLiteral("--force"), QStringLiteral("10"),
                    QStringLiteral("--template"), path});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const int pages = testing::readPdf(path).pageCount;
        ASSERT_GT(pages, 2);
        // Tiles are named row by row, rows by letter from the top, columns by number.
        QStringList references;
        const QRegularExpression reference(QStringLiteral("^[A-Z]+[0-9]+$"));
        const std::vector<PageWords> texts = wordsOf(path);
        ASSERT_EQ(static_cast<int>(texts.size()), pages);
        for (const PageWords &page : texts) {
            EXPECT_TRUE(page.text.contains(QString::fromUtf8(words))) << page.text.toStdString();
            for (const QString &word : page.large) {
                if (reference.match(word).hasMatch()) {
                    references << word;
                }
            }
        }
        ASSERT_EQ(references.size(), pages - 1);
        EXPECT_EQ(references.front(), QStringLiteral("A1"));
        EXPECT_EQ(references.at(1), QStringLiteral("A2"));
        EXPECT_TRUE(references.contains(QStringLiteral("B1")));
        references.removeDuplicates();
        EXPECT_EQ(references.size(), pages - 1);
    }
}

} // namespace
} // namespace trelicas::report
