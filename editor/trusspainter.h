#pragma once

#include "truss/diagram.h"
#include "truss/numbersettings.h"
#include "trussadapter.h"
#include "trussdraft.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class QPainter;

namespace trelicas::editor {

// Where the canvas shows the truss: pixels per cm and the screen place of (0, 0) cm, y up.
struct CanvasView
{
    double scale;
    QPointF origin;

    QPointF toScreen(double x, double y) const { return {origin.x() + x * scale, origin.y() - y * scale}; }
    QPointF toCentimetres(QPointF screen) const
    {
        return {(screen.x() - origin.x()) / scale, (origin.y() - screen.y()) / scale};
    }
};

// The width in px of a member's line for its strands; where a click finds it follows it.
std::int32_t penWidthOf(long long strands);

// What the canvas shows at one moment, as the canvas widget holds it.
struct CanvasState
{
    const TrussDraft &draft;
    const std::optional<DraftSizing> &sizing;
    const std::set<int> &selectedNodes;
    const std::set<int> &selectedMembers;
    const std::vector<PlaneTruss::Node> &preview; // one place a node, or empty
    const NumberSettings &settings;
    CanvasView view;
    std::optional<QLineF> memberBeingDrawn; // screen, while a member is dragged out
    QSize size;
    QFont font;
    QColor ink;
    // Each member coloured by how much of its strands' capacity it uses, not by its sign.
    bool utilisation = false;
};

// A member's colour for its utilisation u (1 at failure): green, yellow at 0.5, red from 1.
QColor utilisationColour(double u);

// Paints the canvas's state, to scale on a centimetre grid. With a sizing it draws every
// member as the main window draws a model: red in tension, blue in compression, its width
// by its strands, its "e=" and "b=" texts kept clear of each other, and every member that
// fails first under a growing load underlaid in yellow; or, in the utilisation view, each
// member coloured by its utilisation. A legend says what the colours mean. Its texts are
// the canvas's own.
class TrussPainter
{
    Q_DECLARE_TR_FUNCTIONS(trelicas::editor::TrussCanvas)

public:
    explicit TrussPainter(const CanvasState &state) : m_state(state) {}

    void paint(QPainter &painter) const;

    // The member texts as painted: each "e=" and "b=" box placed beside its member and
    // moved where it must be, clear of the texts before it.
    std::vector<DrawOp> memberTexts() const;

private:
    void paintGrid(QPainter &painter) const;
    void paintMembers(QPainter &painter) const;
    void paintMemberTexts(QPainter &painter) const;
    void paintNodes(QPainter &painter) const;
    void paintPreview(QPainter &painter) const;
    void paintLegend(QPainter &painter) const;

    const CanvasState &m_state;
};

} // namespace trelicas::editor
