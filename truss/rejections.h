#pragma once

#include "checked.h"

#include <string>
#include <string_view>
#include <vector>

namespace trelicas {

// The refusal texts of the inputs, each quoting the text exactly as typed.
Rejection invalidFloat(std::string_view text);
Rejection invalidInteger(std::string_view text);
// A load whose strand counts or strand total would pass 2147483647.
Rejection outOfRange(std::string_view loadText);
// A load the analysis cannot count at, with the analysis's reason (naming the member).
Rejection outOfRange(std::string_view loadText, std::string_view reason);

// A text of the core for a person to read, in English, with the context it is translated
// in. Both are string literals: lupdate reads `translatable` as QT_TRANSLATE_NOOP and
// lists them for the translators (cmake/TrelicasTranslations.cmake); the programs
// translate them where they show them (platform/translations.h).
struct TranslatableText
{
    const char *context;
    const char *source;
};

constexpr TranslatableText translatable(const char *context, const char *source)
{
    return {context, source};
}

// Turns a core text into the reader's language (translatedText, platform/translations.h,
// which has Qt); none keeps the English source.
using SheetTranslator = std::string (*)(TranslatableText text);

// `text` in the reader's language through `translate`, its %1 to %9 filled with
// `arguments`.
std::string words(SheetTranslator translate, TranslatableText text, const std::vector<std::string> &arguments = {});

// A refusal of the program's own, %1 to %9 in its text standing for `arguments` in order:
//     return refusal(translatable("TrussFile", "%1: the file is over 1 MiB"), {file});
Rejection refusal(TranslatableText text, std::vector<std::string> arguments = {});

// `text` with each %1 to %9 replaced by its argument in one pass, so an argument that
// itself holds "%2" stays as it is. A number without an argument stays as written.
std::string filledIn(std::string_view text, const std::vector<std::string> &arguments);

} // namespace trelicas
