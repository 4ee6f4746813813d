#include "trussreading.h"

#include "platform/filereading.h"
#include "truss/rejections.h"

namespace trelicas {

namespace {

struct ReadRefusal
{
    ReadFailure failure;
    TranslatableText text;
};

// Why a file cannot be read, as the standard tools say it.
constexpr ReadRefusal readRefusals[] = {
    {ReadFailure::missing, translatable("TrussCommand", "%1: cannot be read: No such file or directory")},
    {ReadFailure::folder, translatable("TrussCommand", "%1: cannot be read: Is a directory")},
    {ReadFailure::permission, translatable("TrussCommand", "%1: cannot be read: Permission denied")},
    {ReadFailure::linkLoop, translatable("TrussCommand", "%1: cannot be read: Too many levels of symbolic links")},
};

Rejection unreadable(const std::string &name, const FileStart &file)
{
    for (const ReadRefusal &refusalOf : readRefusals) {
        if (refusalOf.failure == file.failure) {
            return refusal(refusalOf.text, {name});
        }
    }
    return refusal(translatable("TrussCommand", "%1: cannot be read: %2"), {name, file.systemText.toStdString()});
}

} // namespace

Checked<TeamTruss> readTeamTrussFile(const QString &path)
{
    const std::string name = path.toStdString();
    // One byte past the limit is enough to know the file is too large.
    const FileStart file = readFileStart(path, static_cast<qint64>(maximumTrussFileBytes) + 1);
    if (file.failure != ReadFailure::none) {
        return unreadable(name, file);
    }
    const QByteArray &bytes = file.bytes;
    return readTrussFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
}

} // namespace trelicas
