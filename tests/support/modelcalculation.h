#pragma once

#include "truss/calculation.h"

#include <gtest/gtest.h>

namespace trelicas::testing {

// The window's run with only `model` checked and the force typed as `force`, default
// weights and separators; the run must be accepted.
inline Calculation calculateModel(int model, const char *force)
{
    CalculationInput input;
    input.loadText = force;
    input.checkOnlyModel(model);
    const Checked<Calculation> result = calculate(input, NumberSettings{});
    EXPECT_TRUE(result.accepted()) << force;
    return result.accepted() ? result.value() : Calculation{};
}

} // namespace trelicas::testing
