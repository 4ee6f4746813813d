/*
 * Runs the truss editor's main window, tying together the document, the canvas, the fields, the
 * result labels and the member table. Edits to the truss are made on a copy of the draft and
 * handed to the document, whose changed signal refreshes the strand fields and calls reanalyse.
 * Edits to the load, weights, safety factor and stick data call reanalyse directly. reanalyse is
 * the one place that turns draft and fields into a sizing, and it passes the result to the canvas,
 * table, labels and menu actions, so it needs the panel and menus built first.
 */
#include "editorwindow.h"

#include "helpdialogs.h"
#include "membertablemodel.h"
#include "platform/translations.h"
#include "shapesearchdialog.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"
#include "truss/safetyfactor.h"
#include "trusscanvas.h"
#include "trussdocument.h"

#include <QAction>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

namespace trelicas::editor {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here, so
// m_settings and m_document must be declared ahead of m_canvas, which is built from both, and
// m_settings ahead of m_model.
EditorWindow::EditorWindow(NumberSettings settings, QWidget *parent)
    : QMainWindow(parent), m_settings(std::move(settings)), m_prompts(dialogPrompts(this)),
      m_document(new TrussDocument(emptyDraft(), this)), m_canvas(new TrussCanvas(m_document, m_settings)),
      m_model(new MemberTableModel(m_settings, this))
{
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_canvas);
    auto *panel = new QWidget;
    buildPanel(panel);
    splitter->addWidget(panel);
    // The canvas takes the extra width when the window grows, and the panel keeps its own.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    setCentralWidget(splitter);

    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("position"));
    // Room for any place on a bench; a far one is cut off rather than widening the window.
    m_position->setMaximumWidth(m_position->fontMetrics().horizontalAdvance(
        tr("x %1 cm, y %2 cm").arg(QStringLiteral("-000000.00"), QStringLiteral("-000000.00"))));
    statusBar()->addPermanentWidget(m_position);
    connect(m_canvas, &TrussCanvas::cursorMoved, this, [this](double x, double y) {
        m_position->setText(tr("x %1 cm, y %2 cm")
                                .arg(fromUtf8(formatFixed2(x, m_settings.decimalSeparator)),
                                     fromUtf8(formatFixed2(y, m_settings.decimalSeparator))));
    });
    // The order matters: buildMenus creates the actions that the first reanalyse below switches on
    // or off, and watchForRecovery connects to the fields that buildPanel has made.
    buildMenus();
    watchForRecovery();

    // Undo and redo arrive here as well, so an undone strand change finds its way back into the
    // strand fields.
    connect(m_document, &TrussDocument::changed, this, [this] {
        showStrand();
        reanalyse();
    });
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(m_canvas, &TrussCanvas::selectionChanged, this, &EditorWindow::syncTableSelection);
    // The table gets this selection model when buildPanel calls setModel. Setting another model on
    // it later would bring a new selection model, and this connection would have to be made again.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EditorWindow::syncCanvasSelection);
    connect(m_canvas, &TrussCanvas::editCoordinatesRequested, this, &EditorWindow::editCoordinates);
    connect(m_canvas, &TrussCanvas::renameRequested, this, &EditorWindow::renameNode);

    resize(1100, 680);
    showStrand();
    // Records the design the window starts with, so it has to come after buildPanel has given the
    // fields their texts.
    m_savedDesign = design();
    reanalyse();
    updateTitle();
    statusBar()->showMessage(
        tr("Click to add a node; drag from a node to another to add a member; Ctrl+drag a node to move it."));
}

EditorWindow::~EditorWindow()
{
    // A window that goes with unsaved changes (the program ends) leaves them recoverable.
    if (hasUnsavedChanges()) {
        // The fields can still be read here: Qt deletes child widgets in the base class's
        // destructor, which runs after this body.
        keepRecoveryCopy();
    }
}

// Builds two kinds of field. The load, weights, safety factor and stick data belong to the design
// and take effect at each keystroke; capacity, modulus and radius belong to the draft and take
// effect when editing finishes, since each change goes to the document as a named command.
void EditorWindow::buildPanel(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    auto *form = new QFormLayout;
    // The object name is also the key under which keepRecoveryCopy stores a design field's text
    // and startFromRecovery looks it up. With a changed name, copies written earlier would no
    // longer fill that field.
    const auto field = [&](const QString &label, const QString &text, const char *name) {
        auto *edit = new QLineEdit(text, panel);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(label, edit);
        return edit;
    };
    m_force = field(tr("Load F (kg):"), QStringLiteral("10"), "force");
    m_bar = field(tr("Steel-bar weight (g):"), QStringLiteral("100"), "bar");
    m_pvc = field(tr("PVC weight (g):"), QStringLiteral("50"), "pvc");
    m_safety = field(tr("Safety factor:"), QStringLiteral("1"), "safety");
    // Capacity, modulus and radius start empty, and the constructor's showStrand call fills them
    // from the draft.
    m_capacity = field(tr("Strand capacity (kg):"), {}, "capacity");
    m_modulus = field(tr("Modulus E' (kg/cm²):"), {}, "modulus");
    m_radius = field(tr("Strand radius (cm):"), {}, "radius");
    // A default-constructed DraftLoading provides the starting stick figures, so the panel and the
    // analysis share one set of defaults.
    const DraftLoading defaults;
    const auto number = [this](double value) {
        return fromUtf8(formatGeneral(value, m_settings.decimalSeparator));
    };
    m_strandLength = field(tr("Whole stick length (cm):"), number(defaults.strandLength), "strandLength");
    m_strandMass = field(tr("Whole stick mass (g):"), number(defaults.strandMass), "strandMass");
    m_glue = field(tr("Glue per joint (g):"), number(defaults.gluePerJoint), "gluePerJoint");
    layout->addLayout(form);
    // Connected after the fields have their starting texts, so filling them does not call
    // reanalyse while the labels, table model view and actions it works on are still to be made.
    for (QLineEdit *edit : {m_force, m_bar, m_pvc, m_safety, m_strandLength, m_strandMass, m_glue}) {
        connect(edit, &QLineEdit::textChanged, this, &EditorWindow::reanalyse);
        connect(edit, &QLineEdit::textChanged, this, &EditorWindow::updateTitle);
    }
    // editingFinished comes on Enter or when the field loses focus, so a half-typed number such as
    // the "1" of "12" is not applied to the draft.
    connect(m_capacity, &QLineEdit::editingFinished, this,
            [this] { applyStrandField(m_capacity, &StrandProperties::capacity); });
    connect(m_modulus, &QLineEdit::editingFinished, this,
            [this] { applyStrandField(m_modulus, &StrandProperties::modulus); });
    connect(m_radius, &QLineEdit::editingFinished, this,
            [this] { applyStrandField(m_radius, &StrandProperties::radius); });
    buildSummary(panel, layout);

    m_table = new QTableView(panel);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->setMinimumWidth(320);
    // The stretch of 1 gives the table the height that the fields and labels leave over.
    layout->addWidget(m_table, 1);
}

// The labels start empty and get their texts from reanalyse, which also hides the notes and the
// refusal while there is nothing to say.
void EditorWindow::buildSummary(QWidget *panel, QVBoxLayout *layout)
{
    m_totals = new QLabel(panel);
    m_totals->setObjectName(QStringLiteral("totals"));
    m_failure = new QLabel(panel);
    m_failure->setObjectName(QStringLiteral("failure"));
    m_failure->setWordWrap(true);
    m_efficiency = new QLabel(panel);
    m_efficiency->setObjectName(QStringLiteral("efficiency"));
    m_notes = new QLabel(panel);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setWordWrap(true);
    m_notes->setStyleSheet(QStringLiteral("color: #8a5a00"));
    m_refusal = new QLabel(panel);
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet(QStringLiteral("color: #b00000"));
    for (QLabel *label : {m_totals, m_failure, m_efficiency, m_notes, m_refusal}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A 1,000-digit load or a long node name must not widen the window for good.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label);
    }
}

void EditorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    // The slots passed in take no argument, so the checked flag that triggered carries is dropped,
    // and a result such as that of save() is ignored.
    const auto add = [this](QMenu *menu, const QString &text, auto slot, const QList<QKeySequence> &keys = {}) {
        QAction *action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(
        file, tr("&New"), [this] { newTruss(); }, QKeySequence::keyBindings(QKeySequence::New));
    add(
        file, tr("&Open…"), [this] { chooseAndOpen(); }, QKeySequence::keyBindings(QKeySequence::Open));
    m_recentMenu = file->addMenu(tr("Open &recent"));
    // Built as it opens: an entry's own action must not be deleted while it runs.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &EditorWindow::updateRecentMenu);
    add(
        file, tr("&Save"), [this] { save(); }, QKeySequence::keyBindings(QKeySequence::Save));
    add(
        file, tr("Save &as…"), [this] { saveAs(); }, QKeySequence::keyBindings(QKeySequence::SaveAs));
    file->addSeparator();
    // These four actions are kept as members because reanalyse disables them while the truss has
    // no sizing to write or compare.
    m_sheetAction = add(file, tr("Save build &sheet…"), [this] { saveBuildSheet(); });
    m_templateAction = add(file, tr("Save &full-size template…"), [this] { saveTemplate(); });
    m_plotAction = add(file, tr("Load &plot…"), [this] { saveLoadPlot(); });
    m_compareAction = add(file, tr("&Compare with…"), [this] { compareWith(); });
    file->addSeparator();
    add(
        file, tr("&Close"), [this] { close(); }, QKeySequence::keyBindings(QKeySequence::Close));

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    // Actions made by the undo stack follow it by themselves: they are disabled when there is
    // nothing to undo or redo, and their text names the next command.
    QAction *undo = m_document->undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    QAction *redo = m_document->undoStack()->createRedoAction(this, tr("&Redo"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence shiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // The platform's own redo keys differ and may already hold Ctrl+Shift+Z; the test keeps it
    // from being listed twice.
    if (!redoKeys.contains(shiftZ)) {
        redoKeys.append(shiftZ);
    }
    redo->setShortcuts(redoKeys);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    add(
        edit, tr("&Delete"), [this] { m_canvas->deleteSelection(); }, QKeySequence::keyBindings(QKeySequence::Delete));
    QAction *move = edit->addAction(tr("&Move nodes by dragging"));
    move->setCheckable(true);
    move->setShortcut(QKeySequence(Qt::Key_M));
    // toggled carries the new state, so the canvas follows the check mark whether it changed by
    // menu, by key or from code.
    connect(move, &QAction::toggled, this, [this](bool on) { m_canvas->setMovingNodes(on); });

    buildViewMenu();
    buildHelpMenu();
}

void EditorWindow::buildViewMenu()
{
    const auto add = [this](QMenu *menu, const QString &text, auto slot, const QList<QKeySequence> &keys = {}) {
        QAction *action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu *view = menuBar()->addMenu(tr("&View"));
    addUtilisationView(view);
    add(view, tr("&Fit to window"), [this] { m_canvas->fitToWindow(); }, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // The two zoom factors are reciprocals, 1.25 × 0.8 = 1, so as scale factors one step out
    // undoes one step in. Zooming from the menu is centred on the canvas, as no cursor position is
    // involved.
    add(
        view, tr("Zoom &in"), [this] { m_canvas->zoomBy(1.25, m_canvas->rect().center()); },
        QKeySequence::keyBindings(QKeySequence::ZoomIn));
    add(
        view, tr("Zoom &out"), [this] { m_canvas->zoomBy(0.8, m_canvas->rect().center()); },
        QKeySequence::keyBindings(QKeySequence::ZoomOut));

    QMenu *tools = menuBar()->addMenu(tr("&Tools"));
    add(tools, tr("&Optimise shape…"), [this] { openShapeSearch(); });
}

void EditorWindow::buildHelpMenu()
{
    const auto add = [this](QMenu *menu, const QString &text, auto slot, const QList<QKeySequence> &keys = {}) {
        QAction *action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
    };
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    add(
        help, tr("&How to draw…"), [this] { showGestures(this); },
        QKeySequence::keyBindings(QKeySequence::HelpContents));
    add(help, tr("&What the drawing shows…"), [this] { showFigures(this); });
    add(help, tr("Student's &guide…"), [this] { showGuide(this); });
    help->addSeparator();
    add(help, tr("&About…"), [this] { showAbout(this); });
}

void EditorWindow::addUtilisationView(QMenu *view)
{
    QAction *utilisation = view->addAction(tr("Colour by &utilisation"));
    utilisation->setObjectName(QStringLiteral("utilisationView"));
    utilisation->setCheckable(true);
    utilisation->setShortcut(QKeySequence(Qt::Key_U));
    connect(utilisation, &QAction::toggled, m_canvas, &TrussCanvas::setUtilisationView);
    view->addSeparator();
}

// Opens the shape search on the present draft and returns its dialog, which deletes itself on
// closing, so the pointer must not be kept beyond that. The call does not wait: the result comes
// back later through the applied signal.
ShapeSearchDialog *EditorWindow::openShapeSearch()
{
    // The design's own safety factor and stock, as the panel has them.
    QString refused;
    // The refusal text is not shown here. If the fields are refused, the search starts with a
    // default StrandStock, while the load and safety factor go over as typed.
    const std::optional<DraftLoading> loaded = loading(refused);
    const ShapeSearchPanel panel{m_force->text(), m_safety->text(), fixedWeights(),
                                 loaded ? stockOf(*loaded) : StrandStock{}};
    auto *dialog = new ShapeSearchDialog(m_document->draft(), panel, m_settings, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks input to this window while the dialog is open, so the user cannot add or delete nodes
    // between the start of a search and its result.
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &ShapeSearchDialog::previewChanged, m_canvas, &TrussCanvas::setPreview);
    connect(dialog, &ShapeSearchDialog::applied, this, [this](const std::vector<PlaneTruss::Node> &nodes) {
        std::vector<TrussPoint> positions;
        // Just the coordinates are passed on, in the order of the dialog's nodes, so that order is
        // what ties a position to its node.
        positions.reserve(nodes.size());
        for (const PlaneTruss::Node &node : nodes) {
            positions.push_back(node.at);
        }
        m_document->applyLayout(tr("Optimise shape"), positions);
    });
    dialog->show();
    return dialog;
}

// Recomputes the analysis from the draft and the fields and shows it everywhere. There are three
// outcomes: the load is refused, another field is refused, or the draft is analysed, which may
// itself give a refusal in place of a sizing. When both the load and another field are wrong, the
// load's message is the one shown.
void EditorWindow::reanalyse()
{
    const TrussDraft &draft = m_document->draft();
    const Checked<double> load = readForce(m_force->text().toStdString(), m_settings);
    QString loadingRefused;
    const std::optional<DraftLoading> loaded = loading(loadingRefused);
    // Cleared first, so that a refused load leaves m_load empty and not at the last number
    // accepted.
    m_load.reset();
    if (!load.accepted()) {
        m_analysis = DraftAnalysis{
            std::nullopt, tr("Load F: %1").arg(trelicas::refusalText(load.rejection(), m_settings.decimalSeparator))};
    } else if (!loaded) {
        // The load itself was read, so it is kept even though another field stops the analysis.
        m_load = load.value();
        m_analysis = DraftAnalysis{std::nullopt, loadingRefused};
    } else {
        m_load = load.value();
        m_analysis = analyseDraft(draft, load.value(), m_settings.decimalSeparator, *loaded);
    }
    // Passed on even when empty, so that the canvas and table do not go on showing figures from an
    // earlier state.
    m_canvas->setSizing(m_analysis.sizing);
    m_model->show(draft, m_analysis.sizing);
    // The table has just been given new contents, so its selection is set again from the canvas,
    // which is the one that counts here.
    syncTableSelection();
    m_refusal->setText(m_analysis.refusal);
    m_refusal->setVisible(!m_analysis.refusal.isEmpty());
    m_sheetAction->setEnabled(m_analysis.sizing.has_value());
    m_templateAction->setEnabled(m_analysis.sizing.has_value());
    // A plot also needs a load above zero: with F = 0 and a valid sizing, the build sheet and
    // template stay available and the plot does not.
    m_plotAction->setEnabled(m_analysis.sizing.has_value() && m_load && *m_load > 0);
    m_compareAction->setEnabled(m_analysis.sizing.has_value());
    QStringList notes;
    if (m_analysis.sizing) {
        for (const QString &note : m_analysis.sizing->notes) {
            notes << note;
        }
    }
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    if (!m_analysis.sizing) {
        m_totals->setText(tr("Strands: –"));
        m_failure->setText(tr("Failure load: –"));
        m_efficiency->setText(tr("Efficiency: –"));
        // The lines below read the sizing, so the case without one has to end here, with dashes in
        // place of old results.
        return;
    }
    const DraftSizing &sizing = *m_analysis.sizing;
    const auto fixed2 = [this](double value) {
        return fromUtf8(formatFixed2(value, m_settings.decimalSeparator));
    };
    m_totals->setText(tr("Strands: %1, spaghetti: %2 cm, total weight: %3 g")
                          .arg(sizing.strandTotal)
                          .arg(fixed2(sizing.spaghettiLength), fixed2(sizing.totalWeight)));
    if (sizing.failureLoad) {
        QStringList failing;
        // The failing members are indices into the draft's members, so the names must come from
        // the same draft that was analysed.
        for (const int member : sizing.failingMembers) {
            failing << fromUtf8(memberNameOf(draft, static_cast<std::size_t>(member)));
        }
        m_failure->setText(
            tr("Failure load: %1 kg (%2)").arg(fixed2(*sizing.failureLoad), failing.join(QStringLiteral(", "))));
    } else {
        m_failure->setText(tr("Failure load: no member carries a force"));
    }
    m_efficiency->setText(
        sizing.efficiency
            ? tr("Efficiency: %1 (failure load / total weight, both in kg)").arg(fixed2(*sizing.efficiency))
            : tr("Efficiency: –"));
}

// Reads the weights, safety factor and stick data into one DraftLoading, or returns nothing and
// puts the reason into `refusal`. It stops at the first problem, checking the weights before the
// other numbers, and leaves `refusal` untouched on success.
std::optional<DraftLoading> EditorWindow::loading(QString &refusal) const
{
    DraftLoading loaded;
    const Checked<std::int32_t> bar = readWeight(m_bar->text().toStdString());
    const Checked<std::int32_t> pvc = readWeight(m_pvc->text().toStdString());
    if (!bar.accepted() || !pvc.accepted()) {
        // When both weights are refused, the steel bar's is reported, and the PVC's shows up once
        // the bar is corrected.
        refusal = QStringLiteral("%1 %2").arg(
            !bar.accepted() ? tr("Steel-bar weight (g):") : tr("PVC weight (g):"),
            trelicas::refusalText(!bar.accepted() ? bar.rejection() : pvc.rejection(), m_settings.decimalSeparator));
        return std::nullopt;
    }
    loaded.bar = bar.value();
    loaded.pvc = pvc.value();
    // Pairs each field with the DraftLoading member it fills, so one loop reads all four. The
    // order of the rows decides which refusal is reported first.
    const struct
    {
        QLineEdit *edit;
        double DraftLoading::*value;
    } numbers[] = {{m_safety, &DraftLoading::safety},
                   {m_strandLength, &DraftLoading::strandLength},
                   {m_strandMass, &DraftLoading::strandMass},
                   {m_glue, &DraftLoading::gluePerJoint}};
    for (const auto &number : numbers) {
        const Checked<double> read = readForce(number.edit->text().toStdString(), m_settings);
        if (!read.accepted()) {
            refusal = trelicas::refusalText(read.rejection(), m_settings.decimalSeparator);
            return std::nullopt;
        }
        loaded.*number.value = read.value();
    }
    // Written as a negated comparison so that a NaN would be refused too. A factor of 0 ends here,
    // while 0.05 is above zero and goes on to the range check, which has its own message.
    if (!(loaded.safety > 0)) {
        refusal = tr("The safety factor must be above zero.");
        return std::nullopt;
    }
    if (!safetyFactorFits(loaded.safety)) {
        refusal = tr("The safety factor must be from 0.1 to 100.");
        return std::nullopt;
    }
    // Comes last because it judges the loading as a whole, once all its values have been read.
    if (const std::optional<QString> refused = loadingRefusal(loaded)) {
        refusal = *refused;
        return std::nullopt;
    }
    return loaded;
}

// Collects the fields' values one by one, unlike loading: a field that cannot be read is left
// empty in the result while the others keep their values, and no message is given.
DraftDesign EditorWindow::design() const
{
    DraftDesign kept;
    const auto number = [this](QLineEdit *edit) -> std::optional<double> {
        const Checked<double> read = readForce(edit->text().toStdString(), m_settings);
        return read.accepted() ? std::optional<double>(read.value()) : std::nullopt;
    };
    const auto weight = [](QLineEdit *edit) -> std::optional<std::int32_t> {
        const Checked<std::int32_t> read = readWeight(edit->text().toStdString());
        return read.accepted() ? std::optional<std::int32_t>(read.value()) : std::nullopt;
    };
    kept.load = number(m_force);
    kept.safety = number(m_safety);
    kept.bar = weight(m_bar);
    kept.pvc = weight(m_pvc);
    kept.strandLength = number(m_strandLength);
    kept.strandMass = number(m_strandMass);
    kept.gluePerJoint = number(m_glue);
    return kept;
}

// Writes a design into the fields. A value the design lacks leaves its field as it was, so the
// result can mix new and earlier values. Each text that changes calls reanalyse through
// textChanged, so the analysis also runs on states in between, and the last one stands.
void EditorWindow::showDesign(const DraftDesign &design)
{
    const auto show = [this](QLineEdit *edit, const std::optional<double> &value) {
        if (value) {
            edit->setText(fromUtf8(formatGeneral(*value, m_settings.decimalSeparator)));
        }
    };
    show(m_force, design.load);
    show(m_safety, design.safety);
    if (design.bar) {
        m_bar->setText(QString::number(*design.bar));
    }
    if (design.pvc) {
        m_pvc->setText(QString::number(*design.pvc));
    }
    show(m_strandLength, design.strandLength);
    show(m_strandMass, design.strandMass);
    show(m_glue, design.gluePerJoint);
}

// A weight that is refused counts as zero, so this gives a number even when loading gives none: a
// bar of 100 with a refused PVC field gives 100 + 0 = 100.
long long EditorWindow::fixedWeights() const
{
    const Checked<std::int32_t> bar = readWeight(m_bar->text().toStdString());
    const Checked<std::int32_t> pvc = readWeight(m_pvc->text().toStdString());
    return (bar.accepted() ? bar.value() : 0) + (pvc.accepted() ? pvc.value() : 0);
}

QString EditorWindow::totalsText() const
{
    return m_totals->text();
}

QString EditorWindow::failureText() const
{
    return m_failure->text();
}

QString EditorWindow::efficiencyText() const
{
    return m_efficiency->text();
}

QString EditorWindow::notesText() const
{
    return m_notes->text();
}

// Inside the class this name hides the free function that words a rejection, which is why calls to
// that one are written trelicas::refusalText.
QString EditorWindow::refusalText() const
{
    return m_analysis.refusal;
}

void EditorWindow::showStrand()
{
    const StrandProperties &strand = m_document->draft().strand;
    const auto show = [this](QLineEdit *edit, double value) {
        const QString text = fromUtf8(formatGeneral(value, m_settings.decimalSeparator));
        const Checked<double> shown = readForce(edit->text().toStdString(), m_settings);
        // The text is replaced when it does not already read as the draft's value. With a point as
        // decimal separator, "2.50" is left as typed for a value of 2.5, so leaving a field does
        // not reformat it.
        if (!shown.accepted() || shown.value() != value) {
            edit->setText(text);
        }
    };
    show(m_capacity, strand.capacity);
    show(m_modulus, strand.modulus);
    show(m_radius, strand.radius);
}

// Applies one strand field to the draft, with `field` choosing the property. A text that is
// refused, or a number that is not above zero, changes nothing in the document: the reason goes to
// the status bar and showStrand puts the draft's value back.
void EditorWindow::applyStrandField(QLineEdit *edit, double StrandProperties::*field)
{
    const Checked<double> value = readForce(edit->text().toStdString(), m_settings);
    if (!value.accepted() || !(value.value() > 0)) {
        statusBar()->showMessage(value.accepted()
                                     ? tr("A strand property must be above zero.")
                                     : trelicas::refusalText(value.rejection(), m_settings.decimalSeparator));
        showStrand();
        return;
    }
    TrussDraft next = m_document->draft();
    next.strand.*field = value.value();
    m_document->apply(tr("Change strand"), std::move(next));
}

// Asks for a node's coordinates and moves it there. Both must be readable or the node stays where
// it is; if both are refused, the message is about x. `node` is an index into the draft's nodes,
// and at() throws when it is out of range.
void EditorWindow::editCoordinates(int node)
{
    const PlaneTruss::Node &at = m_document->draft().nodes.at(static_cast<std::size_t>(node));
    const auto answer =
        m_prompts.askCoordinates(fromUtf8(at.name), fromUtf8(formatGeneral(at.at.x, m_settings.decimalSeparator)),
                                 fromUtf8(formatGeneral(at.at.y, m_settings.decimalSeparator)));
    if (!answer) {
        return;
    }
    const Checked<double> x = readForce(answer->first.toStdString(), m_settings);
    const Checked<double> y = readForce(answer->second.toStdString(), m_settings);
    if (!x.accepted() || !y.accepted()) {
        statusBar()->showMessage(
            trelicas::refusalText(!x.accepted() ? x.rejection() : y.rejection(), m_settings.decimalSeparator));
        return;
    }
    TrussDraft next = m_document->draft();
    next.nodes[static_cast<std::size_t>(node)].at.x = x.value();
    next.nodes[static_cast<std::size_t>(node)].at.y = y.value();
    // `at` refers into the document's own draft, so its name has to be read before the draft
    // changes; it is, since arguments are evaluated before apply starts.
    m_document->apply(tr("Move node %1").arg(fromUtf8(at.name)), std::move(next));
}

void EditorWindow::renameNode(int node)
{
    const QString current = fromUtf8(m_document->draft().nodes.at(static_cast<std::size_t>(node)).name);
    const std::optional<QString> answer = m_prompts.askName(current);
    // Tested before the search for duplicates, which includes the node itself: typing " A " for
    // node A trims to "A" and ends quietly here, where the loop would call the name taken.
    if (!answer || answer->trimmed() == current) {
        return;
    }
    const std::string name = answer->trimmed().toStdString();
    TrussDraft next = m_document->draft();
    for (const PlaneTruss::Node &other : next.nodes) {
        // The comparison is exact, so "a" and "A" count as two different names.
        if (other.name == name) {
            statusBar()->showMessage(tr("There is a node named %1 already.").arg(fromUtf8(name)));
            return;
        }
    }
    if (name.empty()) {
        statusBar()->showMessage(tr("A node needs a name."));
        return;
    }
    next.nodes[static_cast<std::size_t>(node)].name = name;
    m_document->apply(tr("Rename node %1").arg(current), std::move(next));
}

// Copies the canvas's selection to the table. Changing one selection signals the other side to
// follow, and m_syncingSelection stops that echo; both functions share the flag and must clear it
// before they return.
void EditorWindow::syncTableSelection()
{
    if (m_syncingSelection) {
        return;
    }
    m_syncingSelection = true;
    QItemSelection rows;
    for (const int member : m_canvas->selectedMembers()) {
        // Selects from the first column to the last, since the table works in whole rows. A
        // member's index in the draft is also its row number.
        rows.select(m_model->index(member, 0), m_model->index(member, m_model->columnCount() - 1));
    }
    // ClearAndSelect replaces the old selection, so an empty canvas selection clears the table as
    // well.
    m_table->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    if (!m_canvas->selectedMembers().empty()) {
        m_table->scrollTo(m_model->index(*m_canvas->selectedMembers().begin(), 0));
    }
    m_syncingSelection = false;
}

void EditorWindow::syncCanvasSelection()
{
    if (m_syncingSelection) {
        return;
    }
    m_syncingSelection = true;
    // The counterpart of syncTableSelection: row numbers are taken as member indices, and the set
    // holds each one once, in ascending order.
    std::set<int> members;
    for (const QModelIndex &row : m_table->selectionModel()->selectedRows()) {
        members.insert(row.row());
    }
    m_canvas->selectMembers(members);
    m_syncingSelection = false;
}

} // namespace trelicas::editor
