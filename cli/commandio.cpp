#include "commandio.h"

#include "jsonoutput.h"
#include "platform/translations.h"

#include <ostream>

namespace trelicas {

int usageError(std::ostream &err, const QString &message)
{
    err << "trelicas-calc: " << message.toStdString() << "\nTry 'trelicas-calc --help'.\n";
    return exitUsage;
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
