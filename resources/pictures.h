#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace trelicas {

// A picture embedded by the program, read in the format it is stored in. Naming the
// format keeps Qt from loading every image plugin to ask whether it knows the file.
// The model pictures are binary greymaps ("pgm"); the icon sizes are PNG files.
QImage readEmbeddedPicture(const QString &resource, const char *format);

// The application icon, all its sizes in one Windows icon file.
QString applicationIconPath();

// The same icon, one PNG a size (16 to 256 pixels), smallest first.
struct IconFile
{
    QString path;
    int size;
};
std::vector<IconFile> applicationIconFiles();

} // namespace trelicas
