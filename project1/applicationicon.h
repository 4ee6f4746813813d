#pragma once

#include <QIcon>

namespace trelicas {

// The window icon in the sizes a title bar or task switcher shows (64 pixels at most;
// the large sizes serve the desktop's icon theme). A size is read from its file only
// when the platform first asks for it, so a platform that shows no window icon reads
// none, and one that shows some reads just those.
QIcon applicationWindowIcon();

} // namespace trelicas
