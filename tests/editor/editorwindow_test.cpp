/*
 * Drives an editor window with simulated clicks, drags, keys and menu choices, then checks the
 * draft, undo stack, panel, member table and files that result. A shared fixture replaces the
 * window's prompts with callbacks that record the question and give a preset answer, so an answer
 * must be set before the gesture that asks. Places are in centimetres and become pixels through
 * the canvas's view. Several tests run the command-line program on the same truss and require its
 * figures to agree with the window's. The Portuguese tests install translations before the texts
 * they check are made.
 */
#include "contextmenu.h"
#include "editor/comparisondialog.h"
#include "editor/editorwindow.h"
#include "editor/recentfiles.h"
#include "editor/trusscanvas.h"
#include "editor/trussdocument.h"
#include "platform/translations.h"
#include "truss/length.h"
#include "truss/numberformat.h"
#include "truss/trussfile.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace trelicas::editor {
namespace {

// The README's truss: A, B, C along the bottom, D above B; pin A, roller C, load at B.
struct Place
{
    // Centimetres, with y upwards, as the draft keeps them; at() turns them into pixels.
    double x;
    double y;
};
// The order is the order of clicking, so these indices are the draft's: pin 0, roller 2, load 1 in
// the tests below.
const Place readmeNodes[] = {{0, 0}, {27.5, 0}, {55, 0}, {27.5, 20}};
// Drawn in this order, which is also the order of rows in the member table: row 2 is A–D, row 4 is
// B–D.
const std::pair<int, int> readmeMembers[] = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {1, 3}};

class EditorWindowTest : public ::testing::Test
{
protected:
    // The prompts set here capture the fixture and read its fields when they are called, not now.
    // A test may therefore change savePath, saveIncomplete or unsavedAnswer between two gestures
    // and get the new answer from the next question.
    EditorWindowTest() : window(NumberSettings{",", "."})
    {
        // A settings file in the temporary folder keeps the settings of the person running the
        // tests out of reach, and lets a test read back what the window stored.
        window.setSettings(
            std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        EditorPrompts &prompts = window.prompts();
        prompts.askSavePath = [this](const QString &suggested, const QString &) {
            suggestions << suggested;
            return savePath;
        };
        prompts.askOpenPath = [this](const QString &) {
            return openPath;
        };
        prompts.askUnsaved = [this](const QString &) {
            ++unsavedQuestions;
            return unsavedAnswer;
        };
        prompts.askSaveIncomplete = [this](const QString &reason) {
            incompleteQuestions << reason;
            return saveIncomplete;
        };
        prompts.showRefusal = [this](const QString &message) {
            refusals << message;
        };
        // Records paths in the order they arrive; the export test reads entries 0, 1 and 2 to
        // learn that plot, sheet and template were written in turn.
        prompts.open = [this](const QString &path) {
            opened << path;
            return std::optional<QString>();
        };
        window.resize(1000, 640);
        window.show();
        window.activateWindow();
        // Window shortcuts such as Ctrl+Z need the window active. EXPECT, since a constructor
        // cannot use an assertion that returns.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        canvas = window.canvas();
        // 10 px a cm, (0, 0) cm near the lower left.
        canvas->setView(10, QPointF(60, 400));
    }

    ~EditorWindowTest() override
    {
        // Nothing left to ask about when the fixture goes.
        window.document()->undoStack()->setClean();
    }

    // Rounds to a whole pixel, so converting the result back need not return the same centimetres.
    QPoint at(double x, double y) const { return canvas->toScreen(x, y).toPoint(); }

    void click(double x, double y, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(canvas, Qt::LeftButton, modifiers, at(x, y));
    }

    // QTest's double-click leaves the button down, which no hand does, and the windows
    // platform then opens no context menu on the next right-click: released here.
    void doubleClick(double x, double y)
    {
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, at(x, y));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(x, y));
    }

    // Press, a few moves on the way, release: as a hand drags.
    void drag(Place from, Place to, Qt::KeyboardModifiers modifiers = {})
    {
        // The moves fall at a quarter, a half, three quarters and the whole way, so the last one
        // is already at the target when the button is released. The modifiers go with press and
        // release: with Ctrl the canvas moves a node, without it a drag from a node draws a
        // member.
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, at(from.x, from.y));
        for (int step = 1; step <= 4; ++step) {
            const double t = step / 4.0;
            QTest::mouseMove(canvas, at(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)));
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, at(to.x, to.y));
    }

    // Right-clicks the node at `place` and chooses `entry` from its menu.
    void chooseFromNodeMenu(Place place, const QString &entry)
    {
        chooseFromContextMenu(window, canvas->mapTo(&window, at(place.x, place.y)), entry);
    }

    // No Return is pressed: the window is expected to follow the text as it changes. The typing
    // replaces the selected text; an empty `text` would leave the old load standing.
    void typeLoad(const QString &text)
    {
        QLineEdit *force = window.forceEdit();
        force->setFocus();
        QTest::keyClick(force, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(force, text);
    }

    // Starts from an empty draft, whose first clicks then get indices 0 to 3. The load typed at
    // the end is not an undo step: the undo test counts twelve, for the nodes, members, supports
    // and loaded node alone.
    void buildReadmeTruss()
    {
        // A little off the grid: the clicks snap to it.
        for (const Place &p : readmeNodes) {
            // B's click at 27.7, -0.1 snaps to 27.5, 0 on the half-centimetre grid.
            click(p.x + 0.2, p.y - 0.1);
        }
        for (const auto &[from, to] : readmeMembers) {
            drag(readmeNodes[from], readmeNodes[to]);
        }
        chooseFromNodeMenu(readmeNodes[0], QStringLiteral("Pin support"));
        chooseFromNodeMenu(readmeNodes[2], QStringLiteral("Roller support"));
        chooseFromNodeMenu(readmeNodes[1], QStringLiteral("Loaded node"));
        typeLoad(QStringLiteral("12,5"));
    }

    QString cell(int row, int column) const
    {
        // Reads the model, not what is painted, so a narrow or scrolled column does not change the
        // text.
        const QAbstractItemModel *model = window.memberTable()->model();
        return model->data(model->index(row, column)).toString();
    }

    // Looks for a visible one among the top-level widgets; a hidden box does not count.
    bool anyMessageBox() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(widget) && widget->isVisible()) {
                return true;
            }
        }
        return false;
    }

    // Declared before the window, so the folder is still there while the window is destroyed.
    QTemporaryDir folder;
    EditorWindow window;
    TrussCanvas *canvas = nullptr;
    QString savePath;
    QString openPath;
    QStringList suggestions;
    QStringList refusals;
    QStringList opened;
    int unsavedQuestions = 0;
    QStringList incompleteQuestions;
    bool saveIncomplete = true;
    // The default keeps the window open, so a question no test expected shows as a refused close.
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::cancel;
};

// Follows one truss through the whole chain: gestures, draft, sizing, saved file, and the command
// line reading that file. The command line's figures are the reference for the table and the
// panel's texts.
TEST_F(EditorWindowTest, buildsTheReadmeTrussByMouseAndSavesWhatTheCommandLineReadsAlike)
{
    buildReadmeTruss();
    const TrussDraft &draft = window.document()->draft();
    ASSERT_EQ(draft.nodes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Compared exactly: multiples of a half are exact in binary, so snapping leaves no
        // rounding to allow for.
        EXPECT_EQ(draft.nodes[i].at.x, readmeNodes[i].x) << i;
        EXPECT_EQ(draft.nodes[i].at.y, readmeNodes[i].y) << i;
    }
    EXPECT_EQ(draft.members.size(), 5u);
    EXPECT_EQ(draft.pin, 0);
    EXPECT_EQ(draft.roller, 2);
    EXPECT_EQ(draft.load, 1);
    ASSERT_TRUE(window.analysis().sizing) << window.refusalText().toStdString();
    EXPECT_TRUE(refusals.isEmpty());

    savePath = folder.filePath(QStringLiteral("ponte.trelica.json"));
    // The truss has no file yet, so saving asks for a path and gets savePath; the title takes the
    // file's name afterwards.
    QTest::keyClick(canvas, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(savePath));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("ponte.trelica.json")));

    QProcess calc;
    calc.start(QStringLiteral(TRELICAS_CALC),
               {QStringLiteral("--truss"), savePath, QStringLiteral("--force"), QStringLiteral("12,5"),
                QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--json")});
    ASSERT_TRUE(calc.waitForFinished(10000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    const QJsonObject result = QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
    const QJsonArray members = result.value(QStringLiteral("members")).toArray();
    // The loop pairs row i with the i-th member of the JSON, so both sides must have the same
    // number and the same order.
    ASSERT_EQ(members.size(), window.memberTable()->model()->rowCount());
    for (int i = 0; i < members.size(); ++i) {
        const QJsonObject member = members[i].toObject();
        SCOPED_TRACE(member.value(QStringLiteral("member")).toString().toStdString());
        // The table joins the names with an en dash, the JSON with a hyphen.
        EXPECT_EQ(cell(i, 0).replace(QChar(0x2013), QLatin1Char('-')),
                  member.value(QStringLiteral("member")).toString());
        // Adding 0.0 turns a negative zero into a plain one, so a member without force reads 0,00
        // and not with a minus sign.
        EXPECT_EQ(cell(i, 2).toStdString(), formatFixed2(member.value(QStringLiteral("force")).toDouble() + 0.0, ","));
        EXPECT_EQ(cell(i, 3), QString::number(member.value(QStringLiteral("strands")).toInteger()));
    }
    const qint64 total = result.value(QStringLiteral("strandTotal")).toInteger();
    const auto comma = [&](const char *key) {
        return QString::fromStdString(formatFixed2(result.value(QString::fromUtf8(key)).toDouble(), ","));
    };
    // The total is put in first; the two texts then fill %2 and %3 together.
    EXPECT_EQ(window.totalsText(), QStringLiteral("Strands: %1, spaghetti: %2 cm, total weight: %3 g")
                                       .arg(total)
                                       .arg(comma("spaghettiLength"), comma("totalWeight")));
    const QJsonObject failure = result.value(QStringLiteral("failureLoad")).toObject();
    // Both diagonals fail together, and both are named.
    QStringList failing;
    // Renamed to the panel's en dashes, so one list serves the check of the names and the check of
    // the whole sentence.
    for (const QJsonValue member : failure.value(QStringLiteral("members")).toArray()) {
        failing << member.toString().replace(QLatin1Char('-'), QChar(0x2013));
    }
    EXPECT_EQ(failing, (QStringList{QStringLiteral("A\u2013D"), QStringLiteral("D\u2013C")}));
    EXPECT_EQ(window.failureText().toStdString(),
              "Failure load: " + formatFixed2(failure.value(QStringLiteral("load")).toDouble(), ",") + " kg (" +
                  failing.join(QStringLiteral(", ")).toStdString() + ")");
    EXPECT_EQ(window.efficiencyText(),
              QStringLiteral("Efficiency: %1 (failure load / total weight, both in kg)").arg(comma("efficiency")));
}

// What trelicas-calc --truss FILE --force F --json prints, as JSON.
QJsonObject calcJson(const QString &file, const QString &force)
{
    // A function that returns a value cannot use ASSERT, so a failed run is reported here by
    // EXPECT and the caller goes on. `force` is read with a decimal comma, as the fixture's window
    // reads it.
    QProcess calc;
    calc.start(QStringLiteral(TRELICAS_CALC),
               {QStringLiteral("--truss"), file, QStringLiteral("--force"), force,
                QStringLiteral("--decimal-separator"), QStringLiteral(","), QStringLiteral("--json")});
    EXPECT_TRUE(calc.waitForFinished(10000));
    EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
}

TEST_F(EditorWindowTest, aSixPanelPrattTrussDrawnByHandIsTheOneInTheReadme)
{
    // Bottom chord A to G every 18 cm, top chord H to L 20 cm above B to F.
    std::vector<Place> nodes;
    // Nodes 0 to 6 are A to G and 7 to 11 are H to L; a top node's index is that of the bottom
    // node under it plus 6, so H, 7, stands over B, 1.
    for (int i = 0; i <= 6; ++i) {
        nodes.push_back({18.0 * i, 0});
    }
    for (int i = 1; i <= 5; ++i) {
        nodes.push_back({18.0 * i, 20});
    }
    // The bottom chord is 108 cm long. At the fixture's 10 pixels a cm G would lie at x = 1140,
    // outside the 1000-pixel window; at 4.5 it lies at 30 + 486 = 516.
    canvas->setView(4.5, QPointF(30, 400));
    for (const Place &p : nodes) {
        click(p.x, p.y);
    }
    // 21 members and three support reactions match the 24 joint equations of 12 nodes. The order
    // matters as well, because the JSON lists are compared element by element with those of the
    // documented file.
    const std::pair<int, int> members[] = {{0, 1}, {1, 2},  {2, 3},   {3, 4}, {4, 5},  {5, 6},  {7, 8},
                                           {8, 9}, {9, 10}, {10, 11}, {0, 7}, {11, 6}, {1, 7},  {2, 8},
                                           {3, 9}, {4, 10}, {5, 11},  {7, 2}, {8, 3},  {10, 3}, {11, 4}};
    for (const auto &[from, to] : members) {
        drag(nodes[static_cast<std::size_t>(from)], nodes[static_cast<std::size_t>(to)]);
    }
    chooseFromNodeMenu(nodes[0], QStringLiteral("Pin support"));
    chooseFromNodeMenu(nodes[6], QStringLiteral("Roller support"));
    chooseFromNodeMenu(nodes[3], QStringLiteral("Loaded node"));
    ASSERT_TRUE(window.analysis().sizing) << window.refusalText().toStdString();
    savePath = folder.filePath(QStringLiteral("pratt.trelica.json"));
    ASSERT_TRUE(window.save());

    // Same program, same load, two files: what can differ is the truss, so the values are compared
    // without a tolerance.
    const QJsonObject drawn = calcJson(savePath, QStringLiteral("10"));
    const QJsonObject documented =
        calcJson(QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json"), QStringLiteral("10"));
    EXPECT_EQ(drawn.value(QStringLiteral("members")), documented.value(QStringLiteral("members")));
    EXPECT_EQ(drawn.value(QStringLiteral("strandTotal")), documented.value(QStringLiteral("strandTotal")));
    EXPECT_EQ(drawn.value(QStringLiteral("failureLoad")), documented.value(QStringLiteral("failureLoad")));
}

TEST_F(EditorWindowTest, namesEveryMemberThatFailsAndHowMuchOfItsStrengthEachUses)
{
    ASSERT_TRUE(window.openFile(QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json")));
    typeLoad(QStringLiteral("10"));
    ASSERT_TRUE(window.analysis().sizing) << window.refusalText().toStdString();
    const DraftSizing &sizing = *window.analysis().sizing;
    // H–I and K–L, 13 strands each over 18 cm carrying 9 kg, fail together first.
    EXPECT_EQ(sizing.failingMembers, (std::vector<int>{6, 9}));
    EXPECT_EQ(window.failureText(), QStringLiteral("Failure load: 10,61 kg (H\u2013I, K\u2013L)"));
    // By hand: 9 kg over 13² · 279056 · 0,09⁴ / 18² kg.
    const double capacity = 169 * 279056 * 0.00006561 / 324;
    // The capacity comes to about 9.55 kg, so the member uses 9 / 9.55 = 94.24 % of its strength,
    // and the failure load is 10 / 0.9424 = 10.61 kg, the figure in the panel.
    EXPECT_NEAR(sizing.members[6].utilisation, 9 / capacity, 1e-12);
    EXPECT_EQ(cell(6, 4).toStdString(), formatFixed2(100 * 9 / capacity, ","));
    // B–H carries no force and uses none; A–B carries 4,5 kg over 2 × 4,267 kg.
    EXPECT_EQ(sizing.members[12].utilisation, 0.0);
    EXPECT_NEAR(sizing.members[0].utilisation, 4.5 / (2 * 4.267), 1e-12);
    // Grabbed before the view is switched; the last check needs this picture of the forces to
    // differ from the one of the strengths used.
    const QImage forces = canvas->grab().toImage();
    QAction *utilisation = window.findChild<QAction *>(QStringLiteral("utilisationView"));
    ASSERT_TRUE(utilisation);
    utilisation->trigger();
    EXPECT_TRUE(canvas->utilisationView());
    EXPECT_NE(canvas->grab().toImage(), forces);
}

TEST_F(EditorWindowTest, aTrussFileKeepsItsDesignAndTheCommandLineUsesIt)
{
    buildReadmeTruss();
    // setText() emits textChanged but not textEdited, so the checks need the window to follow
    // changes made by code as well as typing. An ASSERT in here leaves the lambda alone, not the
    // test.
    const auto set = [&](const char *name, const QString &text) {
        QLineEdit *edit = window.findChild<QLineEdit *>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        edit->setText(text);
    };
    set("safety", QStringLiteral("1,5"));
    set("bar", QStringLiteral("80"));
    set("pvc", QStringLiteral("40"));
    set("strandLength", QStringLiteral("20"));
    set("strandMass", QStringLiteral("1,2"));
    set("gluePerJoint", QStringLiteral("0,5"));
    ASSERT_TRUE(window.analysis().sizing) << window.refusalText().toStdString();
    const QString totals = window.totalsText();
    savePath = folder.filePath(QStringLiteral("design.trelica.json"));
    ASSERT_TRUE(window.save());
    // The fields are the file's too: changing one is an unsaved change, and typing it back is none.
    EXPECT_FALSE(window.isWindowModified());
    set("safety", QStringLiteral("2"));
    EXPECT_TRUE(window.isWindowModified());
    set("safety", QStringLiteral("1,5"));
    EXPECT_FALSE(window.isWindowModified());

    // No option retyped: the file's load, factor, weights and stock.
    QProcess calc;
    // Neither --force nor a separator is given, so the design behind the figures below comes from
    // the file.
    calc.start(QStringLiteral(TRELICAS_CALC), {QStringLiteral("--truss"), savePath, QStringLiteral("--json")});
    ASSERT_TRUE(calc.waitForFinished(10000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    const QJsonObject result = QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
    EXPECT_EQ(result.value(QStringLiteral("safety")).toDouble(), 1.5);
    const double spaghetti = result.value(QStringLiteral("spaghettiLength")).toDouble();
    // Spaghetti in 20 cm strands of 1.2 g, four joints at 0.5 g of glue, and 80 + 40 = 120 g for
    // bar and pvc. The tolerance grows with the length, since the sum's rounding does.
    EXPECT_NEAR(result.value(QStringLiteral("totalWeight")).toDouble(), spaghetti / 20 * 1.2 + 4 * 0.5 + 120,
                1e-9 * spaghetti);
    EXPECT_EQ(totals, QStringLiteral("Strands: %1, spaghetti: %2 cm, total weight: %3 g")
                          .arg(result.value(QStringLiteral("strandTotal")).toInteger())
                          .arg(QString::fromStdString(formatFixed2(spaghetti, ",")),
                               QString::fromStdString(
                                   formatFixed2(result.value(QStringLiteral("totalWeight")).toDouble(), ","))));

    // Another window opens it with every field as it was saved.
    EditorWindow reopened(NumberSettings{",", "."});
    // A second window, so what its fields show was read from the file and not left over from the
    // first one.
    ASSERT_TRUE(reopened.openFile(savePath));
    for (const auto &[name, text] : {std::pair{"force", "12,5"},
                                     {"safety", "1,5"},
                                     {"bar", "80"},
                                     {"pvc", "40"},
                                     {"strandLength", "20"},
                                     {"strandMass", "1,2"},
                                     {"gluePerJoint", "0,5"}}) {
        EXPECT_EQ(reopened.findChild<QLineEdit *>(QString::fromLatin1(name))->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(reopened.totalsText(), totals);
}

// A design field no bridge is built with sizes nothing and says why, as the command line
// refuses it; the edges still size.
TEST_F(EditorWindowTest, aDesignFieldNoBridgeIsBuiltWithSizesNothing)
{
    buildReadmeTruss();
    ASSERT_TRUE(window.analysis().sizing) << window.refusalText().toStdString();
    // The safety factor is accepted at 0,1 and at 100 and refused at 0,05 and 101. 1e-320 is above
    // zero but far too small for a strand length, and 1e308 and 1e307 are finite numbers that are
    // refused all the same; words and negatives are refused too. Zero glue is allowed, zero strand
    // length or mass is not.
    const struct
    {
        const char *field;
        const char *text;
        bool sizes;
    } cases[] = {
        {"safety", "0,05", false},         {"safety", "101", false},         {"safety", "0", false},
        {"safety", "-1", false},           {"safety", "um", false},          {"safety", "0,1", true},
        {"safety", "100", true},           {"strandLength", "0", false},     {"strandLength", "-25", false},
        {"strandLength", "1e-320", false}, {"strandLength", "vinte", false}, {"strandLength", "1000", true},
        {"strandMass", "1e308", false},    {"strandMass", "0", false},       {"strandMass", "0,01", true},
        {"gluePerJoint", "-1", false},     {"gluePerJoint", "1e307", false}, {"gluePerJoint", "cola", false},
        {"gluePerJoint", "0", true},       {"gluePerJoint", "1000", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        QLineEdit *edit = window.findChild<QLineEdit *>(QString::fromLatin1(c.field));
        ASSERT_TRUE(edit);
        const QString before = edit->text();
        edit->setText(QString::fromUtf8(c.text));
        // Sizing and refusal exclude each other: a refused field leaves no sizing and a sentence,
        // an accepted one a sizing and no sentence.
        EXPECT_EQ(window.analysis().sizing.has_value(), c.sizes) << window.totalsText().toStdString();
        EXPECT_EQ(window.refusalText().isEmpty(), c.sizes) << window.refusalText().toStdString();
        // Restored at once, so one field at a time is changed and the refusal can be put down to
        // it.
        edit->setText(before);
    }
}

TEST_F(EditorWindowTest, comparesTheOpenTrussWithFilesEachUnderItsOwnDesign)
{
    ASSERT_TRUE(window.openFile(QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json")));
    typeLoad(QStringLiteral("10"));
    const QString readme = folder.filePath(QStringLiteral("ponte.trelica.json"));
    {
        // The block closes the file at its end, which writes the buffered text out before the
        // window reads it.
        QFile file(readme);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"name": "Ponte da equipe",
            "nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
            "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
            "pin": "A", "roller": "C", "load": "B", "force": 12.5, "bar": 80})");
    }
    QStringList asked;
    window.prompts().askComparePaths = [&](const QString &directory) {
        asked << directory;
        return QStringList{readme};
    };
    // Returns the dialog when there is something to compare and null when a file is refused, as
    // the end of this test shows.
    ComparisonDialog *dialog = window.compareWith();
    ASSERT_TRUE(dialog) << refusals.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(asked.size(), 1);
    const QTableWidget *table = dialog->table();
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Pratt de 6 painéis"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Ponte da equipe"));
    // Finds a row by its label, so the checks do not depend on the order of the rows; -1 means
    // there is none.
    const auto row = [&](const QString &label) {
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->verticalHeaderItem(r)->text() == label) {
                return r;
            }
        }
        return -1;
    };
    // Each as the command line sizes its file: the open one at the panel's 10 kg, the other
    // at its own 12,5 kg with its own bar.
    const QJsonObject open =
        calcJson(QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json"), QStringLiteral("10"));
    // 12,5 repeats the file's own load; the bar of 80 is not passed, so it reaches both sides from
    // the file.
    const QJsonObject other = calcJson(readme, QStringLiteral("12,5"));
    const int weight = row(QStringLiteral("Total weight (g)"));
    ASSERT_GE(weight, 0);
    EXPECT_EQ(table->item(weight, 0)->text().toStdString(),
              formatFixed2(open.value(QStringLiteral("totalWeight")).toDouble(), ","));
    EXPECT_EQ(table->item(weight, 1)->text().toStdString(),
              formatFixed2(other.value(QStringLiteral("totalWeight")).toDouble(), ","));
    // The file says 12.5, while the panel's load is 10: the panel's load must not spread to the
    // compared file.
    EXPECT_EQ(table->item(row(QStringLiteral("Load (kg)")), 1)->text(), QStringLiteral("12,50"));
    EXPECT_EQ(table->item(row(QStringLiteral("Fails first")), 0)->text(), QStringLiteral("H\u2013I, K\u2013L"));
    EXPECT_EQ(table->item(row(QStringLiteral("Fails first")), 1)->text(), QStringLiteral("A\u2013D, D\u2013C"));
    dialog->close();

    // A file the reader refuses shows the reader's words and no table.
    const QString broken = folder.filePath(QStringLiteral("broken.json"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{");
    }
    window.prompts().askComparePaths = [&](const QString &) {
        return QStringList{broken};
    };
    // The file ends after the opening brace, so it fails as JSON before anything in it can be
    // judged as a truss.
    EXPECT_EQ(window.compareWith(), nullptr);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.front().contains(QStringLiteral("not valid JSON"))) << refusals.front().toStdString();
}

// A file keeping a stock the command line refuses is refused by the comparison too, not
// weighed as a figure it is not; so is a folder.
TEST_F(EditorWindowTest, comparesNoFileTheCommandLineWouldRefuse)
{
    ASSERT_TRUE(window.openFile(QStringLiteral(TRELICAS_SOURCE "/docs/pratt6.trelica.json")));
    typeLoad(QStringLiteral("10"));
    // Each value is a positive, finite double. What is computed from it need not be: four joints
    // at 1e308 pass the largest double, about 1.8e308, and so does a length in centimetres divided
    // by 5e-324.
    for (const char *stock : {R"("strandLength": 5e-324)", R"("gluePerJoint": 1e308)", R"("strandMass": 1e308)"}) {
        SCOPED_TRACE(stock);
        const QString path = folder.filePath(QStringLiteral("stock.trelica.json"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(R"({"nodes": {"A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20]},
                "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
                "pin": "A", "roller": "C", "load": "B", "force": 12.5, )") +
                       stock + "}");
        }
        // The command line is run first, to show that it refuses the same file with exit status 1.
        QProcess calc;
        calc.start(QStringLiteral(TRELICAS_CALC), {QStringLiteral("--compare"), path});
        ASSERT_TRUE(calc.waitForFinished(10000));
        EXPECT_EQ(calc.exitCode(), 1) << calc.readAllStandardOutput().toStdString();
        // Emptied in each round, so the count of one refusal below belongs to this file.
        refusals.clear();
        window.prompts().askComparePaths = [&](const QString &) {
            return QStringList{path};
        };
        EXPECT_EQ(window.compareWith(), nullptr);
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_TRUE(refusals.front().contains(QStringLiteral("stock.trelica.json"))) << refusals.front().toStdString();
    }
    refusals.clear();
    window.prompts().askComparePaths = [&](const QString &) {
        return QStringList{folder.path()};
    };
    EXPECT_EQ(window.compareWith(), nullptr);
    EXPECT_EQ(refusals.size(), 1);
}

TEST_F(EditorWindowTest, undoesEveryEditBackToEmptyAndRedoesThemAll)
{
    // The strokes go through the window's shortcuts, not through the stack's own undo(), so the
    // loops end only if the keys really move the stack.
    buildReadmeTruss();
    const TrussDraft built = window.document()->draft();
    QUndoStack *stack = window.document()->undoStack();
    // Four nodes, five members, three supports and load.
    EXPECT_EQ(stack->count(), 12);
    while (stack->canUndo()) {
        QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    }
    // Equal to the empty draft in full, so no step leaves a trace behind, not even in the supports
    // or the strand.
    EXPECT_EQ(window.document()->draft(), emptyDraft());
    EXPECT_FALSE(window.analysis().sizing);
    while (stack->canRedo()) {
        QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(window.document()->draft(), built);
    EXPECT_TRUE(window.analysis().sizing);
}

TEST_F(EditorWindowTest, draggingANodeMovesItLiveAsOneStep)
{
    buildReadmeTruss();
    QUndoStack *stack = window.document()->undoStack();
    const int steps = stack->count();
    // Member 2 is A–D, which ends at the node about to move.
    const double before = window.analysis().sizing->members[2].force;

    // Ctrl makes the press take hold of D; without it the drag would draw a member from D.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, at(27.5, 20));
    QTest::mouseMove(canvas, at(27.5, 25));
    // Re-sized while the drag goes on.
    EXPECT_EQ(window.document()->draft().nodes[3].at.y, 25);
    // The button is still down: draft and sizing already follow the pointer, before the gesture
    // has ended.
    ASSERT_TRUE(window.analysis().sizing);
    EXPECT_NE(window.analysis().sizing->members[2].force, before);
    QTest::mouseMove(canvas, at(30, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ControlModifier, at(30, 30));

    EXPECT_EQ(window.document()->draft().nodes[3].at.x, 30);
    EXPECT_EQ(window.document()->draft().nodes[3].at.y, 30);
    // From A at the origin to D at (30, 30); the same function gives the expected length, so it
    // can be compared exactly.
    EXPECT_EQ(window.analysis().sizing->members[2].length, hypotenuse(30.0, 30.0));
    // Two moves and a release, but one step: the undo below goes straight from (30, 30) to (27.5,
    // 20), not to (27.5, 25).
    EXPECT_EQ(stack->count(), steps + 1);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.document()->draft().nodes[3].at.x, 27.5);
    EXPECT_EQ(window.document()->draft().nodes[3].at.y, 20);
}

TEST_F(EditorWindowTest, anUndoInTheMiddleOfAGestureEndsIt)
{
    // Three gestures are cut short by a key pressed while the button is down. What follows of
    // each, its moves and its release, must change nothing, because the index it began with may no
    // longer name the same node, or any.
    click(0, 0);
    click(10, 0);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, at(10, 0));
    QTest::mouseMove(canvas, at(10, 5));
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier); // the move
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier); // node B itself
    // B is gone, so this move has no node to carry; at (10, 8) it must neither bring B back nor
    // pull A along.
    QTest::mouseMove(canvas, at(10, 8));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ControlModifier, at(10, 8));
    ASSERT_EQ(window.document()->draft().nodes.size(), 1u);

    click(10, 0);
    // A member begun at B. The undo takes B away, and the release at A would otherwise close a
    // member whose start no longer exists.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(10, 0));
    QTest::mouseMove(canvas, at(5, 0));
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(0, 0));
    EXPECT_EQ(window.document()->draft().nodes.size(), 1u);
    EXPECT_TRUE(window.document()->draft().members.empty());

    // Deleted while it is dragged, the node's index goes to another node, which stays put.
    click(10, 0);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, at(0, 0));
    QTest::keyClick(canvas, Qt::Key_Delete);
    QTest::mouseMove(canvas, at(20, 20));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ControlModifier, at(20, 20));
    // A was index 0; with A deleted, B is. Had the drag kept the index, B would have gone to (20,
    // 20).
    ASSERT_EQ(window.document()->draft().nodes.size(), 1u);
    EXPECT_EQ(window.document()->draft().nodes[0].at.x, 10);
    EXPECT_EQ(window.document()->draft().nodes[0].at.y, 0);
}

TEST_F(EditorWindowTest, snapsToTheHalfCentimetreUnlessShiftIsHeld)
{
    // 3.3 goes to 3.5 and 4.2 to 4.0, the nearest halves; with Shift the second click keeps the
    // place under the pixel.
    click(3.3, 4.2);
    click(13.3, 4.2, Qt::ShiftModifier);
    const TrussDraft &draft = window.document()->draft();
    ASSERT_EQ(draft.nodes.size(), 2u);
    EXPECT_EQ(draft.nodes[0].at.x, 3.5);
    EXPECT_EQ(draft.nodes[0].at.y, 4);
    // The click lands on a whole pixel, so the exact place is that pixel converted back, not the
    // 13.3 asked for.
    const QPointF exact = canvas->toCentimetres(at(13.3, 4.2));
    EXPECT_EQ(draft.nodes[1].at.x, exact.x());
    EXPECT_EQ(draft.nodes[1].at.y, exact.y());
}

TEST_F(EditorWindowTest, theWheelZoomsAboutThePointerAndAnEmptyPlaceDragsTheView)
{
    auto *position = window.findChild<QLabel *>(QStringLiteral("position"));
    ASSERT_NE(position, nullptr);
    // QTest gives a move the modifiers of its last button event, which an earlier test may
    // have held: a plain click of the right button, which edits nothing, clears them.
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(2, 2));
    // Through the window: a widget's move without a button only sets the cursor, whose
    // move the windows platform reports later, not within the move.
    QTest::mouseMove(window.windowHandle(), canvas->mapTo(&window, at(12.3, 3.1)));
    // The label shows the snapped place, where a click would put a node: 12.3 becomes 12,50 and
    // 3.1 becomes 3,00.
    EXPECT_EQ(position->text(), QStringLiteral("x 12,50 cm, y 3,00 cm"));

    const QPoint pointer = at(20, 10);
    const QPointF before = canvas->toCentimetres(pointer);
    // 240 eighths of a degree upwards, two notches of an ordinary wheel.
    QWheelEvent wheel(pointer, canvas->mapToGlobal(pointer), {}, {0, 240}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    EXPECT_GT(canvas->scale(), 10);
    const QPointF after = canvas->toCentimetres(pointer);
    // The scale has changed, yet the centimetres under the pointer have not, apart from rounding.
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);

    // A drag from an empty place moves the view by as much, and adds nothing.
    const QPointF anchor = canvas->toScreen(0, 0);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(canvas, QPoint(320, 210));
    QTest::mouseMove(canvas, QPoint(340, 230));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(340, 230));
    // 340 - 300 = 40 and 230 - 200 = 30 pixels: the origin moves exactly as far as the pointer.
    EXPECT_EQ(canvas->toScreen(0, 0), anchor + QPointF(40, 30));
    EXPECT_TRUE(window.document()->draft().nodes.empty());

    // Fitted, every node is in sight.
    click(0, 0);
    // At more than 10 pixels a cm, (500, 300) lies thousands of pixels outside the canvas, so the
    // fit has to change the view. The lambda copies the draft and adds to the copy, since the
    // document changes through apply().
    window.document()->apply(QStringLiteral("far"), [&] {
        TrussDraft next = window.document()->draft();
        next.nodes.push_back({"Z", {500, 300}});
        return next;
    }());
    canvas->fitToWindow();
    for (const PlaneTruss::Node &node : window.document()->draft().nodes) {
        EXPECT_TRUE(canvas->rect().contains(canvas->toScreen(node.at.x, node.at.y).toPoint())) << node.name;
    }
}

TEST_F(EditorWindowTest, escapeCancelsAMemberBeingDrawnAndDeleteRemovesTheSelection)
{
    click(0, 0);
    click(20, 0);
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(0, 0));
    QTest::mouseMove(canvas, at(10, 0));
    QTest::keyClick(canvas, Qt::Key_Escape);
    // The button comes up over B, which would have made the member if Escape had not ended the
    // gesture; the same drag without Escape does make it below.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(20, 0));
    EXPECT_TRUE(window.document()->draft().members.empty());

    drag({0, 0}, {20, 0});
    ASSERT_EQ(window.document()->draft().members.size(), 1u);
    click(0, 0); // selects A
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(window.document()->draft().nodes.size(), 1u);
    // The member goes with its node, so no member is left with a missing end.
    EXPECT_TRUE(window.document()->draft().members.empty());
}

TEST_F(EditorWindowTest, aMemberDrawnToAnEmptyPlaceBringsItsNodeInOneStep)
{
    click(0, 0);
    const int steps = window.document()->undoStack()->count();
    // The drag ends where there is no node, so the canvas has to add one and join it. Both come in
    // one step, so a single undo does not leave a loose node.
    drag({0, 0}, {10, 10});
    const TrussDraft &draft = window.document()->draft();
    ASSERT_EQ(draft.nodes.size(), 2u);
    EXPECT_EQ(draft.nodes[1].at.x, 10);
    EXPECT_EQ(draft.members.size(), 1u);
    EXPECT_EQ(window.document()->undoStack()->count(), steps + 1);
}

TEST_F(EditorWindowTest, aDoubleClickTypesANodesPlaceExactlyAndItsMenuRenamesIt)
{
    click(10, 10);
    click(30, 10);
    QStringList asked;
    window.prompts().askCoordinates = [&](const QString &name, const QString &x, const QString &y) {
        asked << name << x << y;
        return std::make_optional(std::make_pair(QStringLiteral("12,345"), QStringLiteral("-0,125")));
    };
    doubleClick(10, 10);
    // The name and the place are offered as they stand, in the window's format and without
    // trailing zeros.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_EQ(window.document()->draft().nodes[0].at.x, 12.345);
    EXPECT_EQ(window.document()->draft().nodes[0].at.y, -0.125);
    EXPECT_EQ(window.document()->draft().nodes.size(), 2u) << "a double-click on a node adds none";

    // Typed in another format, the text is refused and nothing moves.
    window.prompts().askCoordinates = [](const QString &, const QString &, const QString &) {
        // 1.5 has a point where this window reads a comma.
        return std::make_optional(std::make_pair(QStringLiteral("1.5"), QStringLiteral("2")));
    };
    doubleClick(12.345, -0.125);
    EXPECT_EQ(window.document()->draft().nodes[0].at.x, 12.345);

    // Handed out one at a time: the first is taken by the other node and is refused, the second is
    // free.
    QStringList names{QStringLiteral("B"), QStringLiteral("Apoio")};
    window.prompts().askName = [&](const QString &) {
        return std::make_optional(names.takeFirst());
    };
    chooseFromNodeMenu({12.345, -0.125}, QStringLiteral("Rename…"));
    EXPECT_EQ(window.document()->draft().nodes[0].name, "A") << "B is taken";
    chooseFromNodeMenu({12.345, -0.125}, QStringLiteral("Rename…"));
    EXPECT_EQ(window.document()->draft().nodes[0].name, "Apoio");
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    // One undo is enough, so the refused name left no step behind.
    EXPECT_EQ(window.document()->draft().nodes[0].name, "A");
}

TEST_F(EditorWindowTest, unsolvableTrussesSayWhyInTheWindowWithoutABox)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, int>> members;
        const char *refusal;
    };
    // Four nodes give 8 joint equations, to be met by the members and 3 reactions. The first case
    // has 4 + 3 = 7, one short. The second has 5 + 3 = 8, but A–C lies along A–B–C and nothing
    // holds B upwards or downwards, so the count alone would not find it.
    const Case cases[] = {
        {"a member short", {{0, 1}, {1, 2}, {0, 3}, {3, 2}}, "Members missing for the truss to be stable: 1."},
        {"a mechanism",
         {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {0, 2}},
         "The truss is unstable: some part of it can move without stretching a member."},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Each case draws on the same window, so the truss of the one before is cleared first.
        window.document()->reset(emptyDraft());
        for (const Place &p : readmeNodes) {
            click(p.x, p.y);
        }
        for (const auto &[from, to] : row.members) {
            drag(readmeNodes[from], readmeNodes[to]);
        }
        chooseFromNodeMenu(readmeNodes[0], QStringLiteral("Pin support"));
        chooseFromNodeMenu(readmeNodes[2], QStringLiteral("Roller support"));
        chooseFromNodeMenu(readmeNodes[1], QStringLiteral("Loaded node"));
        EXPECT_FALSE(window.analysis().sizing);
        EXPECT_EQ(window.refusalText().toStdString(), row.refusal);
        auto *shown = window.findChild<QLabel *>(QStringLiteral("refusal"));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text().toStdString(), row.refusal);
        EXPECT_TRUE(canvas->memberTexts().empty());
        EXPECT_FALSE(anyMessageBox());
        EXPECT_TRUE(refusals.isEmpty());
    }
}

TEST_F(EditorWindowTest, aTrussTooIllConditionedToTrustOpensAndSaysSoInThePanel)
{
    // Exactly nonsingular, but its joint equations' condition number is 10³⁰.
    EXPECT_TRUE(window.openFile(QStringLiteral(TRELICAS_SOURCE "/tests/fixtures/kmiss.trelica.json")));
    const std::string sentence = "The truss is too ill-conditioned to trust: its joint equations are nearly singular.";
    // The file itself is accepted; it is the analysis that refuses, so the sentence shows in the
    // panel and no refusal prompt is raised.
    EXPECT_FALSE(window.analysis().sizing);
    EXPECT_EQ(window.refusalText().toStdString(), sentence);
    auto *shown = window.findChild<QLabel *>(QStringLiteral("refusal"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text().toStdString(), sentence);
    EXPECT_TRUE(canvas->memberTexts().empty());
    EXPECT_FALSE(anyMessageBox());
    EXPECT_TRUE(refusals.isEmpty());
}

TEST_F(EditorWindowTest, aRefusedFileOpensNothingAndShowsTheReadersMessage)
{
    struct Case
    {
        const char *name;
        QByteArray contents;
    };
    // Every case is refused by the reader, whereas a draft drawn in the window may lack a load
    // node or more; the last is 1 MiB and ten bytes of spaces.
    const Case cases[] = {
        {"bad JSON", "{\n  \"nodes\": {\"A\": [0, 0],\n}"},
        {"unknown key", R"({"nodes": {}, "members": [], "pin": "A", "roller": "A", "load": "A", "colour": 1})"},
        {"unknown node",
         R"({"nodes": {"A": [0, 0]}, "members": [["A", "Q"]], "pin": "A", "roller": "A", "load": "A"})"},
        {"no load node",
         R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [5, 5]}, "members": [["A", "B"]], "pin": "A", "roller": "B"})"},
        {"over 1 MiB", QByteArray(1024 * 1024 + 10, ' ')},
    };
    ASSERT_TRUE(window.openFile(QStringLiteral(":/nonexistent")) == false);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.front().contains(QStringLiteral("cannot be read"))) << refusals.front().toStdString();
    // Told apart as the command line tells it, not as a bare open failure.
    ASSERT_FALSE(window.openFile(folder.path()));
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_TRUE(refusals.back().endsWith(QStringLiteral(": cannot be read: Is a directory")))
        << refusals.back().toStdString();

    click(5, 5); // something of the student's that a refused file must not replace
    const TrussDraft before = window.document()->draft();
    const QString title = window.windowTitle();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        refusals.clear();
        const QString path = folder.filePath(QStringLiteral("bad.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.contents);
        file.close();
        EXPECT_FALSE(window.openFile(path));
        ASSERT_EQ(refusals.size(), 1);
        // The window names the file with the platform's separators, so the reader is given the
        // same name here and the two messages can be compared whole.
        const std::string name = QDir::toNativeSeparators(path).toStdString();
        const Checked<TeamTruss> reader = readTrussFile(row.contents.toStdString(), name);
        ASSERT_FALSE(reader.accepted());
        EXPECT_EQ(refusals.front().toStdString(), reader.message());
        EXPECT_EQ(window.document()->draft(), before);
        EXPECT_EQ(window.windowTitle(), title);
    }

    // A truss that does not stand is the analysis's to refuse: it opens, and says why.
    const QString unstable = folder.filePath(QStringLiteral("instavel.json"));
    QFile file(unstable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"nodes": {"A": [0, 0], "B": [10, 0], "C": [5, 5]}, "members": [["A", "B"], ["B", "C"]],
                  "pin": "A", "roller": "B", "load": "C"})");
    // Two members and three reactions make 5 of the 6 that three nodes need, hence one missing.
    file.close();
    refusals.clear();
    EXPECT_TRUE(window.openFile(unstable));
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_EQ(window.refusalText().toStdString(), "Members missing for the truss to be stable: 1.");
}

TEST_F(EditorWindowTest, closingWithUnsavedChangesAsksFirst)
{
    struct Case
    {
        const char *name;
        UnsavedAnswer answer;
        bool closes;
        bool saves;
    };
    const Case cases[] = {
        {"cancel", UnsavedAnswer::cancel, false, false},
        {"discard", UnsavedAnswer::discard, true, false},
        {"save", UnsavedAnswer::save, true, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // An earlier case may have closed the window; it is shown again with an empty, unmodified
        // draft.
        window.show();
        window.document()->reset(emptyDraft());
        unsavedQuestions = 0;
        EXPECT_TRUE(window.close()) << "nothing to ask about yet";
        EXPECT_EQ(unsavedQuestions, 0);
        window.show();
        click(1, 1);
        EXPECT_TRUE(window.isWindowModified());
        unsavedAnswer = row.answer;
        // A file name for each case, so its existence tells of this case's answer alone.
        savePath = folder.filePath(QStringLiteral("%1.trelica.json").arg(QLatin1String(row.name)));
        // close() returns whether the window accepted it, which is false for cancel alone.
        EXPECT_EQ(window.close(), row.closes);
        EXPECT_EQ(unsavedQuestions, 1);
        EXPECT_EQ(QFile::exists(savePath), row.saves);
    }
}

TEST_F(EditorWindowTest, aTrussTheReaderWouldRefuseIsSavedOnlyAfterAQuestion)
{
    click(0, 0);
    click(10, 0);
    drag({0, 0}, {10, 0});
    savePath = folder.filePath(QStringLiteral("meia.trelica.json"));
    saveIncomplete = false;
    EXPECT_FALSE(window.save());
    ASSERT_EQ(incompleteQuestions.size(), 1);
    EXPECT_FALSE(QFile::exists(savePath));
    const std::string name = QDir::toNativeSeparators(savePath).toStdString();
    // The reason put to the user is the reader's own message about the text that would be saved.
    EXPECT_EQ(incompleteQuestions.front().toStdString(),
              readTrussFile(draftFileText(window.document()->draft()), name).message());
    saveIncomplete = true;
    EXPECT_TRUE(window.save());
    EXPECT_TRUE(QFile::exists(savePath));

    // A complete truss is saved without a word.
    incompleteQuestions.clear();
    window.document()->reset(emptyDraft());
    buildReadmeTruss();
    EXPECT_TRUE(window.save());
    EXPECT_TRUE(incompleteQuestions.isEmpty());
}

TEST_F(EditorWindowTest, theMemberTableAndTheDrawingShareTheirSelection)
{
    buildReadmeTruss();
    click(13.75, 0); // the middle of A–B
    QItemSelectionModel *rows = window.memberTable()->selectionModel();
    ASSERT_EQ(rows->selectedRows().size(), 1);
    EXPECT_EQ(rows->selectedRows().front().row(), 0);

    QTableView *table = window.memberTable();
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the table. Row 4 is B–D, member 4 of the drawing.
    const QRect row = table->visualRect(table->model()->index(4, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(canvas->selectedMembers(), (std::set<int>{4}));
}

TEST_F(EditorWindowTest, savedAndOpenedFilesAreRememberedAndOpenAgain)
{
    buildReadmeTruss();
    // Given without an ending; the file is written with .trelica.json added.
    savePath = folder.filePath(QStringLiteral("lembrada"));
    ASSERT_TRUE(window.saveAs());
    const QString saved = folder.filePath(QStringLiteral("lembrada.trelica.json"));
    ASSERT_TRUE(QFile::exists(saved));
    // A second object on the same file: within one process QSettings shows what another instance
    // has set without waiting for it to be written.
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    EXPECT_EQ(recentFiles(settings).value(0), QFileInfo(saved).absoluteFilePath());

    const TrussDraft built = window.document()->draft();
    window.document()->reset(emptyDraft());
    QMenu *recent = nullptr;
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() == QStringLiteral("Open &recent")) {
            recent = menu;
        }
    }
    ASSERT_NE(recent, nullptr);
    // The menu is filled when it is about to show; emitting the signal does that without opening a
    // popup.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions().front()->text(), QDir::toNativeSeparators(QFileInfo(saved).absoluteFilePath()));
    recent->actions().front()->trigger();
    EXPECT_EQ(window.document()->draft(), built);
    EXPECT_EQ(window.filePath(), QFileInfo(saved).absoluteFilePath());
    // Opening is not an edit: undo must not lead back to the truss that was there before.
    EXPECT_FALSE(window.document()->undoStack()->canUndo());

    // One that has gone since is forgotten when it cannot be opened.
    QFile::remove(saved);
    window.document()->reset(emptyDraft());
    emit recent->aboutToShow();
    recent->actions().front()->trigger();
    EXPECT_EQ(refusals.size(), 1);
    emit recent->aboutToShow();
    // With the lost file forgotten, what stands first in the menu cannot be chosen.
    EXPECT_FALSE(recent->actions().front()->isEnabled());
}

TEST_F(EditorWindowTest, writesTheBuildSheetAndTheLoadPlotAsTheCommandLineDoes)
{
    buildReadmeTruss();
    savePath = folder.filePath(QStringLiteral("ponte.trelica.json"));
    ASSERT_TRUE(window.save());
    // Finds an action by its text without the mnemonic mark, and fails when there is none, so a
    // renamed action cannot pass silently.
    const auto trigger = [&](const QString &text) {
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text().remove(QLatin1Char('&')) == text) {
                ASSERT_TRUE(action->isEnabled());
                action->trigger();
                return;
            }
        }
        FAIL() << "no action " << text.toStdString();
    };
    // Never over the truss's own file, whatever name reaches it: its own, a hard link, and a
    // symbolic link where QFile::link makes one (on Windows it makes a shortcut, a file of
    // its own, which takes a plot like any other).
    const QString trussFile = folder.filePath(QStringLiteral("ponte.trelica.json"));
    QStringList names{QStringLiteral("ponte.trelica.json"), QStringLiteral("outro-nome.png")};
    std::error_code failure;
    std::filesystem::create_hard_link(std::filesystem::path(trussFile.toStdU16String()),
                                      std::filesystem::path(folder.filePath(names[1]).toStdU16String()), failure);
    ASSERT_FALSE(failure) << failure.message();
    const QString link = folder.filePath(QStringLiteral("atalho.png"));
    ASSERT_TRUE(QFile::link(trussFile, link));
    if (QFileInfo(link).isSymbolicLink()) {
        names << QStringLiteral("atalho.png");
    }
    QFile original(trussFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The bytes as saved, against which the file is compared after each name has been tried with
    // all three outputs.
    const QByteArray saved = original.readAll();
    original.close();
    for (const QString &name : names) {
        savePath = folder.filePath(name);
        refusals.clear();
        trigger(QStringLiteral("Load plot…"));
        trigger(QStringLiteral("Save build sheet…"));
        trigger(QStringLiteral("Save full-size template…"));
        EXPECT_EQ(refusals.size(), 3) << name.toStdString();
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_TRUE(original.readAll() == saved);
        original.close();
    }
    EXPECT_TRUE(opened.isEmpty());

    savePath = folder.filePath(QStringLiteral("janela.png"));
    trigger(QStringLiteral("Load plot…"));
    ASSERT_EQ(opened.value(0), savePath);

    QProcess calc;
    const QString cliPlot = folder.filePath(QStringLiteral("linha.png"));
    // The sweep is spelled out here, and the two pictures agree byte for byte only if the window
    // swept the same loads; 25 is twice the 12,5 typed.
    calc.start(QStringLiteral(TRELICAS_CALC),
               {QStringLiteral("--truss"), folder.filePath(QStringLiteral("ponte.trelica.json")),
                QStringLiteral("--sweep"), QStringLiteral("0:25:0,25"), QStringLiteral("--decimal-separator"),
                QStringLiteral(","), QStringLiteral("--plot"), cliPlot});
    ASSERT_TRUE(calc.waitForFinished(10000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    QFile mine(savePath);
    QFile theirs(cliPlot);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mine.readAll() == theirs.readAll()) << "the window's plot differs from --plot's";

    savePath = folder.filePath(QStringLiteral("folha.pdf"));
    trigger(QStringLiteral("Save build sheet…"));
    ASSERT_EQ(opened.value(1), savePath);
    QFile sheet(savePath);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.read(5) == "%PDF-");

    savePath = folder.filePath(QStringLiteral("molde.pdf"));
    trigger(QStringLiteral("Save full-size template…"));
    ASSERT_EQ(opened.value(2), savePath);
    QFile drawing(savePath);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray bytes = drawing.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The newline after Page keeps the /Type /Pages entry of the page tree out of the count.
    EXPECT_GT(bytes.count("/Type /Page\n"), 1); // the map and its tiles
}

TEST(EditorInPortuguese, speaksPortugueseToAPortugueseUser)
{
    QObject translators;
    // Installed before the window is made, because menus keep the texts they were built with.
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    EditorWindow window(NumberSettings{",", "."});
    QStringList menus;
    for (QAction *menu : window.menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Arquivo"), QStringLiteral("&Editar"), QStringLiteral("E&xibir"),
                                  QStringLiteral("&Ferramentas"), QStringLiteral("Aj&uda")}));
    QStringList tools;
    for (QAction *entry : window.menuBar()->actions().at(3)->menu()->actions()) {
        tools << entry->text();
    }
    EXPECT_EQ(tools, QStringList{QStringLiteral("&Otimizar forma…")});
    QStringList help;
    for (QAction *entry : window.menuBar()->actions().back()->menu()->actions()) {
        help << entry->text();
    }
    EXPECT_EQ(help, (QStringList{QStringLiteral("&Como desenhar…"), QStringLiteral("&O que o desenho mostra…"),
                                 QStringLiteral("&Guia do estudante…"), QString(), QStringLiteral("&Sobre…")}));
    TrussDraft draft = emptyDraft();
    draft.nodes = {{"A", {0, 0}}, {"B", {10, 0}}, {"C", {5, 5}}};
    draft.members = {{0, 1}, {1, 2}};
    draft.pin = 0;
    draft.roller = 1;
    draft.load = 2;
    window.document()->reset(draft);
    EXPECT_EQ(window.refusalText(), QStringLiteral("Falta 1 barra para ser estável."));
    draft.members.push_back({2, 0});
    draft.nodes.push_back({"D", {20, 0}});
    window.document()->reset(draft);
    // By count this truss is two members short, 3 + 3 against 8, but the refusal names the loose
    // node instead.
    EXPECT_EQ(window.refusalText(), QStringLiteral("O nó D não está ligado a nenhuma barra."));
}

} // namespace
} // namespace trelicas::editor

namespace trelicas::editor {
namespace {

TEST_F(EditorWindowTest, speaksPortugueseInItsPanelAndStatusBarNamingTheDecimalSeparator)
{
    buildReadmeTruss();
    // The texts made from here on; the menus were made before, in English.
    QObject translators;
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    // Both are refused, but the hint about the comma comes only where a point was typed as the
    // separator.
    const struct
    {
        const char *typed;
        const char *refusal;
    } cases[] = {
        {"abc", "Carga F: \"abc\" não é um número válido"},
        {"12.5", "Carga F: \"12.5\" não é um número válido; use vírgula como separador decimal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        typeLoad(QString::fromUtf8(c.typed));
        EXPECT_EQ(window.refusalText(), QString::fromUtf8(c.refusal));
    }
    typeLoad(QStringLiteral("12,5"));
    EXPECT_TRUE(window.refusalText().isEmpty());
    savePath = folder.filePath(QStringLiteral("folha.pdf"));
    // Searched by its English text, mnemonic included, because the action was made before the
    // translations were installed; the message it leads to is made now, in Portuguese.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Save build &sheet…")) {
            action->trigger();
        }
    }
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QStringLiteral("Folha de montagem salva em %1").arg(QDir::toNativeSeparators(savePath)));
}

} // namespace
} // namespace trelicas::editor

namespace trelicas::editor {
namespace {

TEST_F(EditorWindowTest, theHelpMenuShowsTheGesturesTheFiguresTheGuideAndAboutAndF1HowToDraw)
{
    auto *help = window.findChild<QMenu *>(QStringLiteral("helpMenu"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(window.menuBar()->actions().contains(help->menuAction()));
    struct HelpCase
    {
        const char *entry;
        const char *dialog;
        const char *holds;
    };
    const HelpCase cases[] = {
        {"How to draw…", "gestures", "Ctrl+drag it"},
        {"What the drawing shows…", "figures", "The member that fails first as the load grows."},
        {"Student's guide…", "guide", "O editor de treliças"},
        {"About…", "about", "MIT licence"},
    };
    for (const HelpCase &c : cases) {
        SCOPED_TRACE(c.entry);
        QAction *chosen = nullptr;
        for (QAction *action : help->actions()) {
            if (action->text().remove(QLatin1Char('&')) == QString::fromUtf8(c.entry)) {
                chosen = action;
            }
        }
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        auto *dialog = window.findChild<QDialog *>(QString::fromLatin1(c.dialog));
        ASSERT_NE(dialog, nullptr);
        const QString text = dialog->findChild<QTextBrowser *>()->toPlainText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.holds))) << text.left(200).toStdString();
        if (QString::fromLatin1(c.dialog) == QStringLiteral("about")) {
            EXPECT_TRUE(text.contains(QStringLiteral("1.0.0")));
        }
        dialog->close();
        // A closed dialog that is to delete itself does so by a deferred delete, which is forced
        // here; otherwise findChild() could return the old one under the same name, as when F1
        // opens "gestures" again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // F1 asks how to draw.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_F1);
    auto *gestures = window.findChild<QDialog *>(QStringLiteral("gestures"));
    ASSERT_NE(gestures, nullptr);
    gestures->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace trelicas::editor

namespace trelicas::editor {
namespace {

TEST_F(EditorWindowTest, theMemberTableShowsLengthsWhileTheTrussCannotBeSizedYet)
{
    // The README's truss without its supports: no sizing, but every length is geometry.
    for (const Place &p : readmeNodes) {
        click(p.x, p.y);
    }
    for (const auto &[from, to] : readmeMembers) {
        drag(readmeNodes[from], readmeNodes[to]);
    }
    // Without supports nothing can be sized, which is the state the table is tested in.
    ASSERT_FALSE(window.analysis().sizing);
    ASSERT_EQ(window.memberTable()->model()->rowCount(), 5);
    // A–B and B–C 27.5 cm; A–D and D–C √(27.5² + 20²) = 34.0037 cm; B–D 20 cm.
    const char *lengths[] = {"27,50", "27,50", "34,00", "34,00", "20,00"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(cell(row, 1), QString::fromLatin1(lengths[row])) << row;
        // The force column stays blank rather than showing a zero, which would read as a member
        // that carries nothing.
        EXPECT_TRUE(cell(row, 2).isEmpty()) << row;
    }
}

} // namespace
} // namespace trelicas::editor
