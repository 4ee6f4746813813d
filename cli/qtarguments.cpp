/*
 * Gives Qt a copy of the argument pointers without -platform and its value; once Qt has taken its
 * own options out, the tool reads back what is left through the reduced count.
 */
#include "qtarguments.h"

#include <cstring>

namespace trelicas {
namespace {

// A writable array, because argv holds char * and a string literal is const.
char toolName[] = "trelicas-calc";

// Qt reads its options with one dash or two.
bool isPlatformOption(const char *argument)
{
    return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0;
}

} // namespace

QtArguments::QtArguments(int argc, char *argv[])
{
    m_argv.push_back(toolName);
    for (int i = 1; i < argc; ++i) {
        if (!isPlatformOption(argv[i])) {
            m_argv.push_back(argv[i]);
        } else if (i + 1 < argc) {
            ++i;
        } else {
            m_platformWithoutValue = argv[i];
        }
    }
    // Counted before the terminating null is added, as argc is: the tool's name and --json make a
    // count of 2 but three pointers.
    m_count = static_cast<int>(m_argv.size());
    m_argv.push_back(nullptr);
}

std::vector<GivenArgument> QtArguments::toolArguments(const GivenArguments &given) const
{
    std::vector<GivenArgument> arguments = given.left(m_count, m_argv.data());
    if (m_platformWithoutValue != nullptr) {
        arguments.push_back(decodedArgument(m_platformWithoutValue));
    }
    return arguments;
}

} // namespace trelicas
