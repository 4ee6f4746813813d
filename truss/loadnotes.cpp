/*
 * Answers three questions about a finished analysis from its load and its notes, changing neither.
 */
#include "loadnotes.h"

#include <algorithm>
#include <cmath>

namespace trelicas {

bool loadActsUpward(const TrussAnalysis &analysis)
{
    return std::signbit(analysis.load);
}

bool loadIsZero(const TrussAnalysis &analysis)
{
    return analysis.load == 0;
}

const PlausibilityNote *loadLooksLikeGrams(const TrussAnalysis &analysis)
{
    const auto note = std::find_if(analysis.notes.begin(), analysis.notes.end(), [](const PlausibilityNote &n) {
        return n.kind == PlausibilityNote::Kind::manyStrands;
    });
    // The pointer leads to the note inside the analysis, so it must not outlive it.
    return note == analysis.notes.end() ? nullptr : &*note;
}

} // namespace trelicas
