/*
 * Runs the main window: it gathers the load, the chosen models and the two weights, has them
 * calculated, and spreads an accepted result over the diagram, the totals, the report page and the
 * check notice. The last accepted calculation is kept, and the build sheet, the template and the
 * editor's copy of a model are made from it, not from what the fields hold by then. Exceptions
 * thrown while calculating, exporting or saving end in the error box, whose Cancel ends the
 * program. The error box, the path questions, the report target and the editor can each be
 * replaced from outside.
 */
#include "tform1.h"

#include "checknotice.h"
#include "checknoticelabel.h"
#include "drawingsurface.h"
#include "editormodule.h"
#include "errorbox.h"
#include "picturebox.h"
#include "platform/documentsfolder.h"
#include "platform/programname.h"
#include "platform/reporttarget.h"
#include "platform/translations.h"
#include "report/buildsheetexport.h"
#include "report/reportexport.h"
#include "report/templateexport.h"
#include "truss/buildsheet.h"
#include "truss/calculation.h"
#include "truss/designcheck.h"
#include "truss/diagram.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"
#include "truss/template.h"
#include "ui_tform1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include <exception>

namespace trelicas {

namespace {

// The size is passed on because a string_view need not end in a zero byte.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Maps control names to click handlers. The constructor uses it to install the event filter and
// eventFilter uses it to dispatch, so a new row is enough to bind another control. The array is
// static, so the returned span stays valid after the call.
std::span<const TForm1::ClickBinding> TForm1::clickBindings()
{
    static constexpr ClickBinding bindings[] = {
        {"Image1", &TForm1::Image1Click},   {"Image3", &TForm1::Image3Click},   {"Label1", &TForm1::Label1Click},
        {"Label2", &TForm1::Label2Click},   {"Label6", &TForm1::Label6Click},   {"Label7", &TForm1::Label6Click},
        {"Label8", &TForm1::Label6Click},   {"Label9", &TForm1::Label6Click},   {"Label10", &TForm1::Label10Click},
        {"Label11", &TForm1::Label10Click}, {"Label12", &TForm1::Label12Click}, {"Label13", &TForm1::Label13Click},
    };
    return bindings;
}

// Builds the window in an order that matters. The form comes first, because the later steps use
// its controls; captions get their final size before they are moved clear of the edit boxes, and
// both happen before the notice is fitted into the room that is left. The build sheet action must
// exist before placeCheckNotice, which connects the notice's link to it.
TForm1::TForm1(NumberSettings settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::TForm1>()), m_settings(std::move(settings)),
      m_errorBox(std::make_unique<MessageErrorBox>()), m_reportTarget{reportPath(), openWithDefaultApplication,
                                                                      reportFallbackPath()}
{
    m_ui->setupUi(this);
    for (PictureBox *box : {m_ui->Image1, m_ui->Image2, m_ui->Image3}) {
        box->setImage(m_pictures.at(box->resource().toStdString()));
    }
    setFixedSize(designedClientSize);
    buildReportPage();
    stackWindowedControls();

    // Labels size themselves to their captions in the system's font; Label10 stays 1 × 1.
    for (QLabel *label : findChildren<QLabel *>()) {
        // findChildren also descends into RLReport1, whose labels must keep the boxes the page
        // layout gave them, hence the test of the parent.
        if (label != m_ui->Label10 && label->parent() == this) {
            label->adjustSize();
        }
    }
    keepCaptionsClearOfTheirControls();

    // The build sheet sits beside the design, in the drawing surface's context menu, and
    // waits for a complete calculation.
    m_saveBuildSheet = new QAction(tr("Save build sheet…"), this);
    // calculateAndShow switches this on or off after each accepted calculation, according to
    // whether exactly one model ran.
    m_saveBuildSheet->setEnabled(false);
    m_saveBuildSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_ui->Tela->addAction(m_saveBuildSheet);
    m_ui->Tela->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_saveBuildSheet, &QAction::triggered, this, [this] { guarded([this] { saveAndOpenBuildSheet(); }); });
    // An empty answer means the dialog was cancelled, and the save then stops without a message. A
    // replacement given to setAskSavePath has to keep to this.
    m_askSavePath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Save build sheet"), suggested, tr("PDF document (*.pdf)"));
    };
    m_saveTemplate = new QAction(tr("Save full-size template…"), this);
    m_saveTemplate->setEnabled(false);
    m_ui->Tela->addAction(m_saveTemplate);
    connect(m_saveTemplate, &QAction::triggered, this, [this] { guarded([this] { saveAndOpenTemplate(); }); });
    m_askTemplatePath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Save full-size template"), suggested, tr("PDF document (*.pdf)"));
    };
    placeCheckNotice();
    addEditorActions();

    connect(m_ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(m_ui->Button1); });
    connect(m_ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(m_ui->Button2); });
    connect(m_ui->Tmodelo2, &QRadioButton::toggled, this, [this] { Tmodelo2Change(m_ui->Tmodelo2); });
    connect(m_ui->Tpbda, &QLineEdit::textChanged, this, [this] { Edit1Change(m_ui->Tpbda); });
    connect(m_ui->Tppvc, &QLineEdit::textChanged, this, [this] { Edit1Change(m_ui->Tppvc); });
    // Labels and picture boxes have no clicked signal to connect to, so their clicks are picked up
    // by an event filter.
    for (const ClickBinding &binding : clickBindings()) {
        // A binding to a control the form lacks is a slip in the table, not a reason to crash.
        if (QWidget *control = findChild<QWidget *>(QString::fromLatin1(binding.control))) {
            control->installEventFilter(this);
        } else {
            qWarning("TForm1: no control named %s to bind", binding.control);
        }
    }

    FormCreate(this);
}

// The Ui::TForm1 object is deleted here, where ui_tform1.h has made its type complete, as
// unique_ptr requires.
TForm1::~TForm1() = default;

void TForm1::setErrorBox(std::unique_ptr<ErrorBox> errorBox)
{
    m_errorBox = std::move(errorBox);
}

void TForm1::setReportTarget(ReportTarget target)
{
    m_reportTarget = std::move(target);
}

void TForm1::setAskSavePath(AskSavePath ask)
{
    // One function answers for both the sheet and the template. The copy has to come before the
    // move, which may leave `ask` empty.
    m_askTemplatePath = ask;
    m_askSavePath = std::move(ask);
}

// Replaces the question that addEditorActions installed. The replacement returns an empty path
// where nothing is to be opened.
void TForm1::setAskOpenPath(AskOpenPath ask)
{
    m_askOpenPath = std::move(ask);
}

// Adds the editor's actions to the drawing surface's menu, after the two save actions. Each
// handler asks for the editor only when it is triggered, so building the menu loads no module, and
// each copes with getting none.
void TForm1::addEditorActions()
{
    m_newTruss = new QAction(tr("New truss…"), this);
    m_openTruss = new QAction(tr("Open truss…"), this);
    m_editAsOwnTruss = new QAction(tr("Edit as own truss"), this);
    // Like the build sheet, the shown model waits for a complete calculation.
    m_editAsOwnTruss->setEnabled(false);
    m_guide = new QAction(tr("Student's guide…"), this);
    m_ui->Tela->addActions({m_newTruss, m_openTruss, m_editAsOwnTruss, m_guide});
    connect(m_guide, &QAction::triggered, this, [this] {
        if (const editor::EditorEntry *editor = editorEntry()) {
            editor->showGuide(this);
        }
    });
    // The file filter comes from the editor, so the editor is loaded before the dialog opens. If
    // that fails the path is empty, just as after a cancelled dialog, and the handler below stops
    // there instead of asking for the editor again and showing the same failure twice.
    m_askOpenPath = [this] {
        const editor::EditorEntry *editor = editorEntry();
        return editor ? QFileDialog::getOpenFileName(this, tr("Open truss"), dialogStartFolder(),
                                                     editor->trussFilesFilter())
                      : QString();
    };
    connect(m_newTruss, &QAction::triggered, this, [this] {
        if (const editor::EditorEntry *editor = editorEntry()) {
            editor->openEmpty(m_settings);
        }
    });
    connect(m_openTruss, &QAction::triggered, this, [this] {
        if (const QString path = m_askOpenPath(); !path.isEmpty()) {
            if (const editor::EditorEntry *editor = editorEntry()) {
                editor->openOnFile(m_settings, path, this);
            }
        }
    });
    connect(m_editAsOwnTruss, &QAction::triggered, this, [this] {
        // The action is disabled in these cases too, but front() below relies on there being a
        // model, and a single one, so the condition is tested where it matters.
        if (!m_lastCalculation || m_lastCalculation->models.size() != 1) {
            return;
        }
        // The numbers the calculation read, not the report's texts of them.
        const Calculation &calculation = *m_lastCalculation;
        const editor::TakenModel taken{calculation.models.front().model->number, calculation.load,
                                       calculation.barWeight, calculation.pvcWeight};
        if (const editor::EditorEntry *editor = editorEntry()) {
            editor->openOnModel(m_settings, taken);
        }
    });
}

// Only the address is kept, so the entry must outlive the window.
void TForm1::setEditor(const editor::EditorEntry &editor)
{
    m_editor = &editor;
}

// An editor set from outside wins over the module. Otherwise loadEditor may return nothing, having
// already shown why, so callers only need to skip their work.
const editor::EditorEntry *TForm1::editorEntry()
{
    return m_editor ? m_editor : loadEditor(this);
}

// Until the first accepted calculation these are the contents the page was laid out with;
// afterwards they are the calculation's own texts.
ReportTexts TForm1::reportFieldTexts() const
{
    return m_reportTexts;
}

// Creates one child widget per element of the report page. The value fields are also recorded by
// index, so that calculateAndShow can refill them and the export can read their texts without
// going through the labels.
void TForm1::buildReportPage()
{
    // RLReport1 lies mostly left of the client area: its page elements are there, but
    // only the page's white right edge shows along the window's left edge.
    QPalette page = m_ui->RLReport1->palette();
    page.setColor(QPalette::Window, Qt::white);
    m_ui->RLReport1->setPalette(page);
    for (const report::ReportElement &element : report::pageElements) {
        const QRect box(element.box.left, element.box.top, element.box.width, element.box.height);
        if (element.kind == report::ElementKind::picture) {
            auto *picture = new PictureBox(m_ui->RLReport1);
            picture->setObjectName(fromUtf8(element.name));
            picture->setGeometry(box);
            picture->setImage(m_pictures.at(element.content));
            continue;
        }
        auto *label = new QLabel(m_ui->RLReport1);
        label->setObjectName(fromUtf8(element.name));
        label->setGeometry(box);
        label->setFont(report::reportFont(element.font, report::FontUse::window));
        label->setText(fromUtf8(element.content));
        // The index is used unchecked: it must not be negative, which the cast would turn into a
        // huge number, and must lie within both arrays. Each slot of m_reportFields needs its
        // element, since calculateAndShow writes through every pointer there.
        if (element.kind == report::ElementKind::valueField) {
            const auto index = static_cast<std::size_t>(element.valueIndex);
            m_reportFields[index] = label;
            m_reportTexts[index] = std::string(element.content);
        }
    }
}

void TForm1::keepCaptionsClearOfTheirControls()
{
    // A font wider than the designed one can run a caption into the edit box beside it;
    // such a caption moves left just enough to leave a few pixels before the box.
    constexpr int gap = 4;
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->parent() != this) {
            continue;
        }
        for (const QLineEdit *edit : {m_ui->Tforca, m_ui->Tpbda, m_ui->Tppvc}) {
            // Read again for each edit box, because the caption may have been moved for the one
            // before.
            const QRect caption = label->geometry();
            const QRect box = edit->geometry();
            const bool sameRow = caption.top() <= box.bottom() && box.top() <= caption.bottom();
            // Captions that start at or right of the box's left edge are left alone. Example: for
            // a box at x = 100, a caption at 60 that is 50 wide has its right edge at 109, and 109
            // + 4 reaches 100. It moves to 100 - 4 - 50 = 46 and now ends at 95, which leaves
            // pixels 96 to 99 free.
            if (sameRow && caption.left() < box.left() && caption.right() + gap >= box.left()) {
                label->move(box.left() - gap - caption.width(), caption.top());
            }
        }
    }
}

// Reads the notes' geometry as it stands, so it has to run after the labels were resized and
// moved. Label6 gives the leftmost start, and a note that reaches further right pushes the notice
// along.
void TForm1::placeCheckNotice()
{
    // The free block at the right under "Relatório", clear of the notes in whatever font
    // they came out.
    CheckNoticeRoom room;
    room.left = m_ui->Label6->x();
    for (const QLabel *note : {m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label12, m_ui->Label5}) {
        room.beside.push_back(note->geometry());
    }
    room.above = m_ui->Button2->geometry();
    room.client = designedClientSize;
    m_checkNotice = addCheckNoticeLabel(*this, checkNoticeBox(room));
    // The signal's link text is dropped, so any link in the notice starts the build sheet's save,
    // whatever its target.
    connect(m_checkNotice, &QLabel::linkActivated, m_saveBuildSheet, &QAction::trigger);
}

// raise() puts a widget above all its siblings, so among siblings a later entry ends up over an
// earlier one. Keep RLLabel17 after RLReport1, or the report's strip would cover it where the two
// overlap.
void TForm1::stackWindowedControls()
{
    // Windowed controls lie above pictures and labels whatever their order in the form,
    // so RLReport1's strip covers Image1's left edge.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_ui->Tmodelo1, m_ui->Tmodelo2, m_ui->Tmodelo3, m_ui->Tforca, m_ui->Button1, m_ui->TelaR, m_ui->Tpbda,
             m_ui->Tppvc, m_ui->Button2, m_ui->RLLabel14, m_ui->RLLabel15, m_ui->RLReport1, m_ui->RLLabel17}) {
        control->raise();
    }
}

// Shows the message and, on Cancel, ends the program. Editors are settled before the exit is
// requested. exit() only tells the event loop to stop and control comes back here, so callers must
// still return by themselves after an error.
void TForm1::showError(const QString &message)
{
    if (!m_errorBox->carryOn(errorBoxTitle(), errorBoxText(message))) {
        // Cancel ends the program, but never with an editor's work unasked for (and with no
        // editor loaded, none is open).
        if (const editor::EditorEntry *editor = m_editor ? m_editor : loadedEditor()) {
            editor->settleBeforeTheProgramEnds();
        }
        QCoreApplication::exit(0);
    }
}

// Runs a slot's work and turns a std::exception into the error box, because Qt does not support
// exceptions that escape from a slot into its event loop. Whatever the body had changed before it
// threw stays changed. The message's bytes are read in the system's local encoding.
template<class Body>
void TForm1::guarded(Body body)
{
    try {
        body();
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
}

// Calls the handler bound to the watched control's name when the left button is released. The
// event is then passed to the base class, whose answer lets it go on to the control, so the
// control's own mouse handling still happens.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (const ClickBinding &binding : clickBindings()) {
            if (watched->objectName() == QLatin1String(binding.control)) {
                (this->*binding.handler)(watched);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event)
{
    // No resizing by the frame: the window is either maximised or at its designed size.
    if (event->type() == QEvent::WindowStateChange) {
        if (isMaximized() || isFullScreen()) {
            // setFixedSize pins the minimum and maximum to one size, so both have to be released
            // before the window can fill the screen. Going back to the normal state pins them
            // again.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            setFixedSize(designedClientSize);
        }
    }
    QWidget::changeEvent(event);
}

void TForm1::Button1Click(QObject *)
{
    guarded([this] { calculateAndShow(); });
}

// Reads the form, calculates, and touches the results only once the input is accepted. From then
// on the stored calculation, the actions, the diagram, the totals, the report and the notice are
// all brought to the same result.
void TForm1::calculateAndShow()
{
    CalculationInput input;
    input.loadText = m_ui->Tforca->text().toStdString();
    static_assert(modelCatalogue.size() == 3, "the form has one button a model: Tmodelo1 to Tmodelo3");
    input.checked = {m_ui->Tmodelo1->isChecked(), m_ui->Tmodelo2->isChecked(), m_ui->Tmodelo3->isChecked()};
    input.barWeightText = m_ui->Tpbda->text().toStdString();
    input.pvcWeightText = m_ui->Tppvc->text().toStdString();
    const Checked<Calculation> result = calculate(input, m_settings);
    if (!result.accepted()) {
        // A refusal clears only the notice. The diagram, totals, report texts and
        // m_lastCalculation stay as they were, so the save actions go on working from the last
        // accepted input.
        m_checkNotice->clear();
        showError(refusalText(result.rejection()));
        return;
    }
    const Calculation &calculation = result.value();
    // A copy, since `result` ends with this method while the save actions need the calculation
    // later.
    m_lastCalculation = calculation;
    // The sheet, the template and the editor each take models.front(), which stands for the whole
    // calculation only when exactly one model ran.
    m_saveBuildSheet->setEnabled(calculation.models.size() == 1);
    m_saveTemplate->setEnabled(calculation.models.size() == 1);
    m_editAsOwnTruss->setEnabled(calculation.models.size() == 1);
    m_ui->Tela->setDiagram(diagramOf(calculation));
    m_ui->Label13->setText(QString::fromStdString(calculation.strandTotalText));
    m_ui->Label13->adjustSize();
    m_ui->Label11->setText(QString::fromStdString(calculation.totalWeightText));
    m_ui->Label11->adjustSize();
    // Kept beside the labels because the export takes its texts from here; both must be updated
    // together or the saved report would differ from the page on show.
    m_reportTexts = calculation.report;
    for (std::size_t i = 0; i < m_reportFields.size(); ++i) {
        m_reportFields[i]->setText(QString::fromStdString(calculation.report[i]));
    }
    // The window's own palette and font are passed each time, so the red or the reduced size of an
    // earlier notice does not carry over to this one.
    showCheckNotice(*m_checkNotice, checkNoticeOf(calculation, m_settings), palette(), font());
}

void TForm1::Button2Click(QObject *)
{
    guarded([this] { exportAndOpenReport(); });
}

// Writes the report to the usual path, or to the fallback if that fails, and then opens it. Both
// exportReport and the target's open return nothing on success and a reason on failure, so a value
// that tests true means trouble.
void TForm1::exportAndOpenReport()
{
    // The callback picks out two elements by name and ignores the others. RLLabel4 is taken from
    // the value fields, as the one with index 0, while RLLabel3 is looked up on the page.
    const auto afterPrint = [this](std::string_view element) {
        if (element == "RLLabel3") {
            RLLabel3AfterPrint(m_ui->RLReport1->findChild<QLabel *>(QStringLiteral("RLLabel3")));
        } else if (element == "RLLabel4") {
            RLLabel4AfterPrint(m_reportFields[0]);
        }
    };
    const auto failure = report::exportReport(m_reportTarget.path, reportFieldTexts(), m_pictures, afterPrint);
    if (!failure) {
        // Set only after a successful export, because the build sheet's save dialog starts in this
        // file's folder.
        m_lastReportPath = m_reportTarget.path;
        // Written but not opened: the student must still learn where the file is.
        if (const std::optional<QString> reason = m_reportTarget.open(m_reportTarget.path)) {
            m_errorBox->inform(programDisplayName(), reportSavedText(m_reportTarget.path, *reason));
        }
        return;
    }
    // The fixed path refused (on Windows a user may seldom create files in C:\): rather
    // than the error box, the report goes to the fallback, and the student is told where.
    const QString &fallback = m_reportTarget.fallback;
    // With no fallback, or when the fallback fails too, the error shown is the first one, about
    // the usual path; the second reason is dropped.
    if (fallback.isEmpty() || report::exportReport(fallback, reportFieldTexts(), m_pictures, afterPrint)) {
        showError(*failure);
        return;
    }
    m_lastReportPath = fallback;
    const std::optional<QString> reason = m_reportTarget.open(fallback);
    m_errorBox->inform(programDisplayName(), reason ? reportSavedText(fallback, *reason) : reportSavedText(fallback));
}

void TForm1::warnSheetNotSaved(const QString &path, const QString &reason)
{
    m_errorBox->warn(programDisplayName(), report::sheetNotSavedText(path, reason));
}

// The build sheet is no part of the report: a sheet that cannot be saved is a warning the
// window carries on after, never the report's error box.
void TForm1::saveAndOpenBuildSheet()
{
    // front() and shownSheet below both depend on a stored calculation with exactly one model.
    if (!m_lastCalculation || m_lastCalculation->models.size() != 1) {
        return;
    }
    const Calculation &calculation = *m_lastCalculation;
    const ModelEntry &model = *calculation.models.front().model;
    // Beside the last report, where it really went; before one, where it usually goes.
    const QString besideReport = !m_lastReportPath.isEmpty()          ? m_lastReportPath
                                 : !m_reportTarget.fallback.isEmpty() ? m_reportTarget.fallback
                                                                      : m_reportTarget.path;
    // Only the folder is taken from the report's path. With a last report at Docs/report.pdf and
    // model 2, the suggestion is Docs/folha-modelo2.pdf.
    const QString suggested =
        QFileInfo(besideReport).dir().filePath(QStringLiteral("folha-modelo%1.pdf").arg(model.number));
    const QString path = m_askSavePath(suggested);
    if (path.isEmpty()) {
        return;
    }
    // The sheet is made after the path is known because a refused check is reported with that
    // path. shownSheet has then already shown the warning, so an empty result just ends the save.
    const std::optional<BuildSheet> sheet = shownSheet(path, &TForm1::warnSheetNotSaved);
    if (!sheet) {
        return;
    }
    if (const auto failure = report::saveBuildSheet(path, *sheet)) {
        warnSheetNotSaved(path, failure->reason);
        return;
    }
    // The file is already written here, so a failure to open it is told as a notice that gives its
    // place, not as a failed save.
    if (const std::optional<QString> reason = m_reportTarget.open(path)) {
        m_errorBox->inform(programDisplayName(), tr("Build sheet saved to %1.").arg(QDir::toNativeSeparators(path)) +
                                                     QStringLiteral("\n\n") + *reason);
    }
}

void TForm1::warnTemplateNotSaved(const QString &path, const QString &reason)
{
    m_errorBox->warn(errorBoxTitle(), report::templateNotSavedText(path, reason));
}

// The sheet of the one model shown, which the template is drawn from; a check the model
// refuses is warned of with `warn`.
std::optional<BuildSheet> TForm1::shownSheet(const QString &path,
                                             void (TForm1::*warn)(const QString &, const QString &))
{
    // Dereferenced without a test: callers must first have made sure that a calculation is stored
    // and that it has exactly one model.
    const Calculation &calculation = *m_lastCalculation;
    const ModelEntry &model = *calculation.models.front().model;
    const Checked<DesignCheck> check = checkDesign(model, calculation.load);
    // The member pointer lets each caller word the refusal for its own document, sheet or
    // template.
    if (!check.accepted()) {
        (this->*warn)(path, QString::fromStdString(check.message()));
        return std::nullopt;
    }
    // The check and the failure loads are worked out anew from the stored calculation's load, so
    // edits made in the form since then do not reach the sheet.
    return buildSheetOf(calculation, check.value(),
                        failureLoads(calculation.models.front(), calculation.load, check.value()),
                        m_settings.decimalSeparator, translatedText);
}

// Like the build sheet, no part of the report: a template that cannot be saved is a
// warning.
void TForm1::saveAndOpenTemplate()
{
    if (!m_lastCalculation || m_lastCalculation->models.size() != 1) {
        return;
    }
    const ModelEntry &model = *m_lastCalculation->models.front().model;
    const QString suggested =
        QFileInfo(m_reportTarget.path).dir().filePath(QStringLiteral("molde-modelo%1.pdf").arg(model.number));
    const QString path = m_askTemplatePath(suggested);
    if (path.isEmpty()) {
        return;
    }
    const std::optional<BuildSheet> sheet = shownSheet(path, &TForm1::warnTemplateNotSaved);
    if (!sheet) {
        return;
    }
    // The drawing can be refused even when the sheet was accepted. That is settled before
    // saveTemplate is called, so a refusal writes no file.
    const Checked<TrussTemplate> drawing = templateOf(*sheet, TemplatePaper::a4);
    if (!drawing.accepted()) {
        warnTemplateNotSaved(path, refusalText(drawing.rejection()));
        return;
    }
    if (const auto failure = report::saveTemplate(path, drawing.value())) {
        warnTemplateNotSaved(path, failure->reason);
        return;
    }
    if (const std::optional<QString> reason = m_reportTarget.open(path)) {
        m_errorBox->inform(errorBoxTitle(), tr("Full-size template saved to %1.").arg(QDir::toNativeSeparators(path)) +
                                                QStringLiteral("\n\n") + *reason);
    }
}

// Bound to both weight fields. Their texts are read when Button1 is clicked, so typing needs no
// work here.
void TForm1::Edit1Change(QObject *) {}

// The constructor calls this last, when the controls, actions and connections are all in place.
void TForm1::FormCreate(QObject *) {}

void TForm1::Image1Click(QObject *) {}

void TForm1::Image3Click(QObject *) {}

void TForm1::Image4Click(QObject *) {}

// Serves Label10 and Label11; the argument is the label that was clicked.
void TForm1::Label10Click(QObject *) {}

void TForm1::Label12Click(QObject *) {}

void TForm1::Label13Click(QObject *) {}

void TForm1::Label1Click(QObject *) {}

void TForm1::Label2Click(QObject *) {}

// Serves Label6 to Label9, which the argument tells apart.
void TForm1::Label6Click(QObject *) {}

void TForm1::RLLabel2AfterPrint(QObject *) {}

// Reached through the callback in exportAndOpenReport, which is handed to the fallback's export as
// well, so work added here may run twice for one click.
void TForm1::RLLabel3AfterPrint(QObject *) {}

void TForm1::RLLabel4AfterPrint(QObject *) {}

void TForm1::SynEdit1Change(QObject *) {}

// Connected to toggled, so it runs when the button is switched off as well as on. The choice
// itself is read in calculateAndShow.
void TForm1::Tmodelo2Change(QObject *) {}

} // namespace trelicas
