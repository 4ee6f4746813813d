/*
 * Runs the shape search on a thread of its own, so that the dialog stays responsive, and lets the
 * user apply or discard what it finds. The start method reads the fields and hands the thread
 * copies of all it needs; from then on the two sides meet only in Run. A timer shows the count of
 * trials, Cancel raises the stop flag, and finish collects the outcome on the GUI thread once the
 * worker has ended. The preview is cleared whenever a new search starts or the dialog closes, and
 * the layout leaves the dialog only through the applied signal.
 */
#include "shapesearchdialog.h"

#include "platform/translations.h"
#include "truss/numberformat.h"
#include "truss/numberreading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>

namespace trelicas::editor {

// What the search thread and the dialog share; the thread writes `outcome` before it ends.
struct ShapeSearchDialog::Run
{
    // Atomic because both threads use these two during the search. The outcome is not: the GUI
    // thread may read it only after waiting for the worker.
    std::atomic<bool> stop{false};
    std::atomic<long> trials{0};
    ShapeSearchOutcome outcome;
};

// The widgets are created without a parent and get one when layOut places them. The force and
// safety fields start with the panel's texts, unread until start, so an invalid one is reported
// only then.
ShapeSearchDialog::ShapeSearchDialog(TrussDraft draft, const ShapeSearchPanel &panel, NumberSettings settings,
                                     QWidget *parent)
    : QDialog(parent), m_draft(std::move(draft)), m_fixedWeights(panel.fixedWeights), m_stock(panel.stock),
      m_settings(std::move(settings)), m_force(new QLineEdit(panel.force)), m_safety(new QLineEdit(panel.safety)),
      m_moveLimit(new QLineEdit), m_symmetry(new QCheckBox(tr("Keep the left-right symmetry"))), m_goal(new QComboBox),
      m_maxWeight(new QLineEdit), m_progress(new QProgressBar), m_status(new QLabel), m_summary(new QLabel),
      m_search(new QPushButton(tr("&Search"))), m_cancel(new QPushButton(tr("Cancel"))),
      m_apply(new QPushButton(tr("&Apply"))), m_discard(new QPushButton(tr("&Discard"))), m_ticker(new QTimer(this))
{
    setWindowTitle(tr("Optimise shape"));
    setMinimumWidth(420);
    m_force->setObjectName(QStringLiteral("force"));
    m_safety->setObjectName(QStringLiteral("safety"));
    m_moveLimit->setObjectName(QStringLiteral("moveLimit"));
    m_moveLimit->setPlaceholderText(tr("half the truss's height"));
    m_symmetry->setObjectName(QStringLiteral("symmetry"));
    m_symmetry->setChecked(true);
    m_goal->setObjectName(QStringLiteral("goal"));
    // The order matters: strongest() takes index 1 for the greatest load, and the first item,
    // chosen at the start, is why the maximum weight begins disabled.
    m_goal->addItem(tr("Least spaghetti for the load"));
    m_goal->addItem(tr("Greatest load for a maximum weight"));
    m_maxWeight->setObjectName(QStringLiteral("maxWeight"));
    m_maxWeight->setEnabled(false);
    // Each goal needs one of the two fields: the least spaghetti is sought for a given load, the
    // greatest load within a given weight.
    connect(m_goal, &QComboBox::currentIndexChanged, this, [this] {
        m_maxWeight->setEnabled(strongest());
        m_force->setEnabled(!strongest());
    });
    m_progress->setObjectName(QStringLiteral("progress"));
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_search->setObjectName(QStringLiteral("search"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_apply->setObjectName(QStringLiteral("apply"));
    m_discard->setObjectName(QStringLiteral("discard"));

    layOut();

    // A range of 0 to 1 with the value 0 draws an empty, still bar; a range of 0 to 0 would make
    // it a busy one.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_cancel->setEnabled(false);
    m_apply->setEnabled(false);
    m_search->setDefault(true);
    m_ticker->setInterval(100);
    connect(m_ticker, &QTimer::timeout, this, &ShapeSearchDialog::showProgress);
    connect(m_search, &QPushButton::clicked, this, &ShapeSearchDialog::start);
    // Only asks: the worker sees the flag at its next trial, and the result still arrives through
    // finish. The dialog does not wait here, so it stays responsive.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_run) {
            m_run->stop = true;
            m_status->setText(tr("Stopping with the best shape so far…"));
        }
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (m_result) {
            // Emitted before accept, which goes through done and clears the preview; the receiver
            // has the new nodes by then.
            emit applied(m_result->nodes);
            accept();
        }
    });
    connect(m_discard, &QPushButton::clicked, this, &QDialog::reject);
}

void ShapeSearchDialog::layOut()
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Search for:"), m_goal);
    form->addRow(tr("Load F (kg):"), m_force);
    form->addRow(tr("Safety factor:"), m_safety);
    form->addRow(tr("Move limit (cm each way):"), m_moveLimit);
    form->addRow(tr("Maximum weight (g):"), m_maxWeight);
    form->addRow(m_symmetry);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_summary);
    // The roles serve only to place the buttons. The box's own accepted and rejected signals are
    // not connected; the constructor handles each button's click, which is why Cancel does not
    // close the dialog.
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(m_search, QDialogButtonBox::ActionRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(m_apply, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_discard, QDialogButtonBox::DestructiveRole);
    layout->addWidget(buttons);
}

// Covers a dialog deleted without being closed first: destroying a QThread that still runs would
// end the program.
ShapeSearchDialog::~ShapeSearchDialog()
{
    stopAndWait();
}

// Blocks until the worker has ended, and does nothing when there is none. Whenever m_thread is
// set, m_run is too, since start sets them together.
void ShapeSearchDialog::stopAndWait()
{
    if (m_thread) {
        // Raised before the wait, which could otherwise last as long as the whole search.
        m_run->stop = true;
        m_thread->wait();
        delete m_thread;
        // A finished signal may still be queued for this thread; the null pointer makes finish
        // return at once.
        m_thread = nullptr;
    }
}

// Accept, reject and closing the window all come through here, so the cleanup needs no other
// place.
void ShapeSearchDialog::done(int result)
{
    // Closing while the search runs stops it; nothing is applied unless Apply was chosen.
    stopAndWait();
    m_ticker->stop();
    emit previewChanged({});
    QDialog::done(result);
}

QString ShapeSearchDialog::statusText() const
{
    return m_status->text();
}

QString ShapeSearchDialog::resultText() const
{
    return m_summary->text();
}

bool ShapeSearchDialog::strongest() const
{
    return m_goal->currentIndex() == 1;
}

// The force and the maximum weight depend on the goal as well, so the end of a search must not
// simply enable both.
void ShapeSearchDialog::setRunning(bool running)
{
    m_search->setEnabled(!running);
    m_cancel->setEnabled(running);
    m_force->setEnabled(!running && !strongest());
    m_safety->setEnabled(!running);
    m_moveLimit->setEnabled(!running);
    m_symmetry->setEnabled(!running);
    m_goal->setEnabled(!running);
    m_maxWeight->setEnabled(!running && strongest());
    // The search cannot tell how far it has come: a busy bar while it runs.
    m_progress->setRange(0, running ? 0 : 1);
    // After a search the bar stands at 1 of 1, which is full, whether the search ended by itself
    // or was cancelled.
    m_progress->setValue(running ? 0 : 1);
}

// Every number field is read by readForce, in the user's number format, the weight and the safety
// factor included.
std::optional<double> ShapeSearchDialog::number(QLineEdit *edit, const QString &what)
{
    const Checked<double> value = readForce(edit->text().toStdString(), m_settings);
    if (!value.accepted()) {
        m_status->setText(what + QLatin1Char(' ') + trelicas::refusalText(value.rejection()));
        return std::nullopt;
    }
    // Written as a negation so that a value that is not a number is refused along with 0 and
    // negative ones.
    if (!(value.value() > 0)) {
        m_status->setText(tr("%1 must be above 0.").arg(what));
        return std::nullopt;
    }
    return value.value();
}

// Stops at the first field that does not read, so the status keeps the message about that one. A
// field the goal does not use is not read, and a wrong text in it does no harm.
std::optional<ShapeSearchSettings> ShapeSearchDialog::settingsOfFields()
{
    ShapeSearchSettings settings;
    if (!strongest()) {
        const std::optional<double> force = number(m_force, tr("Load F:"));
        if (!force) {
            return std::nullopt;
        }
        settings.force = *force;
    }
    const std::optional<double> safety = number(m_safety, tr("Safety factor:"));
    if (!safety) {
        return std::nullopt;
    }
    settings.safety = *safety;
    // An empty field is valid and leaves the search's default limit, which the placeholder
    // describes; a typed limit must be above 0.
    if (!m_moveLimit->text().trimmed().isEmpty()) {
        const std::optional<double> limit = number(m_moveLimit, tr("Move limit:"));
        if (!limit) {
            return std::nullopt;
        }
        settings.moveLimit = *limit;
    }
    settings.keepSymmetry = m_symmetry->isChecked();
    settings.fixedWeights = static_cast<double>(m_fixedWeights);
    settings.stock = m_stock;
    if (strongest()) {
        const std::optional<double> weight = number(m_maxWeight, tr("Maximum weight:"));
        if (!weight) {
            return std::nullopt;
        }
        settings.maxWeight = *weight;
    }
    return settings;
}

void ShapeSearchDialog::start()
{
    if (m_thread) {
        return;
    }
    // The old result goes before the fields are read, so even when one is refused, no earlier
    // shape can still be applied or stay drawn.
    m_result.reset();
    m_summary->clear();
    m_apply->setEnabled(false);
    emit previewChanged({});
    const std::optional<ShapeSearchSettings> read = settingsOfFields();
    if (!read) {
        return;
    }
    const ShapeSearchSettings settings = *read;

    // A new Run for each search starts with the flag down and the count at 0.
    m_run = std::make_shared<Run>();
    // Everything is captured by value: the worker never touches the dialog's members, and its
    // shared pointer keeps the Run alive for as long as it needs it.
    m_thread = QThread::create([run = m_run, draft = m_draft, settings] {
        // The search calls this as it goes: each call counts one trial, and its answer, true after
        // Cancel or closing, asks the search to stop.
        run->outcome = searchShape(draft, settings, [&run] {
            ++run->trials;
            return run->stop.load();
        });
    });
    // With the dialog as receiver, finish is queued to the GUI thread, where widgets may be
    // touched. It is connected before the thread starts, so that even a very short search is not
    // missed.
    connect(m_thread, &QThread::finished, this, &ShapeSearchDialog::finish);
    setRunning(true);
    m_status->setText(tr("Searching…"));
    m_ticker->start();
    m_thread->start();
}

void ShapeSearchDialog::showProgress()
{
    // Silent once a stop was asked for, or the next tick would replace the message that the search
    // is stopping.
    if (m_run && m_thread && !m_run->stop) {
        m_status->setText(tr("Searching… %n shapes tried.", nullptr, static_cast<int>(m_run->trials.load())));
    }
}

void ShapeSearchDialog::finish()
{
    if (!m_thread) {
        return;
    }
    // The finished signal comes shortly before the thread has really ended. Waiting makes the
    // deletion valid and the worker's outcome complete to read.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_ticker->stop();
    setRunning(false);
    const ShapeSearchOutcome outcome = std::move(m_run->outcome);
    // Taken before the reset below, which gives up the dialog's share of the Run.
    const long trials = m_run->trials.load();
    m_run.reset();
    // No shape came back, so the refusal's text is shown; Apply stays disabled, as start left it.
    if (!outcome.result) {
        m_status->setText(outcome.refusal);
        emit searchFinished();
        return;
    }
    // From here result() and the Apply button offer this shape, until the next start clears it. A
    // cancelled search comes this way too, told apart only by the stopped mark in the status.
    m_result = outcome.result;
    const int shapes = static_cast<int>(trials);
    QString status = m_result->stopped ? tr("Stopped after %n shapes: the best shape so far.", nullptr, shapes)
                                       : tr("Done: %n shapes tried.", nullptr, shapes);
    if (m_result->localMinimum) {
        status += QLatin1Char(' ') + tr("No single move of one coordinate by 0.01 cm improves it: a local minimum "
                                        "on the grid, not a proof of the global one.");
    }
    m_status->setText(status);
    m_summary->setText(summaryText(*m_result));
    // Room for the lines before and after, which were not there when the dialog opened.
    adjustSize();
    m_apply->setEnabled(true);
    // Enter now applies the shape instead of searching again.
    m_apply->setDefault(true);
    emit previewChanged(m_result->nodes);
    emit searchFinished();
}

// Builds one line for each quantity, before and after, such as "Strands: 40 → 32", and ends with a
// verdict that depends on the goal.
QString ShapeSearchDialog::summaryText(const ShapeSearchResult &result) const
{
    const auto fixed2 = [this](double value) {
        return QString::fromStdString(formatFixed2(value, m_settings.decimalSeparator));
    };
    const auto failure = [&](const ShapeSummary &shape) {
        // A shape without a failure load has no failing member to name either, so it reads "none".
        return shape.failureLoad ? tr("%1 kg (%2)").arg(fixed2(*shape.failureLoad), shape.failingMember) : tr("none");
    };
    const auto row = [](const QString &what, const QString &before, const QString &after) {
        return tr("%1: %2 → %3").arg(what, before, after);
    };
    QStringList lines;
    lines << row(tr("Spaghetti (cm)"), fixed2(result.before.spaghetti), fixed2(result.after.spaghetti));
    lines << row(tr("Strands"), QString::number(result.before.strands), QString::number(result.after.strands));
    if (!result.strongest) {
        // By length, with the glue, the bar and the PVC, as the panel weighs the truss.
        lines << row(tr("Weight (g)"), fixed2(result.before.weight), fixed2(result.after.weight));
    }
    lines << row(tr("Failure load"), failure(result.before), failure(result.after));
    if (result.strongest) {
        lines << row(tr("Load held (kg)"), fixed2(result.before.load), fixed2(result.after.load));
        lines << row(tr("Total weight (g)"), fixed2(result.before.weight), fixed2(result.after.weight));
        lines << row(tr("Efficiency (load/weight)"), fixed2(result.before.efficiency), fixed2(result.after.efficiency));
        // Judged by load over weight, not by the load alone: 30 kg at 600 g gives 50 per kg, and
        // 33 kg at 660 g gives the same, so the latter does not count as stronger. An equal
        // efficiency takes the other branch.
        if (result.after.efficiency > result.before.efficiency) {
            lines << tr("Holds %1 kg within %2 g.").arg(fixed2(result.after.load), fixed2(result.after.weight));
        } else {
            lines << tr("No stronger shape found: applying keeps the truss as it is.");
        }
    } else if (result.saving.spaghetti > 0 && result.before.spaghetti > 0) {
        lines << tr("Saves %1 cm of spaghetti (%2 %).")
                     .arg(fixed2(result.saving.spaghetti), fixed2(result.saving.percent));
    } else {
        lines << tr("No lighter shape found: applying keeps the truss as it is.");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace trelicas::editor
