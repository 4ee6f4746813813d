/*
 * Keeps absolute paths under one settings key; each change reads the whole list, edits it and
 * writes it back.
 */
#include "recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace trelicas::editor {

namespace {

const QString key = QStringLiteral("editor/recentFiles");

} // namespace

QStringList recentFiles(const QSettings &settings)
{
    return settings.value(key).toStringList();
}

void rememberRecentFile(QSettings &settings, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles(settings);
    // Removing first moves a known path to the front instead of listing it twice. With eight
    // stored, a new ninth path pushes out the last.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > recentFileCount) {
        files.removeLast();
    }
    settings.setValue(key, files);
}

void forgetRecentFile(QSettings &settings, const QString &path)
{
    QStringList files = recentFiles(settings);
    files.removeAll(QFileInfo(path).absoluteFilePath());
    settings.setValue(key, files);
}

} // namespace trelicas::editor
