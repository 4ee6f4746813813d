#pragma once

#include <QFont>

#include <optional>

namespace trelicas {

// The window was laid out for the Windows user-interface font (9 points, 12 pixels at
// 96 dpi), which Windows gives by default: there, none is set. Elsewhere the default font
// is wider and its captions would run into their neighbours, so an Arial-metric face at
// that size is used.
std::optional<QFont> userInterfaceFont();

} // namespace trelicas
