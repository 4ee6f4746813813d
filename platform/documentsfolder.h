#pragma once

#include <QString>

namespace trelicas {

// Where the report goes when its own path cannot be created. On Windows a normal user
// usually may not create files in C:\ (the program runs as invoker), so teste.pdf in the
// user's Documents folder; elsewhere nothing (an empty text): the report's own path is
// in the user's home folder already.
QString reportFallbackPath();

// Where a save or open dialog starts when the user has chosen no folder yet: the user's
// Documents folder on Windows (the profile's root holds settings, not work), the home
// folder elsewhere.
QString dialogStartFolder();

} // namespace trelicas
