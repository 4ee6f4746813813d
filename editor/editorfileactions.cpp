// The editor window's file actions: new, open, save, save as, the build sheet, the load
// plot and the comparison with other files, the questions around them, the recent files
// and the title that names the file.
#include "editorwindow.h"

#include "comparisondialog.h"
#include "platform/documentsfolder.h"
#include "platform/filereading.h"
#include "platform/filereplacement.h"
#include "platform/translations.h"
#include "recentfiles.h"
#include "report/atomicfile.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "trusscanvas.h"
#include "trussdocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

namespace trelicas::editor {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// The suffix a truss file gets when it is saved under a name without one.
const QString trussSuffix = QStringLiteral(".trelica.json");

// The longer suffix is tried first: "bridge.trelica.json" gives "bridge", where ".json" first
// would leave "bridge.trelica". A file named only by a suffix keeps its whole name, so the result
// is not empty.
QString baseNameOf(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    for (const QString &suffix : {trussSuffix, QStringLiteral(".json")}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size()) {
            return name.left(name.size() - suffix.size());
        }
    }
    return name;
}

} // namespace

// Replaces the store that the recent files are kept in. Given a null pointer, settingsStore()
// makes the default one at its next use.
void EditorWindow::setSettings(std::shared_ptr<QSettings> settings)
{
    m_store = std::move(settings);
}

QSettings &EditorWindow::settingsStore()
{
    // Made at the first use, so a store handed to setSettings() before then is used and the user's
    // own is not opened.
    if (!m_store) {
        m_store = std::make_shared<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("trelicas"),
                                              QStringLiteral("trelicas"));
    }
    return *m_store;
}

void EditorWindow::updateRecentMenu()
{
    if (!m_recentMenu) {
        return;
    }
    // The menu is built afresh from the store, and clear() also deletes the old actions that the
    // menu owns, with their connections.
    m_recentMenu->clear();
    const QStringList files = recentFiles(settingsStore());
    for (const QString &path : files) {
        QAction *action = m_recentMenu->addAction(QDir::toNativeSeparators(path));
        // The path is captured by value because the list is gone when the action fires. If the
        // user keeps the current truss, openFile() is not called and the entry stays; only a file
        // that was tried and refused is forgotten.
        connect(action, &QAction::triggered, this, [this, path] {
            if (maySetAside() && !openFile(path)) {
                forgetRecentFile(settingsStore(), path);
            }
        });
    }
    if (files.isEmpty()) {
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
    }
}

QString EditorWindow::displayName() const
{
    return m_path.isEmpty() ? tr("Untitled truss") : QFileInfo(m_path).fileName();
}

void EditorWindow::updateTitle()
{
    // Qt shows the [*] mark as an asterisk while the window is marked modified and hides it
    // otherwise, so the title needs the call below.
    setWindowTitle(tr("%1[*] — Truss editor").arg(displayName()));
    setWindowModified(isModified());
}

// The undo stack knows only the changes to the truss; the panel's values are compared with those
// last saved or loaded. Typing a value and then restoring it therefore leaves the file unmodified.
bool EditorWindow::isModified() const
{
    // The design the panel's fields give is the file's too.
    return !m_document->undoStack()->isClean() || design() != m_savedDesign;
}

// Asked before the current truss is replaced or its window closed. True means the caller may go
// on: nothing was unsaved, the save succeeded, or the changes were given up.
bool EditorWindow::maySetAside()
{
    if (!hasUnsavedChanges()) {
        return true;
    }
    switch (m_prompts.askUnsaved(displayName())) {
    case UnsavedAnswer::save:
        // A save that is cancelled or fails gives false, so the truss stays in the window.
        return save();
    case UnsavedAnswer::discard:
        // The flag is set before the recovery copy is dealt with, so it already holds when
        // keepRecoveryCopy() runs.
        m_changesDropped = true;
        keepRecoveryCopy();
        return true;
    case UnsavedAnswer::cancel:
        break;
    }
    return false;
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (maySetAside()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void EditorWindow::newTruss()
{
    if (!maySetAside()) {
        return;
    }
    m_path.clear();
    m_document->reset(emptyDraft());
    // The panel's fields are left as they are, so their present values become the saved design;
    // otherwise the new truss would count as modified at once.
    m_savedDesign = design();
    m_canvas->fitToWindow();
    updateTitle();
}

void EditorWindow::startFrom(const TrussDraft &draft, const QString &forceText)
{
    m_path.clear();
    // The document is first reset to an empty draft and the given one applied over it as a named
    // change. The force is filled in between, before the saved design is recorded, so it does not
    // count as a change.
    m_document->reset(emptyDraft());
    m_force->setText(forceText);
    // The load it was calculated for is where it starts; the truss itself is unsaved.
    m_savedDesign = design();
    m_document->apply(tr("Take over %1").arg(fromUtf8(draft.name)), draft);
    m_canvas->fitToWindow();
    updateTitle();
}

void EditorWindow::startFrom(const TrussDraft &draft, double force, std::int32_t barWeight, std::int32_t pvcWeight)
{
    // The weights must be in the panel before the other startFrom() runs, as it records the
    // panel's values as the saved design.
    m_bar->setText(QString::number(barWeight));
    m_pvc->setText(QString::number(pvcWeight));
    startFrom(draft, fromUtf8(formatExactly(force, m_settings.decimalSeparator)));
}

void EditorWindow::chooseAndOpen()
{
    if (!maySetAside()) {
        return;
    }
    // The dialog starts beside the current file, or in the default folder while the truss has
    // none.
    const QString directory = m_path.isEmpty() ? dialogStartFolder() : QFileInfo(m_path).absolutePath();
    const QString path = m_prompts.askOpenPath(directory);
    if (!path.isEmpty()) {
        openFile(path);
    }
}

bool EditorWindow::openFile(const QString &path)
{
    const std::string name = QDir::toNativeSeparators(path).toStdString();
    // A FIFO or a device would hold up the window until someone wrote to it, or forever.
    if (const QFileInfo info(path); info.exists() && !info.isFile() && !info.isDir()) {
        m_prompts.showRefusal(tr("%1: cannot be read (it is not a regular file)").arg(fromUtf8(name)));
        return false;
    }
    // One byte past the limit is enough to know the file is too large.
    const Checked<QByteArray> file = readFileBytes(path, name, static_cast<qint64>(maximumFileBytes) + 1);
    if (!file.accepted()) {
        m_prompts.showRefusal(trelicas::refusalText(file.rejection()));
        return false;
    }
    // The text handed to the reader is a view of these bytes, not a copy, so the checked file must
    // live until the reading is done.
    const QByteArray &bytes = file.value();
    const Checked<DraftFile> read =
        readDraftFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
    if (!read.accepted()) {
        m_prompts.showRefusal(trelicas::refusalText(read.rejection()));
        return false;
    }
    // The window changes only from here on, after the last refusal, so a file that cannot be read
    // leaves the current truss, its path and its values untouched.
    m_path = QFileInfo(path).absoluteFilePath();
    showDesign(read.value().design);
    // Read back from the panel rather than taken from the file, because isModified() compares with
    // what the panel gives.
    m_savedDesign = design();
    m_document->reset(read.value().draft);
    m_canvas->fitToWindow();
    rememberRecentFile(settingsStore(), m_path);
    updateTitle();
    return true;
}

bool EditorWindow::save()
{
    return m_path.isEmpty() ? saveAs() : writeTo(m_path);
}

bool EditorWindow::saveAs()
{
    const QString directory = m_path.isEmpty() ? dialogStartFolder() : QFileInfo(m_path).absolutePath();
    // A truss without a file is offered under its own name, or a default one if it has none. With
    // a file "bridge.json" the name offered is "bridge.trelica.json".
    const QString base = m_path.isEmpty()
                             ? (m_document->draft().name.empty() ? tr("truss") : fromUtf8(m_document->draft().name))
                             : baseNameOf(m_path);
    QString path =
        m_prompts.askSavePath(QDir(directory).filePath(base + trussSuffix), tr("Truss files (*.trelica.json *.json)"));
    if (path.isEmpty()) {
        return false;
    }
    // A typed "bridge" becomes "bridge.trelica.json", while "bridge.json" is kept as typed.
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
        path += trussSuffix;
    }
    return writeTo(path);
}

// Writes the draft with the panel's design and returns true only once the file is in place; save()
// and saveAs() both end here. The text that is checked is the very text that is written.
bool EditorWindow::writeTo(const QString &path)
{
    const std::string text = draftFileText(m_document->draft(), design());
    // Saving is never refused, but a file the reader would refuse deserves a question.
    const Checked<TrussDraft> again = readDraft(text, QDir::toNativeSeparators(path).toStdString());
    // If the user declines, nothing is written and false goes back through save() to
    // maySetAside(), which then keeps the truss open.
    if (!again.accepted() && !m_prompts.askSaveIncomplete(trelicas::refusalText(again.rejection()))) {
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the earlier file whole.
    QSaveFile file(path);
    if (const auto failure = report::replaceAtomically(file, [&] { return QByteArray::fromStdString(text); })) {
        m_prompts.showRefusal(
            tr("Could not save the truss to %1: %2").arg(QDir::toNativeSeparators(path), failure->reason));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    // The saved design and the clean mark go together: isModified() looks at both, and leaving out
    // either would keep the title marked.
    m_savedDesign = design();
    m_document->undoStack()->setClean();
    rememberRecentFile(settingsStore(), m_path);
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(m_path)), 5000);
    return true;
}

// Compares the identities of the files rather than their paths, so the same file reached by
// another spelling is recognised. A path without an identity never matches.
bool EditorWindow::isTheTrussFile(const QString &path) const
{
    if (m_path.isEmpty()) {
        return false;
    }
    const std::optional<FileIdentity> target = fileIdentity(path);
    return target && target == fileIdentity(m_path);
}

void EditorWindow::openWritten(const QString &path, const QString &savedIn)
{
    const QString saved = savedIn.arg(QDir::toNativeSeparators(path));
    // A value here is the reason the file could not be opened. The file has been written all the
    // same, so the message says both and stays without a time limit, where the plain one goes
    // after 5 seconds.
    if (const std::optional<QString> reason = m_prompts.open(path)) {
        statusBar()->showMessage(tr("%1; the file could not be opened: %2").arg(saved, *reason));
    } else {
        statusBar()->showMessage(saved, 5000);
    }
}

// Offers a name made from the truss's file: "sheet-%1.pdf" with "bridge.trelica.json" gives
// "sheet-bridge.pdf". An empty result means cancelled or refused, and callers simply stop, since a
// refusal has been shown already.
QString EditorWindow::askOutputPath(const QString &nameTemplate, const QString &filter, const QString &ownFileRefusal)
{
    const QString directory = m_path.isEmpty() ? dialogStartFolder() : QFileInfo(m_path).absolutePath();
    const QString base = m_path.isEmpty() ? tr("truss") : baseNameOf(m_path);
    QString path = m_prompts.askSavePath(QDir(directory).filePath(nameTemplate.arg(base)), filter);
    // Writing an output over the open truss file would destroy the truss, so that choice is
    // refused before anything is written.
    if (!path.isEmpty() && isTheTrussFile(path)) {
        m_prompts.showRefusal(ownFileRefusal.arg(QDir::toNativeSeparators(path)));
        return {};
    }
    return path;
}

void EditorWindow::saveBuildSheet()
{
    saveDraftPdf(tr("sheet-%1.pdf"), tr("%1 is the truss's own file; choose another for the build sheet."),
                 &writeDraftSheet, tr("Build sheet saved in %1"));
}

void EditorWindow::saveTemplate()
{
    saveDraftPdf(tr("template-%1.pdf"), tr("%1 is the truss's own file; choose another for the full-size template."),
                 &writeDraftTemplate, tr("Full-size template"));
}

// The sheet and the template alike: where, with the panel's design, then written and opened.
void EditorWindow::saveDraftPdf(const QString &nameTemplate, const QString &ownFileRefusal, DraftPdfWriter write,
                                const QString &savedText)
{
    // Both are needed: the load is dereferenced below, and a draft without a sizing has nothing to
    // draw. This is settled before the user is asked for a path.
    if (!m_analysis.sizing || !m_load) {
        statusBar()->showMessage(m_analysis.refusal);
        return;
    }
    const QString path = askOutputPath(nameTemplate, tr("PDF document (*.pdf)"), ownFileRefusal);
    if (path.isEmpty()) {
        return;
    }
    QString refused;
    // The panel's values are read only after the path is chosen; when they cannot be used, the
    // reason comes back in `refused`.
    const std::optional<DraftLoading> loaded = loading(refused);
    if (!loaded) {
        m_prompts.showRefusal(refused);
        return;
    }
    // The writer passed in is the only step that differs between the two documents; a value
    // returned is the text of its failure.
    if (const auto failure = write(path, m_document->draft(), *m_load, loaded->fixedWeights(), m_settings, *loaded)) {
        m_prompts.showRefusal(*failure);
        return;
    }
    openWritten(path, savedText);
}

void EditorWindow::saveLoadPlot()
{
    // Written as a negated comparison so that a load that is not a number is turned away too. A
    // load of zero would give a plot with no range.
    if (!m_analysis.sizing || !m_load || !(*m_load > 0)) {
        statusBar()->showMessage(m_analysis.refusal.isEmpty() ? tr("The plot needs a load above zero.")
                                                              : m_analysis.refusal);
        return;
    }
    const QString path = askOutputPath(tr("load-%1.png"), tr("PNG picture (*.png);;PDF document (*.pdf)"),
                                       tr("%1 is the truss's own file; choose another for the plot."));
    if (path.isEmpty()) {
        return;
    }
    // From 0 to twice F in 100 steps, each bound typed and read back as --sweep reads it.
    const auto typed = [this](double value) {
        return readForce(formatGeneral(value, m_settings.decimalSeparator), m_settings).value();
    };
    // A load of 12.5 gives an upper bound of 25 and a step of 0.25. The step is taken from the
    // bound as read back, not from the load, so the two agree after rounding.
    const double to = typed(2 * *m_load);
    const double step = typed(to / 100);
    QString refused;
    const std::optional<DraftLoading> loaded = loading(refused);
    if (!loaded) {
        m_prompts.showRefusal(refused);
        return;
    }
    if (const auto failure =
            writeDraftPlot(path, m_document->draft(), to, step, loaded->fixedWeights(), m_settings, *loaded)) {
        m_prompts.showRefusal(*failure);
        return;
    }
    openWritten(path, tr("Load plot saved in %1"));
}

// Returns the dialog, or null when the draft has no usable loading, no file is chosen, or a file
// is refused. The draft is checked first, so no files are asked for in vain.
ComparisonDialog *EditorWindow::compareWith()
{
    QString refused;
    const std::optional<DraftLoading> loaded = loading(refused);
    if (!m_analysis.sizing || !m_load || !loaded) {
        statusBar()->showMessage(m_analysis.refusal);
        return nullptr;
    }
    const QString directory = m_path.isEmpty() ? dialogStartFolder() : QFileInfo(m_path).absolutePath();
    const QStringList paths = m_prompts.askComparePaths(directory);
    if (paths.isEmpty()) {
        return nullptr;
    }
    // Every file is read before any is compared, so one that cannot be read ends the comparison
    // instead of leaving a gap in the table.
    std::vector<ComparedFile> files;
    for (const QString &path : paths) {
        const std::string name = QDir::toNativeSeparators(path).toStdString();
        // One byte past the limit is enough to know the file is too large.
        const Checked<QByteArray> file = readFileBytes(path, name, static_cast<qint64>(maximumFileBytes) + 1);
        if (!file.accepted()) {
            m_prompts.showRefusal(trelicas::refusalText(file.rejection()));
            return nullptr;
        }
        files.push_back({name, file.value()});
    }
    const ComparisonOutcome outcome =
        compareDrafts(m_document->draft(), *m_load, *loaded, files, m_settings.decimalSeparator);
    if (!outcome.refusal.isEmpty()) {
        m_prompts.showRefusal(outcome.refusal);
        return nullptr;
    }
    auto *dialog = new ComparisonDialog(outcome.rows, this);
    // The dialog deletes itself when closed, so the returned pointer is good only until then.
    // show() does not block, and the editor can be used beside it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace trelicas::editor
