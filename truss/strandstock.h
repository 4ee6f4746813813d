#pragma once

#include <cstddef>

namespace trelicas {

// What a bridge is really built of: whole sticks of spaghetti of one length and mass, and
// the glue at its joints. The defaults make one whole stick weigh the models' 1 g.
struct StrandStock
{
    double stickLength = 25; // cm, above zero
    double stickMass = 1;    // g, above zero
    double gluePerJoint = 0; // g, zero or more
};

inline constexpr StrandStock defaultStrandStock{};

// The stock a bridge is cut from: a stick from 1 mm to 10 m, from 0.01 g to 1 kg, at most
// 1 kg of glue a joint. Beyond them no bridge is built, and the weight could pass what a
// double holds, printed as a figure it is not.
inline constexpr double shortestStick = 0.1;     // cm
inline constexpr double longestStick = 1000;     // cm
inline constexpr double lightestStick = 0.01;    // g
inline constexpr double heaviestStick = 1000;    // g
inline constexpr double mostGluePerJoint = 1000; // g

// The weight (g) of `spaghettiLength` cm of spaghetti cut from the stock's sticks.
constexpr double spaghettiWeight(double spaghettiLength, const StrandStock &stock = defaultStrandStock)
{
    return spaghettiLength / stock.stickLength * stock.stickMass;
}

// The glue of a truss with `joints` nodes (g).
constexpr double glueWeight(std::size_t joints, const StrandStock &stock = defaultStrandStock)
{
    // + 0.0: no glue typed as -0 weighs 0 g, not -0 g.
    return static_cast<double>(joints) * stock.gluePerJoint + 0.0;
}

// Spaghetti and glue of a truss with `joints` nodes (g), without the fixed weights.
constexpr double builtWeight(double spaghettiLength, std::size_t joints, const StrandStock &stock = defaultStrandStock)
{
    return spaghettiWeight(spaghettiLength, stock) + glueWeight(joints, stock);
}

} // namespace trelicas
