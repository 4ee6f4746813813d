#include "trussdocument.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace trelicas::editor {

namespace {

// Keeps the drafts before and after: undo and redo swap whole drafts, so no edit can
// leave an index or a support behind.
class DraftChange : public QUndoCommand
{
public:
    DraftChange(TrussDocument *document, const QString &text, TrussDraft before, TrussDraft after, int drag)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after)), m_drag(drag)
    {
    }

    void redo() override { m_document->setDraft(m_after); }
    void undo() override { m_document->setDraft(m_before); }
    int id() const override { return m_drag == 0 ? -1 : 1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const DraftChange *>(other);
        if (next->m_drag != m_drag) {
            return false;
        }
        m_after = next->m_after;
        // A drag that ends where it began changed nothing: no step, nothing unsaved.
        setObsolete(m_after == m_before);
        return true;
    }

private:
    TrussDocument *m_document;
    TrussDraft m_before;
    TrussDraft m_after;
    int m_drag;
};

// Whole drafts are small, but a long session should not grow without bound.
constexpr int undoSteps = 1000;

} // namespace

TrussDocument::TrussDocument(TrussDraft draft, QObject *parent)
    : QObject(parent), m_draft(std::move(draft)), m_undoStack(new QUndoStack(this))
{
    // Qt takes a limit only while the stack is empty, hence here.
    m_undoStack->setUndoLimit(undoSteps);
}

TrussDocument::~TrussDocument() = default;

void TrussDocument::apply(const QString &text, TrussDraft next, int drag)
{
    if (next == m_draft) {
        return;
    }
    m_undoStack->push(new DraftChange(this, text, m_draft, std::move(next), drag));
}

void TrussDocument::applyLayout(const QString &text, const std::vector<TrussPoint> &positions)
{
    TrussDraft next = m_draft;
    for (std::size_t i = 0; i < next.nodes.size() && i < positions.size(); ++i) {
        next.nodes[i].at = positions[i];
    }
    apply(text, std::move(next));
}

void TrussDocument::reset(TrussDraft draft)
{
    m_undoStack->clear();
    m_draft = std::move(draft);
    m_undoStack->setClean();
    emit changed();
}

void TrussDocument::setDraft(TrussDraft draft)
{
    m_draft = std::move(draft);
    emit changed();
}

} // namespace trelicas::editor
