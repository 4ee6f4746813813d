/*
 * Checks how unsaved work survives the end of the program, from the text of a recovery copy to the
 * files that windows keep. `recoveryText` turns a draft, its path, the force and the design fields
 * into text, and `readRecoveryText` gives them back or refuses the text. The window tests share a
 * fixture whose temporary folder receives the copies and whose prompts answer from its fields, so
 * a test sets the answers before the step that asks. They follow a copy from an edit, through
 * saving or recovery in another window, to the question asked at the program's end.
 */
#include "editor/editorentry.h"
#include "editor/editorlaunch.h"
#include "editor/editorwindow.h"
#include "editor/recoverycopy.h"
#include "editor/trussadapter.h"
#include "editor/trussdocument.h"
#include "tests/support/recordingerrorbox.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace trelicas::editor {
namespace {

// The README's truss, less its roller: one the file reader would refuse, as work in
// progress often is.
TrussDraft unfinishedTruss()
{
    TrussDraft draft = emptyDraft();
    draft.name = "Ponte da equipe";
    draft.nodes = {{"A", {0, 0}}, {"B", {27.5, 0}}, {"C", {55, 0}}, {"D", {27.5, 20.25}}};
    draft.members = {{0, 1}, {1, 2}, {0, 3}, {3, 2}};
    draft.pin = 0;
    draft.load = 1;
    draft.strand.radius = 0.1;
    return draft;
}

QStringList copiesIn(const QString &folder)
{
    // Chosen by suffix, so a truss saved as `ponte.trelica.json` in the same folder is not counted
    // as a copy.
    return QDir(folder).entryList({QStringLiteral("*.recovery.json")}, QDir::Files);
}

// An editor window with its own recovery folder and no dialogs. The prompts read `savePath` and
// `exitAnswer` when they are called, so a test may change them at any time before the question
// comes.
class RecoveryTest : public ::testing::Test
{
protected:
    RecoveryTest() : window(NumberSettings{",", "."})
    {
        window.setRecoveryFolder(folder.path());
        EditorPrompts &prompts = window.prompts();
        prompts.askSavePath = [this](const QString &, const QString &) {
            return savePath;
        };
        prompts.askSaveIncomplete = [](const QString &) {
            return true;
        };
        prompts.showRefusal = [](const QString &) {
        };
        prompts.askUnsavedAtExit = [this](const QString &name) {
            exitQuestions << name;
            return exitAnswer;
        };
    }

    // Leaves no unsaved change for the window's destruction, which comes after that of the fields
    // its prompts use.
    ~RecoveryTest() override { window.document()->undoStack()->setClean(); }

    // Makes unsaved work of two kinds: a force typed with the decimal comma of the settings, and a
    // draft applied to the document.
    void edit()
    {
        window.forceEdit()->setText(QStringLiteral("12,5"));
        window.document()->apply(QStringLiteral("draw"), unfinishedTruss());
    }

    // Declared before `window`, so the folder exists before the window is given it and is removed
    // only after the window is gone.
    QTemporaryDir folder;
    EditorWindow window;
    QString savePath;
    QStringList exitQuestions;
    // Cancel unless a test says otherwise, which is the answer that keeps the copy.
    UnsavedAnswer exitAnswer = UnsavedAnswer::cancel;
};

TEST_F(RecoveryTest, aCopyHoldsTheWholeDraftTheFileAndTheLoadEvenOfATrussTheReaderRefuses)
{
    const TrussDraft draft = unfinishedTruss();
    const std::optional<RecoveredTruss> back =
        readRecoveryText(recoveryText(draft, QStringLiteral("/x/ponte.trelica.json"), QStringLiteral("12,5")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->draft, draft);
    EXPECT_EQ(back->path, QStringLiteral("/x/ponte.trelica.json"));
    EXPECT_EQ(back->forceText, QStringLiteral("12,5"));
    // In turn: no text, JSON cut short, an array at the top, a member between nodes that do not
    // exist, and a node with one coordinate. The last two also lack other keys, so the next test
    // damages one key at a time.
    for (const char *broken : {"", "{", "[]", R"({"nodes": [], "members": [[0, 1]]})", R"({"nodes": [["A", 0]]})"}) {
        EXPECT_FALSE(readRecoveryText(QByteArray(broken))) << broken;
    }
}

// A copy this program wrote holds every key, of its kind: one that lacks one, or holds
// another kind or a node that does not exist, is damaged and is not offered, rather than
// recovered with a strand of zeros or supports silently dropped.
TEST(RecoveryText, aCopyLackingAKeyOrHoldingAnotherKindIsRefused)
{
    const QJsonObject whole =
        QJsonDocument::fromJson(recoveryText(unfinishedTruss(), QStringLiteral("/x/p.json"), QStringLiteral("1")))
            .object();
    // The undamaged copy must read back first; otherwise the refusals below would prove nothing
    // about the damage.
    ASSERT_TRUE(readRecoveryText(QJsonDocument(whole).toJson()));
    // Works on a fresh copy of `whole`, so damage does not add up from row to row. An undefined
    // value means the key is removed, while null leaves it present with the wrong kind.
    const auto changed = [&](const char *key, const QJsonValue &value) {
        QJsonObject copy = whole;
        if (value.isUndefined()) {
            copy.remove(QLatin1String(key));
        } else {
            copy.insert(QLatin1String(key), value);
        }
        return QJsonDocument(copy).toJson();
    };
    // Damage inside the nested object: the strand is present and otherwise complete, so a check
    // that only looks for the key would miss it.
    QJsonObject strandWithoutRadius = whole.value(QStringLiteral("strand")).toObject();
    strandWithoutRadius.remove(QStringLiteral("radius"));
    QJsonObject strandOfText = whole.value(QStringLiteral("strand")).toObject();
    strandOfText.insert(QStringLiteral("capacity"), QStringLiteral("4,267"));
    // The draft has four nodes, so valid indices run from 0 to 3. Hence 9 points past the end, 0.5
    // and 1.5 are not whole, and -2 is below the -1 of an unchosen support. A node named 7, a
    // force of 12.5 and a load of "B" are each of the wrong kind: the name and the force must be
    // texts, the load an index.
    const struct
    {
        const char *key;
        QJsonValue value;
    } damaged[] = {
        {"recoveryOf", QJsonValue::Undefined},
        {"force", QJsonValue::Undefined},
        {"force", 12.5},
        {"name", QJsonValue::Undefined},
        {"name", QJsonValue::Null},
        {"nodes", QJsonArray{QJsonArray{7, 0, 0}}},
        {"members", QJsonArray{QJsonArray{0, 9}}},
        {"members", QJsonArray{QJsonArray{0, 1.5}}},
        {"pin", QJsonValue::Undefined},
        {"pin", 9},
        {"pin", 0.5},
        {"roller", -2},
        {"load", QStringLiteral("B")},
        {"strand", QJsonValue::Undefined},
        {"strand", strandWithoutRadius},
        {"strand", strandOfText},
    };
    for (const auto &d : damaged) {
        const QByteArray text = changed(d.key, d.value);
        EXPECT_FALSE(readRecoveryText(text)) << text.toStdString();
    }
    // No support chosen yet is -1, as the editor writes it.
    const std::optional<RecoveredTruss> unchosen = readRecoveryText(changed("pin", -1));
    ASSERT_TRUE(unchosen);
    EXPECT_EQ(unchosen->draft.pin, -1);
}

TEST_F(RecoveryTest, unsavedChangesAreCopiedAfterAFewSecondsAndTheCopyGoesOnceSaved)
{
    edit();
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty()) << "written at once, on every change of a drag";
    // Waits with the event loop running, so the window's delayed writing can happen, and returns
    // as soon as one copy is there; 10 seconds is only the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return copiesIn(folder.path()).size() == 1; }, 10000));
    // A living editor's copy is its own, never offered to another start.
    EXPECT_TRUE(abandonedCopies(folder.path()).empty());
    // Set before `save()`, because the replaced prompt returns it as the place to save to.
    savePath = QDir(folder.path()).filePath(QStringLiteral("ponte.trelica.json"));
    ASSERT_TRUE(window.save());
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty());
}

// The design fields are the truss file's: a change of one alone is copied, and the
// recovered window shows each as it was typed, so saving it keeps them.
TEST_F(RecoveryTest, theCopyKeepsTheDesignFieldsAsTyped)
{
    // The keys are also the object names of the window's line edits, used for `findChild` below,
    // so a key without such a field would give a null pointer. "4x" is no number: texts have to
    // survive as typed, not as parsed values.
    const QMap<QString, QString> typed{
        {QStringLiteral("safety"), QStringLiteral("1,5")},     {QStringLiteral("bar"), QStringLiteral("80")},
        {QStringLiteral("pvc"), QStringLiteral("4x")},         {QStringLiteral("strandLength"), QStringLiteral("20")},
        {QStringLiteral("strandMass"), QStringLiteral("1,2")}, {QStringLiteral("gluePerJoint"), QStringLiteral("0,5")}};
    const std::optional<RecoveredTruss> back =
        readRecoveryText(recoveryText(unfinishedTruss(), QString(), QStringLiteral("10"), typed));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->designTexts, typed);

    for (auto field = typed.cbegin(); field != typed.cend(); ++field) {
        window.findChild<QLineEdit *>(field.key())->setText(field.value());
    }
    // No draft was applied here, so it is the design fields alone that mark the window as changed.
    ASSERT_TRUE(window.isWindowModified());
    ASSERT_TRUE(QTest::qWaitFor([&] { return copiesIn(folder.path()).size() == 1; }, 10000));
    QFile copy(QDir(folder.path()).filePath(copiesIn(folder.path()).front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const std::optional<RecoveredTruss> kept = readRecoveryText(copy.readAll());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->designTexts, typed);

    EditorWindow recovered(NumberSettings{",", "."});
    QTemporaryDir other;
    // A folder of its own keeps this window's copies apart from those of the fixture's window.
    recovered.setRecoveryFolder(other.path());
    recovered.startFromRecovery(*kept);
    for (auto field = typed.cbegin(); field != typed.cend(); ++field) {
        EXPECT_EQ(recovered.findChild<QLineEdit *>(field.key())->text(), field.value()) << field.key().toStdString();
    }
    recovered.document()->undoStack()->setClean();
}

// A recovered window that cannot write its own copy leaves the old one for the next start.
TEST_F(RecoveryTest, theOldCopyStaysUntilTheRecoveredWindowHasItsOwn)
{
    edit();
    // Writes the copy at once, without the wait of the tests above.
    ASSERT_TRUE(window.keepRecoveryCopy());
    const QString copyFile = window.recoveryCopyFile();
    QFile copy(copyFile);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    std::optional<RecoveredTruss> kept = readRecoveryText(copy.readAll());
    // Closed, or Windows would not let the recovered window remove it.
    copy.close();
    ASSERT_TRUE(kept);
    // The text was read from bytes here, so the file it came from is filled in by hand; it names
    // the old copy the recovered window is to replace.
    kept->copyFile = copyFile;

    EditorWindow unwritable(NumberSettings{",", "."});
    // Neither `missing` nor the folder in it exists, so this window cannot write a copy, yet it
    // must still show the draft.
    unwritable.setRecoveryFolder(QDir(folder.path()).filePath(QStringLiteral("missing/folder")));
    unwritable.startFromRecovery(*kept);
    EXPECT_EQ(unwritable.document()->draft(), unfinishedTruss());
    EXPECT_TRUE(QFile::exists(copyFile));

    QTemporaryDir other;
    // Comes after the unwritable window on purpose: this one removes the old copy, and in the
    // other order there would be none left to check.
    EditorWindow writable(NumberSettings{",", "."});
    writable.setRecoveryFolder(other.path());
    writable.startFromRecovery(*kept);
    EXPECT_FALSE(QFile::exists(copyFile));
    EXPECT_EQ(copiesIn(other.path()).size(), 1);
    for (EditorWindow *recovered : {&unwritable, &writable}) {
        recovered->document()->undoStack()->setClean();
    }
}

TEST_F(RecoveryTest, theProgramsEndAsksAndSavesDropsOrKeepsTheChanges)
{
    struct Case
    {
        UnsavedAnswer answer;
        bool saved;
        int copies;
    };
    // Saving leaves a file and no copy, discarding leaves neither, and cancelling leaves no file
    // but keeps one copy for the next start.
    for (const Case c : {Case{UnsavedAnswer::save, true, 0}, Case{UnsavedAnswer::discard, false, 0},
                         Case{UnsavedAnswer::cancel, false, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A new folder each round, so a file saved in the first round cannot be taken for one
        // saved later.
        QTemporaryDir target;
        savePath = QDir(target.path()).filePath(QStringLiteral("ponte.trelica.json"));
        exitQuestions.clear();
        exitAnswer = c.answer;
        // Back to an empty draft, so that `edit()` makes a real, unsaved change again after the
        // previous round has settled its own.
        window.document()->reset(emptyDraft());
        edit();
        window.settleBeforeTheProgramEnds();
        EXPECT_EQ(exitQuestions.size(), 1);
        EXPECT_EQ(QFile::exists(savePath), c.saved);
        EXPECT_EQ(copiesIn(folder.path()).size(), c.copies);
    }
    // Nothing unsaved: nothing to ask.
    window.document()->undoStack()->setClean();
    exitQuestions.clear();
    window.settleBeforeTheProgramEnds();
    EXPECT_TRUE(exitQuestions.isEmpty());
}

TEST_F(RecoveryTest, cancelInTheMainWindowsErrorBoxAsksAboutTheEditorFirstThenEndsTheProgramWithStatusZero)
{
    edit();
    TForm1 form(NumberSettings{",", "."});
    form.setEditor(linkedEditor());
    // Shared with the box, which the form comes to own, so the test can still read the recorded
    // texts.
    auto errors = std::make_shared<testing::RecordingErrorBox::Log>();
    form.setErrorBox(std::make_unique<testing::RecordingErrorBox>(errors, false));
    form.show();
    window.show();
    // Runs once `exec()` has started its loop, since a request to exit made before that would have
    // no effect. The force "abc" is no number, so the click brings up the error box.
    QTimer::singleShot(0, &form, [&form] {
        form.findChild<QRadioButton *>(QStringLiteral("Tmodelo1"))->setChecked(true);
        form.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(QStringLiteral("abc"));
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    // If the program is not ended by then, the loop stops with 99 and the next check fails instead
    // of the test hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(errors->texts.size(), 1);
    EXPECT_EQ(exitQuestions.size(), 1);
    EXPECT_EQ(copiesIn(folder.path()).size(), 1) << "kept for the next start, as answered";
    // Hidden rather than closed, so no close event reaches the window while its changes are still
    // unsaved.
    window.hide();
}

} // namespace
} // namespace trelicas::editor
