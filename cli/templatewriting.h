#pragma once

#include "options.h"
#include "truss/buildsheet.h"
#include "truss/rejections.h"

#include <optional>

namespace trelicas {

// Writes the full-size template of the sheet's truss where --template asks for it: the
// core's refusal of a drawing too large, or the writer's.
std::optional<Rejection> writeTemplateOf(const CalcOptions &options, const BuildSheet &sheet);

} // namespace trelicas
