#pragma once

namespace trelicas {

// The Qt platform for a program or test that shows no window of its own but draws text:
// "offscreen", except on Windows, where the offscreen platform's font list holds only the
// fonts in Qt's own folder (every glyph of a PDF a box). There the "windows" platform,
// which opens no window until one is shown, with FreeType reading the system's font files
// themselves: a PDF then embeds each face it names, with the metrics it has on Linux.
// It is DPI-unaware: it shows nothing, and Qt's own choice (per-monitor V2, which wine
// refuses) would print a warning in the student's console.
const char *headlessPlatformName();

} // namespace trelicas
