/*
 * Gives the commands one way to word and print what went wrong. A Rejection carries two forms of
 * its text: `message`, which goes into the JSON, and the translatable parts that refusalText turns
 * into the user's language. The helpers that nest one refusal in another have to fill both.
 */
#include "commandio.h"

#include "jsonoutput.h"
#include "platform/terminaltext.h"
#include "platform/translations.h"
#include "truss/rejections.h"

#include <QCoreApplication>

#include <ostream>

namespace trelicas {

std::string translate(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

int usageError(std::ostream &err, const QString &message)
{
    err << "trelicas-calc: " << escapeControlCharacters(message.toStdString()) << '\n'
        << translate("CommandIo", "Try 'trelicas-calc --help'.") << '\n';
    return exitUsage;
}

Rejection outOfRangeAt(const std::string &forceText, const Rejection &reason)
{
    // outOfRange takes the English reason for `message`; `arguments` is then replaced so that the
    // translated sentence holds a translated reason.
    Rejection combined = outOfRange(forceText, reason.message);
    combined.arguments = {forceText, refusalText(reason).toStdString()};
    return combined;
}

Rejection ofTrussFile(const std::string &file, const Rejection &reason)
{
    // The same two steps as in outOfRangeAt: English in `message`, the user's language in
    // `arguments`.
    Rejection named = refusal(translatable("TrussCommand", "%1: %2"), {file, reason.message});
    named.arguments = {file, refusalText(reason).toStdString()};
    return named;
}

Rejection writeRefusal(const report::WriteFailure &failure)
{
    // Without a reason from the system the message stands alone, with no dangling colon.
    if (failure.reason.isEmpty()) {
        return Rejection{failure.message.toStdString()};
    }
    return Rejection{(failure.message + QStringLiteral(": ") + failure.reason).toStdString()};
}

int refused(const Streams &io, const Rejection &rejection, bool json)
{
    // Names from a file or the command line may hold control characters: shown, not acted on.
    io.err << escapeControlCharacters(refusalText(rejection, io.decimalSeparator).toStdString()) << '\n';
    if (json) {
        io.out << errorJson(rejection.message) << '\n';
    }
    return exitRefused;
}

} // namespace trelicas
