// The editor window's recovery copy: written a few seconds after each unsaved change,
// removed once the changes are saved or dropped, and settled when the program ends.
#include "editorwindow.h"

#include "platform/recoveryfolder.h"
#include "trusscanvas.h"
#include "trussdocument.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QUndoStack>

namespace trelicas::editor {

namespace {

// Often enough that a crash loses little, seldom enough that a drag writes no storm of files.
constexpr int recoveryDelayMs = 3000;

} // namespace

std::vector<QLineEdit *> EditorWindow::designFields() const
{
    return {m_bar, m_pvc, m_safety, m_strandLength, m_strandMass, m_glue};
}

void EditorWindow::watchForRecovery()
{
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(recoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &EditorWindow::keepRecoveryCopy);
    connect(m_document, &TrussDocument::changed, this, [this] {
        m_changesDropped = false;
        if (!m_recoveryTimer->isActive()) {
            m_recoveryTimer->start();
        }
    });
    // A design field is the truss file's too: its change is unsaved work as a drawing's is.
    for (QLineEdit *edit : designFields()) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            m_changesDropped = false;
            if (!m_recoveryTimer->isActive()) {
                m_recoveryTimer->start();
            }
        });
    }
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean) {
            keepRecoveryCopy();
        }
    });
}

bool EditorWindow::hasUnsavedChanges() const
{
    return isModified() && !m_changesDropped;
}

void EditorWindow::setRecoveryFolder(const QString &folder)
{
    if (m_recovery) {
        m_recovery->remove();
        m_recovery.reset();
    }
    m_recoveryFolder = folder;
}

bool EditorWindow::keepRecoveryCopy()
{
    m_recoveryTimer->stop();
    if (!hasUnsavedChanges()) {
        if (m_recovery) {
            m_recovery->remove();
        }
        return true;
    }
    if (!m_recovery) {
        m_recovery = std::make_unique<RecoveryCopy>(m_recoveryFolder ? *m_recoveryFolder : recoveryFolder());
    }
    QMap<QString, QString> designTexts;
    for (const QLineEdit *edit : designFields()) {
        designTexts.insert(edit->objectName(), edit->text());
    }
    return m_recovery->write(m_document->draft(), m_path, m_force->text(), designTexts);
}

QString EditorWindow::recoveryCopyFile() const
{
    return m_recovery ? m_recovery->file() : QString();
}

void EditorWindow::startFromRecovery(const RecoveredTruss &recovered)
{
    m_path = recovered.path.isEmpty() ? QString() : QFileInfo(recovered.path).absoluteFilePath();
    m_document->reset(emptyDraft());
    m_force->setText(recovered.forceText);
    for (QLineEdit *edit : designFields()) {
        if (const auto text = recovered.designTexts.constFind(edit->objectName());
            text != recovered.designTexts.cend()) {
            edit->setText(*text);
        }
    }
    m_document->apply(tr("Recover unsaved changes"), recovered.draft);
    m_canvas->fitToWindow();
    updateTitle();
    // The window's own copy first, then the old one goes: at no moment is there none. One
    // that cannot be written leaves the old, to be offered again.
    if (keepRecoveryCopy()) {
        removeCopy(recovered.copyFile);
    }
}

void EditorWindow::settleBeforeTheProgramEnds()
{
    if (!hasUnsavedChanges()) {
        return;
    }
    switch (m_prompts.askUnsavedAtExit(displayName())) {
    case UnsavedAnswer::save:
        if (save()) {
            return;
        }
        break;
    case UnsavedAnswer::discard:
        m_changesDropped = true;
        break;
    case UnsavedAnswer::cancel:
        break;
    }
    keepRecoveryCopy();
}

} // namespace trelicas::editor
