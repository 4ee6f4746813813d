#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QTableWidget;

namespace trelicas::editor {

// Designs side by side, as trelicas-calc --compare prints them: a column a design, a row a
// figure; the first row the designs' names.
class ComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    ComparisonDialog(const std::vector<std::vector<QString>> &rows, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table;
};

} // namespace trelicas::editor
