#pragma once

#include "truss/diagram.h"
#include "trussadapter.h"
#include "trussdraft.h"
#include "trusspainter.h"

#include <QPointF>
#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class QMenu;

namespace trelicas::editor {

class TrussDocument;

// The widget that shows the truss being edited (trusspainter paints it) and the mouse
// gestures that edit it:
//   click an empty place        add a node, snapped to the grid (Shift: not snapped)
//   drag from a node            draw a member to another node (or to a new node there);
//                               Esc cancels it
//   Ctrl+drag a node            move it (or plain drag while moving nodes is chosen)
//   drag an empty place         pan; the middle button pans too; the wheel zooms
//   right-click a node          supports, load, rename, coordinates, delete
// Every edit goes to the document as one undoable step.
class TrussCanvas : public QWidget
{
    Q_OBJECT

public:
    TrussCanvas(TrussDocument *document, NumberSettings settings, QWidget *parent = nullptr);

    // What the analysis gave for the document's draft, or none when it was refused.
    void setSizing(std::optional<DraftSizing> sizing);

    // A layout drawn over the truss, dashed, one place a node in the draft's order: the
    // shape a search found, before it is applied. Empty draws none.
    void setPreview(std::vector<PlaneTruss::Node> nodes);
    const std::vector<PlaneTruss::Node> &preview() const { return m_preview; }

    // Pixels per cm and the screen place of (0, 0) cm.
    void setView(double scale, QPointF origin);
    double scale() const { return m_scale; }
    QPointF toScreen(double x, double y) const;
    QPointF toCentimetres(QPointF screen) const;
    void fitToWindow();
    void zoomBy(double factor, QPointF around);

    // Plain drags move nodes instead of drawing members.
    void setMovingNodes(bool moving) { m_movingNodes = moving; }

    // Colours each member by its utilisation instead of tension and compression.
    void setUtilisationView(bool on);
    bool utilisationView() const { return m_utilisation; }

    const std::set<int> &selectedNodes() const { return m_selectedNodes; }
    const std::set<int> &selectedMembers() const { return m_selectedMembers; }
    void selectMembers(const std::set<int> &members);
    void deleteSelection();

    // The member texts as painted: each "e=" and "b=" box placed beside its member and
    // moved where it must be, clear of the texts before it.
    std::vector<DrawOp> memberTexts() const;

    static constexpr double snapStep = 0.5; // cm

signals:
    void cursorMoved(double x, double y); // cm, where a click would put a node
    void selectionChanged();
    void editCoordinatesRequested(int node);
    void renameRequested(int node);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    enum class Gesture { none, pressedEmpty, panning, drawingMember, movingNode };

    const TrussDraft &draft() const;
    CanvasView view() const { return {m_scale, m_origin}; }
    // What the painter draws now, the member being dragged out included.
    CanvasState state() const;
    std::optional<QLineF> memberBeingDrawn() const;
    int nodeAt(QPointF screen) const;
    int memberAt(QPointF screen) const;
    QPointF placeFor(QPointF screen, Qt::KeyboardModifiers modifiers) const;
    void select(std::set<int> nodes, std::set<int> members);
    void addNodeAt(QPointF centimetres);
    void finishMember(QPointF screen, Qt::KeyboardModifiers modifiers);
    void moveNodeTo(QPointF screen, Qt::KeyboardModifiers modifiers);
    void setSupport(int node, int TrussDraft::*which, const QString &text);
    QMenu *nodeMenu(int node);

    TrussDocument *m_document;
    NumberSettings m_settings;
    std::optional<DraftSizing> m_sizing;
    double m_scale = 10;
    QPointF m_origin{40, 300};
    bool m_viewChosen = false; // fit to the window until someone chooses a view
    bool m_movingNodes = false;
    bool m_utilisation = false;
    std::set<int> m_selectedNodes;
    std::set<int> m_selectedMembers;

    Gesture m_gesture = Gesture::none;
    QPointF m_pressAt;      // screen
    QPointF m_pointer;      // screen, the last place the pointer was seen
    QPointF m_panOrigin;    // m_origin when the pan began
    int m_fromNode = -1;    // the node a member or a move starts from
    std::string m_fromName; // and its name, to know it again after a change
    int m_drag = 0;         // the document's drag number of a move
    std::vector<PlaneTruss::Node> m_preview;
};

} // namespace trelicas::editor
