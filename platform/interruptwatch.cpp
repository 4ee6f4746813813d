#include "interruptwatch.h"

#include <csignal>

namespace trelicas {

namespace {

// A signal handler can only reach a flag of static storage; the watch owns its use.
volatile std::sig_atomic_t interruptSeen = 0;

extern "C" void noteInterrupt(int)
{
    interruptSeen = 1;
}

using Handler = void (*)(int);
// What SIGINT did before the watch, to give it back.
Handler earlierHandler = SIG_DFL;

} // namespace

// The C library's signal() covers both systems: on Windows its CRT turns Ctrl+C in a
// console into SIGINT; elsewhere it is the POSIX signal.
InterruptWatch::InterruptWatch()
{
    interruptSeen = 0;
    earlierHandler = std::signal(SIGINT, noteInterrupt);
    if (earlierHandler == SIG_ERR) {
        earlierHandler = SIG_DFL;
    }
    // A run its parent told to ignore Ctrl+C (a background job) goes on ignoring it.
    if (earlierHandler == SIG_IGN) {
        std::signal(SIGINT, SIG_IGN);
    }
}

InterruptWatch::~InterruptWatch()
{
    std::signal(SIGINT, earlierHandler);
}

bool InterruptWatch::interrupted() const
{
    return interruptSeen != 0;
}

} // namespace trelicas
