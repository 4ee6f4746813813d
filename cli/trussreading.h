#pragma once

#include "truss/checked.h"
#include "truss/trussfile.h"

#include <QString>

namespace trelicas {

// The team's truss file at `path`, as every mode reads it: why it cannot be read, as the
// standard tools say it (missing, a folder, no permission), or the reader's refusal.
Checked<TeamTruss> readTeamTrussFile(const QString &path);

} // namespace trelicas
