/*
 * Builds the refusals of typed input and fills numbered placeholders in texts. Number refusals go
 * through quoted, which joins the message directly; the others go through refusal, which keeps the
 * template, context and arguments beside the finished English message. words does the same filling
 * for texts that are translated first.
 */
#include "rejections.h"

#include <string>
#include <utility>

namespace trelicas {

namespace {

// Built by appending: GCC 12 at -O3 reports a false -Wrestrict inside operator+ chains.
Rejection quoted(std::string_view text, std::string_view reason, NumberRefusal kind)
{
    std::string message;
    // The 3 extra characters are the two quotes and the space before the reason.
    message.reserve(text.size() + reason.size() + 3);
    message += '"';
    message += text;
    message += "\" ";
    message += reason;
    Rejection rejection{std::move(message)};
    rejection.number = kind;
    rejection.typed = std::string(text);
    return rejection;
}

} // namespace

Rejection invalidFloat(std::string_view text)
{
    return quoted(text, "is an invalid float", NumberRefusal::invalidFloat);
}

Rejection invalidInteger(std::string_view text)
{
    return quoted(text, "is an invalid integer", NumberRefusal::invalidInteger);
}

Rejection outOfRange(std::string_view loadText)
{
    return refusal(
        translatable("Calculation", "\"%1\" is out of range: a member would need more than 2147483647 strands"),
        {std::string(loadText)});
}

Rejection refusal(TranslatableText text, std::vector<std::string> arguments)
{
    // Filled in before the return, because the arguments are moved into the Rejection there.
    std::string message = filledIn(text.source, arguments);
    return Rejection{std::move(message), text.context, text.source, std::move(arguments)};
}

std::string filledIn(std::string_view text, const std::vector<std::string> &arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a digit 1 to 9 after the '%' makes a placeholder, so "%0" and a '%' at the end are
        // copied as they stand. "%2" gives number 1, the index of the second argument;
        // arguments.size() stands for no placeholder.
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const auto number = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : arguments.size();
        if (number < arguments.size()) {
            result += arguments[number];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

Rejection outOfRange(std::string_view loadText, std::string_view reason)
{
    return refusal(translatable("Calculation", "\"%1\" is out of range: %2"),
                   {std::string(loadText), std::string(reason)});
}

std::string words(SheetTranslator translate, TranslatableText text, const std::vector<std::string> &arguments)
{
    // Translating before filling lets a translation put %1 and %2 in another order.
    return filledIn(translate != nullptr ? translate(text) : std::string(text.source), arguments);
}

} // namespace trelicas
