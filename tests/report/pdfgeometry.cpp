/*
 * Reads a PDF as text, without a PDF library, and replays enough of each page's drawing operators
 * to list what was stroked, filled and clipped. The page tree gives object numbers; each page
 * object gives its media box and the number of its content stream, which is inflated, split into
 * tokens and run through a Painter. The Painter keeps the graphics state and current path, and
 * adds results to the page's geometry. Parts that cannot be found come back empty, so a page may
 * have a size and no marks.
 */
#include "pdfgeometry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace trelicas::testing {

namespace {

// The body of object `number`, from "N 0 obj" to "endobj".
QByteArray objectText(const QByteArray &pdf, int number)
{
    // Without the line start, a search for object 2 would also match inside "12 0 obj". Latin-1
    // gives one character per byte, so offsets in the match hold for the raw bytes too.
    const QRegularExpression start(QStringLiteral("(^|[\\r\\n])%1 0 obj").arg(number));
    const QRegularExpressionMatch match = start.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) {
        return {};
    }
    const qsizetype from = match.capturedEnd();
    const qsizetype to = pdf.indexOf("endobj", from);
    return pdf.mid(from, to < 0 ? -1 : to - from);
}

// Unpacks zlib data of unknown size through a fixed buffer. Damaged or cut-off data gives an empty
// result, never the part unpacked so far.
QByteArray inflated(const QByteArray &data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return {};
    }
    QByteArray out;
    // zlib's input pointer is not const by default, but inflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    char buffer[65536];
    int status = Z_OK;
    // Data that stops early ends the loop as well: with no input left, inflate returns Z_BUF_ERROR
    // instead of Z_OK.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

QByteArray streamOf(const QByteArray &object)
{
    qsizetype start = object.indexOf("stream");
    if (start < 0) {
        return {};
    }
    start += 6;
    // The line end after the keyword, CR LF or LF, is not part of the data; left in, it would
    // break the zlib header.
    if (object.at(start) == '\r') {
        ++start;
    }
    if (object.at(start) == '\n') {
        ++start;
    }
    // Searched from the back, because compressed bytes may happen to spell the keyword.
    const qsizetype end = object.lastIndexOf("endstream");
    const QByteArray data = object.mid(start, end - start);
    return object.contains("/FlateDecode") ? inflated(data) : data;
}

// Object numbers in order of appearance: "[12 0 R 15 0 R]" gives 12 and 15. Only generation 0
// matches, as in objectText.
std::vector<int> references(const QByteArray &text)
{
    std::vector<int> numbers;
    const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
    for (const QRegularExpressionMatch &m : reference.globalMatch(QString::fromLatin1(text))) {
        numbers.push_back(m.captured(1).toInt());
    }
    return numbers;
}

// Splits a content stream into operands and operators; strings, names and arrays are
// kept as single tokens that are never numbers.
std::vector<QByteArray> tokens(const QByteArray &content)
{
    std::vector<QByteArray> out;
    qsizetype i = 0;
    const qsizetype n = content.size();
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
    };
    const auto isDelimiter = [&](char c) {
        return isSpace(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '/' ||
               c == '%';
    };
    while (i < n) {
        const char c = content.at(i);
        if (isSpace(c)) {
            ++i;
        } else if (c == '(') {
            // Parentheses may nest and a backslash hides the character after it, so "(a(b)\)c)" is
            // one token that ends at the last parenthesis.
            int depth = 0;
            const qsizetype from = i;
            for (; i < n; ++i) {
                if (content.at(i) == '\\') {
                    ++i;
                } else if (content.at(i) == '(') {
                    ++depth;
                } else if (content.at(i) == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
            out.push_back(content.mid(from, i - from));
        } else if (c == '<' && i + 1 < n && content.at(i + 1) != '<') {
            const qsizetype end = content.indexOf('>', i);
            out.push_back(content.mid(i, end + 1 - i));
            i = end + 1;
        } else if (c == '[' || c == ']' || c == '<' || c == '>') {
            out.push_back(QByteArray(1, c));
            ++i;
        } else {
            const qsizetype from = i;
            // The first character is taken unchecked, so a slash, itself a delimiter, can open a
            // name and the scan moves on.
            ++i;
            while (i < n && !isDelimiter(content.at(i))) {
                ++i;
            }
            out.push_back(content.mid(from, i - from));
        }
    }
    return out;
}

// What q saves and Q restores; a line width of 1 is PDF's initial value.
struct State
{
    QTransform ctm;
    double lineWidth = 1;
};

// Replays one page's operators. Points are transformed as they join the path, so a later cm does
// not move them, and a painting operator turns the path into results and then empties it.
class Painter
{
public:
    explicit Painter(PdfPageGeometry &page) : m_page(page) {}

    void run(const std::vector<QByteArray> &content)
    {
        std::vector<double> operands;
        for (const QByteArray &token : content) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands.push_back(value);
                continue;
            }
            apply(token, operands);
            // Operands come before their operator, so only an operator clears them. Names, strings
            // and brackets pass through apply without effect and leave the numbers waiting.
            if (!token.startsWith('/') && token != "[" && token != "]" && !token.startsWith('(') &&
                !token.startsWith('<')) {
                operands.clear();
            }
        }
    }

private:
    void apply(const QByteArray &op, const std::vector<double> &v)
    {
        const auto has = [&](std::size_t count) {
            return v.size() >= count;
        };
        if (op == "q") {
            m_stack.push_back(m_state);
        } else if (op == "Q" && !m_stack.empty()) {
            m_state = m_stack.back();
            m_stack.pop_back();
        } else if (op == "cm" && has(6)) {
            // Operands are counted from the end, so extra numbers in front do no harm.
            const std::size_t b = v.size() - 6;
            // The new matrix goes on the left, so it acts on a point before the older ones. After
            // "2 0 0 2 10 10 cm" and "1 0 0 1 5 0 cm", the point (0, 0) moves to (5, 0) and then
            // to (20, 10).
            m_state.ctm = QTransform(v[b], v[b + 1], v[b + 2], v[b + 3], v[b + 4], v[b + 5]) * m_state.ctm;
        } else if (op == "w" && has(1)) {
            m_state.lineWidth = v.back();
        } else if (op == "m" && has(2)) {
            m_path.push_back({point(v[v.size() - 2], v.back())});
        } else if (op == "l" && has(2) && !m_path.empty()) {
            m_path.back().push_back(point(v[v.size() - 2], v.back()));
        } else if ((op == "c" && has(6)) || ((op == "v" || op == "y") && has(4))) {
            // Curves end where they end; their segments are not straight lines.
            m_path.push_back({point(v[v.size() - 2], v.back())});
            // Holds until the path ends and keeps its stroke out of the results; fill and clip
            // bounds still use the points gathered.
            m_curved = true;
        } else if (op == "h" && !m_path.empty() && !m_path.back().empty()) {
            m_path.back().push_back(m_path.back().front());
        } else if (op == "re" && has(4)) {
            const std::size_t b = v.size() - 4;
            const double x = v[b], y = v[b + 1], w = v[b + 2], h = v[b + 3];
            m_path.push_back({point(x, y), point(x + w, y), point(x + w, y + h), point(x, y + h), point(x, y)});
        } else if (op == "S" || op == "s" || op == "B" || op == "B*" || op == "b" || op == "b*") {
            if (!m_curved) {
                stroke();
            }
            if (op.startsWith('B') || op.startsWith('b')) {
                fill();
            }
            endPath();
        } else if (op == "f" || op == "F" || op == "f*") {
            fill();
            endPath();
        } else if (op == "W" || op == "W*") {
            // The path is kept, since the painting operator or n that follows is what ends it.
            m_page.clips.push_back(bounds());
        } else if (op == "n") {
            endPath();
        }
    }

    QPointF point(double x, double y) const { return m_state.ctm.map(QPointF(x, y)); }

    void stroke()
    {
        const QTransform &m = m_state.ctm;
        // The square root of the determinant is the matrix's length scale, whatever its rotation
        // or flip: 0.24 0 0 -0.24 gives 0.24, so a width of 10 becomes 2.4 points.
        const double scale = std::sqrt(std::abs(m.m11() * m.m22() - m.m12() * m.m21()));
        for (const std::vector<QPointF> &sub : m_path) {
            for (std::size_t i = 1; i < sub.size(); ++i) {
                m_page.strokes.push_back({sub[i - 1], sub[i], m_state.lineWidth * scale});
            }
        }
    }

    QRectF bounds() const
    {
        double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
        for (const std::vector<QPointF> &sub : m_path) {
            for (const QPointF &p : sub) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                bottom = std::min(bottom, p.y());
                top = std::max(top, p.y());
            }
        }
        // With no points, left stays above right and the result is a null rectangle. As y runs up
        // the page, the rectangle's top() is the lower edge.
        return left <= right ? QRectF(left, bottom, right - left, top - bottom) : QRectF();
    }

    void fill() { m_page.fills.push_back(bounds()); }

    void endPath()
    {
        m_path.clear();
        // Left set, this would drop the strokes of later paths too.
        m_curved = false;
    }

    PdfPageGeometry &m_page;
    State m_state;
    std::vector<State> m_stack;
    std::vector<std::vector<QPointF>> m_path;
    bool m_curved = false;
};

} // namespace

std::vector<PdfPageGeometry> readPdfGeometry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pdf = file.readAll();
    // Each entry of the first matching Kids array is read as a page, in that order.
    const QRegularExpression pagesObject(QStringLiteral("/Type /Pages\\s*/Kids\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch pages = pagesObject.match(QString::fromLatin1(pdf));
    if (!pages.hasMatch()) {
        return {};
    }
    std::vector<PdfPageGeometry> result;
    for (const int pageNumber : references(pages.captured(1).toLatin1())) {
        const QByteArray page = objectText(pdf, pageNumber);
        PdfPageGeometry geometry;
        const QRegularExpression media(QStringLiteral("/MediaBox \\[([-0-9. ]+)\\]"));
        const QStringList box =
            media.match(QString::fromLatin1(page)).captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The box holds two corners, so "0 0 595 842" gives 595 by 842. A page without its own box
        // keeps a size of zero.
        if (box.size() == 4) {
            geometry.width = box[2].toDouble() - box[0].toDouble();
            geometry.height = box[3].toDouble() - box[1].toDouble();
        }
        const qsizetype contents = page.indexOf("/Contents");
        if (contents >= 0) {
            // Twenty bytes hold "/Contents 12 0 R" with little to spare, which keeps references
            // further on in the page object out.
            const std::vector<int> refs = references(page.mid(contents, 20));
            if (!refs.empty()) {
                Painter(geometry).run(tokens(streamOf(objectText(pdf, refs.front()))));
            }
        }
        // Added even when nothing was drawn, so an index in the result matches the page's place in
        // the array.
        result.push_back(std::move(geometry));
    }
    return result;
}

} // namespace trelicas::testing
