#include "recoverycopy.h"

#include "report/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

namespace trelicas::editor {

namespace {

const QString copySuffix = QStringLiteral(".recovery.json");

QString lockFileOf(const QString &copyFile)
{
    return copyFile.left(copyFile.size() - copySuffix.size()) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> lockFor(const QString &copyFile)
{
    auto lock = std::make_unique<QLockFile>(lockFileOf(copyFile));
    // Only a lock whose program is gone is stale, however old.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

int indexIn(const QJsonValue &value, std::size_t count)
{
    const int index = value.toInt(-1);
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

} // namespace

QByteArray recoveryText(const TrussDraft &draft, const QString &path, const QString &forceText,
                        const QMap<QString, QString> &designTexts)
{
    QJsonObject design;
    for (auto field = designTexts.cbegin(); field != designTexts.cend(); ++field) {
        design.insert(field.key(), field.value());
    }
    QJsonArray nodes;
    for (const DraftNode &node : draft.nodes) {
        nodes.append(QJsonArray{QString::fromStdString(node.name), node.x, node.y});
    }
    QJsonArray members;
    for (const DraftMember &member : draft.members) {
        members.append(QJsonArray{member.from, member.to});
    }
    const QJsonObject strand{
        {QStringLiteral("capacity"), draft.strand.capacity},
        {QStringLiteral("modulus"), draft.strand.modulus},
        {QStringLiteral("radius"), draft.strand.radius},
    };
    const QJsonObject copy{
        {QStringLiteral("recoveryOf"), path}, {QStringLiteral("force"), forceText},
        {QStringLiteral("design"), design},   {QStringLiteral("name"), QString::fromStdString(draft.name)},
        {QStringLiteral("nodes"), nodes},     {QStringLiteral("members"), members},
        {QStringLiteral("pin"), draft.pin},   {QStringLiteral("roller"), draft.roller},
        {QStringLiteral("load"), draft.load}, {QStringLiteral("strand"), strand},
    };
    return QJsonDocument(copy).toJson();
}

std::optional<RecoveredTruss> readRecoveryText(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject copy = document.object();
    if (!copy.value(QStringLiteral("nodes")).isArray() || !copy.value(QStringLiteral("members")).isArray()) {
        return std::nullopt;
    }
    RecoveredTruss recovered;
    recovered.path = copy.value(QStringLiteral("recoveryOf")).toString();
    recovered.forceText = copy.value(QStringLiteral("force")).toString();
    const QJsonObject design = copy.value(QStringLiteral("design")).toObject();
    for (auto field = design.constBegin(); field != design.constEnd(); ++field) {
        if (field.value().isString()) {
            recovered.designTexts.insert(field.key(), field.value().toString());
        }
    }
    TrussDraft &draft = recovered.draft;
    draft.name = copy.value(QStringLiteral("name")).toString().toStdString();
    const QJsonArray nodes = copy.value(QStringLiteral("nodes")).toArray();
    for (const auto &value : nodes) {
        const QJsonArray node = value.toArray();
        if (node.size() != 3 || !node[1].isDouble() || !node[2].isDouble()) {
            return std::nullopt;
        }
        draft.nodes.push_back({node[0].toString().toStdString(), node[1].toDouble(), node[2].toDouble()});
    }
    const QJsonArray members = copy.value(QStringLiteral("members")).toArray();
    for (const auto &value : members) {
        const QJsonArray member = value.toArray();
        const int from = member.size() == 2 ? indexIn(member[0], draft.nodes.size()) : -1;
        const int to = member.size() == 2 ? indexIn(member[1], draft.nodes.size()) : -1;
        if (from < 0 || to < 0) {
            return std::nullopt;
        }
        draft.members.push_back({from, to});
    }
    draft.pin = indexIn(copy.value(QStringLiteral("pin")), draft.nodes.size());
    draft.roller = indexIn(copy.value(QStringLiteral("roller")), draft.nodes.size());
    draft.load = indexIn(copy.value(QStringLiteral("load")), draft.nodes.size());
    const QJsonObject strand = copy.value(QStringLiteral("strand")).toObject();
    draft.strand = {strand.value(QStringLiteral("capacity")).toDouble(),
                    strand.value(QStringLiteral("modulus")).toDouble(),
                    strand.value(QStringLiteral("radius")).toDouble()};
    return recovered;
}

RecoveryCopy::RecoveryCopy(const QString &folder)
{
    if (folder.isEmpty()) {
        return;
    }
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_file = QDir(folder).filePath(name + copySuffix);
    m_lock = lockFor(m_file);
    if (!m_lock) {
        m_file.clear();
    }
}

RecoveryCopy::~RecoveryCopy() = default;

bool RecoveryCopy::write(const TrussDraft &draft, const QString &path, const QString &forceText,
                         const QMap<QString, QString> &designTexts)
{
    if (m_file.isEmpty()) {
        return false;
    }
    QSaveFile file(m_file);
    return !report::replaceAtomically(file, [&] { return recoveryText(draft, path, forceText, designTexts); });
}

void RecoveryCopy::remove()
{
    if (!m_file.isEmpty()) {
        QFile::remove(m_file);
    }
}

std::vector<RecoveredTruss> abandonedCopies(const QString &folder)
{
    std::vector<RecoveredTruss> copies;
    if (folder.isEmpty()) {
        return copies;
    }
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + copySuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        const std::unique_ptr<QLockFile> lock = lockFor(info.absoluteFilePath());
        if (!lock) {
            continue; // a living editor's
        }
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        if (std::optional<RecoveredTruss> recovered = readRecoveryText(file.readAll())) {
            recovered->copyFile = info.absoluteFilePath();
            copies.push_back(std::move(*recovered));
        }
    }
    return copies;
}

void removeCopy(const QString &copyFile)
{
    QFile::remove(copyFile);
    QFile::remove(lockFileOf(copyFile));
}

} // namespace trelicas::editor
