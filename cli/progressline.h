#pragma once

#include <QElapsedTimer>

#include <iosfwd>

namespace trelicas {

// A progress line on standard error for a sweep that runs longer than a second, where
// standard error is a terminal.
class ProgressLine
{
public:
    ProgressLine(std::ostream &err, long total);

    void advance(long done);
    void finish();

private:
    std::ostream &m_err;
    long m_total;
    bool m_shown;
    bool m_drawn = false;
    QElapsedTimer m_timer;
};

} // namespace trelicas
