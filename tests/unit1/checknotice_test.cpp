/*
 * Drives the real main window and checks the notice it shows beneath a calculation: its words,
 * colour, place and link. NoticeWindow types a load and clicks the button as a user would, while
 * expectedNotice works out the wording separately from the core's calculation and check, so the
 * two must agree in both languages and with both decimal separators. A recording error box
 * collects refusals. The last tests replace the save dialog to see which path is suggested for the
 * build sheet.
 */
#include "platform/translations.h"
#include "project1/uifont.h"
#include "tests/support/qtprinters.h"
#include "tests/support/recordingerrorbox.h"
#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"
#include "unit1/checknotice.h"
#include "unit1/tform1.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace trelicas {
namespace {

using testing::RecordingErrorBox;

const NumberSettings pointSettings{".", ","};
const NumberSettings commaSettings{",", "."};

struct NoticeCase
{
    int model;
    const char *force; // with a point; typed with the window's separator
};

// Both loads a team is likely to try, and no load at all, which every model carries.
const NoticeCase noticeCases[] = {
    {1, "10"}, {1, "12.5"}, {1, "0"}, {2, "10"}, {2, "12.5"}, {2, "0"}, {3, "10"}, {3, "12.5"}, {3, "0"},
};

// Gives the load as a user of these settings would type it, so 12.5 becomes 12,5 where the comma
// is the decimal separator.
QString typed(const char *force, const NumberSettings &settings)
{
    QString text = QString::fromLatin1(force);
    return text.replace(QLatin1Char('.'), QString::fromStdString(settings.decimalSeparator));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// What a reader sees of the notice: its text without the markup, no-break spaces kept.
QString shownText(const QLabel &notice)
{
    // toRawText leaves no-break spaces and line separators as they are, where toPlainText would
    // turn them into spaces and newlines. The comparison with expectedNotice depends on both.
    return QTextDocumentFragment::fromHtml(notice.text()).toRawText();
}

struct ExpectedNotice
{
    QString text;
    bool warns;
};

// The notice as the check's own figures spell it. It warns exactly when the bridge built
// with the table's strands fails below the load it was sized for.
ExpectedNotice expectedNotice(const NoticeCase &c, const NumberSettings &settings, bool portuguese)
{
    // Starts from the same typed text as the window, so reading the number with the separator is
    // part of what is compared.
    CalculationInput input;
    input.loadText = typed(c.force, settings).toStdString();
    input.checkOnlyModel(c.model);
    const Calculation calculation = calculate(input, settings).value();
    // Just one model is checked, so its run is the first and only entry.
    const ModelRun &run = calculation.models.at(0);
    const DesignCheck check = checkDesign(*modelNumbered(c.model), calculation.load).value();
    const FailurePrediction failure = failureLoads(run, calculation.load, check).check.value();
    const QString load = fromUtf8(formatFixed2(failure.load, settings.decimalSeparator));
    // The comparison is strict: a bridge that fails exactly at its load gets no warning. The size
    // of the load counts, not its direction. At a load of 0 a failure load of zero or more cannot
    // lie below it, so the confirming text is used.
    const bool warns = failure.load < std::fabs(calculation.load);
    QString text;
    if (!warns) {
        text = (portuguese ? QStringLiteral("A verificação estática confirma estes fios: ruptura prevista em %1 kg.")
                           : QStringLiteral("The static check confirms these strands: failure predicted at %1 kg."))
                   .arg(load);
    } else {
        // The weight in grams is the strand count plus the fixed weights, so one strand counts as
        // one gram. The load appears as it was typed, 12.5 rather than 12.50, unlike the failure
        // load, which has two decimals.
        const long long strands = check.checkStrandTotal;
        text = (portuguese
                    ? QStringLiteral("Atenção: pela estática, a ponte montada com estes fios rompe com cerca de %1 kg "
                                     "(barra %2). Para aguentar %3 kg, monte com os fios da folha de montagem (%4 "
                                     "fios, %5 g).")
                    : QStringLiteral("Warning: by statics, the bridge built with these strands breaks at about %1 kg "
                                     "(member %2). To carry %3 kg, build it with the strands of the build sheet (%4 "
                                     "strands, %5 g)."))
                   .arg(load, fromUtf8(memberName(*failure.member)), typed(c.force, settings), QString::number(strands),
                        QString::number(strands + calculation.fixedWeights()));
    }
    // No line parts a number from its unit.
    const QString nbsp(QChar::Nbsp);
    // Done after the figures are filled in, so one step serves both texts and both languages. The
    // second pattern includes the bracket so that it matches the closing weight alone.
    text.replace(QStringLiteral(" kg"), nbsp + QStringLiteral("kg"))
        .replace(QStringLiteral(" g)"), nbsp + QStringLiteral("g)"));
    // No load at all says so, on a line of its own.
    if (calculation.load == 0) {
        // A line break in Qt's rich text comes back from the fragment as this separator, not as a
        // newline.
        text += QChar(QChar::LineSeparator) +
                (portuguese ? QStringLiteral("Atenção: a carga é zero, então o esforço de todas as barras é zero.")
                            : QStringLiteral("Note: the load is zero, so every member's force is zero."));
    }
    return {text, warns};
}

// Bounds rather than one exact colour, so the shade may change a little; black fails on its red
// part.
bool isRed(const QColor &colour)
{
    return colour.red() > 150 && colour.green() < 60 && colour.blue() < 60;
}

// The window at its designed size, with a recording error box.
class NoticeWindow
{
public:
    explicit NoticeWindow(const NumberSettings &settings) : form(settings)
    {
        // Refusals then land in the shared log, where the tests count them.
        form.setErrorBox(std::make_unique<RecordingErrorBox>(errors));
        form.show();
    }

    template<class T>
    T *control(const char *name)
    {
        // Gives null when no child has both this name and this type. The callers use the result at
        // once, so the names must match the form's.
        return form.findChild<T *>(QString::fromLatin1(name));
    }

    void calculate(const char *button, const QString &force)
    {
        // A null button leaves the choice of model as it stands, which the test without a checked
        // model relies on.
        if (button) {
            control<QRadioButton>(button)->setChecked(true);
        }
        control<QLineEdit>("Tforca")->setText(force);
        control<QPushButton>("Button1")->click();
    }

    void calculate(const NoticeCase &c, const NumberSettings &settings)
    {
        // The temporary byte array lives until the whole call has ended, so the pointer stays
        // valid inside it.
        calculate(QStringLiteral("Tmodelo%1").arg(c.model).toLatin1().constData(), typed(c.force, settings));
    }

    QLabel &notice() { return *form.checkNoticeLabel(); }

    // Declared before the form, so the log is created first and destroyed last.
    std::shared_ptr<RecordingErrorBox::Log> errors = std::make_shared<RecordingErrorBox::Log>();
    TForm1 form;
};

// The program's Portuguese texts, installed as at start-up for as long as it lives.
class Portuguese
{
public:
    // A count of zero would mean that no Portuguese text was found, and the tests would then be
    // comparing English.
    Portuguese() { EXPECT_GT(installTranslations(m_translators, {QStringLiteral("pt-BR")}), 0); }

private:
    QObject m_translators;
};

TEST(CheckNotice, saysWhatTheCheckFindsInEitherLanguageAndSeparator)
{
    for (const bool portuguese : {false, true}) {
        // Installed before the window is built and removed after it is gone, so the window spends
        // its whole life in one language.
        std::unique_ptr<Portuguese> translation = portuguese ? std::make_unique<Portuguese>() : nullptr;
        for (const NumberSettings &settings : {pointSettings, commaSettings}) {
            NoticeWindow window(settings);
            // One window serves all the cases, so each calculation must replace the text and
            // colour left by the one before, including a return from a warning to a confirmation.
            for (const NoticeCase &c : noticeCases) {
                SCOPED_TRACE(QStringLiteral("%1, model %2 at %3")
                                 .arg(portuguese ? QStringLiteral("Portuguese") : QStringLiteral("English"))
                                 .arg(c.model)
                                 .arg(typed(c.force, settings))
                                 .toStdString());
                window.calculate(c, settings);
                const ExpectedNotice expected = expectedNotice(c, settings, portuguese);
                EXPECT_EQ(shownText(window.notice()), expected.text);
                EXPECT_EQ(isRed(window.notice().palette().color(QPalette::WindowText)), expected.warns);
                EXPECT_TRUE(window.errors->texts.isEmpty());
            }
        }
    }
}

TEST(CheckNotice, alsoSaysWhenTheLoadLooksLikeGramsActsUpwardsOrIsZeroAsTheCommandLineNotesIt)
{
    struct LoadCase
    {
        int model;
        const char *force;
        bool zero;
        bool upward;
        bool grams;
    };
    // The notes can combine: -10000 both acts upwards and looks like grams. A load of -0 counts as
    // zero and not as upwards.
    const LoadCase cases[] = {
        {1, "10", false, false, false},   {1, "10000", false, false, true}, {3, "1e6", false, false, true},
        {2, "-3", false, true, false},    {1, "0", true, false, false},     {3, "-0", true, false, false},
        {1, "-10000", false, true, true},
    };
    // No force here has a decimal point, so the same text serves the comma window and strtod
    // below.
    NoticeWindow window(commaSettings);
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 at %2").arg(c.model).arg(QString::fromLatin1(c.force)).toStdString());
        window.calculate(NoticeCase{c.model, c.force}, commaSettings);
        const QString shown = shownText(window.notice());
        EXPECT_EQ(shown.contains(QStringLiteral("the load is zero")), c.zero) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("acts upwards")), c.upward) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("is the load in kg, not in grams?")), c.grams) << shown.toStdString();
        // The same as the command line's note names: the member and its strands, by the core's rule.
        const DesignCheck check = checkDesign(*modelNumbered(c.model), std::strtod(c.force, nullptr)).value();
        // The note is looked up in the check's own list, so the member and count expected in the
        // window come from the core and not from figures written here.
        if (c.grams) {
            const auto many =
                std::find_if(check.analysis.notes.begin(), check.analysis.notes.end(),
                             [](const PlausibilityNote &n) { return n.kind == PlausibilityNote::Kind::manyStrands; });
            ASSERT_NE(many, check.analysis.notes.end());
            // The limit is grouped with a point, 1.000, because the window uses the comma for
            // decimals. The strand count goes in as plain digits.
            EXPECT_TRUE(
                shown.contains(QStringLiteral("member %1 needs %2 strands, over 1.000")
                                   .arg(fromUtf8(memberNameOf(modelTruss(*modelNumbered(c.model)), many->member)))
                                   .arg(static_cast<long long>(many->value))))
                << shown.toStdString();
        }
        EXPECT_TRUE(window.errors->texts.isEmpty());
    }
}

TEST(CheckNotice, clearedWhenACalculationIsRefusedOrNoModelIsChecked)
{
    NoticeWindow window(pointSettings);
    EXPECT_TRUE(window.notice().text().isEmpty());
    window.calculate("Tmodelo2", QStringLiteral("12.5"));
    EXPECT_FALSE(window.notice().text().isEmpty());
    // A text that is no number gives one error, and the notice of the earlier calculation must not
    // stay on view.
    window.calculate("Tmodelo2", QStringLiteral("x"));
    EXPECT_EQ(window.errors->texts.size(), 1);
    EXPECT_TRUE(window.notice().text().isEmpty());

    window.calculate("Tmodelo1", QStringLiteral("10"));
    EXPECT_FALSE(window.notice().text().isEmpty());
    auto *checked = window.control<QRadioButton>("Tmodelo1");
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusivity is
    // switched off first.
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    window.calculate(nullptr, QStringLiteral("10"));
    // Still the one error from before: calculating without a model clears the notice but is not
    // refused.
    EXPECT_EQ(window.errors->texts.size(), 1);
    EXPECT_TRUE(window.notice().text().isEmpty());
}

TEST(CheckNotice, standsClearOfEveryControlAndHoldsItsText)
{
    // In the test platform's font and in the one the program sets, every notice, measured
    // with the label's font, fits its label, and the label touches no other control.
    const QFont before = QApplication::font();
    // The platform's font has to come first, as applying the program's font changes the whole
    // application for the windows built afterwards.
    for (const bool programFont : {false, true}) {
        if (programFont) {
            applyUserInterfaceFont(*qApp);
        }
        for (const bool portuguese : {false, true}) {
            std::unique_ptr<Portuguese> translation = portuguese ? std::make_unique<Portuguese>() : nullptr;
            for (const NumberSettings &settings : {pointSettings, commaSettings}) {
                NoticeWindow window(settings);
                const QLabel &notice = window.notice();
                for (const NoticeCase &c : noticeCases) {
                    window.calculate(c, settings);
                    const QString text = shownText(notice);
                    SCOPED_TRACE(text.toStdString());
                    // The results' labels have just sized themselves to what they show.
                    const QRect box = notice.geometry();
                    EXPECT_TRUE(QRect(0, 0, 1262, 690).contains(box));
                    // Only direct children share the label's coordinates, so only their geometry
                    // can be compared with its box.
                    for (const QWidget *control : window.form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                        if (control != &notice) {
                            EXPECT_FALSE(box.intersects(control->geometry())) << control->objectName().toStdString();
                        }
                    }
                    const QRect room = notice.contentsRect();
                    // The rectangle is as wide as the label but ten times as high, so the text
                    // wraps as in the label and its full height can be measured. A single word
                    // wider than the label shows up as too much width.
                    const QRect needed =
                        QFontMetrics(notice.font())
                            .boundingRect(QRect(0, 0, room.width(), 10 * room.height()), Qt::TextWordWrap, text);
                    EXPECT_LE(needed.width(), room.width());
                    EXPECT_LE(needed.height(), room.height());
                    // Asks the label as well, since its own layout of the marked-up text may need
                    // a different height from the plain text measured above.
                    EXPECT_LE(notice.heightForWidth(room.width()), room.height());
                }
            }
        }
    }
    // The checks above are not fatal, so this line is reached even after a failure and later tests
    // get their font back.
    QApplication::setFont(before);
}

// A window whose save dialog is replaced by a callback that notes the suggested path and cancels.
// The report target gives the folder that the expected sheet paths share.
class SheetDialog : public ::testing::Test
{
protected:
    SheetDialog()
    {
        window.form.setAskSavePath([this](const QString &suggested) {
            asked << suggested;
            return QString(); // cancelled: nothing is written
        });
        window.form.setReportTarget({QStringLiteral("/nonexistent/teste.pdf"), [](const QString &) {
                                         return std::optional<QString>();
                                     }});
    }

    NoticeWindow window{pointSettings};
    QStringList asked;
};

// Clicks across the label until something asks for the sheet's path.
void clickUntilAsked(QLabel &label, const QStringList &asked)
{
    // Where the link lies depends on font and wrapping, so the label is searched in steps of 3
    // pixels. The callback fills asked during a click, which ends both loops, so the dialog is
    // asked for once. If no click hits the link, asked stays empty and the caller's comparison
    // fails.
    for (int y = 1; y < label.height() && asked.isEmpty(); y += 3) {
        for (int x = 1; x < label.width() && asked.isEmpty(); x += 3) {
            QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        }
    }
}

TEST_F(SheetDialog, theNoticesLinkOpensTheSheetsSaveDialog)
{
    window.calculate("Tmodelo2", QStringLiteral("12.5"));
    clickUntilAsked(window.notice(), asked);
    EXPECT_EQ(asked, QStringList{QStringLiteral("/nonexistent/folha-modelo2.pdf")});
    EXPECT_TRUE(window.errors->texts.isEmpty());
}

TEST_F(SheetDialog, ctrlShiftSOpensTheSheetsSaveDialogOnceThereIsACalculation)
{
    // Qt runs a window's shortcuts only while that window is active, so the key press has to wait
    // for this.
    QApplication::setActiveWindow(&window.form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form));
    const auto press = [this] {
        QTest::keyClick(window.control<QLineEdit>("Tforca"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    };
    // Before any calculation there is no sheet to save, so the shortcut must not ask for a path.
    press();
    EXPECT_TRUE(asked.isEmpty());
    window.calculate("Tmodelo1", QStringLiteral("10"));
    press();
    // Comparing the whole list also shows that the two presses together asked just once.
    EXPECT_EQ(asked, QStringList{QStringLiteral("/nonexistent/folha-modelo1.pdf")});
    // The context menu keeps its entry.
    EXPECT_TRUE(window.form.findChild<QWidget *>(QStringLiteral("Tela"))
                    ->actions()
                    .contains(window.form.saveBuildSheetAction()));
}

} // namespace
} // namespace trelicas
