// The editor's gestures and fields at their edges: a member drawn again, a support moved
// onto the other's node, an edit that changes nothing, a strand property that cannot be.
#include "contextmenu.h"
#include "editor/editorwindow.h"
#include "editor/trusscanvas.h"
#include "editor/trussdocument.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace trelicas::editor {
namespace {

// A point in the truss's own coordinates, not in pixels; at() converts it through the canvas's
// current view.
struct Place
{
    double x;
    double y;
};

// A triangle A (0, 0), B (20, 0), C (10, 10): pin A, roller B, load at C; saved.
class EditorEdgesTest : public ::testing::Test
{
protected:
    // Builds the triangle with the gestures a user makes: three clicks, three drags and three menu
    // choices, which leave nine steps on the undo stack. The tests count from that 9, so a gesture
    // added here shifts their numbers.
    EditorEdgesTest() : window(NumberSettings{",", "."})
    {
        // Settings go to a file in the temporary folder, so a run neither reads nor alters the
        // settings of whoever runs it.
        window.setSettings(
            std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        window.prompts().showRefusal = [this](const QString &message) {
            refusals << message;
        };
        window.resize(1000, 640);
        window.show();
        window.activateWindow();
        // A constructor cannot use ASSERT, which returns early. Window shortcuts such as Ctrl+Z
        // need the window active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        canvas = window.canvas();
        // Ten pixels a unit, so B, at x = 20, lies 200 pixels to the right of A. The clicks below
        // depend on this view being set first.
        canvas->setView(10, QPointF(60, 400));
        for (const Place &p : corners) {
            click(p);
        }
        drag(corners[0], corners[1]);
        drag(corners[1], corners[2]);
        drag(corners[2], corners[0]);
        chooseFromNodeMenu(corners[0], QStringLiteral("Pin support"));
        chooseFromNodeMenu(corners[1], QStringLiteral("Roller support"));
        chooseFromNodeMenu(corners[2], QStringLiteral("Loaded node"));
        // Marks the finished triangle as the saved state; isWindowModified() and isClean() are
        // measured from here.
        stack()->setClean();
    }

    // The window is destroyed after this body runs, and with a clean stack it has no unsaved
    // change to ask about.
    ~EditorEdgesTest() override { stack()->setClean(); }

    QUndoStack *stack() const { return window.document()->undoStack(); }
    const TrussDraft &draft() const { return window.document()->draft(); }
    QPoint at(Place p) const { return canvas->toScreen(p.x, p.y).toPoint(); }

    void click(Place p) { QTest::mouseClick(canvas, Qt::LeftButton, {}, at(p)); }

    // Moves in quarters of the way before the release: from A to B the pointer stops at x = 5, 10,
    // 15 and 20. With `from` equal to `to` it is a press and release without any real movement.
    void drag(Place from, Place to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, at(from));
        for (int step = 1; step <= 4; ++step) {
            const double t = step / 4.0;
            QTest::mouseMove(canvas, at({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)}));
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, at(to));
    }

    void chooseFromNodeMenu(Place place, const QString &entry)
    {
        chooseFromContextMenu(window, canvas->mapTo(&window, at(place)), entry);
    }

    // Selects and deletes the old text before typing, so an empty `text` leaves the field truly
    // empty; Return then commits it.
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QLineEdit *field(const char *name) const
    {
        auto *edit = window.findChild<QLineEdit *>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    // In the order they are clicked, so an index here is also the node's index in the draft: 0 is
    // A, 1 is B, 2 is C.
    static constexpr Place corners[] = {{0, 0}, {20, 0}, {10, 10}};
    // Declared before the window, so the folder with the settings file outlives it.
    QTemporaryDir folder;
    EditorWindow window;
    TrussCanvas *canvas = nullptr;
    QStringList refusals;
};

// The cases use both directions, because a member joins the same two nodes whichever end comes
// first; the third was drawn from C to A and is tried from A to C.
TEST_F(EditorEdgesTest, aMemberDrawnAgainEitherWayAddsNothing)
{
    const struct
    {
        const char *name;
        int from;
        int to;
    } cases[] = {{"as drawn", 0, 1}, {"the other way round", 1, 0}, {"the closing member reversed", 0, 2}};
    ASSERT_EQ(draft().members.size(), 3u);
    const TrussDraft before = draft();
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        drag(corners[row.from], corners[row.to]);
        EXPECT_EQ(draft(), before);
        EXPECT_EQ(stack()->count(), 9) << "nodes, members, supports and load: one step each";
        EXPECT_TRUE(stack()->isClean());
        EXPECT_FALSE(window.isWindowModified());
        // The member already there is the one shown.
        ASSERT_EQ(canvas->selectedMembers().size(), 1u);
        const PlaneTruss::Member &shown = draft().members[static_cast<std::size_t>(*canvas->selectedMembers().begin())];
        EXPECT_TRUE((shown.from == row.from && shown.to == row.to) || (shown.from == row.to && shown.to == row.from));
    }
}

// -1 stands for a support no node has. Choosing the pin at B, where the roller is, gives pin 1 and
// roller -1: the chosen support wins and the other is left unplaced.
TEST_F(EditorEdgesTest, aSupportChosenAtTheOtherSupportsNodeTakesItsPlace)
{
    const struct
    {
        const char *name;
        int node;
        const char *entry;
        int pin;
        int roller;
    } cases[] = {
        {"the pin moved onto the roller", 1, "Pin support", 1, -1},
        {"the roller moved onto the pin", 0, "Roller support", -1, 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const TrussDraft before = draft();
        // The index, not the count: an undone step stays on the stack for redo, so after the first
        // case the count is 10 while the index is back at 9, and the second case replaces that
        // undone step.
        const int steps = stack()->index();
        chooseFromNodeMenu(corners[row.node], QString::fromLatin1(row.entry));
        EXPECT_EQ(draft().pin, row.pin);
        EXPECT_EQ(draft().roller, row.roller);
        EXPECT_NE(draft().pin, draft().roller) << "one node, two supports";
        EXPECT_FALSE(window.analysis().sizing) << "one support left cannot hold the truss";
        EXPECT_EQ(stack()->index(), steps + 1);
        EXPECT_TRUE(window.isWindowModified());
        // One step: one undo gives both supports back.
        QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(draft(), before);
        EXPECT_TRUE(window.analysis().sizing);
        EXPECT_FALSE(window.isWindowModified());
    }
}

// Runs the edits one after another on a single window. None may change anything, so one copy of
// the draft and one step count, taken before the loop, serve as the expectation for all of them.
TEST_F(EditorEdgesTest, anEditThatChangesNothingIsNoStepAndLeavesTheTrussSaved)
{
    const struct
    {
        const char *name;
        std::function<void()> edit;
    } cases[] = {
        {"the pin chosen where it is",
         [&] {
             chooseFromNodeMenu(corners[0], QStringLiteral("Pin support"));
         }},
        {"the roller chosen where it is",
         [&] {
             chooseFromNodeMenu(corners[1], QStringLiteral("Roller support"));
         }},
        {"the load chosen where it is",
         [&] {
             chooseFromNodeMenu(corners[2], QStringLiteral("Loaded node"));
         }},
        {"a click on a node",
         [&] {
             click(corners[2]);
         }},
        {"a node dragged away and back",
         [&] {
             // The middle move takes C to (14, 12) and the next brings it back, so what counts is
             // where the node ends, not that it moved.
             QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, at(corners[2]));
             QTest::mouseMove(canvas, at({14, 12}));
             QTest::mouseMove(canvas, at({10, 10}));
             QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ControlModifier, at({10, 10}));
         }},
        {"a node pressed and let go",
         [&] {
             drag(corners[1], corners[1], Qt::ControlModifier);
         }},
        {"a node's place typed as it is, written another way",
         [&] {
             // Both texts read as 10, C's own coordinates, so the comparison must be of values,
             // not of the characters typed.
             window.prompts().askCoordinates = [](const QString &, const QString &, const QString &) {
                 return std::make_optional(std::make_pair(QStringLiteral("10,00"), QStringLiteral("1e1")));
             };
             emit canvas->editCoordinatesRequested(2);
         }},
        {"a node renamed to its own name with spaces",
         [&] {
             // The spaces around the name are not part of it. C's own name must not count as taken
             // either, which the status bar check below would show.
             window.prompts().askName = [](const QString &) {
                 return std::make_optional(QStringLiteral(" C "));
             };
             emit canvas->renameRequested(2);
             EXPECT_FALSE(window.statusBar()->currentMessage().contains(QStringLiteral("already")));
         }},
        {"a strand property typed as it is, written another way",
         [&] {
             // A leading zero changes the text but not the number.
             QLineEdit *radius = field("radius");
             typeInto(radius, QStringLiteral("0") + radius->text());
         }},
        {"delete with nothing chosen",
         [&] {
             canvas->selectMembers({});
             canvas->deleteSelection();
         }},
        {"the same layout applied",
         [&] {
             window.document()->applyLayout(QStringLiteral("layout"), {{0, 0}, {20, 0}, {10, 10}});
         }},
    };
    const TrussDraft before = draft();
    const int steps = stack()->count();
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        row.edit();
        EXPECT_EQ(draft(), before);
        EXPECT_EQ(stack()->count(), steps);
        EXPECT_TRUE(stack()->isClean());
        EXPECT_FALSE(window.isWindowModified());
        EXPECT_TRUE(refusals.isEmpty());
    }
}

// The list covers zero in several spellings, negatives, words, 1e400, which is beyond the largest
// double, an empty field, and 1.5, whose point is not this window's decimal separator.
TEST_F(EditorEdgesTest, aStrandPropertyThatIsNoPositiveNumberIsRefusedAndTheFieldRestored)
{
    const char *const fields[] = {"capacity", "modulus", "radius"};
    const char *const texts[] = {"0", "-1", "-0", "0,0", "-1e-300", "nan", "NaN", "inf", "1e400", "", "x", "1.5"};
    for (const char *name : fields) {
        QLineEdit *edit = field(name);
        // Read once for the field; each refusal must bring this text back, which also readies the
        // field for the next try.
        const QString shown = edit->text();
        for (const char *text : texts) {
            SCOPED_TRACE(std::string(name) + " typed as \"" + text + "\"");
            window.statusBar()->clearMessage();
            const TrussDraft before = draft();
            typeInto(edit, QString::fromLatin1(text));
            EXPECT_EQ(draft().strand, before.strand);
            EXPECT_TRUE(stack()->isClean());
            EXPECT_EQ(edit->text(), shown);
            EXPECT_FALSE(window.statusBar()->currentMessage().isEmpty()) << "the refusal is said";
            EXPECT_TRUE(window.analysis().sizing);
        }
    }
    // What the field takes: a positive number in the user's format, as one step.
    QLineEdit *radius = field("radius");
    typeInto(radius, QStringLiteral("0,05"));
    EXPECT_EQ(draft().strand.radius, 0.05);
    EXPECT_EQ(stack()->count(), 9 + 1);
}

#ifndef _WIN32
// A FIFO named on the command line or chosen in the dialog would wait for a writer that
// never comes, and the whole program with it.
TEST(EditorFiles, aFileThatIsNotARegularFileIsRefusedBeforeItIsRead)
{
    // The link is tried too because it leads to the same FIFO, and /dev/null because it is a
    // device that reads as empty at once, so it would not hang but is still no regular file.
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("ponte.trelica.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = folder.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(fifo, link));
    const QString cases[] = {fifo, link, QStringLiteral("/dev/null")};
    for (const QString &path : cases) {
        SCOPED_TRACE(path.toStdString());
        EditorWindow window(NumberSettings{",", "."});
        window.setSettings(
            std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        QStringList refusals;
        window.prompts().showRefusal = [&](const QString &message) {
            refusals << message;
        };
        window.prompts().askOpenPath = [&](const QString &) {
            return path;
        };
        EXPECT_FALSE(window.openFile(path));
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_EQ(refusals[0], path + QStringLiteral(": cannot be read (it is not a regular file)"));
        EXPECT_TRUE(window.filePath().isEmpty());
        EXPECT_EQ(window.document()->draft(), emptyDraft());
    }
}
#endif

// Texts that grow without bound are cut off or wrapped; they never widen the window.
TEST(EditorPanel, longTextsNeverSetTheWindowsMinimumWidth)
{
    QTemporaryDir folder;
    EditorWindow window(NumberSettings{",", "."});
    window.setSettings(
        std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    window.resize(1000, 640);
    window.show();
    TrussDraft triangle = emptyDraft();
    triangle.nodes = {{"A", {0, 0}}, {"B", {20, 0}}, {"C", {10, 10}}};
    triangle.members = {{0, 1}, {1, 2}, {2, 0}};
    triangle.pin = 0;
    triangle.roller = 1;
    triangle.load = 2;
    window.startFrom(triangle, QStringLiteral("10"));
    QApplication::processEvents();
    // The yardstick: the width the layout asks for with a sized truss and a short load. Each case
    // is held to it.
    const int ordinary = window.minimumSizeHint().width();
    ASSERT_TRUE(window.analysis().sizing);

    const std::string longName(300, 'N');
    const struct
    {
        const char *name;
        std::function<void()> lengthen;
    } cases[] = {
        {"a 1,000-digit load",
         [&] {
             window.forceEdit()->setText(QString(1000, QLatin1Char('9')));
         }},
        {"a 1,000-digit load with a comma",
         [&] {
             window.forceEdit()->setText(QString(997, QLatin1Char('1')) + QStringLiteral(",25"));
         }},
        {"a long node name on the failing member",
         [&] {
             // A copy of the triangle, whose names become A, B and C followed by 300 letters; a
             // member's name is made of both its ends, so a text can hold more than 600.
             TrussDraft named = triangle;
             for (PlaneTruss::Node &node : named.nodes) {
                 node.name += longName;
             }
             window.document()->apply(QStringLiteral("rename"), named);
         }},
        {"the pointer at a far place",
         [&] {
             emit window.canvas()->cursorMoved(-1e300, 1e300);
         }},
        {"a far node",
         [&] {
             TrussDraft far = triangle;
             far.nodes[2].at.y = 1e300;
             window.document()->apply(QStringLiteral("move"), far);
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        row.lengthen();
        // Layout requests are posted events; the size hint is measured after they have been
        // handled.
        QApplication::processEvents();
        EXPECT_LE(window.minimumSizeHint().width(), ordinary);
        EXPECT_LE(window.minimumWidth(), ordinary);
        EXPECT_LE(window.width(), 1000);
        // Puts the load and the truss back, so the next text is judged alone.
        window.forceEdit()->setText(QStringLiteral("10"));
        window.document()->apply(QStringLiteral("back"), triangle);
        QApplication::processEvents();
    }
    // The cases left steps on the stack, and the window must close without an unsaved change to
    // ask about.
    window.document()->undoStack()->setClean();
}

} // namespace
} // namespace trelicas::editor
