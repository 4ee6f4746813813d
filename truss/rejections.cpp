#include "rejections.h"

#include <string>

namespace trelicas {

namespace {

// Built by appending: GCC 12 at -O3 reports a false -Wrestrict inside operator+ chains.
Rejection quoted(std::string_view text, std::string_view reason)
{
    std::string message;
    message.reserve(text.size() + reason.size() + 3);
    message += '"';
    message += text;
    message += "\" ";
    message += reason;
    return Rejection{std::move(message)};
}

} // namespace

Rejection invalidFloat(std::string_view text)
{
    return quoted(text, "is an invalid float");
}

Rejection invalidInteger(std::string_view text)
{
    return quoted(text, "is an invalid integer");
}

Rejection outOfRange(std::string_view forceText)
{
    return quoted(forceText, "is out of range: a member would need more than 2147483647 strands");
}

} // namespace trelicas
