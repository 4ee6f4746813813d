#pragma once

#include <cstddef>
#include <string>

namespace trelicas::testing {

// The text of a truss file for a strip of `nodes` triangles: node k at 10k cm, up and down
// in turn, joined to the two nodes before it (2 × nodes − 3 members, stable), then
// `braces` more members k − d to k for d = 3, 4, …; pinned at the first node, on a
// roller at the last, loaded in the middle. Its name is padded with spaces so that the
// whole text is `size` bytes where it can be.
inline std::string stripTrussFile(int nodes, std::size_t braces = 0, std::size_t size = 0)
{
    const auto name = [](int k) {
        return "\"N" + std::to_string(k) + "\"";
    };
    std::string body = ",\n\"nodes\": {";
    for (int k = 0; k < nodes; ++k) {
        body += (k ? ",\n" : "") + name(k) + ": [" + std::to_string(10 * k) + ", " + (k % 2 ? "15" : "0") + "]";
    }
    body += "},\n\"members\": [";
    std::size_t members = 0;
    const auto member = [&](int from, int to) {
        body += (members++ ? ", [" : "[") + name(from) + ", " + name(to) + "]";
    };
    for (int k = 1; k < nodes; ++k) {
        member(k - 1, k);
        if (k >= 2) {
            member(k - 2, k);
        }
    }
    for (int d = 3; d < nodes && braces > 0; ++d) {
        for (int k = d; k < nodes && braces > 0; ++k, --braces) {
            member(k - d, k);
        }
    }
    body += "],\n\"pin\": " + name(0) + ", \"roller\": " + name(nodes - 1) + ", \"load\": " + name(nodes / 2) + "}\n";
    std::string text = "{\"name\": \"Faixa";
    const std::size_t bare = text.size() + 1 + body.size();
    if (size > bare) {
        text.append(size - bare, ' ');
    }
    return text + "\"" + body;
}

} // namespace trelicas::testing
