#pragma once

namespace trelicas {

// √(dx² + dy²) correctly rounded to nearest (ties to even), for any doubles: the same bits
// from every compiler and C library. std::hypot promises neither, its last bit differs
// between glibc and the Windows runtime, and the shape search turns one ulp into another
// shape. An infinity in either gives +∞ (even beside a NaN), a NaN otherwise gives NaN, and
// a length past the largest double gives +∞.
double hypotenuse(double dx, double dy);

// The distance from a to b, points of any type with x and y in centimetres: a member's
// length, a span.
template<typename Point>
double lengthBetween(const Point &a, const Point &b)
{
    return hypotenuse(b.x - a.x, b.y - a.y);
}

} // namespace trelicas
