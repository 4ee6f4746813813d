#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace trelicas {

// Which of the run time's number refusals a rejection is, for a place that words it itself.
enum class NumberRefusal { none, invalidFloat, invalidInteger };

// An input the program refuses, with the exact text the user is shown in English.
// A refusal of the program's own (not one of the run time's texts, which are never
// translated) also keeps its English source with %1, %2… for what it quotes, so the
// programs can show it in the user's language; build one with `refusal` (rejections.h).
struct Rejection
{
    Rejection(std::string text) : message(std::move(text)) {}
    Rejection(std::string text, const char *textContext, const char *sourceText, std::vector<std::string> quoted)
        : message(std::move(text)), context(textContext), source(sourceText), arguments(std::move(quoted))
    {
    }

    std::string message;
    const char *context = nullptr; // the translation context; null for a text never translated
    const char *source = nullptr;  // the English source text
    std::vector<std::string> arguments;
    // A number that does not read: which refusal, and the text exactly as typed.
    NumberRefusal number = NumberRefusal::none;
    std::string typed;
    // A refusal this one quotes as its last argument, for a place that words it itself.
    std::vector<Rejection> causes;
};

// Either a value or the rejection that stands in its place. A function whose callers
// branch on why it refused returns a `Refusal` derived from Rejection that carries a kind,
// so that no caller reads the reason back out of the text.
template<class T, class Refusal = Rejection>
class [[nodiscard]] Checked
{
public:
    Checked(T value) : m_state(std::move(value)) {}
    Checked(Refusal rejection) : m_state(std::move(rejection)) {}

    bool accepted() const { return std::holds_alternative<T>(m_state); }
    const T &value() const { return std::get<T>(m_state); }
    const std::string &message() const { return std::get<Refusal>(m_state).message; }
    const Refusal &rejection() const { return std::get<Refusal>(m_state); }

private:
    std::variant<T, Refusal> m_state;
};

} // namespace trelicas
