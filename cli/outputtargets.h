#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace trelicas {

// A file named on the command line, with the option that named it.
struct NamedFile
{
    QString option;
    QString path;
};

// The usage error for the first output that is the same file as an input, whatever name
// or link reaches it ("--sheet 'p.pdf' is the same file as --truss 'p.json'"), or nothing.
std::optional<QString> outputOverwritingInput(const std::vector<NamedFile> &inputs,
                                              const std::vector<NamedFile> &outputs);

} // namespace trelicas
