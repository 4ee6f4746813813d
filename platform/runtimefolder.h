#pragma once

#include <string>

namespace trelicas {

// Qt looks for the user's runtime folder as soon as it starts, and notes on standard
// error when none is set. A program that shows no window gives it one where none is set:
// one private folder per user, made once and found again by every later run, so that no
// run, however it ends, leaves a folder behind. Where that folder cannot be trusted
// (someone else's, or open to others) a fresh one serves this run alone and is removed
// when the run ends, by an interrupt, a termination or a closed pipe too. Elsewhere than
// on Linux and its kin there is nothing to do.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

    // The folder given, or empty where the environment already named one.
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
    bool m_ownedByThisRun = false;
};

} // namespace trelicas
