// Draws the three model pictures and the application icon into resources/.
// Run by hand when a picture changes; the generated files are committed:
//   build/tools/picturegen/picturegen resources
#include "icowriter.h"
#include "resources/modelpicturefiles.h"
#include "truss/modelcatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <span>
#include <vector>

namespace {

// Positions are image pixels with y growing downwards. The letter is both the printed label and
// the key by which nodeAt finds the node.
struct Node
{
    char name;
    QPointF at;
    QPointF labelOffset; // from the node to the centre of its letter
};

// A measured line between two pixel positions. The text is typed in, not computed from the
// distance, so it has to be changed together with the ends.
struct Dimension
{
    QPointF from;
    QPointF to;
    const char *text;
};

// The layout of one picture; which nodes are joined, supported and loaded comes from the catalogue
// entry. The entry is not owned and must not be null, as drawModel and main dereference it.
struct ModelPicture
{
    QSize size;
    std::vector<Node> nodes;
    const trelicas::ModelEntry *entry; // the members, supports, load and file name are the catalogue's
    char angleTo;                      // the member whose angle with the bottom chord the arc at the pinned node marks
    const char *angleText;
    std::vector<Dimension> dimensions;
};

const QColor memberGrey(110, 110, 110);

// Joins the catalogue's node letters to the picture's pixels. An unknown letter gives (0, 0), so a
// member naming it would be drawn to the top left corner.
QPointF nodeAt(const ModelPicture &model, char name)
{
    for (const Node &node : model.nodes) {
        if (node.name == name) {
            return node.at;
        }
    }
    return {};
}

void drawHatchedGround(QPainter &p, QPointF left, double width)
{
    p.drawLine(left, left + QPointF(width, 0));
    // Strokes lean down to the left, 4 pixels apart: a width of 22 gives five, starting at 2, 6,
    // 10, 14 and 18. The first ends 2 pixels left of the ground line.
    for (double x = 2; x < width; x += 4) {
        p.drawLine(left + QPointF(x, 0), left + QPointF(x - 4, 4));
    }
}

// The tip of the triangle is the node itself and the ground touches its base. The outline and
// filling are the painter's current pen and brush, which drawModel sets beforehand.
void drawPinnedSupport(QPainter &p, QPointF node)
{
    QPainterPath triangle;
    triangle.moveTo(node);
    triangle.lineTo(node + QPointF(-7, 12));
    triangle.lineTo(node + QPointF(7, 12));
    triangle.closeSubpath();
    p.drawPath(triangle);
    drawHatchedGround(p, node + QPointF(-11, 12), 22);
}

// Differs from the pinned support by the gap: the plate lies 10 pixels below the node and the
// ground 14, which leaves 4 pixels between them.
void drawRollerSupport(QPainter &p, QPointF node)
{
    QPainterPath triangle;
    triangle.moveTo(node);
    triangle.lineTo(node + QPointF(-7, 10));
    triangle.lineTo(node + QPointF(7, 10));
    triangle.closeSubpath();
    p.drawPath(triangle);
    p.drawLine(node + QPointF(-10, 10), node + QPointF(10, 10));
    drawHatchedGround(p, node + QPointF(-11, 14), 22);
}

// The arrow hangs below the node, from 3 to 26 pixels down, with its letter under the tip. It
// always points downwards and has a fixed length, whatever the load.
void drawLoad(QPainter &p, QPointF node, const QFont &letterFont)
{
    const QPointF tip = node + QPointF(0, 26);
    p.drawLine(node + QPointF(0, 3), tip);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-3.5, -7));
    head.lineTo(tip + QPointF(3.5, -7));
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    p.setFont(letterFont);
    p.drawText(QRectF(tip.x() - 10, tip.y() + 1, 20, 14), Qt::AlignCenter, QStringLiteral("P"));
}

void drawTick(QPainter &p, QPointF at)
{
    p.drawLine(at + QPointF(-3, 3), at + QPointF(3, -3));
}

// Draws the line, a slanted tick at both ends and the text beside the middle. Lines whose ends
// differ by less than half a pixel in x count as vertical; others get upright text above the line.
void drawDimension(QPainter &p, const Dimension &d, const QFont &font)
{
    p.drawLine(d.from, d.to);
    drawTick(p, d.from);
    drawTick(p, d.to);
    p.setFont(font);
    const QString text = QString::fromUtf8(d.text);
    const QPointF middle = (d.from + d.to) / 2;
    if (std::abs(d.from.x() - d.to.x()) < 0.5) {
        // A vertical dimension reads upwards, to the left of its line.
        p.save();
        // After the turn by -90 degrees, local x runs up the picture and local -y runs to the
        // left. The text box ends at local y = -1, so with the shift of 3 the text stands 4 pixels
        // left of the line.
        p.translate(middle + QPointF(-3, 0));
        p.rotate(-90);
        p.drawText(QRectF(-20, -14, 40, 13), Qt::AlignHCenter | Qt::AlignBottom, text);
        p.restore();
    } else {
        p.drawText(QRectF(middle.x() - 20, middle.y() - 14, 40, 13), Qt::AlignHCenter | Qt::AlignBottom, text);
    }
}

// Marks the angle between the horizontal through the pinned node and the member towards `angleTo`.
// The arc is computed from the node positions but the text is not, so moving a node can call for a
// new `angleText`.
void drawAngle(QPainter &p, const ModelPicture &model, const QFont &font)
{
    const QPointF centre = nodeAt(model, model.entry->geometry.pinned);
    const QPointF towards = nodeAt(model, model.angleTo) - centre;
    // The y difference is negated because image y grows downwards. In model 1, D lies (78, -78)
    // from A, which gives atan2(78, 78), or 45 degrees.
    const double degrees = std::atan2(-towards.y(), towards.x()) * 180 / M_PI;
    constexpr double radius = 18;
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: 45 degrees becomes a
    // span of 720.
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
              static_cast<int>(std::lround(degrees * 16)));
    p.setFont(font);
    // The text is placed on the bisector, 10 pixels outside the arc. For 45 degrees that is 28
    // pixels from the node at 22.5 degrees, about 26 to the right and 11 up.
    const double middle = degrees / 2 * M_PI / 180;
    const QPointF at = centre + QPointF(std::cos(middle), -std::sin(middle)) * (radius + 10);
    p.drawText(QRectF(at.x() - 4, at.y() - 7, 26, 13), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(model.angleText));
}

// The order of painting matters: members first, then the supports, whose white filling covers the
// member lines beneath them, and the node dots and letters last so that they stay on top.
QImage drawModel(const ModelPicture &model)
{
    QImage image(model.size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground has to be filled before anything is
    // drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Sizes are set in pixels, not points, so the letters keep their proportion to the pixel
    // layout whatever resolution the platform reports.
    QFont letterFont(QStringLiteral("Liberation Sans"));
    letterFont.setPixelSize(13);
    letterFont.setBold(true);
    QFont dimensionFont(QStringLiteral("Liberation Sans"));
    dimensionFont.setPixelSize(11);

    p.setPen(QPen(memberGrey, 1.6));
    for (const trelicas::TrussMember &member : model.entry->table.members) {
        p.drawLine(nodeAt(model, member.from), nodeAt(model, member.to));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    drawPinnedSupport(p, nodeAt(model, model.entry->geometry.pinned));
    drawRollerSupport(p, nodeAt(model, model.entry->geometry.roller));
    p.setBrush(Qt::NoBrush);
    drawLoad(p, nodeAt(model, model.entry->geometry.loaded), letterFont);

    p.setPen(QPen(Qt::black, 0.8));
    drawAngle(p, model, dimensionFont);
    for (const Dimension &d : model.dimensions) {
        drawDimension(p, d, dimensionFont);
    }

    p.setPen(Qt::black);
    p.setFont(letterFont);
    for (const Node &node : model.nodes) {
        p.setBrush(Qt::black);
        p.drawEllipse(node.at, 1.8, 1.8);
        const QPointF centre = node.at + node.labelOffset;
        p.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter,
                   QString(QChar::fromLatin1(node.name)));
    }
    return image;
}

// The node letters have to match those the catalogue uses in its members and geometry. Positions
// are whole pixels, rounded from the scale: in model 1 a panel of 27.5 cm is 78 pixels, which
// takes A at x = 42 to C at 120.
std::vector<ModelPicture> modelPictures()
{
    // Model 1: four panels of 27.5 cm, 27.5 cm high, about 2.84 pixels per cm.
    ModelPicture m1{{400, 222},
                    {{'A', {42, 142}, {-11, 0}},
                     {'B', {42, 64}, {-10, -7}},
                     {'C', {120, 142}, {0, 12}},
                     {'D', {120, 64}, {0, -12}},
                     {'E', {198, 142}, {-8, 12}},
                     {'F', {198, 64}, {0, -12}},
                     {'G', {276, 142}, {0, 12}},
                     {'H', {276, 64}, {0, -12}},
                     {'I', {354, 142}, {11, 0}},
                     {'J', {354, 64}, {0, -12}}},
                    trelicas::modelNumbered(1),
                    'D',
                    "45°",
                    {{{276, 36}, {354, 36}, "27,5"},
                     {{379, 64}, {379, 142}, "27,5"},
                     {{42, 191}, {198, 191}, "55"},
                     {{198, 191}, {354, 191}, "55"},
                     {{42, 211}, {354, 211}, "110"}}};
    // Model 2: roof truss 40 cm high, about 2.95 pixels per cm.
    ModelPicture m2{{400, 240},
                    {{'A', {38, 151}, {-11, 0}},
                     {'B', {119, 151}, {0, 12}},
                     {'C', {119, 92}, {-2, -12}},
                     {'D', {200, 151}, {-7, 12}},
                     {'E', {200, 34}, {0, -13}},
                     {'F', {281, 151}, {0, 12}},
                     {'G', {281, 92}, {2, -12}},
                     {'H', {362, 151}, {11, 0}}},
                    trelicas::modelNumbered(2),
                    'C',
                    "36°",
                    {{{386, 34}, {386, 151}, "40"},
                     {{38, 202}, {200, 202}, "55"},
                     {{200, 202}, {362, 202}, "55"},
                     {{38, 221}, {362, 221}, "110"}}};
    // Model 3: trapezoid 20 cm high, about 3.15 pixels per cm.
    ModelPicture m3{{400, 194},
                    {{'A', {21, 107}, {-7, -10}},
                     {'B', {107, 107}, {0, 12}},
                     {'C', {107, 44}, {0, -12}},
                     {'D', {194, 107}, {-7, 12}},
                     {'E', {194, 44}, {0, -12}},
                     {'F', {281, 107}, {0, 12}},
                     {'G', {281, 44}, {0, -12}},
                     {'H', {367, 107}, {7, -10}}},
                    trelicas::modelNumbered(3),
                    'C',
                    "36°",
                    {{{392, 44}, {392, 107}, "20"},
                     {{21, 162}, {194, 162}, "55"},
                     {{194, 162}, {367, 162}, "55"},
                     {{21, 183}, {367, 183}, "110"}}};
    return {m1, m2, m3};
}

// A bundle of spaghetti over a small truss: red strands on a yellow ground.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // What the rounded square leaves uncovered stays at alpha 0, which bitmapEntry turns into set
    // mask bits.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the drawing is in a square of 64 units, and pen widths scale too: a strand of 4
    // units is 16 pixels wide at size 256 and 1 pixel at size 16.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 204, 72));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF a(10, 46), b(32, 46), c(54, 46), d(21, 22), e(43, 22);
    // One zigzag through a, d, b, e and c draws the diagonals; the two lines after it close the
    // chords. The temporary vector lives until the call returns, so its data stays valid for the
    // drawing.
    p.drawPolyline(std::vector<QPointF>{a, d, b, e, c}.data(), 5);
    p.drawLine(a, c);
    p.drawLine(d, e);
    p.setPen(QPen(QColor(120, 70, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 54), QPointF(56, 54));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, which loads the platform plugin as it is built.
    // With offscreen no display is needed, and a value already in the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources"));
    // Grey line work on white, so one byte a pixel holds every shade exactly, and a
    // binary greymap is shown without a decoder.
    const auto writeGreymap = [&out](std::string_view resource, const QImage &image) {
        // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps
        // to 0, so the whole name is kept. A string_view need not end in a null, hence the
        // explicit length below.
        const std::string_view name = resource.substr(resource.rfind('/') + 1);
        const QString fileName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        QImageWriter writer(out.filePath(fileName), "pgm");
        if (!writer.write(image.convertToFormat(QImage::Format_Grayscale8))) {
            qCritical("%s: %s", qPrintable(fileName), qPrintable(writer.errorString()));
            return false;
        }
        return true;
    };
    // The first failure ends the run with 1; files written before it stay in place.
    for (const ModelPicture &model : modelPictures()) {
        const QImage picture = drawModel(model);
        const trelicas::ModelPictureFiles &files = trelicas::picturesOf(*model.entry);
        if (!writeGreymap(files.picture, picture)) {
            return 1;
        }
        // A stretched model gets a second file, scaled from the same drawing to exactly the box,
        // even if that changes its proportions. For the others the scaling is not run at all.
        if (files.stretched &&
            !writeGreymap(files.windowPicture, picture.scaled(files.boxWidth, files.boxHeight, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation))) {
            return 1;
        }
    }
    std::vector<QImage> icons;
    // The list order is also the order inside the .ico. Of these sizes 256 alone reaches the PNG
    // branch of writeIco.
    for (int size : {256, 128, 64, 48, 32, 16}) {
        icons.push_back(drawIcon(size));
        // One PNG a size as well, for the desktop's icon theme and a window icon that
        // decodes only the size it shows.
        const QString png = out.filePath(QStringLiteral("icons/trelicas-%1.png").arg(size));
        // mkpath also succeeds where the folder already exists, so it can run for each size.
        if (!QDir().mkpath(QFileInfo(png).path()) || !icons.back().save(png, "PNG")) {
            qCritical("%s could not be written", qPrintable(png));
            return 1;
        }
    }
    if (!trelicas::writeIco(out.filePath(QStringLiteral("trelicas.ico")), icons)) {
        qCritical("trelicas.ico could not be written");
        return 1;
    }
    return 0;
}
