#pragma once

#include "trussdraft.h"

#include <string>

namespace trelicas::editor {

// The draft in the truss file format, laid out for a person to read and edit: one line a
// node and a member. Supports and the load node are left out while none is chosen; the
// design's values follow, those given.
std::string draftFileText(const TrussDraft &draft, const DraftDesign &design = {});

} // namespace trelicas::editor
