#pragma once

#include "truss/trussfile.h"

#include <gtest/gtest.h>

#include <string>

namespace trelicas {

// Loaded at B between the supports, with D the one node free to move.
inline const char *const triangle = R"({
  "nodes": { "A": [0, 0], "B": [27.5, 0], "C": [55, 0], "D": [27.5, 20] },
  "members": [["A", "B"], ["B", "C"], ["A", "D"], ["D", "C"], ["B", "D"]],
  "pin": "A", "roller": "C", "load": "B"
})";

// A truss file's text read as the search starts from it; a refusal fails the test.
inline TeamTruss trussOf(const std::string &text)
{
    const Checked<TeamTruss> truss = readTrussFile(text, "test.json");
    EXPECT_TRUE(truss.accepted()) << truss.message();
    return truss.value();
}

} // namespace trelicas
