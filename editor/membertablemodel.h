#pragma once

#include "trussadapter.h"
#include "trussdraft.h"

#include <QAbstractTableModel>

#include <optional>

namespace trelicas::editor {

// The member table beside the drawing: member, length, force, strands and how much of
// their capacity the force uses, one row a member in the draft's order; the numbers in the user's decimal format, blank
// while the draft cannot be sized.
class MemberTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MemberTableModel(NumberSettings settings, QObject *parent = nullptr);

    void show(const TrussDraft &draft, const std::optional<DraftSizing> &sizing);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        QString member;
        QString length;
        QString force;
        QString strands;
        QString utilisation; // % of what its strands carry
        double forceValue = 0;
        double utilisationValue = 0;
        bool governs = false;
    };
    NumberSettings m_settings;
    std::vector<Row> m_rows;
};

} // namespace trelicas::editor
