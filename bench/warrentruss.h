#pragma once

#include <string>

namespace trelicas::bench {

// A team's Warren truss of `panels` panels of 27.5 cm, 20 cm high, loaded mid-span, as a
// truss file's text (2 × panels + 1 nodes, 4 × panels − 1 members). With `hanger`, one
// node more below the first panel on two members: 249 panels then give 500 nodes and
// 997 members, the most the limits allow for a determinate truss. `hangerDepth` is how
// far below the bottom chord it hangs, as the file writes it.
inline std::string warrenFile(int panels, bool hanger = false, const std::string &hangerDepth = "10")
{
    const int bottom = panels + 1;
    std::string nodes;
    std::string members;
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict inside operator+ chains.
    const auto node = [](char row, int i) {
        return std::string(1, row).append(std::to_string(i));
    };
    const auto member = [&](const std::string &a, const std::string &b) {
        members.append(members.empty() ? "" : ",").append("[\"").append(a).append("\",\"").append(b).append("\"]");
    };
    for (int i = 0; i < bottom; ++i) {
        nodes.append(i ? "," : "")
            .append("\"")
            .append(node('B', i))
            .append("\":[")
            .append(std::to_string(27.5 * i))
            .append(",0]");
    }
    for (int i = 0; i + 1 < bottom; ++i) {
        nodes.append(",\"").append(node('T', i)).append("\":[").append(std::to_string(27.5 * i + 13.75)).append(",20]");
        member(node('B', i), node('B', i + 1));
        member(node('B', i), node('T', i));
        member(node('T', i), node('B', i + 1));
        if (i + 2 < bottom) {
            member(node('T', i), node('T', i + 1));
        }
    }
    if (hanger) {
        nodes.append(",\"X\":[13.75,-").append(hangerDepth).append("]");
        member("B0", "X");
        member("X", "B1");
    }
    return "{\"nodes\":{" + nodes + "},\"members\":[" + members + "],\"pin\":\"B0\",\"roller\":\"B" +
           std::to_string(panels) + "\",\"load\":\"B" + std::to_string(panels / 2) + "\"}";
}

} // namespace trelicas::bench
