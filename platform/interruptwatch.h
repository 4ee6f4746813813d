#pragma once

namespace trelicas {

// While one lives, Ctrl+C (SIGINT) is noted instead of ending the process, so a long
// search can stop with what it has; the earlier handling comes back when it goes. Where
// SIGINT was ignored it stays ignored. One at a time.
class InterruptWatch
{
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    bool interrupted() const;
};

} // namespace trelicas
