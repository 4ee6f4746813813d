#pragma once

// "Optimise shape…": the shape search run off the GUI thread, for the least spaghetti or
// the greatest load within a maximum weight, its progress, a Cancel that keeps the best
// shape so far, the result beside the current truss, and Apply or Discard.

#include "truss/numbersettings.h"
#include "truss/strandstock.h"
#include "trussadapter.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace trelicas::editor {

// What the editor's panel gives the search: the load and the safety factor as its fields
// have them, the bar and the PVC (g), and the sticks and glue a bridge is weighed by.
struct ShapeSearchPanel
{
    QString force;
    QString safety = QStringLiteral("1");
    long long fixedWeights = 0;
    StrandStock stock;
};

class ShapeSearchDialog : public QDialog
{
    Q_OBJECT

public:
    ShapeSearchDialog(TrussDraft draft, const ShapeSearchPanel &panel, NumberSettings settings,
                      QWidget *parent = nullptr);
    ~ShapeSearchDialog() override;
    ShapeSearchDialog(const ShapeSearchDialog &) = delete;
    ShapeSearchDialog &operator=(const ShapeSearchDialog &) = delete;

    // Reads the fields and starts the search; a field that does not read says so instead.
    void start();
    bool running() const { return m_thread != nullptr; }
    const std::optional<ShapeSearchResult> &result() const { return m_result; }
    QString statusText() const;
    QString resultText() const;

signals:
    // The shape found, to draw over the current truss; empty when there is none to show.
    void previewChanged(const std::vector<trelicas::PlaneTruss::Node> &nodes);
    // Apply was chosen: these nodes' places are the new layout.
    void applied(const std::vector<trelicas::PlaneTruss::Node> &nodes);
    void searchFinished();

protected:
    void done(int result) override;

private:
    struct Run;
    void layOut();
    void finish();
    void stopAndWait();
    void showProgress();
    void setRunning(bool running);
    QString summaryText(const ShapeSearchResult &result) const;

    // Whether the goal is the greatest load within a weight, which needs no load typed.
    bool strongest() const;
    // A field's number, above zero; none, and the status says why, where it does not read.
    std::optional<double> number(QLineEdit *edit, const QString &what);
    // What the fields ask the search, or none where one does not read.
    std::optional<ShapeSearchSettings> settingsOfFields();

    TrussDraft m_draft;
    long long m_fixedWeights;
    StrandStock m_stock;
    NumberSettings m_settings;
    QLineEdit *m_force;
    QLineEdit *m_safety;
    QLineEdit *m_moveLimit;
    QCheckBox *m_symmetry;
    QComboBox *m_goal;
    QLineEdit *m_maxWeight;
    QProgressBar *m_progress;
    QLabel *m_status;
    QLabel *m_summary;
    QPushButton *m_search;
    QPushButton *m_cancel;
    QPushButton *m_apply;
    QPushButton *m_discard;
    QTimer *m_ticker;
    std::shared_ptr<Run> m_run;
    QThread *m_thread = nullptr;
    std::optional<ShapeSearchResult> m_result;
};

} // namespace trelicas::editor
