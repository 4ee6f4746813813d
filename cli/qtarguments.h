#pragma once

#include "platform/givenarguments.h"

#include <vector>

namespace trelicas {

// What Qt is given of the tool's command line: the tool's name (its help then says
// "trelicas-calc", not the program's full path) and every argument but -platform with
// its value, since the tool is always headless and QT_QPA_PLATFORM chooses. Qt reads
// the rest for its own options, as it always has, and takes them out of `argv()`.
class QtArguments
{
public:
    QtArguments(int argc, char *argv[]);
    QtArguments(const QtArguments &) = delete;
    QtArguments &operator=(const QtArguments &) = delete;

    int &count() { return m_count; }
    char **argv() { return m_argv.data(); }

    // The tool's arguments: what Qt left, as `given` read them, and a -platform that
    // had no value (a usage error for the tool).
    std::vector<GivenArgument> toolArguments(const GivenArguments &given) const;

private:
    std::vector<char *> m_argv;
    int m_count = 0;
    const char *m_platformWithoutValue = nullptr;
};

} // namespace trelicas
