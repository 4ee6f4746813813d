/*
 * Reads a PDF back for the tests, taking text, fonts and document information from poppler and
 * image sizes from the pdfimages program. readPdf opens the document, collects what belongs to the
 * whole file, then the words of the one page asked for. When the document or the page cannot be
 * opened it returns early with loaded false, so callers check that first.
 */
#include "pdfreader.h"

#include <QProcess>
#include <QStringList>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-font.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>

namespace trelicas::testing {

namespace {

QString fromUstring(const poppler::ustring &text)
{
    // The bytes come without a promised terminator, so their length is passed along.
    const poppler::byte_array utf8 = text.to_utf8();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::vector<QSize> imageSizes(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(PDFIMAGES_PATH), {QStringLiteral("-list"), path});
    // The result is not looked at: if the program cannot be started there is no output, and the
    // list comes back empty.
    process.waitForFinished(30000);
    std::vector<QSize> sizes;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The listing begins with two heading lines.
    for (const QString &line : lines.mid(2)) {
        // Columns are padded with runs of spaces, which simplified() reduces to one so that the
        // split gives no empty columns.
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // Column 2 is the type, 3 the width and 4 the height; masks have a type of their own and
        // are left out.
        if (columns.size() > 4 && columns[2] == QLatin1String("image")) {
            sizes.emplace_back(columns[3].toInt(), columns[4].toInt());
        }
    }
    return sizes;
}

} // namespace

// Gives the first match in reading order, or null. The pointer goes into this page's words and is
// valid only as long as they are.
const PdfWord *PdfPage::find(const QString &text) const
{
    for (const PdfWord &word : words) {
        if (word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

PdfPage readPdf(const QString &path, int pageIndex)
{
    PdfPage result;
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path.toStdString()));
    if (!document) {
        return result;
    }
    result.loaded = true;
    result.pageCount = document->pages();
    result.creator = fromUstring(document->info_key("Creator"));
    result.creationDate = document->info_date_t("CreationDate");
    // A document without a date gives a time that is not positive.
    result.hasCreationDate = result.creationDate > 0;
    for (const std::string &key : document->info_keys()) {
        result.information.insert(QString::fromStdString(key), fromUstring(document->info_key(key)));
    }
    for (const poppler::font_info &font : document->fonts()) {
        result.fonts.push_back({QString::fromStdString(font.name()), font.is_embedded()});
    }
    // Null for an index outside the document. What was read from the whole file stays in the
    // result, but loaded is taken back.
    std::unique_ptr<poppler::page> page(document->create_page(pageIndex));
    if (!page) {
        result.loaded = false;
        return result;
    }
    const poppler::rectf box = page->page_rect(poppler::media_box);
    result.width = box.width();
    result.height = box.height();
    // Without this option the words carry no font name or size, which are both read below.
    for (const poppler::text_box &word : page->text_list(poppler::page::text_list_include_font)) {
        result.words.push_back({fromUstring(word.text()), word.bbox().left(), word.bbox().top(), word.get_font_size(),
                                QString::fromStdString(word.get_font_name()), word.bbox().width(),
                                word.bbox().height()});
    }
    // Covers the images of the whole file, not just those of the page asked for.
    result.images = imageSizes(path);
    return result;
}

} // namespace trelicas::testing
