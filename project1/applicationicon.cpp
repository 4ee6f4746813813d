/*
 * Serves the window icon from embedded PNG files through a Qt icon engine. For each request the
 * engine picks one file, decodes it the first time, keeps the pixmap and scales it down if needed.
 * The file list must be sorted smallest first and must not be empty, because fitting takes the
 * first match and otherwise the last entry.
 */
#include "applicationicon.h"

#include "resources/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <vector>

namespace trelicas {

namespace {

class IconFilesEngine final : public QIconEngine
{
public:
    explicit IconFilesEngine(std::vector<IconFile> files) : m_files(std::move(files)) {}

    QIconEngine *clone() const override { return new IconFilesEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconFile &file : m_files) {
            sizes.append(QSize(file.size, file.size));
        }
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = fitting(size).size;
        // The square is fitted into the request but never enlarged: with a 64-pixel file, a
        // request of 100 by 40 answers 40 by 40, and one of 100 by 100 answers 64 by 64.
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const IconFile &file = fitting(size);
        auto found = m_read.find(file.size);
        if (found == m_read.end()) {
            // Stored under the file's own side, not the requested size, so different requests
            // served by one file decode it once.
            found = m_read.emplace(file.size, QPixmap::fromImage(readEmbeddedPicture(file.path, "png"))).first;
        }
        const QPixmap &read = found->second;
        if (read.size().width() <= size.width() && read.size().height() <= size.height()) {
            return read;
        }
        return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The smallest file at least as large as `size`, or the largest there is.
    const IconFile &fitting(const QSize &size) const
    {
        // The longer side decides, so a request of 20 by 30 looks for a file of at least 30.
        const int wanted = std::max(size.width(), size.height());
        for (const IconFile &file : m_files) {
            if (file.size >= wanted) {
                return file;
            }
        }
        return m_files.back();
    }

    std::vector<IconFile> m_files; // smallest first
    std::map<int, QPixmap> m_read; // by side, once read
};

} // namespace

QIcon applicationWindowIcon()
{
    std::vector<IconFile> files = applicationIconFiles();
    std::erase_if(files, [](const IconFile &file) { return file.size > 64; });
    // The QIcon takes ownership of the engine.
    return QIcon(new IconFilesEngine(std::move(files)));
}

} // namespace trelicas
