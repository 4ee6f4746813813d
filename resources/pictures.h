#pragma once

#include <QString>

#include <vector>

namespace trelicas {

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
