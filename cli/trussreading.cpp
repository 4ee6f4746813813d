#include "trussreading.h"

#include "platform/filereading.h"

namespace trelicas {

Checked<TeamTruss> readTeamTrussFile(const QString &path)
{
    const std::string name = path.toStdString();
    // One byte past the limit is enough to know the file is too large.
    const Checked<QByteArray> file = readFileBytes(path, name, static_cast<qint64>(maximumTrussFileBytes) + 1);
    if (!file.accepted()) {
        return file.rejection();
    }
    const QByteArray &bytes = file.value();
    return readTrussFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
}

} // namespace trelicas
