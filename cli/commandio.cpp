#include "commandio.h"

#include "jsonoutput.h"
#include "platform/translations.h"
#include "truss/rejections.h"

#include <ostream>

namespace trelicas {

int usageError(std::ostream &err, const QString &message)
{
    err << "trelicas-calc: " << message.toStdString() << "\nTry 'trelicas-calc --help'.\n";
    return exitUsage;
}

Rejection outOfRangeAt(const std::string &forceText, const Rejection &reason)
{
    Rejection combined = outOfRange(forceText, reason.message);
    combined.arguments = {forceText, refusalText(reason).toStdString()};
    return combined;
}

Rejection ofTrussFile(const std::string &file, const Rejection &reason)
{
    Rejection named = refusal(translatable("TrussCommand", "%1: %2"), {file, reason.message});
    named.arguments = {file, refusalText(reason).toStdString()};
    return named;
}

int refused(const Streams &io, const Rejection &rejection, bool json)
{
    io.err << refusalText(rejection).toStdString() << '\n';
    if (json) {
        io.out << errorJson(rejection.message) << '\n';
    }
    return exitRefused;
}

} // namespace trelicas
