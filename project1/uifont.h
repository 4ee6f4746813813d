#pragma once

class QApplication;

namespace trelicas {

// The window was laid out for the Windows user-interface font (9 points, 12 pixels at
// 96 dpi), which Windows gives by default. Elsewhere the default font is wider and its
// captions would run into their neighbours, so an Arial-metric face at that size is used.
void applyUserInterfaceFont(QApplication &app);

} // namespace trelicas
