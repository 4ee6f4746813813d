/*
 * Compares files by identity instead of by path text, and words a usage error for the first
 * output, in the order given, that matches an input.
 */
#include "outputtargets.h"

#include "platform/filereplacement.h"

#include <QCoreApplication>

namespace trelicas {

std::optional<QString> outputOverwritingInput(const std::vector<NamedFile> &inputs,
                                              const std::vector<NamedFile> &outputs)
{
    for (const NamedFile &output : outputs) {
        const std::optional<FileIdentity> written = fileIdentity(output.path);
        if (!written) {
            continue; // not there yet, so no input
        }
        for (const NamedFile &input : inputs) {
            // An input without an identity is an empty optional and never equals `written`, which
            // holds a value here.
            if (fileIdentity(input.path) == written) {
                return QCoreApplication::translate("trelicas::CalcCommand", "%1 '%2' is the same file as %3 '%4'")
                    .arg(output.option, output.path, input.option, input.path);
            }
        }
    }
    return std::nullopt;
}

} // namespace trelicas
