#include "givenarguments.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace trelicas {
namespace {

// The Unicode command line split as the C runtime splits it, when `argv` holds what the
// C runtime made of it (a copy, in mingw-w64's start-up) and it gives as many arguments;
// otherwise nothing, and argv's own bytes are read.
std::optional<QStringList> unicodeCommandLine(int argc, char *argv[])
{
#ifdef _WIN32
    if (argc != __argc) {
        return std::nullopt;
    }
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], __argv[i]) != 0) {
            return std::nullopt;
        }
    }
    int count = 0;
    LPWSTR *words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        return std::nullopt;
    }
    QStringList result;
    for (int i = 0; i < count; ++i) {
        result << QString::fromWCharArray(words[i]);
    }
    LocalFree(words);
    if (count != argc) {
        return std::nullopt;
    }
    return result;
#else
    static_cast<void>(argc);
    static_cast<void>(argv);
    return std::nullopt;
#endif
}

QString escapedByte(unsigned char byte)
{
    return QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

} // namespace

GivenArgument decodedArgument(const char *bytes)
{
    const QByteArray given(bytes);
    const QString decoded = QFile::decodeName(given);
    if (QFile::encodeName(decoded) == given) {
        return {decoded, true};
    }
    // Character by character: a character is at most four bytes in any encoding a
    // locale uses; a byte that starts none is shown escaped.
    QString shown;
    qsizetype start = 0;
    while (start < given.size()) {
        qsizetype length = 1;
        while (length <= 4 && start + length <= given.size()) {
            const QByteArray character = given.mid(start, length);
            if (QFile::encodeName(QFile::decodeName(character)) == character) {
                break;
            }
            ++length;
        }
        if (length > 4 || start + length > given.size()) {
            shown += escapedByte(static_cast<unsigned char>(given.at(start)));
            ++start;
        } else {
            shown += QFile::decodeName(given.mid(start, length));
            start += length;
        }
    }
    return {shown, false};
}

GivenArguments::GivenArguments(int argc, char *argv[]) : m_pointers(argv, argv + argc)
{
    const std::optional<QStringList> unicode = unicodeCommandLine(argc, argv);
    for (int i = 0; i < argc; ++i) {
        m_arguments.push_back(unicode ? GivenArgument{unicode->at(i), true} : decodedArgument(argv[i]));
    }
}

std::vector<GivenArgument> GivenArguments::left(int argc, char *const argv[]) const
{
    std::vector<GivenArgument> result;
    for (int i = 0; i < argc; ++i) {
        const auto found = std::find(m_pointers.begin(), m_pointers.end(), argv[i]);
        result.push_back(found != m_pointers.end()
                             ? m_arguments.at(static_cast<std::size_t>(found - m_pointers.begin()))
                             : decodedArgument(argv[i]));
    }
    return result;
}

QStringList textsOf(const std::vector<GivenArgument> &arguments)
{
    QStringList result;
    for (const GivenArgument &argument : arguments) {
        result << argument.text;
    }
    return result;
}

std::optional<QString> firstInexact(const std::vector<GivenArgument> &arguments)
{
    const auto found =
        std::find_if(arguments.begin(), arguments.end(), [](const GivenArgument &argument) { return !argument.exact; });
    return found != arguments.end() ? std::optional<QString>(found->text) : std::nullopt;
}

} // namespace trelicas
