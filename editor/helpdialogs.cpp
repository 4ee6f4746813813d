/*
 * Builds the program's help windows: the drawing gestures, the meaning of the figures, the
 * student's guide and the about text. Each public function hands a title, an object name, a
 * starting size and a small filling function to one shared builder, which sets up the dialog, has
 * the page filled, shows it and returns at once. The two key-and-meaning pages pass their pairs
 * through a common table maker; the guide is Markdown read from the program's resources. No state
 * is kept between calls, so asking twice for the same page opens two dialogs.
 */
#include "helpdialogs.h"

#include "platform/programname.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace trelicas::editor {

namespace {

// Free functions have no tr() of their own, so this class lends them one. The name given to the
// macro is the context translations are looked up under: change it and the existing translations
// of these texts no longer match.
class HelpTexts
{
    Q_DECLARE_TR_FUNCTIONS(trelicas::editor::HelpTexts)
};

// `fill` runs once, before the dialog is shown, and is not kept, so it may safely refer to the
// caller's locals. The dialog is not modal, and the returned pointer is good only until the user
// closes it or `parent` is destroyed.
QDialog *showText(QWidget *parent, const QString &title, const QString &name, auto fill, QSize size)
{
    auto *dialog = new QDialog(parent);
    // Unlike the title, the object name is not translated, so a lookup by name works in every
    // language.
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QTextBrowser(dialog);
    // The guide's links name files beside it in the sources, which the program has not:
    // followed, they would only blank the page.
    text->setOpenLinks(false);
    fill(*text);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so its click arrives as rejected(). Going on to
    // close() is what lets the delete-on-close attribute take effect.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->resize(size);
    dialog->show();
    return dialog;
}

// Takes plain text, not HTML: both sides are escaped here, so a "<" in a translation shows as
// itself. An empty list gives an empty table.
QString rows(const QList<QPair<QString, QString>> &entries)
{
    QString html;
    for (const auto &[left, right] : entries) {
        // Both texts go into a single arg() call, which fills the places together; in chained
        // calls, a "%2" inside the left text would be taken for a place.
        html += QStringLiteral(
                    "<tr><td style='padding:3px 12px 3px 0'><b>%1</b></td><td style='padding:3px 0'>%2</td></tr>")
                    .arg(left.toHtmlEscaped(), right.toHtmlEscaped());
    }
    return QStringLiteral("<table>") + html + QStringLiteral("</table>");
}

} // namespace

QDialog *showGestures(QWidget *parent)
{
    return showText(
        parent, HelpTexts::tr("How to draw"), QStringLiteral("gestures"),
        [](QTextBrowser &text) {
            text.setHtml(rows({
                {HelpTexts::tr("Add a node"),
                 HelpTexts::tr("Click an empty place (it snaps to 0.5 cm; hold Shift not to snap).")},
                {HelpTexts::tr("Add a member"),
                 HelpTexts::tr("Drag from one node to another; to an empty place, a new node comes with it; Esc "
                               "cancels.")},
                {HelpTexts::tr("Move a node"), HelpTexts::tr("Ctrl+drag it, or Edit → Move nodes by dragging (M).")},
                {HelpTexts::tr("Pin, roller, load, name"), HelpTexts::tr("Right-click the node.")},
                {HelpTexts::tr("Exact coordinates"), HelpTexts::tr("Double-click the node.")},
                {HelpTexts::tr("Delete"),
                 HelpTexts::tr("Select a node or member (click it, or its row in the table) and press Delete.")},
                {HelpTexts::tr("Zoom, pan, fit"),
                 HelpTexts::tr("The wheel; drag an empty place or with the middle button; Ctrl+0.")},
                {HelpTexts::tr("Undo, redo"),
                 HelpTexts::tr("Ctrl+Z, Ctrl+Shift+Z: every edit, a whole drag as one step.")},
            }));
        },
        QSize(620, 380));
}

QDialog *showFigures(QWidget *parent)
{
    return showText(
        parent, HelpTexts::tr("What the drawing shows"), QStringLiteral("figures"),
        [](QTextBrowser &text) {
            text.setHtml(rows({
                {HelpTexts::tr("Red member"), HelpTexts::tr("In tension: it is pulled.")},
                {HelpTexts::tr("Blue member"), HelpTexts::tr("In compression: it is pushed, and may buckle.")},
                {HelpTexts::tr("Member's width"), HelpTexts::tr("As many strands as it needs, drawn as the main window "
                                                                "draws them.")},
                {HelpTexts::tr("e="), HelpTexts::tr("The member's force in kg; negative in compression.")},
                {HelpTexts::tr("b="), HelpTexts::tr("The number of spaghetti strands the member needs.")},
                {HelpTexts::tr("Yellow underlay"), HelpTexts::tr("The member that fails first as the load grows.")},
                {HelpTexts::tr("Triangle"), HelpTexts::tr("The pin support: it holds the node in place.")},
                {HelpTexts::tr("Triangle on circles"),
                 HelpTexts::tr("The roller support: it holds the node up and lets it slide.")},
                {HelpTexts::tr("Arrow F"), HelpTexts::tr("The load, at the loaded node, downwards.")},
                {HelpTexts::tr("Grey member"), HelpTexts::tr("Not sized yet: the panel says why.")},
                {HelpTexts::tr("Dashed green"), HelpTexts::tr("The shape a shape search found, before it is applied.")},
            }));
        },
        QSize(620, 420));
}

QDialog *showGuide(QWidget *parent)
{
    return showText(
        parent, HelpTexts::tr("Student's guide"), QStringLiteral("guide"),
        [](QTextBrowser &text) {
            // The ":/" path names a resource built into the program, so no file need be installed
            // beside it. If it does not open, the dialog still appears, with an empty page.
            QFile guide(QStringLiteral(":/guide/LEIAME.md"));
            if (guide.open(QIODevice::ReadOnly)) {
                text.setMarkdown(QString::fromUtf8(guide.readAll()));
            }
        },
        QSize(760, 640));
}

QDialog *showAbout(QWidget *parent)
{
    return showText(
        parent, HelpTexts::tr("About %1").arg(programDisplayName()), QStringLiteral("about"),
        [](QTextBrowser &text) {
            // The tags stand in the pattern and each value is escaped before it goes in, so
            // translators supply plain text only. TRELICAS_VERSION must expand to a string
            // literal, as QStringLiteral accepts nothing else.
            text.setHtml(QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><p>%4</p>")
                             .arg(programDisplayName().toHtmlEscaped(),
                                  HelpTexts::tr("Version %1").arg(QStringLiteral(TRELICAS_VERSION)).toHtmlEscaped(),
                                  HelpTexts::tr("Sizes spaghetti truss bridges, member by member.").toHtmlEscaped(),
                                  HelpTexts::tr("Free software under the MIT licence: anyone may use, copy, change and "
                                                "share it. It uses Qt and MPFR under the LGPL, as shared libraries.")
                                      .toHtmlEscaped()));
        },
        QSize(480, 300));
}

} // namespace trelicas::editor
