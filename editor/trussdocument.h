#pragma once

#include "trussdraft.h"

#include <QObject>
#include <QString>

#include <vector>

class QUndoStack;

namespace trelicas::editor {

// The truss being edited and its history. Every edit replaces the whole draft through
// the undo stack, so undo and redo restore exactly what was there; a drag's many small
// edits share one drag number and become one step.
class TrussDocument : public QObject
{
    Q_OBJECT

public:
    explicit TrussDocument(TrussDraft draft, QObject *parent = nullptr);
    ~TrussDocument() override;
    TrussDocument(const TrussDocument &) = delete;
    TrussDocument &operator=(const TrussDocument &) = delete;

    const TrussDraft &draft() const { return m_draft; }
    QUndoStack *undoStack() const { return m_undoStack; }

    // One undoable step named `text`. Steps with the same `drag` (from newDrag()) that
    // follow one another merge into one; 0 never merges.
    void apply(const QString &text, TrussDraft next, int drag = 0);
    int newDrag() { return ++m_lastDrag; }

    // Moves every node to a new place at once, as one step: for a whole new layout such
    // as a shape search finds. `positions` holds one place per node, in order.
    void applyLayout(const QString &text, const std::vector<TrussPoint> &positions);

    // A new or opened truss: the history starts again, and it counts as saved.
    void reset(TrussDraft draft);

    // Sets the draft without a step; for the undo stack's commands.
    void setDraft(TrussDraft draft);

signals:
    void changed();

private:
    TrussDraft m_draft;
    QUndoStack *m_undoStack;
    int m_lastDrag = 0;
};

} // namespace trelicas::editor
