// Every field of the shape search's dialog reaches the search it starts: each, changed
// alone, gives what the optimiser gives with that one option changed, and something else
// than it gives without the change. One case a field, so that each search stays short
// under the sanitizers.
#include "editor/editorwindow.h"
#include "editor/shapesearchdialog.h"
#include "editor/trussdocument.h"
#include "truss/modelcatalogue.h"
#include "truss/shapeoptimizer.h"
#include "truss/trussfile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace trelicas::editor {
namespace {

std::vector<PlaneTruss::Node> placesOf(const ShapeResult &result)
{
    std::vector<PlaneTruss::Node> nodes;
    for (const PlaneTruss::Node &node : result.truss.truss.nodes) {
        nodes.push_back({node.name, node.at});
    }
    return nodes;
}

// Model 2, the roof truss, as --export-truss writes it and the command line reads it.
TeamTruss exportedModel2()
{
    return readTrussFile(trussFileOf(*modelNumbered(2)), "m2.json").value();
}

ShapeOptions defaultOptions()
{
    ShapeOptions options;
    options.load = 10;
    return options;
}

// The search with every field as the dialog opens, once for all the cases.
const ShapeResult &unchangedSearch()
{
    static const ShapeResult result = optimizeShape(exportedModel2(), defaultOptions()).value();
    return result;
}

struct FieldCase
{
    const char *name;
    std::function<void(ShapeSearchDialog *)> type;
    std::function<void(ShapeOptions &)> expect;
};

const FieldCase fieldCases[] = {
    {"load",
     [](ShapeSearchDialog *dialog) {
         dialog->findChild<QLineEdit *>(QStringLiteral("force"))->setText(QStringLiteral("37,5"));
     },
     [](ShapeOptions &options) {
         options.load = 37.5;
     }},
    {"safety",
     [](ShapeSearchDialog *dialog) {
         dialog->findChild<QLineEdit *>(QStringLiteral("safety"))->setText(QStringLiteral("2,5"));
     },
     [](ShapeOptions &options) {
         options.safety = 2.5;
     }},
    {"moveLimit",
     [](ShapeSearchDialog *dialog) {
         dialog->findChild<QLineEdit *>(QStringLiteral("moveLimit"))->setText(QStringLiteral("1,5"));
     },
     [](ShapeOptions &options) {
         options.moveLimit = 1.5;
     }},
    {"symmetry",
     [](ShapeSearchDialog *dialog) { dialog->findChild<QCheckBox *>(QStringLiteral("symmetry"))->setChecked(false); },
     [](ShapeOptions &options) {
         options.keepSymmetry = false;
     }},
};

class ShapeSearchDialogFields : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(ShapeSearchDialogFields, eachFieldChangesTheSearchItStarts)
{
    const FieldCase &row = GetParam();
    ShapeOptions options = defaultOptions();
    row.expect(options);
    const Checked<ShapeResult> direct = optimizeShape(exportedModel2(), options);
    ASSERT_TRUE(direct.accepted()) << direct.message();
    // Else the case could not tell a field that reaches the search from one that does not
    // (a symmetric start searched without its symmetry may end at the same shape, but not
    // by the same search).
    const ShapeResult &unchanged = unchangedSearch();
    ASSERT_NE(std::tuple(placesOf(direct.value()), direct.value().symmetric, direct.value().evaluations),
              std::tuple(placesOf(unchanged), unchanged.symmetric, unchanged.evaluations));

    QTemporaryDir folder;
    EditorWindow window(NumberSettings{",", "."});
    window.setSettings(
        std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    window.resize(1000, 640);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.startFrom(*modelDraft(2), QStringLiteral("10"));
    ShapeSearchDialog *dialog = window.openShapeSearch();
    ASSERT_NE(dialog, nullptr);
    row.type(dialog);
    dialog->start();
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return !dialog->running(); }, 60000));
    ASSERT_TRUE(dialog->result().has_value()) << dialog->statusText().toStdString();
    EXPECT_EQ(dialog->result()->nodes, placesOf(direct.value()));
    EXPECT_EQ(dialog->result()->moveLimit, direct.value().moveLimit);
    EXPECT_EQ(dialog->result()->symmetric, direct.value().symmetric);
    EXPECT_EQ(dialog->result()->after.strands, direct.value().after.strandTotal);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.document()->undoStack()->setClean();
}

INSTANTIATE_TEST_SUITE_P(EveryField, ShapeSearchDialogFields, ::testing::ValuesIn(fieldCases),
                         [](const ::testing::TestParamInfo<FieldCase> &field) {
                             return std::string(field.param.name);
                         });

} // namespace
} // namespace trelicas::editor
