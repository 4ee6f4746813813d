/*
 * Fills a read-only table from rows of ready-made text, whose first row holds the designs' names
 * and whose first column holds the figures' labels. Those two become the headers and the rest
 * become cells.
 */
#include "comparisondialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trelicas::editor {

ComparisonDialog::ComparisonDialog(const std::vector<std::vector<QString>> &rows, QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(this))
{
    setWindowTitle(tr("Compare designs"));
    m_table->setObjectName(QStringLiteral("comparison"));
    // The label column and the name row are not counted: 4 rows of 3 texts make a table of 3 rows
    // and 2 columns. Without rows both counts are 0, not -1.
    const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size()) - 1;
    m_table->setColumnCount(columns);
    m_table->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
    QStringList names;
    for (int c = 0; c < columns; ++c) {
        names << rows.front()[static_cast<std::size_t>(c) + 1];
    }
    m_table->setHorizontalHeaderLabels(names);
    QStringList labels;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        labels << rows[r].front();
        for (int c = 0; c < columns; ++c) {
            // Each row must be at least as long as the first, since the columns are counted there
            // alone.
            auto *item = new QTableWidgetItem(rows[r][static_cast<std::size_t>(c) + 1]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_table->setItem(static_cast<int>(r) - 1, c, item);
        }
    }
    m_table->setVerticalHeaderLabels(labels);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so pressing it emits rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(200 + 160 * columns, 380);
}

} // namespace trelicas::editor
