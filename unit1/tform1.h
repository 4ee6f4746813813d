#pragma once

// The main window, TForm1. Data flows one way through it:
//   Button1Click reads Tforca, Tpbda, Tppvc and Tmodelo1..3, hands them with the
//   regional number settings to trelicas::calculate, and shows what comes back: the
//   diagram on Tela, the totals in Label13 and Label11, the five report value fields
//   (RLLabel4, RLLabel9..12 on RLReport1). A refusal goes to the error box instead and
//   nothing changes. Under the results, checkNoticeOf says how a bridge built with those
//   strands fares by the design check; a refusal clears that.
//   Button2Click hands the texts the report value fields show, as the calculation gave
//   them, to the report export.
// The other sixteen handlers are bound as the form's design binds them and do nothing.

#include "platform/reporttarget.h"
#include "report/modelpictures.h"
#include "report/reportpage.h"
#include "truss/buildsheet.h"
#include "truss/calculation.h"
#include "truss/numbersettings.h"

#include <QWidget>

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QAction;
class QLabel;

namespace trelicas::editor {
struct EditorEntry;
}

namespace Ui {
class TForm1;
}

namespace trelicas {

class ErrorBox;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    using Handler = void (TForm1::*)(QObject *);
    // Which control's click runs which handler.
    struct ClickBinding
    {
        const char *control;
        Handler handler;
    };
    static std::span<const ClickBinding> clickBindings();
    // The form's client area as designed, in device-independent pixels.
    static constexpr QSize designedClientSize{1262, 690};

    explicit TForm1(NumberSettings settings, QWidget *parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    void setErrorBox(std::unique_ptr<ErrorBox> errorBox);

    void setReportTarget(ReportTarget target);

    // Asks where to save the build sheet, offering `suggested`; empty when the user
    // cancels. A seam for tests; the window asks with a save dialog.
    using AskSavePath = std::function<QString(const QString &suggested)>;
    void setAskSavePath(AskSavePath ask);
    // "Save build sheet…" ("Salvar folha de montagem…") in the drawing surface's context menu, also on
    // Ctrl+Shift+S and behind the check notice's link.
    QAction *saveBuildSheetAction() const { return m_saveBuildSheet; }
    // "Save full-size template…" ("Salvar molde 1:1…") beside it: the shown model at 1:1
    // on A4 tiles, asked for through the same seam.
    QAction *saveTemplateAction() const { return m_saveTemplate; }
    // The check notice, a label of its own beside the design's controls.
    QLabel *checkNoticeLabel() const { return m_checkNotice; }
    // Beside it, the truss editor: a new truss, a truss file, or the shown model as the
    // team's own truss.
    QAction *newTrussAction() const { return m_newTruss; }
    QAction *openTrussAction() const { return m_openTruss; }
    QAction *editAsOwnTrussAction() const { return m_editAsOwnTruss; }
    // The student's guide, in the same menu.
    QAction *guideAction() const { return m_guide; }
    // The truss editor the window opens: its module, loaded when first asked for, unless
    // one is given here (a test's, linked in).
    void setEditor(const editor::EditorEntry &editor);
    // Asks which truss file to open; empty when the user cancels. A seam for tests.
    using AskOpenPath = std::function<QString()>;
    void setAskOpenPath(AskOpenPath ask);

    // The report value fields, in the order RLLabel4, RLLabel9, RLLabel10, RLLabel11, RLLabel12.
    ReportTexts reportFieldTexts() const;

    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Edit1Change(QObject *Sender);
    void FormCreate(QObject *Sender);
    void Image1Click(QObject *Sender);
    void Image3Click(QObject *Sender);
    void Image4Click(QObject *Sender);
    void Label10Click(QObject *Sender);
    void Label12Click(QObject *Sender);
    void Label13Click(QObject *Sender);
    void Label1Click(QObject *Sender);
    void Label2Click(QObject *Sender);
    void Label6Click(QObject *Sender);
    void RLLabel2AfterPrint(QObject *Sender);
    void RLLabel3AfterPrint(QObject *Sender);
    void RLLabel4AfterPrint(QObject *Sender);
    void SynEdit1Change(QObject *Sender);
    void Tmodelo2Change(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void calculateAndShow();
    void exportAndOpenReport();
    void saveAndOpenBuildSheet();
    void warnSheetNotSaved(const QString &path, const QString &reason);
    void saveAndOpenTemplate();
    std::optional<BuildSheet> shownSheet(const QString &path, void (TForm1::*warn)(const QString &, const QString &));
    void warnTemplateNotSaved(const QString &path, const QString &reason);
    void addEditorActions();
    const editor::EditorEntry *editorEntry();
    void buildReportPage();
    void stackWindowedControls();
    void keepCaptionsClearOfTheirControls();
    void placeCheckNotice();
    void showError(const QString &message);
    // Runs a handler's body; anything it throws goes to the error box like a refusal.
    template<class Body>
    void guarded(Body body);

    std::unique_ptr<Ui::TForm1> m_ui;
    report::ModelPictures m_pictures; // shown by the window's picture boxes and printed on the report
    NumberSettings m_settings;
    std::unique_ptr<ErrorBox> m_errorBox;
    std::array<QLabel *, 5> m_reportFields{};
    ReportTexts m_reportTexts; // what they show, kept here rather than read back from them
    ReportTarget m_reportTarget;
    QString m_lastReportPath; // where the last report was written, its own path or the fallback
    AskSavePath m_askSavePath;
    QAction *m_saveBuildSheet = nullptr;
    QAction *m_saveTemplate = nullptr;
    AskSavePath m_askTemplatePath;
    QLabel *m_checkNotice = nullptr;
    QAction *m_newTruss = nullptr;
    QAction *m_openTruss = nullptr;
    QAction *m_editAsOwnTruss = nullptr;
    QAction *m_guide = nullptr;
    AskOpenPath m_askOpenPath;
    const editor::EditorEntry *m_editor = nullptr;
    std::optional<Calculation> m_lastCalculation; // the last complete one, for the build sheet
    const report::PdfFilter RLPDFFilter1;
};

} // namespace trelicas
