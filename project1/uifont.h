#pragma once

class QApplication;

namespace trelicas {

// Gives the application the font the window was laid out for, where the system's
// default differs (platform/uifont.h).
void applyUserInterfaceFont(QApplication &app);

} // namespace trelicas
