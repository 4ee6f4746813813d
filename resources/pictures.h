#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace trelicas {

// A picture embedded by the program, read in the format it is stored in. Naming the
// format keeps Qt from loading every image plugin to ask whether it knows the file.
// The model pictures are binary greymaps ("pgm"); the icon sizes are PNG files.
QImage readEmbeddedPicture(const QString &resource, const char *format);

// A binary greymap embedded uncompressed, as the model pictures are: only its header
// is read, and the image shows the pixels where they lie in the program's read-only
// data, without a copy. Anything else is read into an image of its own.
QImage embeddedGreymap(const QString &resource);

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
