/*
 * Keeps unsaved work in a JSON file with a lock file beside it, and finds the copies that ended
 * programs left behind. RecoveryCopy picks a unique name and takes the lock before anything is
 * written, and holds it until it is destroyed. At a later start abandonedCopies tries each copy's
 * lock: one it can take has no living owner, so the copy is read back. recoveryText and
 * readRecoveryText are a pair and must change together, since the reader turns down a copy whose
 * nodes, members or supports do not fit what the writer produces.
 */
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

// Shared by the copy's name, the lock's name and the search in abandonedCopies, so that the three
// agree.
const QString copySuffix = QStringLiteral(".recovery.json");

// The path must end in copySuffix, whose length is cut off unchecked: "abc.recovery.json" has 17
// characters, loses 14 and becomes "abc.lock".
QString lockFileOf(const QString &copyFile)
{
    return copyFile.left(copyFile.size() - copySuffix.size()) + QStringLiteral(".lock");
}

// Gives the held lock, or null when it cannot be taken. The lock lasts as long as the returned
// pointer, so a caller that drops it lets the copy go.
std::unique_ptr<QLockFile> lockFor(const QString &copyFile)
{
    auto lock = std::make_unique<QLockFile>(lockFileOf(copyFile));
    // Only a lock whose program is gone is stale, however old.
    lock->setStaleLockTime(0);
    // A timeout of 0 means one attempt without waiting, so a start is not held up by other open
    // editors.
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

// A node's number that exists, or -1 where `none` is allowed; else none: a copy that
// holds another is no copy this program wrote.
std::optional<int> indexIn(const QJsonValue &value, std::size_t count, bool none)
{
    // Whatever is not a whole number, such as a text, 1.5 or a missing key, becomes -2, which
    // fails both tests below. With a count of 3, the values 0 to 2 pass, 3 is refused, and -1
    // passes only where none is allowed.
    const qint64 index = value.toInteger(-2);
    if ((none && index == -1) || (index >= 0 && static_cast<std::size_t>(index) < count)) {
        return static_cast<int>(index);
    }
    return std::nullopt;
}

} // namespace

// Nodes are written as [name, x, y] and members as [from, to], where both ends are positions in
// the nodes array; the order of the nodes must therefore be kept. The force and design texts go in
// as typed, so that even a half-typed number comes back.
QByteArray recoveryText(const TrussDraft &draft, const QString &path, const QString &forceText,
                        const QMap<QString, QString> &designTexts)
{
    QJsonObject design;
    for (auto field = designTexts.cbegin(); field != designTexts.cend(); ++field) {
        design.insert(field.key(), field.value());
    }
    QJsonArray nodes;
    for (const PlaneTruss::Node &node : draft.nodes) {
        nodes.append(QJsonArray{QString::fromStdString(node.name), node.at.x, node.at.y});
    }
    QJsonArray members;
    for (const PlaneTruss::Member &member : draft.members) {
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

// Builds the draft step by step and gives it back only when every check has passed; a failure
// anywhere drops the whole of it, never returning a part.
std::optional<RecoveredTruss> readRecoveryText(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    // Every key the writer writes, of the kind it writes: anything else is a damaged copy.
    const QJsonObject copy = document.object();
    const QJsonValue path = copy.value(QStringLiteral("recoveryOf"));
    const QJsonValue force = copy.value(QStringLiteral("force"));
    const QJsonValue name = copy.value(QStringLiteral("name"));
    if (!path.isString() || !force.isString() || !name.isString() || !copy.value(QStringLiteral("nodes")).isArray() ||
        !copy.value(QStringLiteral("members")).isArray() || !copy.value(QStringLiteral("strand")).isObject()) {
        return std::nullopt;
    }
    RecoveredTruss recovered;
    recovered.path = path.toString();
    recovered.forceText = force.toString();
    // The design is read leniently: a missing one gives an empty map, and an entry that is not
    // text is skipped, while the rest of the copy still counts.
    const QJsonObject design = copy.value(QStringLiteral("design")).toObject();
    for (auto field = design.constBegin(); field != design.constEnd(); ++field) {
        if (field.value().isString()) {
            recovered.designTexts.insert(field.key(), field.value().toString());
        }
    }
    TrussDraft &draft = recovered.draft;
    draft.name = name.toString().toStdString();
    const QJsonArray nodes = copy.value(QStringLiteral("nodes")).toArray();
    // The nodes come before the members and supports, whose indexes are checked against
    // draft.nodes.size().
    for (const auto &value : nodes) {
        const QJsonArray node = value.toArray();
        if (!value.isArray() || node.size() != 3 || !node[0].isString() || !node[1].isDouble() || !node[2].isDouble()) {
            return std::nullopt;
        }
        draft.nodes.push_back({node[0].toString().toStdString(), {node[1].toDouble(), node[2].toDouble()}});
    }
    const QJsonArray members = copy.value(QStringLiteral("members")).toArray();
    for (const auto &value : members) {
        const QJsonArray member = value.toArray();
        // An entry that is no array reads as an empty one, so its size is not 2 and both ends stay
        // unset.
        const std::optional<int> from =
            member.size() == 2 ? indexIn(member[0], draft.nodes.size(), false) : std::nullopt;
        const std::optional<int> to = member.size() == 2 ? indexIn(member[1], draft.nodes.size(), false) : std::nullopt;
        if (!value.isArray() || !from || !to) {
            return std::nullopt;
        }
        draft.members.push_back({*from, *to});
    }
    // A draft may still lack a support or the load, which is stored as -1. A missing key is
    // something else and makes the copy invalid.
    const std::optional<int> pin = indexIn(copy.value(QStringLiteral("pin")), draft.nodes.size(), true);
    const std::optional<int> roller = indexIn(copy.value(QStringLiteral("roller")), draft.nodes.size(), true);
    const std::optional<int> load = indexIn(copy.value(QStringLiteral("load")), draft.nodes.size(), true);
    const QJsonObject strand = copy.value(QStringLiteral("strand")).toObject();
    const QJsonValue capacity = strand.value(QStringLiteral("capacity"));
    const QJsonValue modulus = strand.value(QStringLiteral("modulus"));
    const QJsonValue radius = strand.value(QStringLiteral("radius"));
    if (!pin || !roller || !load || !capacity.isDouble() || !modulus.isDouble() || !radius.isDouble()) {
        return std::nullopt;
    }
    draft.pin = *pin;
    draft.roller = *roller;
    draft.load = *load;
    draft.strand = {capacity.toDouble(), modulus.toDouble(), radius.toDouble()};
    return recovered;
}

RecoveryCopy::RecoveryCopy(const QString &folder)
{
    if (folder.isEmpty()) {
        return;
    }
    // A fresh random name for each editor lets several of them share the folder without writing
    // over each other's copies.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_file = QDir(folder).filePath(name + copySuffix);
    m_lock = lockFor(m_file);
    // Without the lock another program could take this copy for an abandoned one, so no copy is
    // kept: the empty m_file makes write return false and remove do nothing.
    if (!m_lock) {
        m_file.clear();
    }
}

// Defined here because QLockFile is only declared in the header, and unique_ptr needs the whole
// type to delete it. Destruction frees the lock but leaves the copy on disk, so remove must be
// called first when the work is saved or dropped.
RecoveryCopy::~RecoveryCopy() = default;

bool RecoveryCopy::write(const TrussDraft &draft, const QString &path, const QString &forceText,
                         const QMap<QString, QString> &designTexts)
{
    if (m_file.isEmpty()) {
        return false;
    }
    QSaveFile file(m_file);
    // The result of replaceAtomically tests true on failure, hence the negation. The text is
    // produced by the callback, from the draft as it is during this call.
    return !report::replaceAtomically(file, [&] { return recoveryText(draft, path, forceText, designTexts); });
}

// Deletes the copy but keeps the name and the lock, so a later write can create it again after the
// next change.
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
    // QDir::Time sorts the newest first, and Reversed turns that into oldest first.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + copySuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        // Held until the end of this round of the loop, so the file is read under its lock, and
        // then freed again: the returned copies are not locked.
        const std::unique_ptr<QLockFile> lock = lockFor(info.absoluteFilePath());
        if (!lock) {
            continue; // a living editor's
        }
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A copy that cannot be read whole is left out of the list, but stays on disk.
        if (std::optional<RecoveredTruss> recovered = readRecoveryText(file.readAll())) {
            recovered->copyFile = info.absoluteFilePath();
            copies.push_back(std::move(*recovered));
        }
    }
    return copies;
}

// Takes the path that abandonedCopies put in copyFile, since the lock's name is derived from its
// ending.
void removeCopy(const QString &copyFile)
{
    QFile::remove(copyFile);
    QFile::remove(lockFileOf(copyFile));
}

} // namespace trelicas::editor
