#pragma once

#include <QMap>
#include <QSize>
#include <QString>

#include <ctime>

#include <vector>

namespace trelicas::testing {

struct PdfWord
{
    QString text;
    double left;
    double top;
    double fontSize;
    QString fontName;
    double width = 0; // points
    double height = 0;
};

struct PdfFont
{
    QString name;
    bool embedded;
};

// A PDF file as a PDF reader (poppler) sees one of its pages, the first by default.
struct PdfPage
{
    bool loaded = false;
    int pageCount = 0;
    double width = 0;  // points
    double height = 0; // points
    std::vector<PdfWord> words;
    std::vector<QSize> images;  // pixel sizes of the embedded pictures, in page order
    std::vector<PdfFont> fonts; // every font of the document
    QString creator;
    bool hasCreationDate = false;
    std::time_t creationDate = 0;
    QMap<QString, QString> information; // every entry of the document information, as text

    // The first word that equals `text`, or null.
    const PdfWord *find(const QString &text) const;
};

PdfPage readPdf(const QString &path, int pageIndex = 0);

} // namespace trelicas::testing
