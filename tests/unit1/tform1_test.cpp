/*
 * Drives the main window as a user would, by filling edit boxes, choosing a model and clicking
 * buttons, then checks captions, painted pixels, saved PDF files and recorded messages. TForm1Test
 * gives a test its own shown window and an error box that writes to a log; RelatorioTest adds a
 * temporary folder and an opener that records paths in place of starting a viewer. A calculation
 * comes first wherever a test needs a diagram, report values or enabled save actions. Painted
 * results are read back as RGB32 images and probed for red runs or compared with a second
 * rendering. The application font is shared by the whole process, so the tests that change it put
 * the earlier one back at their end.
 */
#include "editor/editorentry.h"
#include "editor/editorwindow.h"
#include "editor/trussadapter.h"
#include "editor/trussdocument.h"
#include "platform/translations.h"
#include "project1/uifont.h"
#include "resources/modelpicturefiles.h"
#include "resources/pictures.h"
#include "tests/support/imagedifference.h"
#include "tests/support/qtprinters.h"
#include "tests/support/recordingerrorbox.h"
#include "truss/modelcatalogue.h"
#include "truss/numberreading.h"
#include "unit1/drawingsurface.h"
#include "unit1/picturebox.h"
#include "unit1/tform1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace trelicas {
namespace {

using testing::largestChannelDifference;
using testing::RecordingErrorBox;

// One expected control. The position is in the parent's coordinates, because it is compared with
// QWidget::pos(): Tela's (8, 24) counts from the corner of TelaRContents, not of the window.
struct ControlRow
{
    const char *name;
    // Compared with the meta-object's class name, so it carries the namespace, and a subclass with
    // its own Q_OBJECT does not pass for its base.
    const char *className;
    const char *parent;
    QRect geometry; // width and height are checked only where the control does not size to its caption
    // Null skips the caption check. An empty string is itself a check: Tforca must start empty.
    const char *text;
};

// The window's controls as designed. Labels size themselves to their captions.
const ControlRow controlTable[] = {
    {"Image1", "trelicas::PictureBox", "TForm1", {0, 40, 432, 224}, nullptr},
    {"Image2", "trelicas::PictureBox", "TForm1", {456, 24, 400, 240}, nullptr},
    {"Tmodelo1", "QRadioButton", "TForm1", {160, 272, 70, 19}, "Modelo 1"},
    {"Tmodelo2", "QRadioButton", "TForm1", {640, 272, 70, 19}, "Modelo 2"},
    {"Tmodelo3", "QRadioButton", "TForm1", {1072, 272, 70, 19}, "Modelo 3"},
    {"Tforca", "QLineEdit", "TForm1", {880, 432, 80, 23}, ""},
    {"Label1", "QLabel", "TForm1", {816, 432, 0, 0}, "Força (Kg):"},
    {"Button1", "QPushButton", "TForm1", {848, 464, 75, 25}, "Calcular"},
    {"TelaR", "QScrollArea", "TForm1", {40, 320, 765, 360}, nullptr},
    {"Tela", "trelicas::DrawingSurface", "TelaRContents", {8, 24, 744, 296}, nullptr},
    {"Image3", "trelicas::PictureBox", "TForm1", {904, 64, 416, 200}, nullptr},
    {"Label2", "QLabel", "TForm1", {816, 534, 0, 0}, "Dimensões em cm."},
    {"Label3", "QLabel", "TForm1", {816, 552, 0, 0}, "e = esforços em Kg"},
    {"Label4", "QLabel", "TForm1", {816, 576, 0, 0}, "b = nº de fios de macarrão"},
    {"Label5", "QLabel", "TForm1", {816, 632, 0, 0}, "Obs: aplicação da força em cada treliça."},
    {"Label6", "QLabel", "TForm1", {1024, 464, 0, 0}, "Total de fios de macarrão:"},
    {"Label7", "QLabel", "TForm1", {1024, 408, 0, 0}, "Peso da barra de aço (g):"},
    {"Label8", "QLabel", "TForm1", {1024, 440, 0, 0}, "Peso PVC (g):"},
    {"Label9", "QLabel", "TForm1", {1024, 488, 0, 0}, "Peso Total (g):"},
    {"Tpbda", "QLineEdit", "TForm1", {1160, 400, 80, 23}, "100"},
    {"Tppvc", "QLineEdit", "TForm1", {1160, 432, 80, 23}, "50"},
    {"Label10", "QLabel", "TForm1", {1176, 464, 1, 1}, ""},
    {"Label11", "QLabel", "TForm1", {1112, 488, 0, 0}, "00"},
    {"Label12", "QLabel", "TForm1", {816, 608, 0, 0}, "1 fio de macarrão = 1 g"},
    {"Label13", "QLabel", "TForm1", {1168, 464, 0, 0}, "00"},
    {"Button2", "QPushButton", "TForm1", {1080, 520, 75, 25}, "Relatório"},
    {"RLLabel14", "QLabel", "TForm1", {-10, 288, 0, 0}, "g"},
    {"RLLabel15", "QLabel", "TForm1", {-10, 288, 0, 0}, "g"},
    {"RLReport1", "QWidget", "TForm1", {-776, -8, 794, 1123}, nullptr},
    {"RLLabel17", "QLabel", "TForm1", {416, 264, 0, 0}, "g"},
};

// Push buttons and radio buttons both come through QAbstractButton. A widget of another class
// gives a null string, which Qt treats as equal to an empty one, so rows for such widgets carry a
// null text in the table and are not compared.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        return label->text();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        return edit->text();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        return button->text();
    }
    return {};
}

// The window reads numbers with a point as decimal separator. Tests that need the comma, or a font
// set before construction, build a second window of their own.
class TForm1Test : public ::testing::Test
{
protected:
    TForm1Test() : form(NumberSettings{".", ","})
    {
        // The window owns the box, so the test keeps a share of the log and not a pointer to the
        // box. A rejected number can then be checked after the click has returned.
        form.setErrorBox(std::make_unique<RecordingErrorBox>(errors));
        // Showing the window makes Qt apply style and fonts to the widgets, so sizes and positions
        // are settled before a test measures them.
        form.show();
    }

    // Searches the whole tree below the window, so Tela is found although it sits inside the
    // scroll area. The check is an EXPECT because ASSERT works only in functions that return void;
    // a caller that wants to stop on a missing control asserts on the result itself.
    template<class T = QWidget>
    T *control(const char *name)
    {
        T *found = form.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A null model leaves the radio buttons as they are. The two weight boxes are not touched
    // either, so 100 and 50 apply unless the test has typed others beforehand. The click is
    // handled before this returns, so results can be read on the next line.
    void calculate(const char *model, const char *force)
    {
        if (model) {
            control<QRadioButton>(model)->setChecked(true);
        }
        control<QLineEdit>("Tforca")->setText(QString::fromUtf8(force));
        control<QPushButton>("Button1")->click();
    }

    // The conversion to RGB32 gives the images one format without meaningful alpha, so that
    // comparing two of them compares colours and isRed() can read the pixels directly.
    QImage surface()
    {
        auto *tela = control<DrawingSurface>("Tela");
        tela->repaint();
        return tela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Shared by the boxes made from it: the cancel test replaces the window's box and still finds
    // its message here.
    std::shared_ptr<RecordingErrorBox::Log> errors = std::make_shared<RecordingErrorBox::Log>();
    TForm1 form;
};

// Thresholds leave room for small colour differences, yet white fails on green and blue and black
// fails on red. A half blend of red into white, about (255, 128, 128), fails too, so faint edge
// pixels do not widen a measured line.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The edit box on the same row to the right of a caption, if there is one.
const QLineEdit *editBoxRightOf(const QWidget *widget)
{
    // geometry() is relative to the parent, so a caption's box can be compared with those of the
    // edit boxes only when the label lies directly on the window.
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label || label->parentWidget() != widget->window()) {
        return nullptr;
    }
    // The first match in child order is returned, not the nearest. Label1 at y 432 shares its row
    // with Tforca at x 880 and Tppvc at x 1160, so the order of the children decides between them.
    for (const QLineEdit *box : widget->window()->findChildren<QLineEdit *>()) {
        const QRect caption = widget->geometry();
        // QRect::bottom() is the last row inside the box, hence <= in both row tests. An edit box
        // at y 432 and 23 high ends at row 454, so a caption starting at 454 still shares its row
        // and one starting at 455 does not.
        if (caption.top() <= box->geometry().bottom() && box->y() <= caption.bottom() && caption.left() < box->x()) {
            return box;
        }
    }
    return nullptr;
}

// How many red pixels run through (x, y) along the column x.
int redRunThrough(const QImage &image, int x, int y)
{
    // A start point off the line gives 0, so a missing or displaced member fails the caller's
    // comparison instead of measuring a neighbour.
    if (!isRed(image.pixel(x, y))) {
        return 0;
    }
    int top = y;
    while (top > 0 && isRed(image.pixel(x, top - 1))) {
        --top;
    }
    int bottom = y;
    while (bottom + 1 < image.height() && isRed(image.pixel(x, bottom + 1))) {
        ++bottom;
    }
    // Both ends are red rows, hence the + 1: rows 35 to 54 make 20. The run is measured
    // vertically, so a slanted band gives more than its pen width.
    return bottom - top + 1;
}

// The fixture's window was built with the previous font, so a second one is made after the change;
// its captions are then placed with the program's font from the start.
TEST_F(TForm1Test, captionsStandClearOfTheirEditBoxesInTheLinuxFont)
{
    const QFont before = QApplication::font();
    applyUserInterfaceFont(*qApp);
    TForm1 linux(NumberSettings{".", ","});
    linux.show();
    int captionsBesideABox = 0;
    for (const QLabel *label : linux.findChildren<QLabel *>()) {
        // Labels inside other widgets use other coordinates, and an empty label has no text that
        // could run into a box.
        if (label->parent() != &linux || label->text().isEmpty()) {
            continue;
        }
        for (const char *name : {"Tforca", "Tpbda", "Tppvc"}) {
            const auto *box = linux.findChild<QLineEdit *>(QString::fromLatin1(name));
            const QRect caption = label->geometry();
            const bool sameRow = caption.top() <= box->geometry().bottom() && box->y() <= caption.bottom();
            if (!sameRow || caption.left() >= box->x()) {
                continue;
            }
            SCOPED_TRACE(label->objectName().toStdString() + " beside " + name);
            ++captionsBesideABox;
            // Measured with the font's metrics, not the label's own size.
            const int textRight = caption.left() + QFontMetrics(label->font()).horizontalAdvance(label->text());
            // textRight is the first column after the text, so at least three free columns are
            // required: with a box at 880, text ending at 877 passes and at 878 fails.
            EXPECT_LT(textRight + 2, box->x());
        }
    }
    // Keeps the test from passing on an empty loop. Label1 beside Tforca, Label7 beside Tpbda and
    // Label8 beside Tppvc already make three pairs.
    EXPECT_GE(captionsBesideABox, 3);
    QApplication::setFont(before);
}

TEST_F(TForm1Test, controlsAsDesigned)
{
    for (const ControlRow &row : controlTable) {
        SCOPED_TRACE(row.name);
        QWidget *widget = control(row.name);
        // Stops here on a missing control, because the checks below dereference it.
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(row.parent));
        // A caption too wide for its place in this font moves left, and only as far as
        // it must to stand clear of the edit box on its row.
        const QLineEdit *box = editBoxRightOf(widget);
        // The looser rule applies only to a caption that has an edit box to its right and has left
        // its designed place. A control without such a box must be exactly where the table puts
        // it.
        if (box && widget->pos() != row.geometry.topLeft()) {
            EXPECT_EQ(widget->y(), row.geometry.y());
            EXPECT_LT(widget->x(), row.geometry.x());
            // right() + 1 is the first column past the caption, so the gap must be exactly four
            // pixels. A caption 62 pixels wide before Tforca at 880 has to start at 814, two left
            // of its designed 816.
            EXPECT_EQ(widget->geometry().right() + 1 + 4, box->x());
        } else {
            EXPECT_EQ(widget->pos(), row.geometry.topLeft());
        }
        // QSize::isEmpty() is true when a side is zero, so the 0 × 0 rows skip this check, while
        // the 1 × 1 of Label10 is compared like a full size.
        if (!row.geometry.size().isEmpty()) {
            EXPECT_EQ(widget->size(), row.geometry.size());
        }
        if (row.text) {
            EXPECT_EQ(textOf(widget), QString::fromUtf8(row.text));
        }
    }
}

TEST_F(TForm1Test, windowTitleFrameAndSize)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("TRELIÇAS DE MACARRÃO"));
    EXPECT_EQ(form.size(), QSize(1262, 690));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window; the frame
    // flags below match that by offering close without minimise or maximise.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(TForm1Test, eachModelsPictureBesideItsButton)
{
    // Each box shows the catalogue's picture for its model, and the report page's box
    // the picture the report prints. Neither is a decoded copy: both show the pixels
    // where the program stores them, so a picture on both shares them.
    struct PictureCase
    {
        const char *image;
        const char *onThePage;
        int model;
        // The size of the picture's own pixels, which can differ from its box: Image3's box is 416
        // × 200 but its picture is 400 × 194.
        QSize shown;
    };
    const PictureCase cases[] = {
        {"Image1", "RLImage1", 1, {432, 224}},
        {"Image2", "RLImage2", 2, {400, 240}},
        {"Image3", "RLImage3", 3, {400, 194}},
    };
    // A string_view need not end in a null character, so its length is passed along with its data.
    auto stored = [](std::string_view resource) {
        return QResource(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
    };
    // True when the image's whole pixel buffer lies within the resource's bytes. Comparing pixels
    // could not tell a shared buffer from a copy; comparing addresses can. constBits() is used
    // because it does not detach the image, which would itself make a copy.
    auto inPlace = [](const QImage &image, const QResource &resource) {
        return image.constBits() >= resource.data() &&
               image.constBits() + image.sizeInBytes() <= resource.data() + resource.size();
    };
    for (const PictureCase &c : cases) {
        SCOPED_TRACE(c.image);
        const ModelEntry &model = *modelNumbered(c.model);
        const QImage &shown = control<PictureBox>(c.image)->image();
        const QImage &printed = control<PictureBox>(c.onThePage)->image();
        EXPECT_EQ(shown.size(), c.shown);
        const PictureBox *box = control<PictureBox>(c.image);
        EXPECT_EQ(box->size(), QSize(picturesOf(model).boxWidth, picturesOf(model).boxHeight));
        EXPECT_EQ(box->stretch(), picturesOf(model).stretched);
        // The picture is read again from its resource to get the expected pixels. These two checks
        // cover what is shown and printed; the two after them cover where those pixels are stored.
        EXPECT_EQ(shown, readEmbeddedPicture(stored(picturesOf(model).windowPicture).fileName(), "pgm"));
        EXPECT_EQ(printed, readEmbeddedPicture(stored(picturesOf(model).picture).fileName(), "pgm"));
        EXPECT_TRUE(inPlace(shown, stored(picturesOf(model).windowPicture)));
        EXPECT_TRUE(inPlace(printed, stored(picturesOf(model).picture)));
    }
}

TEST_F(TForm1Test, picturesPaintAtNaturalSizeOrStretched)
{
    const QColor background = form.palette().color(QPalette::Window);
    // Grabs what the box paints, margins and stretching included, while the next lambda takes the
    // picture it holds. The test compares the one with the other.
    auto painted = [this](const char *name) {
        return control<PictureBox>(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto picture = [this](const char *name) {
        return control<PictureBox>(name)->image().convertToFormat(QImage::Format_RGB32);
    };

    // Model 2's picture fills its box exactly.
    EXPECT_EQ(painted("Image2"), picture("Image2"));

    // Model 3's sits at the top-left corner, leaving a strip on the right and below.
    const QImage image3 = painted("Image3");
    ASSERT_EQ(image3.size(), QSize(416, 200));
    EXPECT_EQ(image3.copy(0, 0, 400, 194), picture("Image3"));
    // Column 408 lies right of the 400-pixel picture and row 197 below its 194 rows, so these two
    // points fall in the uncovered strips.
    EXPECT_EQ(image3.pixelColor(408, 100), background);
    EXPECT_EQ(image3.pixelColor(200, 197), background);

    // Model 1's 400 × 222 picture (the one the report prints) is stretched to fill its
    // 432 × 224 box: close to that picture smoothly scaled, and nothing like it unscaled.
    const QImage image1 = painted("Image1");
    ASSERT_EQ(image1.size(), QSize(432, 224));
    const QImage model1 = picture("RLImage1");
    ASSERT_EQ(model1.size(), QSize(400, 222));
    const QImage scaled = model1.scaled(432, 224, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The window's picture for model 1 is already 432 × 224, while this one is scaled here from
    // 400 × 222. Two steps per channel leave room for rounding between the two.
    EXPECT_LE(largestChannelDifference(image1, scaled), 2);
    QImage atNaturalSize(432, 224, QImage::Format_RGB32);
    atNaturalSize.fill(background);
    {
        QPainter p(&atNaturalSize);
        p.drawImage(0, 0, model1);
    }
    // The counterpart of the check above: without it, a picture so plain that scaling hardly shows
    // would pass either way. Somewhere a channel must differ by more than half its range.
    EXPECT_GT(largestChannelDifference(image1, atNaturalSize), 128);
}

TEST_F(TForm1Test, labelsSizeToTheirCaptions)
{
    auto *label = control<QLabel>("Label5");
    EXPECT_EQ(label->size(), label->sizeHint());
    // Label13 starts as "00". A caption set by a calculation must resize the label just as the
    // designed caption did.
    calculate("Tmodelo1", "1e6");
    auto *total = control<QLabel>("Label13");
    EXPECT_EQ(total->size(), total->sizeHint());
}

TEST_F(TForm1Test, tabOrder)
{
    const char *expected[] = {"Tmodelo1", "Tmodelo2", "Tmodelo3", "Tforca", "Button1",
                              "TelaR",    "Tpbda",    "Tppvc",    "Button2"};
    QStringList order;
    QWidget *widget = control("Tmodelo1");
    // The focus chain is a ring that also passes through widgets the test does not list, so names
    // outside the expected ones are skipped and a name is kept at its first visit. The bound of
    // 200 steps ends the walk when an expected control is missing from the chain.
    for (int i = 0; i < 200 && order.size() < 9; ++i) {
        const QString name = widget->objectName();
        if (std::find_if(std::begin(expected), std::end(expected),
                         [&](const char *e) { return name == QLatin1String(e); }) != std::end(expected) &&
            !order.contains(name)) {
            order << name;
        }
        widget = widget->nextInFocusChain();
    }
    QStringList wanted;
    for (const char *e : expected) {
        wanted << QString::fromLatin1(e);
    }
    EXPECT_EQ(order, wanted);
}

TEST_F(TForm1Test, modelButtonsFormOneGroupNoneChecked)
{
    auto *m1 = control<QRadioButton>("Tmodelo1");
    auto *m2 = control<QRadioButton>("Tmodelo2");
    auto *m3 = control<QRadioButton>("Tmodelo3");
    EXPECT_FALSE(m1->isChecked() || m2->isChecked() || m3->isChecked());
    m1->click();
    m3->click();
    EXPECT_FALSE(m1->isChecked());
    EXPECT_TRUE(m3->isChecked());
    // A second click on the chosen button must leave it checked: once a model is chosen, clicking
    // cannot bring back the state with none.
    m3->click();
    EXPECT_TRUE(m3->isChecked());
}

TEST_F(TForm1Test, enterInAnEditBoxDoesNotCalculate)
{
    control<QRadioButton>("Tmodelo1")->setChecked(true);
    auto *force = control<QLineEdit>("Tforca");
    force->setText(QStringLiteral("10"));
    force->setFocus();
    // The key is sent straight to the edit box, so the test does not depend on the desktop giving
    // this window the focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(force, &press);
    EXPECT_FALSE(control<QPushButton>("Button1")->isDefault());
    // A model and a valid load are already in place, so a calculation started by Enter would have
    // replaced the designed "00" and filled the diagram.
    EXPECT_EQ(control<QLabel>("Label13")->text(), QStringLiteral("00"));
    EXPECT_TRUE(control<DrawingSurface>("Tela")->diagram().empty());
}

TEST_F(TForm1Test, choosingAndTypingChangeNothing)
{
    // Uses click(), not setChecked(), so that anything bound to the user's click on a model would
    // run as well. With this, a load and a changed weight, a calculation has all it needs and
    // would show if one started by itself.
    control<QRadioButton>("Tmodelo2")->click();
    control<QLineEdit>("Tforca")->setText(QStringLiteral("10"));
    control<QLineEdit>("Tpbda")->setText(QStringLiteral("7"));
    EXPECT_EQ(control<QLabel>("Label13")->text(), QStringLiteral("00"));
    EXPECT_EQ(control<QLabel>("Label11")->text(), QStringLiteral("00"));
    EXPECT_TRUE(control<DrawingSurface>("Tela")->diagram().empty());
}

TEST_F(TForm1Test, clickBindingsNameTheDesignedControls)
{
    QStringList bound;
    for (const TForm1::ClickBinding &binding : TForm1::clickBindings()) {
        bound << QString::fromLatin1(binding.control);
        EXPECT_NE(form.findChild<QWidget *>(bound.back()), nullptr);
    }
    // The list is compared in full and in order, so a binding that is added, dropped or moved has
    // to be matched here. Image2 has none.
    EXPECT_EQ(bound, QStringList({QStringLiteral("Image1"), QStringLiteral("Image3"), QStringLiteral("Label1"),
                                  QStringLiteral("Label2"), QStringLiteral("Label6"), QStringLiteral("Label7"),
                                  QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("Label10"),
                                  QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Label13")}));
}

struct ModelCase
{
    const char *button;
    const char *strands;
    // The strands at 1 g apiece plus the default weights of 100 and 50: 97 strands give 247.
    const char *weight;
    QPoint thickLine; // a point on a 20-pixel member
    QPoint thinLine;  // a point on a 1-pixel member, clear of texts
};

TEST_F(TForm1Test, calcularShowsEachModel)
{
    const ModelCase cases[] = {
        {"Tmodelo1", "97", "247", {300, 45}, {250, 210}},
        {"Tmodelo2", "91", "241", {}, {250, 230}},
        {"Tmodelo3", "135", "285", {300, 35}, {230, 180}},
    };
    // The three models are calculated in the same window with nothing cleared between them, so
    // each result must fully replace the one before it.
    for (const ModelCase &c : cases) {
        SCOPED_TRACE(c.button);
        calculate(c.button, "10");
        EXPECT_EQ(control<QLabel>("Label13")->text(), QString::fromLatin1(c.strands));
        EXPECT_EQ(control<QLabel>("Label11")->text(), QString::fromLatin1(c.weight));
        // The fields come in the order force, steel-bar weight, PVC weight, number of strands and
        // total weight; the first three repeat the inputs.
        const ReportTexts fields = form.reportFieldTexts();
        EXPECT_EQ(fields[0], "10");
        EXPECT_EQ(fields[1], "100");
        EXPECT_EQ(fields[2], "50");
        EXPECT_EQ(fields[3], c.strands);
        EXPECT_EQ(fields[4], c.weight);

        const QImage image = surface();
        // A default QPoint is (0, 0), which Qt counts as null. Model 2 names no point on a
        // 20-pixel member and skips this measurement.
        if (!c.thickLine.isNull()) {
            EXPECT_NEAR(redRunThrough(image, c.thickLine.x(), c.thickLine.y()), 20, 1);
        }
        EXPECT_EQ(redRunThrough(image, c.thinLine.x(), c.thinLine.y()), 1);
    }
}

// The surface's pixels inside `box`.
QImage regionOf(const QImage &image, const QRect &box)
{
    return image.copy(box);
}

// Does for a given surface what surface() does for the fixture's own, so that two surfaces can be
// compared pixel by pixel.
QImage grabSurface(DrawingSurface &surface)
{
    surface.repaint();
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(TForm1Test, everyTextOfTheDiagramIsFullyVisible)
{
    // Painted in the program's own font: each text, painted alone where the surface put
    // it, must look the same in the whole diagram: no other text and no line over any
    // of its pixels, its white box included.
    const QFont before = QApplication::font();
    applyUserInterfaceFont(*qApp);
    // Every load a team tries, 0.5 to 100 kg in steps of 0.5, and the edges beyond.
    QStringList loads;
    // Halves are exact in binary, so the texts come out short: "0.5", "1", "1.5" and so on up to
    // "100".
    for (int halves = 1; halves <= 200; ++halves) {
        loads << QString::number(halves / 2.0);
    }
    loads << QStringLiteral("1000") << QStringLiteral("-1000") << QStringLiteral("29990.68211123179")
          << QStringLiteral("0.001") << QStringLiteral("0") << QStringLiteral("-0.5") << QStringLiteral("100000")
          << QStringLiteral("-100000");
    // Both separators are run because the character in the texts can change their widths, and with
    // them the room they need.
    for (const NumberSettings &settings : {NumberSettings{".", ","}, NumberSettings{",", "."}}) {
        TForm1 window(settings);
        window.show();
        auto *tela = window.findChild<DrawingSurface *>(QStringLiteral("Tela"));
        // A second surface with the same font and size, given one text at a time. The equal size
        // matters at the borders, where a text is then cut off in the same way on both.
        DrawingSurface alone;
        alone.setFont(tela->font());
        alone.resize(tela->size());
        for (const char *button : {"Tmodelo1", "Tmodelo2", "Tmodelo3"}) {
            for (const QString &load : loads) {
                QString typed = load;
                // QString::number() writes a point whatever the settings are, so the load is
                // rewritten for the window that expects a comma.
                if (settings.decimalSeparator == ",") {
                    typed.replace(QLatin1Char('.'), QLatin1Char(','));
                }
                SCOPED_TRACE(std::string(button) + " at " + typed.toStdString());
                window.findChild<QRadioButton *>(QString::fromLatin1(button))->setChecked(true);
                window.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(typed);
                window.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
                ASSERT_FALSE(tela->diagram().empty());
                const QImage whole = grabSurface(*tela);
                const QFontMetrics metrics(tela->font());
                for (const DrawOp &op : tela->paintedDiagram()) {
                    const auto *text = std::get_if<DrawText>(&op);
                    if (!text) {
                        continue;
                    }
                    // With a single text in the diagram nothing can cover it, so this rendering is
                    // the reference: a pixel that differs in the whole diagram was painted over by
                    // something else.
                    alone.setDiagram({*text});
                    const QImage single = grabSurface(alone);
                    // The text's position is its top-left corner, and its size comes from the
                    // metrics of the font it is painted in. The box is cut to the surface, since
                    // there is nothing to compare beyond its edge.
                    const QRect box =
                        QRect(text->at.x, text->at.y, metrics.horizontalAdvance(QString::fromStdString(text->text)),
                              metrics.height())
                            .intersected(single.rect());
                    // Two empty regions would compare as equal, so a text placed wholly outside
                    // the surface has to fail here.
                    ASSERT_FALSE(box.isEmpty()) << text->text;
                    EXPECT_EQ(regionOf(whole, box), regionOf(single, box)) << text->text << " is partly hidden";
                }
            }
        }
    }
    QApplication::setFont(before);
}

// A text's box as the surface paints it, and the member it belongs to.
struct PaintedText
{
    QRect box;
    std::string text;
    // Index into PaintedMembers::lines, counted from 0.
    std::size_t member;
};

// The member lines of a painted diagram, each with its pen width, and its texts, each
// with the member it names: the lines come first in table order, then each member's
// two texts.
struct PaintedMembers
{
    std::vector<std::pair<SurfaceSegment, int>> lines;
    std::vector<PaintedText> texts;
};

// Replays the list as a painter would: a pen width stays in force until the next one is set, and
// lines before the first take 1. Widths come from the same metrics the caller measures spaces and
// lines with, so they can be compared.
PaintedMembers membersOf(const std::vector<DrawOp> &diagram, const QFontMetrics &metrics)
{
    PaintedMembers painted;
    int width = 1;
    for (const DrawOp &op : diagram) {
        if (const auto *pen = std::get_if<SetPenWidth>(&op)) {
            width = pen->width;
        } else if (const auto *line = std::get_if<DrawLine>(&op)) {
            painted.lines.emplace_back(line->segment, width);
        } else {
            // std::get throws when the operation is not a text, so a further kind of DrawOp needs
            // a branch of its own above.
            const auto &text = std::get<DrawText>(op);
            const QString caption = QString::fromStdString(text.text);
            // The number of texts stored so far, halved, names the member: texts 0 and 1 belong to
            // member 0, texts 2 and 3 to member 1. This holds only while a member has exactly two
            // texts, which the caller asserts.
            painted.texts.push_back({QRect(text.at.x, text.at.y, metrics.horizontalAdvance(caption), metrics.height()),
                                     text.text, painted.texts.size() / 2});
        }
    }
    return painted;
}

// How far apart two boxes are along one axis; negative where they overlap.
int apart(int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    // Ends are exclusive. From 10 to 30 and from 34 to 50 gives max(4, -40) = 4; from 10 to 30 and
    // from 25 to 50 gives -5. Swapping the two boxes changes nothing.
    return std::max(secondStart - firstEnd, firstStart - secondEnd);
}

// t is the place of p's projection along the segment, 0 at a and 1 at b, clamped so that beyond an
// end the distance is to that end. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, cut to
// 1, which leaves d = (3, 4) and a distance of 5.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // A segment without length would divide by zero; t = 0 makes it the distance to the single
    // point a.
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// The least distance from a box (its pixels' area) to a member's centre line.
double distanceToBox(const QRect &box, const SurfaceSegment &s)
{
    // QRectF takes the full width and height of the QRect, so its right edge is left + width and
    // not the last pixel column. The area therefore covers whole pixels.
    const QRectF area(box);
    const QPointF a(s.from.x, s.from.y);
    const QPointF b(s.to.x, s.to.y);
    const QLineF segment(a, b);
    const QPointF corners[] = {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
    // A segment lying wholly inside the box crosses none of its edges, so the loop below would
    // report a distance for it instead of 0.
    if (area.contains(a) || area.contains(b)) {
        return 0;
    }
    double least = std::numeric_limits<double>::max();
    // When the two do not meet, the shortest distance touches a corner of the box or an end of the
    // segment. Corners are measured against the segment here, and the segment's ends against the
    // four edges in the loop after it.
    for (int i = 0; i < 4; ++i) {
        const QLineF edge(corners[i], corners[(i + 1) % 4]);
        // Bounded means the crossing lies on both stretches and not on their extensions. A segment
        // running along an edge is parallel and gives no crossing, but the corner or end distances
        // then come to 0.
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) {
            return 0;
        }
        least = std::min(least, distanceToSegment(corners[i], a, b));
    }
    for (const QPointF &end : {a, b}) {
        least = std::min(least, distanceToSegment(end, corners[0], corners[1]));
        least = std::min(least, distanceToSegment(end, corners[1], corners[2]));
        least = std::min(least, distanceToSegment(end, corners[2], corners[3]));
        least = std::min(least, distanceToSegment(end, corners[3], corners[0]));
    }
    return least;
}

TEST_F(TForm1Test, textsOfDifferentMembersNeitherStackNorCross)
{
    // In the program's own font, at every load a team tries: a text of one member keeps
    // a space from each text of another on its rows, and a line and a half from each in
    // its columns (a member's own two stand a line apart, so closer they read as one
    // member's four), and stays clear of every other member's line.
    const QFont before = QApplication::font();
    applyUserInterfaceFont(*qApp);
    QStringList loads;
    for (int halves = 1; halves <= 200; ++halves) {
        loads << QString::number(halves / 2.0);
    }
    for (const NumberSettings &settings : {NumberSettings{".", ","}, NumberSettings{",", "."}}) {
        TForm1 window(settings);
        window.show();
        auto *tela = window.findChild<DrawingSurface *>(QStringLiteral("Tela"));
        const QFontMetrics metrics(tela->font());
        const int space = metrics.horizontalAdvance(QLatin1Char(' '));
        // Integer arithmetic: a font 16 pixels high gives 24.
        const int line = metrics.height() * 3 / 2;
        for (const char *button : {"Tmodelo1", "Tmodelo2", "Tmodelo3"}) {
            for (QString load : loads) {
                load.replace(QLatin1Char('.'), QString::fromStdString(settings.decimalSeparator));
                SCOPED_TRACE(std::string(button) + " at " + load.toStdString());
                window.findChild<QRadioButton *>(QString::fromLatin1(button))->setChecked(true);
                window.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(load);
                window.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
                const PaintedMembers painted = membersOf(tela->paintedDiagram(), metrics);
                // membersOf() assigns texts by counting them in pairs, so one text too many or too
                // few would put those after it under the wrong member.
                ASSERT_EQ(painted.texts.size(), 2 * painted.lines.size());
                for (const PaintedText &text : painted.texts) {
                    for (const PaintedText &other : painted.texts) {
                        // Takes a pair of texts once and leaves out a member's own two, which are
                        // meant to stand closer together.
                        if (other.member <= text.member) {
                            continue;
                        }
                        const int across = apart(text.box.left(), text.box.left() + text.box.width(), other.box.left(),
                                                 other.box.left() + other.box.width());
                        const int down = apart(text.box.top(), text.box.top() + text.box.height(), other.box.top(),
                                               other.box.top() + other.box.height());
                        // Two texts are too close only when both distances are short. With a space
                        // of 4 and a line of 24, texts 6 apart across may share their rows, while
                        // 10 columns of overlap at 16 rows apart fails. Overlapping boxes give
                        // negative values in both directions and fail as well.
                        EXPECT_FALSE(across < space && down < line)
                            << text.text << " of member " << text.member << " and " << other.text << " of member "
                            << other.member << " are " << across << " px apart across and " << down << " down";
                    }
                    for (std::size_t member = 0; member < painted.lines.size(); ++member) {
                        // A member's texts are allowed on its own line.
                        if (member == text.member) {
                            continue;
                        }
                        const auto &[segment, width] = painted.lines[member];
                        // The distance is to the centre line and half the pen lies on either side
                        // of it: a text must stay 10 pixels from the centre of a 20-pixel member,
                        // and touching the edge is allowed.
                        EXPECT_GE(distanceToBox(text.box, segment), width / 2.0)
                            << text.text << " of member " << text.member << " crosses the line of member " << member;
                    }
                }
            }
        }
    }
    QApplication::setFont(before);
}

TEST_F(TForm1Test, widePensHaveRoundEnds)
{
    // The top chord of model 3 carries 24 strands at 10 kg: a 20-pixel band whose round
    // ends reach past C (200, 35) and G (500, 35), where flat ends would stop and the
    // 15-pixel rafters' round ends fall short.
    calculate("Tmodelo3", "10");
    const QImage image = surface();
    // This point is 4 left of C and 7 above it, about 8.1 pixels away: inside the 10-pixel radius
    // of the chord's end and outside the 7.5 of a rafter's. The next one, 6 right of G and 6
    // above, is about 8.5 away.
    EXPECT_TRUE(isRed(image.pixel(196, 28)));
    EXPECT_TRUE(isRed(image.pixel(506, 29)));
}

TEST_F(TForm1Test, diagramSurvivesARepaint)
{
    calculate("Tmodelo2", "10");
    const QImage first = surface();
    // Hiding and showing the scroll area makes its contents paint again, so the second image has
    // to come from the stored diagram and not from pixels left on the screen.
    control<QWidget>("TelaR")->hide();
    control<QWidget>("TelaR")->show();
    form.repaint();
    EXPECT_EQ(surface(), first);
    // H–G carries 19 strands: a 15-pixel band, cut here at a slant.
    EXPECT_GT(redRunThrough(first, 575, 180), 15);
}

TEST_F(TForm1Test, emptySurfaceBeforeTheFirstCalculation)
{
    const QImage image = surface();
    // Every third row and column is enough to meet a wide member and keeps the number of checks
    // low.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            ASSERT_FALSE(isRed(image.pixel(x, y)));
        }
    }
}

TEST_F(TForm1Test, noModelCheckedClearsTheSurface)
{
    calculate("Tmodelo1", "10");
    // While the button is auto-exclusive, Qt refuses to uncheck the only checked one of its group,
    // so this has to come before setChecked(false).
    control<QRadioButton>("Tmodelo1")->setAutoExclusive(false);
    control<QRadioButton>("Tmodelo1")->setChecked(false);
    calculate(nullptr, "10");
    EXPECT_TRUE(control<DrawingSurface>("Tela")->diagram().empty());
    // A calculation did run: the designed "00" has become "0". The total still holds the two
    // weights, 100 + 50 = 150.
    EXPECT_EQ(control<QLabel>("Label13")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLabel>("Label11")->text(), QStringLiteral("150"));
}

struct RejectedCase
{
    const char *name;
    const char *force;
    const char *bar;
    const char *pvc;
    // The part that varies; the test appends the two fixed lines about OK and Cancel.
    const char *message;
};

TEST_F(TForm1Test, rejectedInputShowsTheBoxAndChangesNothing)
{
    // A row has one bad value and valid ones beside it, so the message must come from that value.
    // The weights are whole numbers, which makes "1.5" an error there, and a trailing space is not
    // trimmed away.
    const RejectedCase cases[] = {
        {"force", "abc", "100", "50", "\"abc\" is an invalid float."},
        {"empty force", "", "100", "50", "\"\" is an invalid float."},
        {"steel-bar weight", "25", "1.5", "50", "\"1.5\" is an invalid integer."},
        {"PVC weight", "25", "100", "50 ", "\"50 \" is an invalid integer."},
    };
    // A good result must be on show first. The rejected attempts below choose model 3, so any part
    // of them that got through would replace model 1's 97 strands and 247 g.
    calculate("Tmodelo1", "10");
    const std::vector<DrawOp> diagram = control<DrawingSurface>("Tela")->diagram();
    const ReportTexts fields = form.reportFieldTexts();
    for (const RejectedCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each attempt, so that the count of one below means this attempt raised
        // exactly one box.
        errors->texts.clear();
        control<QLineEdit>("Tpbda")->setText(QString::fromUtf8(c.bar));
        control<QLineEdit>("Tppvc")->setText(QString::fromUtf8(c.pvc));
        calculate("Tmodelo3", c.force);
        ASSERT_EQ(errors->texts.size(), 1);
        EXPECT_EQ(errors->texts[0],
                  QString::fromUtf8(c.message) + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                                                "Press Cancel to kill the program."));
        EXPECT_EQ(errors->titles[0], QStringLiteral("unit1_tests"));
        EXPECT_EQ(control<DrawingSurface>("Tela")->diagram(), diagram);
        EXPECT_EQ(control<QLabel>("Label13")->text(), QStringLiteral("97"));
        EXPECT_EQ(control<QLabel>("Label11")->text(), QStringLiteral("247"));
        EXPECT_EQ(form.reportFieldTexts(), fields);
    }
}

TEST_F(TForm1Test, cancelInTheErrorBoxEndsTheProgramWithStatusZero)
{
    // The false makes this box answer Cancel, where the fixture's box answers OK.
    form.setErrorBox(std::make_unique<RecordingErrorBox>(errors, false));
    // Queued so that the click happens inside exec(): asking an event loop to quit before it has
    // started has no effect.
    QTimer::singleShot(0, &form, [this] { calculate("Tmodelo1", "x"); });
    // A guard against hanging: if Cancel does not end the loop, this ends it after five seconds
    // with 99, and the status check fails.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(errors->texts.size(), 1);
}

TEST_F(TForm1Test, commaDecimalSeparatorInTheWindow)
{
    // A separate window, since the fixture's own is set to the point. The report must repeat the
    // load with the comma it was typed with.
    TForm1 comma(NumberSettings{",", "."});
    comma.findChild<QRadioButton *>(QStringLiteral("Tmodelo1"))->setChecked(true);
    comma.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(QStringLiteral("12,5"));
    comma.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(comma.reportFieldTexts()[0], "12,5");
}

} // namespace
} // namespace trelicas

namespace trelicas {
namespace {

// Sends the report to a temporary folder and replaces the opening of files by a recorder, so a
// test can tell what was written, what was opened and in which order, with no viewer involved.
class RelatorioTest : public TForm1Test
{
protected:
    RelatorioTest()
    {
        // The opener returns an empty optional when opening worked, or else the reason as text. It
        // reads openFails at the time of the call, so a test can set the failure after the window
        // has been prepared.
        form.setReportTarget({folder.filePath(QStringLiteral("teste.pdf")), [this](const QString &path) {
                                  opened << path;
                                  return openFails;
                              }});
    }

    QString target() const { return folder.filePath(QStringLiteral("teste.pdf")); }

    // The folder is deleted with its contents when the fixture goes, so tests can reuse the same
    // file names.
    QTemporaryDir folder;
    QStringList opened;
    // Empty for success. A text set here comes back in the window's notice, after the path of the
    // saved file.
    std::optional<QString> openFails;
};

TEST_F(RelatorioTest, writesTheReportAndOpensIt)
{
    calculate("Tmodelo1", "10");
    control<QPushButton>("Button2")->click();
    EXPECT_TRUE(errors->texts.isEmpty());
    EXPECT_EQ(opened, QStringList{target()});
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters; an empty or unfinished file would fail.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // A report that went to its own path and was opened needs no message at all.
    EXPECT_TRUE(errors->notices.isEmpty());
}

TEST_F(RelatorioTest, theBuildSheetWaitsForACompleteCalculation)
{
    QStringList asked;
    // Stands in for the save dialog: it notes the suggested path and answers with another, so the
    // test can tell the suggestion from the file actually written.
    form.setAskSavePath([&](const QString &suggested) {
        asked << suggested;
        return folder.filePath(QStringLiteral("minha-folha.pdf"));
    });
    QAction *save = form.saveBuildSheetAction();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Save build sheet…"));
    {
        // A window made under a Portuguese locale names it in Portuguese.
        QObject translators;
        ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
        const TForm1 portuguese(NumberSettings{",", "."});
        ASSERT_NE(portuguese.saveBuildSheetAction(), nullptr);
        EXPECT_EQ(portuguese.saveBuildSheetAction()->text(), QStringLiteral("Salvar folha de montagem…"));
    }
    EXPECT_TRUE(control<DrawingSurface>("Tela")->actions().contains(save));
    EXPECT_FALSE(save->isEnabled());
    // A rejected load is not a calculation, so the action has to stay disabled.
    calculate("Tmodelo2", "x");
    EXPECT_FALSE(save->isEnabled());
    calculate("Tmodelo2", "10");
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    // The suggestion carries the number of the calculated model and lies in the folder of the
    // report's path. It was asked for once.
    EXPECT_EQ(asked, QStringList{folder.filePath(QStringLiteral("folha-modelo2.pdf"))});
    EXPECT_EQ(opened, QStringList{folder.filePath(QStringLiteral("minha-folha.pdf"))});
    QFile sheet(folder.filePath(QStringLiteral("minha-folha.pdf")));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.read(5).startsWith("%PDF-"));
    // A cancelled dialog writes and opens nothing.
    form.setAskSavePath([](const QString &) { return QString(); });
    save->trigger();
    // Still the one path from the first save.
    EXPECT_EQ(opened.size(), 1);
}

// The shown model at full size, beside its build sheet: A4 tiles after an assembly map.
TEST_F(RelatorioTest, theFullSizeTemplateOfTheShownModel)
{
    QStringList asked;
    form.setAskSavePath([&](const QString &suggested) {
        asked << suggested;
        return folder.filePath(QStringLiteral("meu-molde.pdf"));
    });
    QAction *save = form.saveTemplateAction();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Save full-size template…"));
    {
        // Ends with this block, so the warning expected at the end of the test is in English
        // again.
        QObject translators;
        ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
        const TForm1 portuguese(NumberSettings{",", "."});
        EXPECT_EQ(portuguese.saveTemplateAction()->text(), QStringLiteral("Salvar molde 1:1…"));
    }
    EXPECT_FALSE(save->isEnabled());
    calculate("Tmodelo3", "10");
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(asked, QStringList{folder.filePath(QStringLiteral("molde-modelo3.pdf"))});
    EXPECT_EQ(opened, QStringList{folder.filePath(QStringLiteral("meu-molde.pdf"))});
    QFile pdf(folder.filePath(QStringLiteral("meu-molde.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The line break after "/Page" matters: it keeps the "/Type /Pages" node of the page tree from
    // being counted as a page.
    EXPECT_GT(bytes.count("/Type /Page\n"), 2); // the map and at least two tiles
    // A folder in the way is a warning, as for the sheet.
    const QString folderPath = folder.filePath(QStringLiteral("pasta.pdf"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pasta.pdf")));
    // Answers with the folder just made, while the model and the enabled action stay as they were.
    form.setAskSavePath([&](const QString &) { return folderPath; });
    save->trigger();
    EXPECT_TRUE(errors->texts.isEmpty());
    EXPECT_EQ(errors->warnings,
              QStringList{QStringLiteral("Could not save the full-size template to %1: it is a folder")
                              .arg(QDir::toNativeSeparators(folderPath))});
}

TEST_F(RelatorioTest, aBuildSheetThatCannotBeSavedIsAWarningTheWindowCarriesOnAfter)
{
    // A folder where the sheet would go: refused, said once in a warning with OK alone,
    // never the report's box whose Cancel ends the program.
    const QString path = folder.filePath(QStringLiteral("pasta.pdf"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pasta.pdf")));
    form.setAskSavePath([&](const QString &) { return path; });
    calculate("Tmodelo1", "10");
    form.saveBuildSheetAction()->trigger();
    EXPECT_TRUE(errors->texts.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(errors->warnings, QStringList{QStringLiteral("Could not save the build sheet to %1: it is a folder")
                                                .arg(QDir::toNativeSeparators(path))});
    // The refused save has left the folder in place.
    EXPECT_TRUE(QFileInfo(path).isDir());
    // In Portuguese, with the reason too.
    QObject translators;
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    // The same window, made before the translation was installed, now warns in Portuguese: the
    // message is translated when it is shown, not when the window is built.
    form.saveBuildSheetAction()->trigger();
    ASSERT_EQ(errors->warnings.size(), 2);
    EXPECT_EQ(errors->warnings[1], QStringLiteral("Não foi possível salvar a folha de montagem em %1: é uma pasta")
                                       .arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(errors->texts.isEmpty());
}

TEST_F(RelatorioTest, aBuildSheetThatCannotBeOpenedSaysWhereItIs)
{
    // The reason is passed on word for word, so it stays the same text in the English and the
    // Portuguese notice.
    openFails = QStringLiteral("Nenhum programa está instalado para abrir arquivos application/pdf.");
    const QString path = folder.filePath(QStringLiteral("folha.pdf"));
    form.setAskSavePath([&](const QString &) { return path; });
    calculate("Tmodelo1", "10");
    form.saveBuildSheetAction()->trigger();
    EXPECT_TRUE(errors->texts.isEmpty());
    EXPECT_EQ(
        errors->notices,
        QStringList{QStringLiteral("Build sheet saved to %1.\n\n%2").arg(QDir::toNativeSeparators(path), *openFails)});
    // A failure to open comes after the save, so the file has to stay.
    EXPECT_TRUE(QFile::exists(path));
    QObject translators;
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    // The same path is saved a second time, over the existing sheet, and gives a second notice.
    form.saveBuildSheetAction()->trigger();
    ASSERT_EQ(errors->notices.size(), 2);
    EXPECT_EQ(errors->notices[1],
              QStringLiteral("Folha de montagem salva em %1.\n\n%2").arg(QDir::toNativeSeparators(path), *openFails));
}

TEST_F(RelatorioTest, aReportThatCannotBeOpenedSaysWhereItIs)
{
    QObject translators;
    // Installed before the click so that the notice and its title are looked up in Portuguese.
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    openFails = QStringLiteral("Nenhum programa está instalado para abrir arquivos application/pdf.");
    calculate("Tmodelo1", "10");
    control<QPushButton>("Button2")->click();
    EXPECT_TRUE(errors->texts.isEmpty());
    ASSERT_EQ(errors->notices.size(), 1);
    EXPECT_EQ(errors->notices[0], QStringLiteral("Relatório salvo em %1.\n\nNenhum programa está instalado para abrir "
                                                 "arquivos application/pdf.")
                                      .arg(QDir::toNativeSeparators(target())));
    // A notice is titled with the program's name; only the error box keeps the executable's.
    EXPECT_EQ(errors->noticeTitles, QStringList{QStringLiteral("Treliças de Macarrão")});
    EXPECT_TRUE(QFile::exists(target()));
}

TEST_F(RelatorioTest, beforeAnyCalculationTheFileIsStillWritten)
{
    // Unlike the build sheet and the template, the report does not wait for a calculation.
    control<QPushButton>("Button2")->click();
    EXPECT_EQ(opened, QStringList{target()});
    EXPECT_TRUE(QFile::exists(target()));
}

TEST_F(RelatorioTest, unwritableTargetShowsTheBoxAndOpensNothing)
{
    // The folder "missing" is not created, so the file cannot be either, whatever rights the test
    // runs with.
    const QString path = folder.filePath(QStringLiteral("missing/teste.pdf"));
    // No third value is given, so there is no fallback path and the failure goes straight to the
    // error box.
    form.setReportTarget({path, [this](const QString &p) {
                              opened << p;
                              return std::optional<QString>();
                          }});
    control<QPushButton>("Button2")->click();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(errors->texts.size(), 1);
    EXPECT_TRUE(errors->texts[0].startsWith(
        QStringLiteral("Unable to create file \"%1\".\n\n").arg(QDir::toNativeSeparators(path))));
}

// The editor windows open now, closed and gone at the end.
std::vector<editor::EditorWindow *> openEditors()
{
    std::vector<editor::EditorWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Qt may still list a closed window that waits for deletion; the visibility test leaves it
        // out.
        if (auto *window = qobject_cast<editor::EditorWindow *>(widget); window && window->isVisible()) {
            windows.push_back(window);
        }
    }
    return windows;
}

void closeEditors()
{
    for (editor::EditorWindow *window : openEditors()) {
        // A clean undo stack counts as having no unsaved changes, so close() has nothing to ask
        // about. It must come before the close.
        window->document()->undoStack()->setClean();
        window->close();
    }
    // No event loop is running here to carry out deferred deletions, so they are delivered by
    // hand. Without this a closed window could live on into the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(RelatorioTest, theDrawingSurfaceOpensTheTrussEditorBesideTheBuildSheet)
{
    // The editor has to be linked before its actions are triggered.
    form.setEditor(editor::linkedEditor());
    auto *tela = control<DrawingSurface>("Tela");
    const QList<QAction *> actions = tela->actions();
    // The order is checked as well as the number, since it is the order in which the surface
    // offers its actions.
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0], form.saveBuildSheetAction());
    EXPECT_EQ(actions[1], form.saveTemplateAction());
    EXPECT_EQ(actions[2], form.newTrussAction());
    EXPECT_EQ(actions[3], form.openTrussAction());
    EXPECT_EQ(actions[4], form.editAsOwnTrussAction());
    EXPECT_EQ(actions[5], form.guideAction());

    // The student's guide, embedded: there whatever is installed.
    form.guideAction()->trigger();
    auto *guide = form.findChild<QDialog *>(QStringLiteral("guide"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Como usar a janela")));
    guide->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    form.newTrussAction()->trigger();
    ASSERT_EQ(openEditors().size(), 1u);
    EXPECT_EQ(openEditors().front()->document()->draft(), editor::emptyDraft());
    closeEditors();

    const QString path = folder.filePath(QStringLiteral("ponte.trelica.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The smallest complete truss: three nodes, three members, two supports and a load. The draft
    // is later recognised by its three nodes.
    file.write(R"({"nodes": {"A": [0, 0], "B": [20, 0], "C": [10, 10]}, "members": [["A", "B"], ["B", "C"], ["C", "A"]],
                  "pin": "A", "roller": "B", "load": "C"})");
    file.close();
    form.setAskOpenPath([&] { return path; });
    form.openTrussAction()->trigger();
    ASSERT_EQ(openEditors().size(), 1u);
    EXPECT_EQ(openEditors().front()->filePath(), path);
    EXPECT_EQ(openEditors().front()->document()->draft().nodes.size(), 3u);
    closeEditors();

    // The shown model, taken over as the team's own, under the load it was calculated for.
    EXPECT_FALSE(form.editAsOwnTrussAction()->isEnabled());
    calculate("Tmodelo3", "12.5");
    ASSERT_TRUE(form.editAsOwnTrussAction()->isEnabled());
    form.editAsOwnTrussAction()->trigger();
    ASSERT_EQ(openEditors().size(), 1u);
    editor::EditorWindow *taken = openEditors().front();
    EXPECT_EQ(taken->document()->draft(), *editor::modelDraft(3));
    EXPECT_EQ(taken->forceEdit()->text(), QStringLiteral("12.5"));
    // The draft comes from a model and has no file yet, so it counts as unsaved although nothing
    // has been edited.
    EXPECT_TRUE(taken->isWindowModified());
    // The load came along with the draft, so the sizing is there without anything being typed in
    // the editor.
    EXPECT_TRUE(taken->analysis().sizing);
    closeEditors();
}

// The editor gets the numbers the window read, not the report's fifteen-digit text of them:
// a load whose text there is another number arrives as itself, with the window's weights.
TEST_F(RelatorioTest, theShownModelTakenOverCarriesTheNumbersTheWindowRead)
{
    form.setEditor(editor::linkedEditor());
    control<QLineEdit>("Tpbda")->setText(QStringLiteral("120"));
    control<QLineEdit>("Tppvc")->setText(QStringLiteral("65"));
    // Near 10, neighbouring doubles lie about 1.8e-15 apart, and this text reads as the first one
    // above 10. At fifteen digits it is written as "10", which the next line confirms.
    calculate("Tmodelo2", "10.000000000000002");
    ASSERT_EQ(form.reportFieldTexts()[0], "10") << "the report's text of it is another number";
    form.editAsOwnTrussAction()->trigger();
    ASSERT_EQ(openEditors().size(), 1u);
    editor::EditorWindow *taken = openEditors().front();
    // The editor's text is read back as a number, so the test asks for the same value and not for
    // a particular spelling of it.
    const Checked<double> force = readForce(taken->forceEdit()->text().toStdString(), NumberSettings{".", ","});
    ASSERT_TRUE(force.accepted());
    EXPECT_EQ(force.value(), 10.000000000000002);
    // Makes sure the value above really is a different double from 10; otherwise the test would
    // prove nothing.
    EXPECT_NE(force.value(), 10.0);
    EXPECT_EQ(taken->findChild<QLineEdit *>(QStringLiteral("bar"))->text(), QStringLiteral("120"));
    EXPECT_EQ(taken->findChild<QLineEdit *>(QStringLiteral("pvc"))->text(), QStringLiteral("65"));
    EXPECT_EQ(taken->document()->draft(), *editor::modelDraft(2));
    closeEditors();
}

// The report is made from what its value fields show.
TEST_F(RelatorioTest, theReportTextsAreWhatTheFieldsShow)
{
    calculate("Tmodelo1", "12.5");
    const ReportTexts texts = form.reportFieldTexts();
    // In the order of ReportTexts, because the loop uses one index for both.
    const char *names[] = {"RLLabel4", "RLLabel9", "RLLabel10", "RLLabel11", "RLLabel12"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const QLabel *field = form.findChild<QLabel *>(QString::fromLatin1(names[i]));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text().toStdString(), texts[i]);
    }
    EXPECT_EQ(texts[0], "12.5");
}

TEST_F(RelatorioTest, anUncreatablePathFallsBackAndSaysWhere)
{
    QObject translators;
    ASSERT_GT(installTranslations(translators, {QStringLiteral("pt-BR")}), 0);
    // As on Windows, where a normal user may not create C:\teste.pdf: the fallback holds
    // the report, the notice names it, and that file is opened.
    const QString uncreatable = folder.filePath(QStringLiteral("missing/teste.pdf"));
    // The fallback's folder has to exist beforehand; the folder of the first path is left out on
    // purpose.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Documents")));
    const QString fallback = folder.filePath(QStringLiteral("Documents/teste.pdf"));
    form.setReportTarget({uncreatable,
                          [this](const QString &p) {
                              opened << p;
                              return std::optional<QString>();
                          },
                          fallback});
    calculate("Tmodelo1", "10");
    control<QPushButton>("Button2")->click();
    EXPECT_TRUE(errors->texts.isEmpty());
    EXPECT_EQ(opened, QStringList{fallback});
    // A notice appears although opening worked, because the report is not where it would usually
    // be.
    EXPECT_EQ(errors->notices,
              QStringList{QStringLiteral("Relatório salvo em %1.").arg(QDir::toNativeSeparators(fallback))});
    QFile file(fallback);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // The missing folder was not created to make the first path work.
    EXPECT_FALSE(QFile::exists(uncreatable));
}

TEST_F(RelatorioTest, theSheetIsSuggestedWhereTheReportWent)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Documents")));
    const QString fallback = folder.filePath(QStringLiteral("Documents/teste.pdf"));
    struct Case
    {
        const char *name;
        QString reportPath;
        QString fallback;
        // Whether Button2 is clicked before the sheet is saved, so that the window knows where its
        // report really went.
        bool reportFirst;
        QString suggested;
    };
    // Once a report is written, its actual folder decides. Before that the fallback's folder is
    // suggested if there is one, and otherwise the folder of the report's own path. In the last
    // row the report cannot go to "missing", lands in "Documents", and the sheet follows it there.
    const Case cases[] = {
        {"no report yet, no fallback: beside the report's path",
         target(),
         {},
         false,
         folder.filePath(QStringLiteral("folha-modelo1.pdf"))},
        {"no report yet: where the report usually falls back", target(), fallback, false,
         folder.filePath(QStringLiteral("Documents/folha-modelo1.pdf"))},
        {"the report written at its own path", target(), fallback, true,
         folder.filePath(QStringLiteral("folha-modelo1.pdf"))},
        {"the report fallen back", folder.filePath(QStringLiteral("missing/teste.pdf")), fallback, true,
         folder.filePath(QStringLiteral("Documents/folha-modelo1.pdf"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that a report written in one does not affect the
        // suggestion in the next.
        TForm1 window(NumberSettings{".", ","});
        window.setErrorBox(std::make_unique<RecordingErrorBox>(errors));
        window.setReportTarget({c.reportPath, [](const QString &) { return std::optional<QString>(); }, c.fallback});
        QStringList asked;
        window.setAskSavePath([&](const QString &suggested) {
            asked << suggested;
            // An empty answer cancels the save; the suggested path is all this test needs.
            return QString();
        });
        window.findChild<QRadioButton *>(QStringLiteral("Tmodelo1"))->setChecked(true);
        window.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(QStringLiteral("10"));
        window.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        if (c.reportFirst) {
            window.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        }
        window.saveBuildSheetAction()->trigger();
        EXPECT_EQ(asked, QStringList{c.suggested});
    }
}

TEST_F(RelatorioTest, whenTheFallbackFailsTooTheBoxNamesTheFixedPath)
{
    const QString uncreatable = folder.filePath(QStringLiteral("missing/teste.pdf"));
    // Neither folder exists, so both attempts fail, and the opener must not be called with either
    // path.
    form.setReportTarget({uncreatable,
                          [this](const QString &p) {
                              opened << p;
                              return std::optional<QString>();
                          },
                          folder.filePath(QStringLiteral("missing too/teste.pdf"))});
    control<QPushButton>("Button2")->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(errors->notices.isEmpty());
    ASSERT_EQ(errors->texts.size(), 1);
    // The message names the first path, not the fallback that was tried after it.
    EXPECT_TRUE(errors->texts[0].startsWith(
        QStringLiteral("Unable to create file \"%1\".\n\n").arg(QDir::toNativeSeparators(uncreatable))));
}

} // namespace
} // namespace trelicas
