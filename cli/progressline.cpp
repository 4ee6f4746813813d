/*
 * Redraws one line in place by returning to its start, and clears it at the end only if it was
 * ever drawn.
 */
#include "progressline.h"

#include "platform/terminal.h"

#include <QCoreApplication>

#include <ostream>

namespace trelicas {

ProgressLine::ProgressLine(std::ostream &err, long total)
    : m_err(err), m_total(total), m_shown(isTerminal(StandardStream::error))
{
    m_timer.start();
}

void ProgressLine::advance(long done)
{
    // The cheap count test comes before the clock, so the timer is read only at every thousandth
    // load.
    if (!m_shown || (done % 1000 != 0) || m_timer.elapsed() < 1000) {
        return;
    }
    m_err << '\r'
          << QCoreApplication::translate("ProgressLine", "%1 of %2 loads")
                 .arg(QString::number(done), QString::number(m_total))
                 .toStdString()
          << std::flush;
    m_drawn = true;
}

void ProgressLine::finish()
{
    if (m_drawn) {
        m_err << "\r\033[K" << std::flush;
    }
}

} // namespace trelicas
