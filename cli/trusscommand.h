#pragma once

#include "commandio.h"
#include "options.h"

#include "truss/checked.h"
#include "truss/trussfile.h"

#include <QString>

namespace trelicas {

// A truss file read whole and by the truss file's reader; a refusal names the file, as
// the standard tools say why it cannot be read, or as the reader refuses it.
Checked<TeamTruss> readTeamTrussFile(const QString &path);

// A team's own truss: read its file, then one load or a sweep of loads.
int runTeamTruss(const CalcOptions &options, const Streams &io);

} // namespace trelicas
