#pragma once

#include "resources/modelpicturefiles.h"

#include <array>
#include <string_view>

namespace trelicas::report {

// Page units: pixels at 96 per inch on an A4 portrait page, origin at its top-left corner.
inline constexpr int pageWidth = 794;
inline constexpr int pageHeight = 1123;

enum class ElementKind { fixedText, valueField, picture };

enum class ReportFont { title, caption, report };

struct FontSpec
{
    std::string_view family;
    int height; // character height in page units
    int points; // the whole point size it is written at: height × 72 ÷ 96, to nearest
    bool bold;
};

inline constexpr FontSpec fontSpec(ReportFont font)
{
    switch (font) {
    case ReportFont::title:
        return {"Times New Roman", 27, 20, true};
    case ReportFont::caption:
        return {"Times New Roman", 19, 14, false};
    case ReportFont::report:
        break;
    }
    return {"Arial", 13, 10, false};
}

struct PageBox
{
    int left;
    int top;
    int width;
    int height;
};

// One element of the report page. `content` is the fixed text, the picture's resource
// path, or empty for a value field; `valueIndex` picks a value field's text from the
// calculation's five report texts.
struct ReportElement
{
    std::string_view name;
    ElementKind kind;
    PageBox box;
    std::string_view content;
    ReportFont font;
    int valueIndex;
};

using K = ElementKind;
using F = ReportFont;

static_assert(modelCatalogue.size() == 3, "the page prints one picture a model: RLImage1 to RLImage3");

// clang-format off
inline constexpr std::array<ReportElement, 17> pageElements{{
    // name        kind             left  top  width height content                               font       value
    {"RLLabel1",  K::fixedText,  {206, 54, 394, 31},  "Relatório - Treliças de Macarrão",  F::title,   -1},
    {"RLLabel2",  K::fixedText,  {464, 110, 136, 21}, "Força Aplicada =",                  F::caption, -1},
    {"RLLabel3",  K::fixedText,  {694, 115, 18, 16},  "kg",                                F::report,  -1},
    {"RLLabel4",  K::valueField, {622, 115, 58, 16},  "",                                  F::report,   0},
    {"RLImage1",  K::picture,    {46, 102, 398, 225}, modelPictureFiles[0].picture,    F::report,  -1},
    {"RLImage2",  K::picture,    {36, 366, 415, 232}, modelPictureFiles[1].picture,    F::report,  -1},
    {"RLImage3",  K::picture,    {53, 702, 416, 193}, modelPictureFiles[2].picture,    F::report,  -1},
    {"RLLabel5",  K::fixedText,  {462, 150, 181, 21}, "Peso da Barra de aço =",            F::caption, -1},
    {"RLLabel6",  K::fixedText,  {464, 190, 105, 21}, "Peso PVC = ",                       F::caption, -1},
    {"RLLabel7",  K::fixedText,  {462, 230, 213, 21}, "Total de fios de macarrão =",       F::caption, -1},
    {"RLLabel8",  K::fixedText,  {464, 270, 107, 21}, "Peso Total = ",                     F::caption, -1},
    {"RLLabel9",  K::valueField, {654, 155, 58, 16},  "",                                  F::report,   1},
    {"RLLabel10", K::valueField, {578, 190, 65, 16},  "",                                  F::report,   2},
    {"RLLabel11", K::valueField, {686, 235, 65, 16},  "",                                  F::report,   3},
    {"RLLabel12", K::valueField, {582, 270, 65, 16},  "",                                  F::report,   4},
    {"RLLabel13", K::fixedText,  {722, 155, 11, 16},  "g",                                 F::report,  -1},
    {"RLLabel16", K::fixedText,  {662, 190, 11, 16},  "g",                                 F::report,  -1},
}};
// clang-format on

// The PDF filter of the report: found by its default extension.
struct PdfFilter
{
    std::string_view displayName = "Documento PDF";
    std::string_view defaultExtension = ".pdf";
};

} // namespace trelicas::report
