#pragma once

#include <optional>
#include <ostream>

namespace trelicas {

// `trelicas --help` and `trelicas --version`: answered on `out` before any window exists,
// so they need no display. Answers the exit status where one of them was asked for, and
// nothing otherwise (the window's own options, Qt's among them, are left to the window).
std::optional<int> answerWithoutWindow(int argc, char *argv[], std::ostream &out);

} // namespace trelicas
