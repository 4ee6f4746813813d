#pragma once

// The truss editor window. Data flows one way through it:
//   every edit on the canvas or the strand fields (the member table only shows) becomes
//   one step on the document's undo stack; after every change of the document or load, the
//   window reads the load with the main window's reader, hands the draft to the analysis
//   (trussadapter) and shows what comes back: the drawing with its forces and strands,
//   the member table, the totals and the failure load, or the refusal in words.
//   Files are read by the command line's own reader and written atomically; the file
//   actions (new, open, save, the build sheet and the load plot) are in editorfileactions.cpp.

#include "editorprompts.h"
#include "recoverycopy.h"
#include "truss/numbersettings.h"
#include "trussadapter.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSettings;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace trelicas::editor {

class ComparisonDialog;
class MemberTableModel;
class ShapeSearchDialog;
class TrussCanvas;
class TrussDocument;

class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(NumberSettings settings, QWidget *parent = nullptr);
    ~EditorWindow() override;
    EditorWindow(const EditorWindow &) = delete;
    EditorWindow &operator=(const EditorWindow &) = delete;

    // Replaces the dialogs; for tests.
    EditorPrompts &prompts() { return m_prompts; }
    // Where the recent files are kept; the user's settings unless a test gives others.
    void setSettings(std::shared_ptr<QSettings> settings);

    // Opens a truss file here; a refused file changes nothing and its message is shown.
    bool openFile(const QString &path);
    // A new truss from `draft` with the load `forceText`, one undoable step from empty and
    // not saved yet: a model taken over as the team's own.
    void startFrom(const TrussDraft &draft, const QString &forceText);
    // The same under a load and fixed weights handed over as numbers: the load's field shows
    // a text that reads back as exactly `force`.
    void startFrom(const TrussDraft &draft, double force, std::int32_t barWeight, std::int32_t pvcWeight);

    bool save();
    bool saveAs();

    bool hasUnsavedChanges() const;
    // Where the recovery copies go; the user's data folder unless a test gives another.
    void setRecoveryFolder(const QString &folder);
    // Writes the recovery copy now while there are unsaved changes, else removes it; the
    // window does it by itself a few seconds after each change. Answers whether the changes
    // are copied (true when there are none).
    bool keepRecoveryCopy();
    QString recoveryCopyFile() const;
    // A truss left unsaved when the program last ended, as it was: unsaved again, under
    // its own file's name when it had one.
    void startFromRecovery(const RecoveredTruss &recovered);
    // The program is about to end: unsaved changes are saved, dropped, or kept in the
    // recovery copy, as the user answers.
    void settleBeforeTheProgramEnds();

    // Ferramentas → "Optimise shape…": the search's dialog over this window, with the
    // panel's load; Apply moves the nodes as one undoable step.
    ShapeSearchDialog *openShapeSearch();

    // Arquivo → "Compare with…": the open truss and the chosen files side by side, each
    // file under its own design where it keeps one and this panel's otherwise; none when
    // nothing is chosen or a refusal was shown.
    ComparisonDialog *compareWith();

    TrussDocument *document() const { return m_document; }
    TrussCanvas *canvas() const { return m_canvas; }
    QTableView *memberTable() const { return m_table; }
    QLineEdit *forceEdit() const { return m_force; }
    const DraftAnalysis &analysis() const { return m_analysis; }
    QString filePath() const { return m_path; }
    // What the panel shows: the totals, the failure load, and why there is no sizing.
    QString totalsText() const;
    QString failureText() const;
    QString efficiencyText() const;
    QLineEdit *safetyEdit() const { return m_safety; }
    // What the panel's fields give the file to keep: each value that reads.
    DraftDesign design() const;
    QString refusalText() const;
    // What looks implausible about a sized truss, a line a note.
    QString notesText() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanel(QWidget *panel);
    // The totals, the failure load, the efficiency, the notes and the refusal.
    void buildSummary(QWidget *panel, QVBoxLayout *layout);
    void buildMenus();
    void buildViewMenu();
    void buildHelpMenu();
    void watchForRecovery();
    // The panel's fields a truss file keeps besides the load, as its recovery copy does.
    std::vector<QLineEdit *> designFields() const;
    void addUtilisationView(QMenu *view);
    void reanalyse();
    void showStrand();
    void applyStrandField(QLineEdit *edit, double StrandProperties::*field);
    // The bar and the PVC in g, as far as they read.
    long long fixedWeights() const;
    // The safety factor, the fixed weights and the stock as the fields give them, or why not.
    std::optional<DraftLoading> loading(QString &refusal) const;
    // Fills the fields from what a file keeps; a field the file says nothing of stays.
    void showDesign(const DraftDesign &design);
    void editCoordinates(int node);
    void renameNode(int node);
    void syncTableSelection();
    void syncCanvasSelection();

    // The file actions, in editorfileactions.cpp.
    bool maySetAside();
    void newTruss();
    void chooseAndOpen();
    bool writeTo(const QString &path);
    void saveBuildSheet();
    void saveTemplate();
    using DraftPdfWriter = std::optional<QString> (*)(const QString &, const TrussDraft &, double, long long,
                                                      const NumberSettings &, const DraftLoading &);
    void saveDraftPdf(const QString &nameTemplate, const QString &ownFileRefusal, DraftPdfWriter write,
                      const QString &savedText);
    void saveLoadPlot();
    // Opens a file just written and says so: `savedIn`'s %1 is its path.
    void openWritten(const QString &path, const QString &savedIn);
    // Where to write an output beside the truss, named after it (`nameTemplate`'s %1);
    // empty if the user cancels or picks the truss's own file, which `ownFileRefusal`
    // (its %1 the path) then says.
    QString askOutputPath(const QString &nameTemplate, const QString &filter, const QString &ownFileRefusal);
    // Whether `path` names the open truss's own file, whatever link or name reaches it.
    bool isTheTrussFile(const QString &path) const;
    void updateTitle();
    // Unsaved edits of the truss, or of the design in the panel's fields.
    bool isModified() const;
    void updateRecentMenu();
    QString displayName() const;
    QSettings &settingsStore();

    NumberSettings m_settings;
    EditorPrompts m_prompts;
    std::shared_ptr<QSettings> m_store;
    TrussDocument *m_document;
    TrussCanvas *m_canvas;
    MemberTableModel *m_model;
    QTableView *m_table = nullptr;
    QLineEdit *m_force = nullptr;
    QLineEdit *m_bar = nullptr;
    QLineEdit *m_pvc = nullptr;
    QLineEdit *m_capacity = nullptr;
    QLineEdit *m_modulus = nullptr;
    QLineEdit *m_radius = nullptr;
    QLineEdit *m_safety = nullptr;
    QLineEdit *m_strandLength = nullptr;
    QLineEdit *m_strandMass = nullptr;
    QLineEdit *m_glue = nullptr;
    QLabel *m_totals = nullptr;
    QLabel *m_failure = nullptr;
    QLabel *m_efficiency = nullptr;
    QLabel *m_notes = nullptr;
    QLabel *m_refusal = nullptr;
    QLabel *m_position = nullptr;
    QMenu *m_recentMenu = nullptr;
    QAction *m_sheetAction = nullptr;
    QAction *m_templateAction = nullptr;
    QAction *m_plotAction = nullptr;
    QAction *m_compareAction = nullptr;
    QString m_path;
    std::optional<QString> m_recoveryFolder;
    std::unique_ptr<RecoveryCopy> m_recovery;
    QTimer *m_recoveryTimer = nullptr;
    bool m_changesDropped = false; // the user chose to lose the unsaved changes
    DraftAnalysis m_analysis;
    DraftDesign m_savedDesign;    // as the file has it, or the fields' start
    std::optional<double> m_load; // kg, when the load field reads
    bool m_syncingSelection = false;
};

} // namespace trelicas::editor
