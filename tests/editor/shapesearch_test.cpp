/*
 * Drives the shape search's dialog as a user would, through the menu action, the fields and the
 * buttons of a shown window, and compares the outcome with the optimiser called directly on the
 * same truss and options. A search runs while the event loop turns, so the tests click, wait for
 * the dialog to stop running, and then read its result. What is found appears first as a preview
 * on the canvas, and the document changes when it is applied. The cases cover both goals,
 * cancelling, closing, refusals and the Portuguese texts.
 */
#include "editor/editorwindow.h"
#include "editor/shapesearchdialog.h"
#include "editor/trusscanvas.h"
#include "editor/trussdocument.h"
#include "platform/translations.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "truss/shapeoptimizer.h"
#include "truss/strongestshape.h"
#include "truss/trussfile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trelicas::editor {
namespace {

// Gives each test a shown window with comma decimals and settings of its own, plus helpers that
// find the dialog and its widgets by object name.
class ShapeSearchTest : public ::testing::Test
{
protected:
    ShapeSearchTest() : window(NumberSettings{",", "."})
    {
        // Settings go to a file in the temporary folder, so a test neither reads nor changes those
        // of the user who runs it.
        window.setSettings(
            std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        window.resize(1000, 640);
        window.show();
        // EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Runs before the members are destroyed, so the window goes with its undo stack marked clean
    // whatever edits the test left on it.
    ~ShapeSearchTest() override { window.document()->undoStack()->setClean(); }

    // Ferramentas → Otimizar forma…, as the menu's own action.
    ShapeSearchDialog *openDialog()
    {
        // The action is found by its English text, so this works while no translation is
        // installed. The ampersand that marks the menu's shortcut letter is removed from a copy,
        // not from the action.
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Optimise shape…")) {
                action->trigger();
                break;
            }
        }
        // Finds the first such dialog under the window. A test that opens a second one must have
        // the first deleted before, or it may get the old one back. Null when no action matched,
        // so callers assert on it.
        auto *dialog = window.findChild<ShapeSearchDialog *>();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }

    static QPushButton *button(ShapeSearchDialog *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // The assertions leave this helper alone, not the test that called it. The check for enabled
    // matters because a disabled button ignores the click, and the test would then go on as if it
    // had been pressed.
    static void clickButton(ShapeSearchDialog *dialog, const char *name)
    {
        QPushButton *pressed = button(dialog, name);
        ASSERT_NE(pressed, nullptr);
        ASSERT_TRUE(pressed->isEnabled()) << name;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    // Keeps the event loop turning while it waits. True means that the search is over, not that it
    // found something: callers look at the result next.
    static bool waitUntilDone(ShapeSearchDialog *dialog, int milliseconds = 60000)
    {
        return QTest::qWaitFor([dialog] { return !dialog->running(); }, milliseconds);
    }

    // Declared before the window, so destroyed after it: the settings file's folder outlasts the
    // window that uses it.
    QTemporaryDir folder;
    EditorWindow window;
};

// Copies a draft field by field into the type that the optimiser takes. The order of the nodes is
// kept, so the indices in the members, supports and load still point at the same nodes.
TeamTruss teamTrussOf(const TrussDraft &draft)
{
    TeamTruss truss;
    truss.truss.name = draft.name;
    for (const PlaneTruss::Node &node : draft.nodes) {
        truss.truss.nodes.push_back({node.name, node.at});
    }
    for (const PlaneTruss::Member &member : draft.members) {
        truss.truss.members.push_back({member.from, member.to});
    }
    truss.truss.pin = draft.pin;
    truss.truss.roller = draft.roller;
    truss.truss.load = draft.load;
    truss.truss.strand = {draft.strand.capacity, draft.strand.modulus, draft.strand.radius};
    return truss;
}

TEST_F(ShapeSearchTest, findsWhatTheOptimiserFindsAndAppliesItAsOneUndoableStep)
{
    // Model 1 as --export-truss writes it, read back by the command line's reader.
    const Checked<TeamTruss> exported = readTrussFile(trussFileOf(*modelNumbered(1)), "m1.json");
    ASSERT_TRUE(exported.accepted());
    ShapeOptions options;
    options.load = 10;
    const Checked<ShapeResult> direct = optimizeShape(exported.value(), options);
    ASSERT_TRUE(direct.accepted());

    // The same truss and the same load of 10 as in the direct search; otherwise the exact
    // comparisons below would mean nothing.
    window.startFrom(*modelDraft(1), QStringLiteral("10"));
    const TrussDraft start = window.document()->draft();
    ASSERT_EQ(start.nodes.size(), exported.value().truss.nodes.size());
    QUndoStack *history = window.document()->undoStack();
    const int steps = history->count();

    ShapeSearchDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("force"))->text(), QStringLiteral("10"));
    // Nothing to apply until a search has given a result.
    EXPECT_FALSE(button(dialog, "apply")->isEnabled());
    clickButton(dialog, "search");
    ASSERT_TRUE(waitUntilDone(dialog));
    ASSERT_TRUE(dialog->result().has_value()) << dialog->statusText().toStdString();
    EXPECT_FALSE(dialog->result()->stopped);

    // The same layout, node for node, bit for bit; drawn over the truss, which stays as it was.
    const std::vector<PlaneTruss::Node> found = dialog->result()->nodes;
    ASSERT_EQ(found.size(), direct.value().truss.truss.nodes.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, direct.value().truss.truss.nodes[i].name);
        EXPECT_EQ(found[i].at.x, direct.value().truss.truss.nodes[i].at.x) << found[i].name;
        EXPECT_EQ(found[i].at.y, direct.value().truss.truss.nodes[i].at.y) << found[i].name;
    }
    EXPECT_EQ(window.canvas()->preview(), found);
    EXPECT_EQ(window.document()->draft(), start);
    EXPECT_EQ(dialog->result()->after.strands, direct.value().after.strandTotal);
    EXPECT_LT(dialog->result()->after.spaghetti, dialog->result()->before.spaghetti);
    const QString summary = dialog->resultText();
    EXPECT_TRUE(summary.contains(QString::number(direct.value().before.strandTotal) + QStringLiteral(" → ") +
                                 QString::number(direct.value().after.strandTotal)))
        << summary.toStdString();
    // The weight by length, 25 cm sticks of 1 g, with the bar's 100 g and the PVC's 50 g.
    const auto grams = [](const WholeShape &shape) {
        // 500 cm of spaghetti gives 500 / 25 + 150 = 170 g. Glue has no term here, unlike in the
        // greatest-load test.
        return QString::fromStdString(formatFixed2(shape.spaghetti / 25 + 150, ","));
    };
    EXPECT_TRUE(summary.contains(QStringLiteral("Weight (g): ") + grams(direct.value().before) + QStringLiteral(" → ") +
                                 grams(direct.value().after)))
        << summary.toStdString();

    clickButton(dialog, "apply");
    QApplication::processEvents();
    EXPECT_EQ(history->count(), steps + 1);
    EXPECT_TRUE(window.canvas()->preview().empty());
    // The expected draft is the start with its nodes replaced, so the comparison also shows that
    // members, supports, load and strand were left alone.
    TrussDraft applied = start;
    applied.nodes = found;
    EXPECT_EQ(window.document()->draft(), applied);
    ASSERT_TRUE(window.analysis().sizing.has_value());
    // The window has sized the applied truss by itself, and must reach the strand total that the
    // optimiser promised.
    EXPECT_EQ(window.analysis().sizing->strandTotal, direct.value().after.strandTotal);

    // Key presses reach the undo shortcut when the window is active and the canvas has the focus,
    // so both are settled first.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.canvas()->setFocus();
    QTest::keyClick(window.canvas(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.document()->draft(), start);
    // Undoing moves the index back to where it was, while the step stays in the history for the
    // redo that follows.
    EXPECT_EQ(history->index(), steps);
    QTest::keyClick(window.canvas(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.document()->draft(), applied);
}

// "Greatest load for a maximum weight" at the start's own total weight, with the panel's
// safety factor and glue: the dialog needs no load, and finds what the optimiser finds with
// none, a shape that holds at least what the start holds within the weight.
TEST_F(ShapeSearchTest, offersTheGreatestLoadForAMaximumWeight)
{
    const Checked<TeamTruss> exported = readTrussFile(trussFileOf(*modelNumbered(3)), "m3.json");
    ASSERT_TRUE(exported.accepted());
    window.startFrom(*modelDraft(3), QStringLiteral("10"));
    // Typed with a comma, the decimal separator this window was given. Both fields are filled
    // before the dialog opens, which takes its starting values from the panel.
    window.safetyEdit()->setText(QStringLiteral("1,5"));
    window.findChild<QLineEdit *>(QStringLiteral("gluePerJoint"))->setText(QStringLiteral("0,5"));
    ShapeSearchDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto *goal = dialog->findChild<QComboBox *>(QStringLiteral("goal"));
    auto *maxWeight = dialog->findChild<QLineEdit *>(QStringLiteral("maxWeight"));
    auto *force = dialog->findChild<QLineEdit *>(QStringLiteral("force"));
    ASSERT_TRUE(goal && maxWeight && force);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("safety"))->text(), QStringLiteral("1,5"));
    EXPECT_FALSE(maxWeight->isEnabled());
    EXPECT_TRUE(force->isEnabled());
    // Choosing the second goal swaps which field is in use: the weight becomes editable and the
    // force does not.
    goal->setCurrentIndex(1);
    EXPECT_EQ(goal->currentText(), QStringLiteral("Greatest load for a maximum weight"));
    ASSERT_TRUE(maxWeight->isEnabled());
    EXPECT_FALSE(force->isEnabled());
    // No load needed: one that does not read is not read.
    force->setText(QStringLiteral("x"));

    // The bar's 100 g and the PVC's 50 g, 25 cm sticks of 1 g and 0.5 g a joint.
    const Checked<WholeShape> start = wholeShape(exported.value(), 10, 1.5);
    ASSERT_TRUE(start.accepted());
    const double glue = 0.5 * static_cast<double>(exported.value().truss.nodes.size());
    // Rounded down, the limit is no more than the start weighs when sized for 10. A whole number
    // is also written without a decimal point, which would not match the comma this window reads.
    const double weight = std::floor(start.value().spaghetti / 25 + glue + 150);
    maxWeight->setText(QString::number(weight));
    ShapeOptions options;
    options.safety = 1.5;
    options.maxWeight = weight;
    // The bar and the PVC, 100 + 50, counted by the optimiser as by the dialog, so that both have
    // the same weight left for spaghetti and glue.
    options.fixedWeights = 150;
    options.stock.gluePerJoint = 0.5;
    // The most the start holds within the limit. The dialog must show it as the load before the
    // search, and the shape found must not hold less.
    const Checked<double> held = loadHeldWithin(exported.value(), options);
    ASSERT_TRUE(held.accepted()) << held.message();
    const Checked<ShapeResult> direct = optimizeStrongest(exported.value(), options);
    ASSERT_TRUE(direct.accepted()) << direct.message();

    clickButton(dialog, "search");
    ASSERT_TRUE(waitUntilDone(dialog));
    ASSERT_TRUE(dialog->result().has_value()) << dialog->statusText().toStdString();
    const ShapeSearchResult &result = *dialog->result();
    EXPECT_TRUE(result.strongest);
    EXPECT_EQ(result.before.load, held.value());
    EXPECT_EQ(result.after.load, direct.value().load);
    EXPECT_GE(result.after.load, held.value());
    // The factor allows for rounding in the last digits: on a limit of 200 g it is 2e-10 g.
    EXPECT_LE(result.before.weight, weight * (1 + 1e-12));
    EXPECT_LE(result.after.weight, weight * (1 + 1e-12));
    // The weight is worked out again here from the length of spaghetti, so it is compared within a
    // tolerance, while loads and coordinates must match exactly.
    EXPECT_NEAR(result.after.weight, direct.value().after.spaghetti / 25 + glue + 150, 1e-9 * weight);
    for (std::size_t i = 0; i < result.nodes.size(); ++i) {
        EXPECT_EQ(result.nodes[i].at.x, direct.value().truss.truss.nodes[i].at.x) << result.nodes[i].name;
        EXPECT_EQ(result.nodes[i].at.y, direct.value().truss.truss.nodes[i].at.y) << result.nodes[i].name;
    }
    const QString summary = dialog->resultText();
    EXPECT_TRUE(summary.contains(QStringLiteral("Load held (kg): ") +
                                 QString::fromStdString(formatFixed2(held.value(), ",")) + QStringLiteral(" → ") +
                                 QString::fromStdString(formatFixed2(direct.value().load, ","))))
        << summary.toStdString();
    EXPECT_TRUE(dialog->statusText().contains(QStringLiteral("local minimum"))) << dialog->statusText().toStdString();
    clickButton(dialog, "discard");
}

// The dialog's safety factor is the design's own: the one its file keeps, as the panel
// shows it, and what the panel's field says after it is typed in.
TEST_F(ShapeSearchTest, startsAtTheDesignsOwnSafetyFactor)
{
    QFile source(QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    // Put before the last closing brace, the two keys join the file's outermost object. The
    // leading comma parts them from the key already there.
    text.insert(text.lastIndexOf('}'), R"(, "force": 12.5, "safety": 2.5)");
    const QString path = folder.filePath(QStringLiteral("pratt.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    ASSERT_TRUE(window.openFile(path));
    ASSERT_EQ(window.safetyEdit()->text(), QStringLiteral("2,5"));
    // The empty string stands for nothing typed, so the first round sees the file's 2,5 and the
    // second sees 1,75 typed over it.
    for (const QString &typed : {QString(), QStringLiteral("1,75")}) {
        if (!typed.isEmpty()) {
            window.safetyEdit()->setText(typed);
        }
        ShapeSearchDialog *dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("safety"))->text(),
                  typed.isEmpty() ? QStringLiteral("2,5") : typed);
        EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("force"))->text(), QStringLiteral("12,5"));
        clickButton(dialog, "discard");
        // A dialog awaiting deletion is still a child of the window. Sending the deferred deletes
        // now removes it, so the next round finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A Warren truss of `panels` panels loaded off the middle: long enough a search to stop.
TrussDraft warren(int panels)
{
    TrussDraft draft = emptyDraft();
    draft.name = "warren";
    // Appended: GCC 12's -Wrestrict misfires on the inlined insert of "B" + std::to_string(i).
    for (int i = 0; i <= panels; ++i) {
        draft.nodes.push_back({std::string("B").append(std::to_string(i)), {10.0 * i, 0}});
    }
    for (int i = 0; i < panels; ++i) {
        draft.nodes.push_back({std::string("T").append(std::to_string(i)), {10.0 * i + 5, 9}});
    }
    // The top nodes come after the panels + 1 bottom ones: with 26 panels, T0 has index 27.
    const auto top = [panels](int i) {
        return panels + 1 + i;
    };
    // Three members a panel and a top chord between neighbours give 4 × panels − 1. With 26 panels
    // that is 103 members on 53 nodes, just the 2 × 53 − 3 that a statically determinate truss
    // needs.
    for (int i = 0; i < panels; ++i) {
        draft.members.push_back({i, i + 1});
        draft.members.push_back({i, top(i)});
        draft.members.push_back({top(i), i + 1});
        if (i + 1 < panels) {
            draft.members.push_back({top(i), top(i + 1)});
        }
    }
    draft.pin = 0;
    draft.roller = panels;
    // Integer division: 26 panels put the load at B8, where the middle is B13. The shape under
    // load is therefore not symmetric.
    draft.load = panels / 3;
    return draft;
}

TEST_F(ShapeSearchTest, cancelStopsTheSearchWithTheBestSoFarAndDiscardLeavesTheTrussAlone)
{
    const TrussDraft start = warren(26);
    window.document()->reset(start);
    // No refusal means that the window can size this truss, so whatever the search does later is
    // not down to a bad start.
    ASSERT_TRUE(window.refusalText().isEmpty()) << window.refusalText().toStdString();
    QUndoStack *history = window.document()->undoStack();
    const int steps = history->count();

    ShapeSearchDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit *>(QStringLiteral("moveLimit"))->setText(QStringLiteral("2,5"));
    clickButton(dialog, "search");
    // Asked straight after the click, before more events are handled, so a search that has just
    // begun cannot have ended yet.
    ASSERT_TRUE(dialog->running());
    // Busy while it runs, and the window's own events go on meanwhile.
    EXPECT_EQ(dialog->findChild<QProgressBar *>(QStringLiteral("progress"))->maximum(), 0);
    // A count of shapes tried shows that the search is under way, so the cancel interrupts real
    // work.
    EXPECT_TRUE(
        QTest::qWaitFor([dialog] { return dialog->statusText().contains(QStringLiteral("shapes tried")); }, 10000))
        << dialog->statusText().toStdString();
    clickButton(dialog, "cancel");
    // Far less than the usual minute: a cancelled search has to stop soon, not run to its own end.
    ASSERT_TRUE(waitUntilDone(dialog, 10000));
    ASSERT_TRUE(dialog->result().has_value()) << dialog->statusText().toStdString();
    EXPECT_TRUE(dialog->result()->stopped);
    // Equal is allowed, since a search stopped early may not have bettered the start yet.
    EXPECT_LE(dialog->result()->after.spaghetti, dialog->result()->before.spaghetti);
    EXPECT_EQ(dialog->findChild<QProgressBar *>(QStringLiteral("progress"))->maximum(), 1);
    EXPECT_EQ(window.document()->draft(), start);

    clickButton(dialog, "discard");
    QApplication::processEvents();
    EXPECT_EQ(window.document()->draft(), start);
    EXPECT_EQ(history->count(), steps);
    EXPECT_TRUE(window.canvas()->preview().empty());
}

TEST_F(ShapeSearchTest, closingTheDialogWhileItSearchesStopsTheSearchAndChangesNothing)
{
    const TrussDraft start = warren(26);
    window.document()->reset(start);
    ShapeSearchDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // A QPointer turns null when its object is destroyed, so it can tell that the dialog is gone
    // where a plain pointer would dangle.
    const QPointer<ShapeSearchDialog> open(dialog);
    clickButton(dialog, "search");
    ASSERT_TRUE(dialog->running());
    // Escape rejects a dialog, the same way out as closing it, here with the search still running.
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Closed at once, the search stopped before the dialog went.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(window.document()->draft(), start);
    EXPECT_EQ(window.document()->undoStack()->count(), 0);
    EXPECT_TRUE(window.canvas()->preview().empty());
}

TEST_F(ShapeSearchTest, whatCannotBeSearchedIsSaidInTheDialogWithoutABox)
{
    // Only the pin, the roller and the loaded node: nothing may move.
    TrussDraft triangle = emptyDraft();
    // Three nodes and three members, 2 × 3 − 3, make a sound truss. The refusal is therefore about
    // having no node to move, not about stability.
    triangle.nodes = {{"A", {0, 0}}, {"B", {20, 10}}, {"C", {40, 0}}};
    triangle.members = {{0, 1}, {1, 2}, {0, 2}};
    triangle.pin = 0;
    triangle.roller = 2;
    triangle.load = 1;
    ShapeOptions options;
    options.load = 10;
    const Checked<ShapeResult> direct = optimizeShape(teamTrussOf(triangle), options);
    ASSERT_FALSE(direct.accepted());
    // A member short of stable: the panel's own words.
    TrussDraft loose = warren(2);
    // Two panels have 5 nodes and 7 members. Without the last, T1–B2, there are 6, one short of
    // what is needed.
    loose.members.pop_back();

    for (const bool nothingFree : {true, false}) {
        const TrussDraft &draft = nothingFree ? triangle : loose;
        window.document()->reset(draft);
        // The optimiser's refusal, as a sentence; the panel's refusal word for word.
        const QString expected = nothingFree ? trelicas::refusalText(direct.rejection()).mid(1) : window.refusalText();
        ShapeSearchDialog *dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        clickButton(dialog, "search");
        // Also true at once when the search was refused before it began, so both kinds of refusal
        // pass through here.
        ASSERT_TRUE(waitUntilDone(dialog));
        EXPECT_FALSE(dialog->result().has_value());
        // Every text contains the empty string, so without this an empty refusal would let the
        // next check pass.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_TRUE(dialog->statusText().contains(expected)) << dialog->statusText().toStdString();
        EXPECT_FALSE(button(dialog, "apply")->isEnabled());
        EXPECT_TRUE(window.findChildren<QMessageBox *>().isEmpty());
        EXPECT_EQ(window.document()->draft(), draft);
        // The first dialog must be gone before the second round, which looks for a dialog under
        // the same window.
        dialog->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One word for spaghetti in Portuguese, as the command line has it, and the contest's
// question in the goal's list.
TEST(ShapeSearchInPortuguese, saysMacarraoAndOffersTheGreatestLoadForAMaximumWeight)
{
    QObject translators;
    // Installed before the dialog is built, so that its labels come out translated. With no
    // translation loaded, the test stops here instead of failing on each text.
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    // Built by itself, with no editor window, from the draft and the values that the panel would
    // otherwise supply.
    ShapeSearchDialog dialog(*modelDraft(3), {QStringLiteral("10"), QStringLiteral("1"), 150, {}},
                             NumberSettings{",", "."});
    auto *goal = dialog.findChild<QComboBox *>(QStringLiteral("goal"));
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->itemText(1), QStringLiteral("Maior carga para um peso máximo"));
    dialog.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.running(); }, 60000));
    ASSERT_TRUE(dialog.result().has_value()) << dialog.statusText().toStdString();
    EXPECT_TRUE(dialog.resultText().contains(QStringLiteral("Macarrão (cm): "))) << dialog.resultText().toStdString();
    EXPECT_TRUE(dialog.resultText().contains(QStringLiteral(" cm de macarrão ("))) << dialog.resultText().toStdString();
}

} // namespace
} // namespace trelicas::editor
