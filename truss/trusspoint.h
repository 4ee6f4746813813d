#pragma once

namespace trelicas {

// A point of a plane truss in centimetres: x to the right, y upwards.
struct TrussPoint
{
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(TrussPoint, TrussPoint) = default;
};

} // namespace trelicas
