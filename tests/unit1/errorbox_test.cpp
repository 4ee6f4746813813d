/*
 * Checks the error box in two halves: the pure functions that make its text and title, and the
 * real modal message box. A modal box blocks its caller, so answerWith has to be called before the
 * box is shown: it queues a look at the box and a key press, which run inside the box's own event
 * loop. What was seen is copied to a BoxSeen, since the box is closed by the time the test can
 * compare.
 */
#include "unit1/errorbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

TEST(ErrorBoxText, appendsAFullStopAndTheTwoLines)
{
    EXPECT_EQ(errorBoxText(QStringLiteral("\"abc\" is an invalid float")),
              QStringLiteral("\"abc\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
                             "Press Cancel to kill the program."));
}

// "Done." must not become "Done..": the full stop is added just where the message lacks one.
TEST(ErrorBoxText, keepsAnExistingFullStop)
{
    EXPECT_TRUE(errorBoxText(QStringLiteral("Done.")).startsWith(QStringLiteral("Done.\n\n")));
}

// The first check uses the running test program's own name. The paths after it show that a dot in
// a folder name, as in trelicas-1.0, does not cut the title, and that .bin is dropped like .exe.
TEST(ErrorBoxTitle, isTheExecutablesNameWithoutExtension)
{
    EXPECT_EQ(errorBoxTitle(), QStringLiteral("unit1_tests"));
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/trelicas", "trelicas"},
        {"C:/Program Files/Trelicas/trelicas.exe", "trelicas"},
        {"C:/Projetos/Project1.exe", "Project1"},
        {"/opt/trelicas-1.0/bin/trelicas.bin", "trelicas"},
    };
    for (const auto &[path, title] : cases) {
        EXPECT_EQ(errorBoxTitleFor(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
    }
}

// Answers the real box once it is up: checks what it shows, then presses `key`.
struct BoxSeen
{
    // Stays false if no message box was up when the timer fired; the tests assert it before
    // trusting the other fields.
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okIsDefault = false;
    bool cancelIsEscape = false;
    int buttons = 0;
};

// The result is held by reference, so it must live until the box has been answered. The key is
// copied.
void answerWith(int key, BoxSeen &seen)
{
    // A zero timer waits for the next event loop, which is the one the modal box starts.
    QTimer::singleShot(0, [key, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        seen.cancelIsEscape = box->escapeButton() == box->button(QMessageBox::Cancel);
        seen.buttons = static_cast<int>(box->buttons().size());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent to the widget with the focus, as a real key would be, or to the box itself when
        // none has it.
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
    });
}

TEST(MessageErrorBox, enterCarriesOnAndEscapeEnds)
{
    struct KeyCase
    {
        const char *name;
        int key;
        bool carriesOn;
    };
    // Enter stands for OK and must return true; Escape stands for Cancel and must return false.
    for (const KeyCase &c : {KeyCase{"Enter", Qt::Key_Return, true}, KeyCase{"Escape", Qt::Key_Escape, false}}) {
        SCOPED_TRACE(c.name);
        BoxSeen seen;
        answerWith(c.key, seen);
        MessageErrorBox box;
        EXPECT_EQ(box.carryOn(QStringLiteral("trelicas"), QStringLiteral("\"x\" is an invalid float.")), c.carriesOn);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.title, QStringLiteral("trelicas"));
        EXPECT_EQ(seen.text, QStringLiteral("\"x\" is an invalid float."));
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_TRUE(seen.okIsDefault);
        EXPECT_TRUE(seen.cancelIsEscape);
    }
}

// With one button there is nothing to choose: the warning informs, and no answer can end the
// program.
TEST(MessageErrorBox, aWarningHasTheWarningIconAndOkAlone)
{
    BoxSeen seen;
    answerWith(Qt::Key_Return, seen);
    MessageErrorBox box;
    box.warn(QStringLiteral("trelicas"), QStringLiteral("Could not save the build sheet to /x.pdf: it is a folder"));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.okIsDefault);
}

} // namespace
} // namespace trelicas
