// What the editor's canvas paints, seen as pixels and as drawing work: the colours of
// tension and compression, and a grid that stays a grid's worth of lines however far from
// 0 cm the truss lies.
#include "editor/editorwindow.h"
#include "editor/trussadapter.h"
#include "editor/trusscanvas.h"
#include "editor/trussdocument.h"
#include "editor/trusspainter.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace trelicas::editor {
namespace {

// A triangle on two supports loaded at its top: the bottom chord pulled, the two rafters
// pushed, as any statics book has it.
TrussDraft loadedTriangle()
{
    // Members, pin, roller and load are indices into `nodes`, so {1, 2} joins B to C and load 2
    // sits on C. A node inserted before these would shift what each index means, and the member
    // numbers in the first test's table with them.
    TrussDraft draft = emptyDraft();
    draft.nodes = {{"A", {0, 0}}, {"B", {20, 0}}, {"C", {10, 10}}};
    draft.members = {{0, 1}, {1, 2}, {2, 0}};
    draft.pin = 0;
    draft.roller = 1;
    draft.load = 2;
    return draft;
}

struct Painted
{
    // The picture is kept with the analysis it was painted from, so a test can first make sure
    // there was a sizing to colour by.
    QImage image;
    DraftAnalysis analysis;
};

// Analyses the draft and paints it into an image in memory, so no window is needed. The fill comes
// before the painter because a new QImage holds undefined pixels, and `darkestNear` relies on a
// white ground.
Painted paintDraft(const TrussDraft &draft, CanvasView view, QSize size)
{
    const NumberSettings settings{",", "."};
    Painted painted{QImage(size, QImage::Format_RGB32), analyseDraft(draft, 10, ",")};
    painted.image.fill(Qt::white);
    // Named locals rather than temporaries: they stay alive until the painting is done, whether
    // the state copies them or refers to them.
    const std::set<int> none;
    const std::vector<PlaneTruss::Node> noPreview;
    const CanvasState state{draft, painted.analysis.sizing, none,     none, noPreview, settings, view, std::nullopt,
                            size,  QApplication::font(),    Qt::black};
    QPainter painter(&painted.image);
    TrussPainter(state).paint(painter);
    return painted;
}

// The darkest pixel within two of `at`: the middle of the line drawn there.
QColor darkestNear(const QImage &image, QPointF at)
{
    // Brightness is the sum of the three channels, and the search starts from white, 765. Where
    // nothing was drawn the answer stays white, whose channels are equal, so the red and blue
    // checks fail as they should. `at` must lie at least two pixels inside the image, since all 25
    // pixels around it are read.
    QColor darkest = Qt::white;
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor seen = image.pixelColor(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
            if (seen.red() + seen.green() + seen.blue() < darkest.red() + darkest.green() + darkest.blue()) {
                darkest = seen;
            }
        }
    }
    return darkest;
}

TEST(EditorPainting, tensionIsRedAndCompressionBlueAsTheMainWindowDrawsThem)
{
    const TrussDraft draft = loadedTriangle();
    // At 20 pixels a cm, with 0 cm at (100, 300) and y running upwards, A falls on (100, 300), B
    // on (500, 300) and C on (300, 100), all inside the 600 by 400 image.
    const CanvasView view{20, QPointF(100, 300)};
    const Painted painted = paintDraft(draft, view, QSize(600, 400));
    // Stops here with the refusal as message: without a sizing the colours below would have no
    // forces to show.
    ASSERT_TRUE(painted.analysis.sizing) << painted.analysis.refusal.toStdString();
    const struct
    {
        const char *name;
        int member;
        bool pulled;
    } cases[] = {{"bottom chord A–B", 0, true}, {"rafter B–C", 1, false}, {"rafter C–A", 2, false}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const PlaneTruss::Member &m = draft.members[static_cast<std::size_t>(row.member)];
        const PlaneTruss::Node &a = draft.nodes[static_cast<std::size_t>(m.from)];
        const PlaneTruss::Node &b = draft.nodes[static_cast<std::size_t>(m.to)];
        // A quarter of the way from either end: clear of the nodes and of the texts.
        for (const double t : {0.25, 0.75}) {
            // For the bottom chord at t = 0.25 this is 5 cm along, pixel (200, 300).
            const QColor seen = darkestNear(
                painted.image, view.toScreen(a.at.x + t * (b.at.x - a.at.x), a.at.y + t * (b.at.y - a.at.y)));
            SCOPED_TRACE(seen.name().toStdString());
            if (row.pulled) {
                // Grey, black and white have equal channels and give 0 here, so a lead of more
                // than 80 needs a distinct hue.
                EXPECT_GT(seen.red() - std::max(seen.green(), seen.blue()), 80) << "red";
            } else {
                EXPECT_GT(seen.blue() - std::max(seen.red(), seen.green()), 80) << "blue";
            }
        }
    }
}

// Counts what is drawn, and ends the program once that passes `budget`: a loop that never
// ends would otherwise only be seen as a timeout.
class CountingEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter hands its operations to this engine instead of emulating
    // some of them first.
    explicit CountingEngine(long long budget) : QPaintEngine(QPaintEngine::AllFeatures), m_budget(budget) {}
    // A false here would make QPainter refuse to start, and nothing would be counted.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { count(1); }
    // Counts the lines, not the call: a grid handed over as one batch of 500 lines has to count as
    // 500, or the budget would not notice it.
    void drawLines(const QLineF *, int lineCount) override { count(lineCount); }
    void drawLines(const QLine *, int lineCount) override { count(lineCount); }
    void drawPath(const QPainterPath &) override { count(1); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { count(1); }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { count(1); }
    void drawTextItem(const QPointF &, const QTextItem &) override { count(1); }
    long long drawn() const { return m_drawn; }

private:
    void count(long long operations)
    {
        // Added before the check, so a total equal to the budget still passes and the next
        // operation ends the program. Returning could not stop a loop in the painter. The exit
        // ends the whole test program, so later tests do not run.
        m_drawn += operations;
        if (m_drawn > m_budget) {
            std::fprintf(stderr, "painting drew more than %lld things: it does not stop\n", m_budget);
            // `_Exit` need not flush streams, so the message is pushed out first.
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }

    long long m_budget;
    long long m_drawn = 0;
};

// A surface without pixels: it hands QPainter the counting engine and answers its questions about
// size and resolution with plausible figures.
class CountingDevice : public QPaintDevice
{
public:
    CountingDevice(QSize size, long long budget) : m_size(size), m_engine(budget) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    long long drawn() const { return m_engine.drawn(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        // Four pixels a millimetre, about 102 DPI, close to the 96 given by the default branch,
        // which also answers the DPI queries.
        case PdmWidthMM:
            return m_size.width() / 4;
        case PdmHeightMM:
            return m_size.height() / 4;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this value by the same scale, which brings it back to a ratio of 1.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    QSize m_size;
    // Mutable because `paintEngine()` is const yet must return a pointer through which QPainter
    // changes the engine.
    mutable CountingEngine m_engine;
};

TEST(EditorPainting, theGridDrawsAtMostALineAPixelHoweverFarTheTrussLies)
{
    const struct
    {
        const char *name;
        double x;
        double y;
        double scale;
    } cases[] = {
        {"near 0 cm", 10, 10, 10},           {"up at 1e18 cm", 0, 1e18, 0.5},    {"right at 6e17 cm", 6e17, 0, 0.5},
        {"left at -1e18 cm", -1e18, 0, 0.5}, {"at 1e300 cm", 1e300, 1e300, 0.5}, {"at 1e18 cm, close", 0, 1e18, 400},
    };
    // At this size the budget below comes to 2 * (801 + 601) + 2 + 200 = 3006.
    const QSize size(800, 600);
    // Two grids of lines at most a pixel apart, the axes, and what three nodes and
    // their members need.
    const long long budget = 2 * (size.width() + 1 + size.height() + 1) + 2 + 200;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        TrussDraft draft = loadedTriangle();
        // Near 1e18 neighbouring doubles are 128 apart, so adding the triangle's 10 or 20 cm is
        // lost: in the second row all three nodes get the same y. A grid loop that adds a small
        // step to such a coordinate would not advance either.
        for (PlaneTruss::Node &node : draft.nodes) {
            node.at.x += row.x;
            node.at.y += row.y;
        }
        // The origin is chosen so that the shifted 0 cm corner of the triangle lands mid-image. In
        // the first row it is (400 - 100, 300 + 100) = (300, 400), which puts node A, at (10, 10),
        // on (400, 300). The y term is added because screen y runs downwards.
        const CanvasView view{row.scale,
                              QPointF(size.width() / 2.0 - row.x * row.scale, size.height() / 2.0 + row.y * row.scale)};
        const DraftAnalysis analysis = analyseDraft(draft, 10, ",");
        const NumberSettings settings{",", "."};
        const std::set<int> none;
        const std::vector<PlaneTruss::Node> noPreview;
        const CanvasState state{draft, analysis.sizing,      none,     none, noPreview, settings, view, std::nullopt,
                                size,  QApplication::font(), Qt::black};
        CountingDevice device(size, budget);
        QPainter painter(&device);
        TrussPainter(state).paint(painter);
        painter.end();
        // Without this, a painter that gave up on far places and drew nothing would pass.
        EXPECT_GT(device.drawn(), 0);
        EXPECT_LE(device.drawn(), budget);
    }
}

// The far truss as a user meets it: a file the reader takes, opened and fitted to the window.
TEST(EditorPainting, aTrussFarFromZeroOpensAndPaints)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("far.trelica.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // With C at 1e18 the truss is 20 cm wide and 1e18 cm high, which strains the fit to the
    // window.
    file.write(R"({"nodes": {"A": [0, 0], "B": [20, 0], "C": [10, 1e18]},
                   "members": [["A", "B"], ["B", "C"], ["C", "A"]],
                   "pin": "A", "roller": "B", "load": "C"})");
    // Closing flushes the text to disk before the window reads it.
    file.close();
    EditorWindow window(NumberSettings{",", "."});
    window.setSettings(
        std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    QStringList refusals;
    // Collects refusals in place of a dialog, so a failed opening reports its reason in the
    // assertion.
    window.prompts().showRefusal = [&](const QString &message) {
        refusals << message;
    };
    window.resize(1000, 640);
    window.show();
    ASSERT_TRUE(window.openFile(path)) << refusals.join(QLatin1Char('\n')).toStdString();
    const QImage shown = window.canvas()->grab().toImage();
    EXPECT_EQ(shown.size(), window.canvas()->size());
    // And drawn again the way far places are reached by hand: typed, then fitted.
    window.prompts().askCoordinates = [](const QString &, const QString &, const QString &) {
        return std::make_optional(std::make_pair(QStringLiteral("-1e18"), QStringLiteral("6e17")));
    };
    // Stands in for the user asking to edit node 0, A; the replaced prompt then answers with the
    // texts for x and y.
    emit window.canvas()->editCoordinatesRequested(0);
    // Exact comparison is sound, since 1e18 has an exact double.
    ASSERT_EQ(window.document()->draft().nodes[0].at.x, -1e18);
    window.canvas()->fitToWindow();
    EXPECT_FALSE(window.canvas()->grab().toImage().isNull());
    // Marks the edit as saved, so the window goes away with no unsaved change.
    window.document()->undoStack()->setClean();
}

} // namespace
} // namespace trelicas::editor
