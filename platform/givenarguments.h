#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trelicas {

// One argument as the user gave it: its text, and whether that text is the argument
// itself. On Linux an argument is bytes, and bytes that are not valid in the locale's
// encoding (UTF-8) have no text that names the same file: `text` then shows each such
// byte as \xNN and `exact` is false. On Windows the process's own arguments come from
// the Unicode command line and are always exact.
struct GivenArgument
{
    QString text;
    bool exact = true;
};

// The program's arguments, read before Qt reads argv. Qt takes its own options out of
// argv by moving the pointers it leaves, and on Windows decodes the arguments in the ANSI
// code page (π as p) whenever argv is not the one the C runtime made; these keep each
// argument's own text, found again by its pointer.
class GivenArguments
{
public:
    GivenArguments(int argc, char *argv[]);

    // The arguments left in `argv` (as Qt leaves them), the program's name first.
    std::vector<GivenArgument> left(int argc, char *const argv[]) const;

private:
    std::vector<const char *> m_pointers;
    std::vector<GivenArgument> m_arguments;
};

// The bytes of one argument as text: UTF-8 where it is valid in the locale's encoding,
// each other byte as \xNN. Exposed for its tests.
GivenArgument decodedArgument(const char *bytes);

// The texts of `arguments`.
QStringList textsOf(const std::vector<GivenArgument> &arguments);

// The first argument that is not exact, if any.
std::optional<QString> firstInexact(const std::vector<GivenArgument> &arguments);

} // namespace trelicas
