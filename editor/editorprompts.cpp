/*
 * Supplies the dialogs behind EditorPrompts, so the editor window can ask its questions without
 * knowing how they are shown. dialogPrompts fills the struct with lambdas that run a modal dialog
 * over the given window and turn its result into a plain value. The lambdas hold that window by
 * bare pointer, so the struct must not be used after the window is gone. Where a question has
 * three answers, closing the box without choosing counts as cancel, the answer that drops nothing.
 */
#include "editorprompts.h"

#include "platform/reporttarget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace trelicas::editor {

// The dialogs' texts, under one translation context.
class PromptTexts
{
    // The macro gives the class a static tr() without making it a QObject, so the free functions
    // and lambdas here can translate their texts.
    Q_DECLARE_TR_FUNCTIONS(trelicas::editor::PromptTexts)
};

namespace {

// Which of a box's answers was clicked: its Save, its Discard, or anything else.
UnsavedAnswer answerOf(const QMessageBox &box, QMessageBox::StandardButton yes)
{
    // `yes` is Save in one box and Open in the other, and both come back as UnsavedAnswer::save. A
    // button added by hand matches neither comparison and ends as cancel.
    if (box.clickedButton() == box.button(yes)) {
        return UnsavedAnswer::save;
    }
    return box.clickedButton() == box.button(QMessageBox::Discard) ? UnsavedAnswer::discard : UnsavedAnswer::cancel;
}

// The keep button comes back as cancel, on which settleBeforeTheProgramEnds writes the recovery
// copy instead of dropping the changes.
UnsavedAnswer askUnsavedAtExit(QWidget *window, const QString &name)
{
    QMessageBox box(QMessageBox::Warning, PromptTexts::tr("Unsaved changes"),
                    PromptTexts::tr("The program is ending, and the truss \"%1\" has changes that are not "
                                    "saved. Save them?")
                        .arg(name),
                    QMessageBox::Save | QMessageBox::Discard, window);
    QPushButton *keep = box.addButton(PromptTexts::tr("Keep for the next start"), QMessageBox::RejectRole);
    box.setDefaultButton(QMessageBox::Save);
    // Pressing Escape or closing the box counts as keeping the changes, so a stray key loses no
    // work.
    box.setEscapeButton(keep);
    box.setInformativeText(PromptTexts::tr("Kept changes are offered again the next time the program starts."));
    box.exec();
    return answerOf(box, QMessageBox::Save);
}

UnsavedAnswer askRecover(QWidget *window, const QStringList &names)
{
    QMessageBox box(QMessageBox::Question, PromptTexts::tr("Recover unsaved trusses"),
                    PromptTexts::tr("When the program last ended, these trusses had changes that were not "
                                    "saved:\n\n%1\n\nOpen them as they were?")
                        .arg(names.join(QLatin1Char('\n'))),
                    QMessageBox::Open | QMessageBox::Discard, window);
    QPushButton *later = box.addButton(PromptTexts::tr("Ask again later"), QMessageBox::RejectRole);
    box.setDefaultButton(QMessageBox::Open);
    // Escape means asking again later, which leaves the recovery copies on disk; discarding takes
    // a click on its own button.
    box.setEscapeButton(later);
    box.exec();
    return answerOf(box, QMessageBox::Open);
}

// Returns the two texts just as typed. The caller reads them as numbers and refuses bad ones, so
// this dialog needs no knowledge of the number format.
std::optional<std::pair<QString, QString>> askCoordinates(QWidget *window, const QString &name, const QString &x,
                                                          const QString &y)
{
    // The dialog lives on the stack and owns the widgets made with new below, so they go with it
    // on return; the texts are copied out first.
    QDialog dialog(window);
    dialog.setWindowTitle(PromptTexts::tr("Node %1").arg(name));
    auto *form = new QFormLayout(&dialog);
    auto *xEdit = new QLineEdit(x, &dialog);
    auto *yEdit = new QLineEdit(y, &dialog);
    form->addRow(PromptTexts::tr("x (cm):"), xEdit);
    form->addRow(PromptTexts::tr("y (cm):"), yEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return std::make_pair(xEdit->text(), yEdit->text());
}

} // namespace

QString trussFilesFilter()
{
    // Qt separates filters with ";;" and the patterns inside one filter with spaces.
    return PromptTexts::tr("Truss files (*.trelica.json *.json);;All files (*)");
}

EditorPrompts dialogPrompts(QWidget *window)
{
    EditorPrompts prompts;
    prompts.askOpenPath = [window](const QString &directory) {
        return QFileDialog::getOpenFileName(window, PromptTexts::tr("Open truss"), directory, trussFilesFilter());
    };
    prompts.askComparePaths = [window](const QString &directory) {
        return QFileDialog::getOpenFileNames(window, PromptTexts::tr("Compare with"), directory, trussFilesFilter());
    };
    prompts.askSavePath = [window](const QString &suggested, const QString &filter) {
        return QFileDialog::getSaveFileName(window, PromptTexts::tr("Save as"), suggested, filter);
    };
    prompts.askUnsaved = [window](const QString &name) {
        const auto answer = QMessageBox::question(
            window, PromptTexts::tr("Unsaved changes"),
            PromptTexts::tr("The truss \"%1\" has changes that are not saved. Save them?").arg(name),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Whatever is neither Save nor Discard, Escape included, becomes cancel.
        return answer == QMessageBox::Save
                   ? UnsavedAnswer::save
                   : (answer == QMessageBox::Discard ? UnsavedAnswer::discard : UnsavedAnswer::cancel);
    };
    prompts.askUnsavedAtExit = [window](const QString &name) {
        return askUnsavedAtExit(window, name);
    };
    prompts.askRecover = [window](const QStringList &names) {
        return askRecover(window, names);
    };
    prompts.askSaveIncomplete = [window](const QString &reason) {
        // The answer is true for Yes alone; No and Escape both mean that nothing is saved.
        return QMessageBox::question(
                   window, PromptTexts::tr("Save an incomplete truss"),
                   PromptTexts::tr("%1\n\nThe file can be saved, but it opens again and trelicas-calc "
                                   "reads it only once the truss is complete. Save it anyway?")
                       .arg(reason)) == QMessageBox::Yes;
    };
    prompts.showRefusal = [window](const QString &message) {
        QMessageBox::warning(window, PromptTexts::tr("Truss editor"), message);
    };
    prompts.askCoordinates = [window](const QString &name, const QString &x, const QString &y) {
        return askCoordinates(window, name, x, y);
    };
    prompts.askName = [window](const QString &current) -> std::optional<QString> {
        // getText returns an empty text on cancel too, so `ok` is what tells a cancelled dialog
        // from an accepted empty name. The latter is passed on, and renameNode refuses it.
        bool ok = false;
        const QString name = QInputDialog::getText(window, PromptTexts::tr("Rename node"), PromptTexts::tr("New name:"),
                                                   QLineEdit::Normal, current, &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };
    prompts.open = openWithDefaultApplication;
    return prompts;
}

} // namespace trelicas::editor
