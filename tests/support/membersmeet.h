#pragma once

#include <algorithm>
#include <cmath>

namespace trelicas {

// Two members a–b and c–d meet where they share no node: they cross or touch. Written apart
// from the shape search's own rules, so that the tests and the fuzzer check them.
template<class Point>
bool membersMeet(const Point &a, const Point &b, const Point &c, const Point &d)
{
    const auto side = [](const auto &o, const auto &p, const auto &q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    const double abc = side(a, b, c);
    const double abd = side(a, b, d);
    if (abc == 0 && abd == 0) {
        // Along one line: they meet where their spans overlap.
        const bool alongX = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
        const auto at = [&](const Point &n) {
            return alongX ? n.x : n.y;
        };
        return std::max(std::min(at(a), at(b)), std::min(at(c), at(d))) <=
               std::min(std::max(at(a), at(b)), std::max(at(c), at(d)));
    }
    return abc * abd <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

} // namespace trelicas
