#pragma once

#include "pdfreader.h"
#include "truss/planetruss.h"

namespace trelicas::testing {

// A small truss whose title and node names carry control and bidi characters, as a file
// may give them.
PlaneTruss trussWithHostileNames();

// Expects the page's words and its title to carry none of those characters, each shown
// escaped instead.
void expectHostileNamesEscaped(const PdfPage &page);

} // namespace trelicas::testing
