#pragma once

#include <string>
#include <utility>
#include <variant>

namespace trelicas {

// An input the program refuses, with the exact text the user is shown.
struct Rejection
{
    std::string message;
};

// Either a value or the rejection that stands in its place.
template<class T>
class [[nodiscard]] Checked
{
public:
    Checked(T value) : m_state(std::move(value)) {}
    Checked(Rejection rejection) : m_state(std::move(rejection)) {}

    bool accepted() const { return std::holds_alternative<T>(m_state); }
    const T &value() const { return std::get<T>(m_state); }
    const std::string &message() const { return std::get<Rejection>(m_state).message; }

private:
    std::variant<T, Rejection> m_state;
};

} // namespace trelicas
