#pragma once

#include <QStringList>

class QSettings;

namespace trelicas::editor {

// The truss files opened or saved last, newest first, kept in the user's settings.
inline constexpr int recentFileCount = 8;
QStringList recentFiles(const QSettings &settings);
void rememberRecentFile(QSettings &settings, const QString &path);
void forgetRecentFile(QSettings &settings, const QString &path);

} // namespace trelicas::editor
