#pragma once

#include "trussdraft.h"

#include <string>

namespace trelicas::editor {

// The draft in the truss file format, laid out for a person to read and edit: one line a
// node and a member. Supports and the load node are left out while none is chosen.
std::string draftFileText(const TrussDraft &draft);

} // namespace trelicas::editor
