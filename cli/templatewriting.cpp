/*
 * Draws the truss of a build sheet on the chosen paper and saves it, stopping at the first
 * refusal; an empty result means written or not asked for.
 */
#include "templatewriting.h"

#include "commandio.h"
#include "report/templateexport.h"
#include "truss/template.h"

namespace trelicas {

std::optional<Rejection> writeTemplateOf(const CalcOptions &options, const BuildSheet &sheet)
{
    if (!options.templatePath) {
        return std::nullopt;
    }
    const Checked<TrussTemplate> drawing = templateOf(sheet, options.paper);
    if (!drawing.accepted()) {
        return drawing.rejection();
    }
    if (const auto failure = report::saveTemplate(*options.templatePath, drawing.value())) {
        return writeRefusal(*failure);
    }
    return std::nullopt;
}

} // namespace trelicas
