/*
 * Shows the draft on a page that zooms and pans, and turns mouse, wheel and key events into edits
 * of it. A press chooses a gesture, moves carry it on and the release finishes it, with m_gesture
 * and m_fromNode as the state they share. An edit changes a copy of the draft and hands it to the
 * document's apply; the document's changed signal then drops indices that no longer fit and
 * repaints. Screen points are pixels with y downwards, the draft's are centimetres with y upwards.
 */
#include "trusscanvas.h"

#include "trussdocument.h"
#include "trusspainter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace trelicas::editor {

namespace {

constexpr double nodeHitRadius = 9;     // px
constexpr double memberHitDistance = 5; // px, beyond half the line's width
constexpr double dragThreshold = 4;     // px before a press becomes a drag
// setView, fitToWindow and zoomBy each clamp to these two limits, which also keeps the scale above
// zero.
constexpr double smallestScale = 0.5;   // px per cm
constexpr double largestScale = 400;

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    // Projects p on the line and clamps to the segment, so beyond an end the distance is to that
    // end. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, clamped to 1, and the distance
    // is 5. A segment of zero length would divide by zero, so it counts as the point a.
    const double t = lengthSquared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

TrussCanvas::TrussCanvas(TrussDocument *document, NumberSettings settings, QWidget *parent)
    : QWidget(parent), m_document(document), m_settings(std::move(settings))
{
    // Without tracking, Qt sends moves only while a button is held, and cursorMoved would stay
    // silent as the pointer hovers.
    setMouseTracking(true);
    // Lets the canvas take the keyboard by click or Tab, which keyPressEvent needs to see Escape.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setMinimumSize(320, 240);
    connect(m_document, &TrussDocument::changed, this, [this] {
        // Indices past the new draft's end would select nothing or something else.
        std::erase_if(m_selectedNodes, [this](int i) { return i >= static_cast<int>(draft().nodes.size()); });
        std::erase_if(m_selectedMembers, [this](int i) { return i >= static_cast<int>(draft().members.size()); });
        // An undo or a delete in the middle of a gesture can take its node away.
        if (m_fromNode >= static_cast<int>(draft().nodes.size()) ||
            (m_fromNode >= 0 && draft().nodes[static_cast<std::size_t>(m_fromNode)].name != m_fromName)) {
            // The name check catches what the bound cannot: when A, B, C lose B, index 1 still
            // exists but holds C, and the gesture would go on with the wrong node.
            m_fromNode = -1;
            // Panning and a press on an empty place do not use the node, so they carry on.
            if (m_gesture == Gesture::drawingMember || m_gesture == Gesture::movingNode) {
                m_gesture = Gesture::none;
            }
        }
        update();
    });
}

const TrussDraft &TrussCanvas::draft() const
{
    return m_document->draft();
}

void TrussCanvas::setSizing(std::optional<DraftSizing> sizing)
{
    m_sizing = std::move(sizing);
    update();
}

void TrussCanvas::setPreview(std::vector<PlaneTruss::Node> nodes)
{
    // Kept beside the draft and passed to the painter; the document is not touched.
    m_preview = std::move(nodes);
    update();
}

void TrussCanvas::setView(double scale, QPointF origin)
{
    m_scale = std::clamp(scale, smallestScale, largestScale);
    m_origin = origin;
    // From now on resizeEvent leaves the view alone, until fitToWindow clears the flag.
    m_viewChosen = true;
    update();
}

QPointF TrussCanvas::toScreen(double x, double y) const
{
    return view().toScreen(x, y);
}

QPointF TrussCanvas::toCentimetres(QPointF screen) const
{
    return view().toCentimetres(screen);
}

void TrussCanvas::fitToWindow()
{
    double left = 0, right = 60, bottom = -5, top = 30; // an empty page: room for a 55 cm bridge
    if (!draft().nodes.empty()) {
        // The bounds start inside out, so the first node sets all four.
        left = bottom = std::numeric_limits<double>::max();
        right = top = std::numeric_limits<double>::lowest();
        for (const PlaneTruss::Node &node : draft().nodes) {
            left = std::min(left, node.at.x);
            right = std::max(right, node.at.x);
            bottom = std::min(bottom, node.at.y);
            top = std::max(top, node.at.y);
        }
    }
    const double margin = 60; // px, for supports, the load arrow and the texts
    // At least 1 cm each way: a single node or a flat row of nodes has no extent, and the scale
    // would divide by zero.
    const double width = std::max(right - left, 1.0);
    const double height = std::max(top - bottom, 1.0);
    // The smaller scale makes both directions fit. In a 720 by 420 px window, a truss 50 cm wide
    // and 20 cm high allows 600 / 50 = 12 and 300 / 20 = 15, so it is drawn at 12 px per cm.
    const double scale = std::min((this->width() - 2 * margin) / width, (this->height() - 2 * margin) / height);
    m_scale = std::clamp(scale, smallestScale, largestScale);
    const QPointF centre((left + right) / 2, (bottom + top) / 2);
    // Puts the middle of the truss in the middle of the window; y is added because it grows
    // upwards on the page. In the example above the middle (25, 10) gives the origin (60, 330).
    m_origin = QPointF(this->width() / 2.0 - centre.x() * m_scale, this->height() / 2.0 + centre.y() * m_scale);
    // A fitted view fits again when the window changes size, until someone zooms or pans.
    m_viewChosen = false;
    update();
}

void TrussCanvas::zoomBy(double factor, QPointF around)
{
    // Must be read before the scale changes: this is the place on the page that has to stay under
    // the pointer.
    const QPointF fixed = toCentimetres(around);
    m_scale = std::clamp(m_scale * factor, smallestScale, largestScale);
    // Solves for the origin that keeps that place still. With the pointer at (300, 200), the
    // origin at (100, 400) and a scale of 10, the place is (20, 20); at a scale of 12 the origin
    // becomes (60, 440). If the clamp holds the scale, the origin does not move either.
    m_origin = around - QPointF(fixed.x() * m_scale, -fixed.y() * m_scale);
    m_viewChosen = true;
    update();
}

void TrussCanvas::selectMembers(const std::set<int> &members)
{
    // Unlike select(), this emits no selectionChanged, so a listener that answers that signal by
    // calling it starts no loop.
    if (members != m_selectedMembers || !m_selectedNodes.empty()) {
        m_selectedMembers = members;
        m_selectedNodes.clear();
        update();
    }
}

void TrussCanvas::select(std::set<int> nodes, std::set<int> members)
{
    // An unchanged selection neither repaints nor emits, so callers may select freely.
    if (nodes == m_selectedNodes && members == m_selectedMembers) {
        return;
    }
    m_selectedNodes = std::move(nodes);
    m_selectedMembers = std::move(members);
    update();
    emit selectionChanged();
}

void TrussCanvas::deleteSelection()
{
    if (m_selectedNodes.empty() && m_selectedMembers.empty()) {
        return;
    }
    // Built while the selection is still there; it is cleared only afterwards.
    TrussDraft next = withoutParts(draft(), m_selectedNodes, m_selectedMembers);
    const QString text = m_selectedNodes.empty() ? tr("Delete member") : tr("Delete node");
    // Cleared before apply, so whatever answers the document's change does not find indices of
    // parts just removed. As this goes round select(), the signal is emitted by hand below.
    m_selectedNodes.clear();
    m_selectedMembers.clear();
    m_document->apply(text, std::move(next));
    emit selectionChanged();
}

int TrussCanvas::nodeAt(QPointF screen) const
{
    int found = -1;
    // Starting at the radius makes it the limit too: a node farther than 9 px never gets in. Of
    // two nodes 6 and 4 px away the nearer wins, and at equal distance the later one.
    double nearest = nodeHitRadius;
    for (std::size_t i = 0; i < draft().nodes.size(); ++i) {
        const QPointF at = toScreen(draft().nodes[i].at.x, draft().nodes[i].at.y);
        const double distance = std::hypot(at.x() - screen.x(), at.y() - screen.y());
        if (distance <= nearest) {
            nearest = distance;
            found = static_cast<int>(i);
        }
    }
    return found;
}

int TrussCanvas::memberAt(QPointF screen) const
{
    int found = -1;
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < draft().members.size(); ++i) {
        const PlaneTruss::Member &m = draft().members[i];
        const PlaneTruss::Node &a = draft().nodes[static_cast<std::size_t>(m.from)];
        const PlaneTruss::Node &b = draft().nodes[static_cast<std::size_t>(m.to)];
        // A thick member can be hit across its drawn width: one drawn 12 px wide answers up to 6 +
        // 5 = 11 px from its axis. The sizing may hold fewer members than the draft, hence the
        // bound; a member without a size counts 1 px.
        const double halfWidth =
            m_sizing && i < m_sizing->members.size() ? penWidthOf(m_sizing->members[i].strands) / 2.0 : 1;
        const double distance = distanceToSegment(screen, toScreen(a.at.x, a.at.y), toScreen(b.at.x, b.at.y));
        if (distance <= halfWidth + memberHitDistance && distance < nearest) {
            nearest = distance;
            found = static_cast<int>(i);
        }
    }
    return found;
}

QPointF TrussCanvas::placeFor(QPointF screen, Qt::KeyboardModifiers modifiers) const
{
    const QPointF at = toCentimetres(screen);
    // Shift gives the exact place under the pointer instead of the nearest grid point.
    if (modifiers & Qt::ShiftModifier) {
        return at;
    }
    // Rounds to whole steps: if the step were 0.5, 12.3 would become 12.5. Adding 0.0 turns a
    // negative zero, left by rounding a small negative number, into plain zero.
    return {std::round(at.x() / snapStep) * snapStep + 0.0, std::round(at.y() / snapStep) * snapStep + 0.0};
}

void TrussCanvas::addNodeAt(QPointF centimetres)
{
    for (std::size_t i = 0; i < draft().nodes.size(); ++i) {
        // A taken place selects its node instead of putting a second one on top, between which a
        // member would have zero length. Exact comparison is enough for grid points, which come
        // from the same rounding.
        if (draft().nodes[i].at.x == centimetres.x() && draft().nodes[i].at.y == centimetres.y()) {
            select({static_cast<int>(i)}, {});
            return;
        }
    }
    TrussDraft next = draft();
    const std::string name = freeNodeName(next);
    next.nodes.push_back({name, {centimetres.x(), centimetres.y()}});
    m_document->apply(tr("Add node %1").arg(QString::fromStdString(name)), std::move(next));
    // The new node is the last one; this counts on the document holding the new draft once apply
    // returns.
    select({static_cast<int>(draft().nodes.size()) - 1}, {});
}

void TrussCanvas::finishMember(QPointF screen, Qt::KeyboardModifiers modifiers)
{
    const int from = m_fromNode;
    int to = nodeAt(screen);
    // Released where it was pressed: a plain click on a node, which selects it.
    if (to == from) {
        select({from}, {});
        return;
    }
    TrussDraft next = draft();
    if (to < 0) {
        // Drawn to an empty place: the member's new end node comes with it, in one step.
        const QPointF at = placeFor(screen, modifiers);
        const PlaneTruss::Node &start = next.nodes[static_cast<std::size_t>(from)];
        // The end fell on the start's own place, as snapping can cause close to the node, and the
        // member would have no length.
        if (start.at.x == at.x() && start.at.y == at.y()) {
            return;
        }
        // Adding a node may move the whole list in memory, so `start` must not be used after this
        // line.
        next.nodes.push_back({freeNodeName(next), {at.x(), at.y()}});
        to = static_cast<int>(next.nodes.size()) - 1;
    } else if (memberBetween(next, from, to) >= 0) {
        // The two nodes are already joined: the existing member is selected and no duplicate is
        // added.
        select({}, {memberBetween(next, from, to)});
        return;
    }
    next.members.push_back({from, to});
    const int member = static_cast<int>(next.members.size()) - 1;
    // The name is taken from `next`, which already holds the new member and perhaps its new node,
    // before it is moved away.
    const QString name = QString::fromStdString(memberNameOf(next, static_cast<std::size_t>(member)));
    m_document->apply(tr("Add member %1").arg(name), std::move(next));
    select({}, {member});
}

void TrussCanvas::moveNodeTo(QPointF screen, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = placeFor(screen, modifiers);
    TrussDraft next = draft();
    PlaneTruss::Node &node = next.nodes[static_cast<std::size_t>(m_fromNode)];
    node.at.x = at.x();
    node.at.y = at.y();
    // Each move of one drag is applied with the same m_drag, taken at the press, so the document
    // can tell which steps belong together.
    m_document->apply(tr("Move node %1").arg(QString::fromStdString(node.name)), std::move(next), m_drag);
}

void TrussCanvas::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position();
    m_pointer = event->position();
    if (event->button() == Qt::MiddleButton) {
        m_gesture = Gesture::panning;
        m_panOrigin = m_origin;
        return;
    }
    // The right button starts no gesture; its menu comes through contextMenuEvent.
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int node = nodeAt(event->position());
    if (node < 0) {
        // Not decided yet: the release makes it a click, or a longer move turns it into a pan. The
        // origin is kept now for that case.
        m_gesture = Gesture::pressedEmpty;
        m_panOrigin = m_origin;
        return;
    }
    m_fromNode = node;
    // Kept along with the index so that a change of the draft during the gesture can be noticed.
    m_fromName = draft().nodes[static_cast<std::size_t>(node)].name;
    if (m_movingNodes || (event->modifiers() & Qt::ControlModifier)) {
        m_gesture = Gesture::movingNode;
        m_drag = m_document->newDrag();
        select({node}, {});
    } else {
        m_gesture = Gesture::drawingMember;
    }
}

void TrussCanvas::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position();
    // The place reported is the snapped one, where a node would land, unless Shift is held.
    const QPointF at = placeFor(event->position(), event->modifiers());
    emit cursorMoved(at.x(), at.y());
    const QPointF moved = event->position() - m_pressAt;
    switch (m_gesture) {
    case Gesture::pressedEmpty:
        // A shaky click stays a click: a shift of (2, 3) px is about 3.6 and waits, while (3, 3)
        // is about 4.2 and starts the pan.
        if (std::hypot(moved.x(), moved.y()) < dragThreshold) {
            break;
        }
        m_gesture = Gesture::panning;
        [[fallthrough]];
    case Gesture::panning:
        // Measured from the press and not from the last event, so rounding does not add up and the
        // pixels before the threshold are not lost.
        m_origin = m_panOrigin + moved;
        m_viewChosen = true;
        update();
        break;
    case Gesture::movingNode:
        moveNodeTo(event->position(), event->modifiers());
        break;
    case Gesture::drawingMember:
        update();
        break;
    case Gesture::none:
        break;
    }
}

void TrussCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // The gesture is ended before the edit, so the repaint that follows no longer shows a line
    // being drawn.
    const Gesture gesture = m_gesture;
    m_gesture = Gesture::none;
    if (gesture == Gesture::pressedEmpty) {
        // Still a click, so a member under it is selected, and otherwise a node is added. Panning
        // and moving a node need nothing here, as their moves have already taken effect.
        const int member = memberAt(event->position());
        if (member >= 0) {
            select({}, {member});
        } else {
            addNodeAt(placeFor(event->position(), event->modifiers()));
        }
    } else if (gesture == Gesture::drawingMember) {
        finishMember(event->position(), event->modifiers());
    }
    update();
}

void TrussCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Keeps the release that follows a double click from adding a node or finishing a member.
    m_gesture = Gesture::none;
    const int node = nodeAt(event->position());
    if (event->button() == Qt::LeftButton && node >= 0) {
        emit editCoordinatesRequested(node);
    }
}

void TrussCanvas::wheelEvent(QWheelEvent *event)
{
    // Qt counts 120 for one notch of a common wheel; finer devices send fractions, which the power
    // below turns into small zooms.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) {
        // A power makes steps undo each other: two notches in give 1.44, and two out bring the
        // scale back unless a limit was reached.
        zoomBy(std::pow(1.2, steps), event->position());
    }
    event->accept();
}

void TrussCanvas::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape takes one thing back at a time: the line being drawn first, and the selection
        // only when there is no such line.
        if (m_gesture == Gesture::drawingMember) {
            m_gesture = Gesture::none;
            update();
        } else {
            select({}, {});
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TrussCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_viewChosen) {
        fitToWindow();
    }
}

void TrussCanvas::setSupport(int node, int TrussDraft::*which, const QString &text)
{
    TrussDraft next = draft();
    // `which` points at the pin, roller or load field, so one function sets all three. The load
    // may share a node with a support and takes nothing away.
    next.*which = node;
    // One node cannot be both supports: choosing one there takes the other away.
    if (which == &TrussDraft::pin && next.roller == node) {
        next.roller = -1;
    } else if (which == &TrussDraft::roller && next.pin == node) {
        next.pin = -1;
    }
    m_document->apply(text, std::move(next));
}

QMenu *TrussCanvas::nodeMenu(int node)
{
    auto *menu = new QMenu(this);
    // The menu deletes itself when it closes, so callers must not keep or delete it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = QString::fromStdString(draft().nodes[static_cast<std::size_t>(node)].name);
    menu->setTitle(name);
    const auto choice = [&](const QString &text, int TrussDraft::*which, const QString &step) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(draft().*which == node);
        // Captured by value because the action fires after nodeMenu has returned, when its locals
        // are gone.
        connect(action, &QAction::triggered, this, [this, node, which, step] { setSupport(node, which, step); });
    };
    choice(tr("Pin support"), &TrussDraft::pin, tr("Pin at %1").arg(name));
    choice(tr("Roller support"), &TrussDraft::roller, tr("Roller at %1").arg(name));
    choice(tr("Loaded node"), &TrussDraft::load, tr("Load at %1").arg(name));
    menu->addSeparator();
    connect(menu->addAction(tr("Rename…")), &QAction::triggered, this, [this, node] { emit renameRequested(node); });
    connect(menu->addAction(tr("Coordinates…")), &QAction::triggered, this,
            [this, node] { emit editCoordinatesRequested(node); });
    connect(menu->addAction(tr("Delete node")), &QAction::triggered, this, [this, node] {
        // deleteSelection works on the selection, so it is first narrowed to this node.
        select({node}, {});
        deleteSelection();
    });
    return menu;
}

void TrussCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    m_gesture = Gesture::none;
    const QPointF at = event->pos();
    QMenu *menu = nullptr;
    // Nodes are tried before members: a member ends at its node, so close to a node both would be
    // hit. An empty place gets no menu.
    if (const int node = nodeAt(at); node >= 0) {
        select({node}, {});
        menu = nodeMenu(node);
    } else if (const int member = memberAt(at); member >= 0) {
        select({}, {member});
        menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        connect(menu->addAction(tr("Delete member")), &QAction::triggered, this, [this] { deleteSelection(); });
    }
    if (menu) {
        // Not exec(): the menu must not hold up the event loop.
        menu->popup(event->globalPos());
    }
}

std::optional<QLineF> TrussCanvas::memberBeingDrawn() const
{
    const TrussDraft &d = draft();
    if (m_gesture != Gesture::drawingMember || m_fromNode < 0 || m_fromNode >= static_cast<int>(d.nodes.size())) {
        return std::nullopt;
    }
    const PlaneTruss::Node &from = d.nodes[static_cast<std::size_t>(m_fromNode)];
    // The line jumps to the node under the pointer, the same one finishMember would join if the
    // button were released now. Elsewhere it follows the pointer itself, not the snapped place.
    const int target = nodeAt(m_pointer);
    const QPointF end = target >= 0 ? toScreen(d.nodes[static_cast<std::size_t>(target)].at.x,
                                               d.nodes[static_cast<std::size_t>(target)].at.y)
                                    : m_pointer;
    return QLineF(toScreen(from.at.x, from.at.y), end);
}

CanvasState TrussCanvas::state() const
{
    // Filled by position, so the order must follow CanvasState's fields.
    return CanvasState{draft(),
                       m_sizing,
                       m_selectedNodes,
                       m_selectedMembers,
                       m_preview,
                       m_settings,
                       view(),
                       memberBeingDrawn(),
                       size(),
                       font(),
                       palette().color(QPalette::WindowText),
                       m_utilisation};
}

void TrussCanvas::setUtilisationView(bool on)
{
    m_utilisation = on;
    update();
}

std::vector<DrawOp> TrussCanvas::memberTexts() const
{
    // Built from the same state and painter as paintEvent, so these texts match what is drawn.
    const CanvasState now = state();
    return TrussPainter(now).memberTexts();
}

void TrussCanvas::paintEvent(QPaintEvent *)
{
    const CanvasState now = state();
    QPainter painter(this);
    TrussPainter(now).paint(painter);
}

} // namespace trelicas::editor
