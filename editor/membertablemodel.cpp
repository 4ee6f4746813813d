/*
 * Turns a truss draft and its optional sizing into the rows of a table view. The show method
 * formats every cell once, in the user's decimal format, and keeps the texts beside the raw
 * numbers; the view's later calls to data only read those rows. A text left empty marks a value
 * that could not be worked out, and data tests for that before it colours a cell. The rows follow
 * the draft's member order, so a row number is also a member index.
 */
#include "membertablemodel.h"

#include "truss/numberformat.h"
#include "trusspainter.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

namespace trelicas::editor {

namespace {

// The order here is the order on screen, and data and headerData both switch on it. The last entry
// is no column but their count, 5, so a new column goes before it.
enum Column { memberColumn, lengthColumn, forceColumn, strandsColumn, utilisationColumn, columnCount_ };

} // namespace

MemberTableModel::MemberTableModel(NumberSettings settings, QObject *parent)
    : QAbstractTableModel(parent), m_settings(std::move(settings))
{
}

void MemberTableModel::show(const TrussDraft &draft, const std::optional<DraftSizing> &sizing)
{
    std::vector<Row> rows;
    rows.reserve(draft.members.size());
    // A sizing with another number of members belongs to another state of the draft. It counts as
    // none, which also keeps sizing->members[i] below within range.
    const bool sized = sizing && sizing->members.size() == draft.members.size();
    // Lengths are geometry: shown while the truss cannot be sized yet too.
    const std::vector<double> lengths = memberLengths(draft);
    for (std::size_t i = 0; i < draft.members.size(); ++i) {
        Row row;
        row.member = QString::fromStdString(memberNameOf(draft, i));
        row.length = QString::fromStdString(
            formatFixed2(sized ? sizing->members[i].length : lengths[i], m_settings.decimalSeparator));
        if (sized) {
            const MemberSizing &m = sizing->members[i];
            // Adding 0.0 turns a negative zero into a plain one, so an unloaded member does not
            // get a minus sign.
            row.force = QString::fromStdString(formatFixed2(m.force + 0.0, m_settings.decimalSeparator));
            row.strands = QString::number(m.strands);
            row.forceValue = m.force;
            // The sizing holds a fraction and the text a percentage: 0.875 is formatted as 87.5,
            // while utilisationValue keeps 0.875 for the colour.
            row.utilisation =
                QString::fromStdString(formatFixed2(100 * m.utilisation + 0.0, m_settings.decimalSeparator));
            row.utilisationValue = m.utilisation;
            row.governs = std::find(sizing->failingMembers.begin(), sizing->failingMembers.end(),
                                    static_cast<int>(i)) != sizing->failingMembers.end();
        }
        rows.push_back(std::move(row));
    }
    // With the row count unchanged, dataChanged is enough, and the view keeps its selection and
    // scroll position; a reset would lose them at each edit. Five members give the range (0, 0) to
    // (4, 4).
    if (rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        // Without rows there is no valid index to report, and nothing on screen to refresh.
        if (!m_rows.empty()) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount_ - 1));
        }
        return;
    }
    // Another row count changes the table's structure, so the rows are swapped between the two
    // reset calls, which tell views to drop their old indexes.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int MemberTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MemberTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant MemberTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row &row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case memberColumn:
            return row.member;
        case lengthColumn:
            return row.length;
        case forceColumn:
            return row.force;
        case strandsColumn:
            return row.strands;
        case utilisationColumn:
            return row.utilisation;
        default:
            return {};
        }
    }
    // An empty text means the member was not sized, and its value of 0 must not be painted as a
    // real utilisation.
    if (role == Qt::DecorationRole && index.column() == utilisationColumn && !row.utilisation.isEmpty()) {
        return utilisationColour(row.utilisationValue);
    }
    if (role == Qt::TextAlignmentRole && index.column() != memberColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::ForegroundRole && index.column() == forceColumn && !row.force.isEmpty()) {
        // Red for a force above 0, blue below 0 and grey at exactly 0.
        return QBrush(row.forceValue > 0 ? QColor(200, 0, 0) : (row.forceValue < 0 ? QColor(0, 70, 200) : Qt::gray));
    }
    if (role == Qt::BackgroundRole && row.governs) {
        return QBrush(QColor(255, 236, 150));
    }
    return {};
}

QVariant MemberTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows count from 0, their headings from 1.
        return section + 1;
    }
    switch (section) {
    case memberColumn:
        return tr("Member");
    case lengthColumn:
        return tr("Length (cm)");
    case forceColumn:
        return tr("Force (kg)");
    case strandsColumn:
        return tr("Strands");
    case utilisationColumn:
        return tr("Use (%)");
    default:
        return {};
    }
}

} // namespace trelicas::editor
