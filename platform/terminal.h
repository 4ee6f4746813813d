#pragma once

namespace trelicas {

enum class StandardStream { output, error };

// Whether the process's standard output or error is a terminal (a console on Windows),
// where a progress line may be drawn and erased.
bool isTerminal(StandardStream stream);

} // namespace trelicas
