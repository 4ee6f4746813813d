#pragma once

// The recovery copy of an editor's unsaved work: the whole draft, the file it came from
// and the panel's load, written atomically in the recovery folder every few seconds while
// there are unsaved changes, and removed once they are saved or dropped. Each copy is held
// by a lock file of its own while its editor lives: a copy whose lock is free was left by a
// program that ended without saving (a crash, a kill, a power cut), and is offered at the
// next start.

#include "trussdraft.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace trelicas::editor {

struct RecoveredTruss
{
    TrussDraft draft;
    QString path;      // the truss's own file, or empty for a truss never saved
    QString forceText; // the load as typed in the panel
    // The panel's design fields as typed (safety, bar, pvc, stick and glue), by field name:
    // unsaved work too, and the truss file's design once saved.
    QMap<QString, QString> designTexts;
    QString copyFile; // the recovery copy it was read from
};

// The copy's contents, and back; none for a file that is not a whole copy.
QByteArray recoveryText(const TrussDraft &draft, const QString &path, const QString &forceText,
                        const QMap<QString, QString> &designTexts = {});
std::optional<RecoveredTruss> readRecoveryText(const QByteArray &text);

class RecoveryCopy
{
public:
    // A new copy in `folder`, named and locked at once; an empty folder keeps no copy.
    explicit RecoveryCopy(const QString &folder);
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // Whether the copy is written whole.
    bool write(const TrussDraft &draft, const QString &path, const QString &forceText,
               const QMap<QString, QString> &designTexts = {});
    void remove();
    QString file() const { return m_file; }

private:
    QString m_file;
    std::unique_ptr<QLockFile> m_lock;
};

// The copies in `folder` that no living editor holds, oldest first.
std::vector<RecoveredTruss> abandonedCopies(const QString &folder);
// Removes a copy that has been taken over or dropped.
void removeCopy(const QString &copyFile);

} // namespace trelicas::editor
