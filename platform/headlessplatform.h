#pragma once

namespace trelicas {

// The Qt platform for a program or test that shows no window of its own but draws text:
// "offscreen", except on Windows, where the offscreen platform's font list holds only the
// fonts in Qt's own folder (every glyph of a PDF a box), and the "windows" platform,
// which opens no window until one is shown, reads the system's fonts.
const char *headlessPlatformName();

} // namespace trelicas
