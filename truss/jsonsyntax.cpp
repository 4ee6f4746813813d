/*
 * Walks a text once, byte by byte, to find the first place where it stops being JSON, or the first
 * number a double can't hold. The Scanner keeps a position, a stack of open containers and what
 * the grammar wants next; scan skips white space and hands each token to step, which consumes it
 * and names the next want. No values are built. Both public functions run the same scan, and
 * differ in whether numbers are weighed and which result is read.
 */
#include "jsonsyntax.h"

#include "utf8.h"

#include <charconv>
#include <system_error>
#include <vector>

namespace trelicas {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of a JSON number's first significant digit (1e400: 400, 0.05: -2),
// the exponent saturated far past a double's range either way.
long long powerOfTen(std::string_view number)
{
    constexpr long long far = 1'000'000'000;
    long long beforePoint = 0;
    long long first = -1; // the first digit that is not 0, counted from the first digit
    long long index = 0;
    bool point = false;
    // Leading zeros and the point are handled by counting digits. For 0.05 there is one digit
    // before the point and the first nonzero digit has index 2, so the result is 1 - 1 - 2 = -2.
    // For 1e400 it is 1 - 1 - 0 + 400 = 400.
    std::size_t i = !number.empty() && number[0] == '-' ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            point = true;
            continue;
        }
        if (first < 0 && number[i] != '0') {
            first = index;
        }
        ++index;
        beforePoint += point ? 0 : 1;
    }
    if (first < 0) {
        // Zero has no significant digit. The lowest result keeps it from ever counting as too
        // large, even as 0e999.
        return -far;
    }
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            negative = number[i] == '-';
            ++i;
        }
        // Stops once the exponent reaches the limit. The last step starts below 1,000,000,000, so
        // the value stays under 10,000,000,000 and can't overflow a long long, however many digits
        // follow.
        for (; i < number.size() && exponent < far; ++i) {
            exponent = exponent * 10 + (number[i] - '0');
        }
    }
    return beforePoint - 1 - first + (negative ? -exponent : exponent);
}

bool tooLargeForADouble(std::string_view number)
{
    double value = 0;
    const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports the same error for a number too large and one too small. The power of ten
    // tells them apart: 1e400 gives 400 and counts, 1e-400 gives -400 and doesn't.
    return read.ec == std::errc::result_out_of_range && powerOfTen(number) > 0;
}

// A state machine for one pass over one text. Nesting is kept in m_open instead of in recursive
// calls, so deeply nested input uses heap memory and not the call stack. The position isn't reset,
// so each scan needs a new Scanner.
class Scanner
{
public:
    explicit Scanner(std::string_view text, bool weighNumbers = false) : m_text(text), m_weighNumbers(weighNumbers) {}

    // A view into the scanned text, valid only as long as that text. It is set during scan, so it
    // must be read afterwards.
    std::optional<std::string_view> tooLarge() const { return m_tooLarge; }

    std::optional<JsonSyntaxError> scan()
    {
        // The byte order mark is skipped but still counted, so reported positions are offsets into
        // the whole text.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") {
            m_at = 3;
        }
        Want want = Want::value;
        for (;;) {
            skipSpace();
            if (m_at == m_text.size()) {
                // The end is good only after a complete value with every container closed. An
                // empty text still wants a value, so it fails with endOfFile.
                if (m_open.empty() && want == Want::commaOrClose) {
                    return std::nullopt;
                }
                return JsonSyntaxError{JsonFault::endOfFile, m_at};
            }
            std::optional<JsonSyntaxError> error;
            want = step(want, error);
            if (error) {
                return error;
            }
        }
    }

private:
    // The OrClose wants for values and keys hold only just after an opening bracket, which is how
    // an empty container is allowed while a trailing comma is not.
    enum class Want { value, valueOrClose, key, keyOrClose, colon, commaOrClose };

    // Needs m_at to be inside the text, which scan checks before each call. When error is set, the
    // returned want is not used.
    Want step(Want want, std::optional<JsonSyntaxError> &error)
    {
        const char c = m_text[m_at];
        switch (want) {
        case Want::valueOrClose:
            if (c == ']') {
                return close();
            }
            [[fallthrough]];
        case Want::value:
            error = value();
            // An opening bracket is only the start of a value, so the next want depends on the
            // container just pushed. The flag is cleared here so that the next plain value isn't
            // taken for another opening.
            if (m_opened) {
                m_opened = false;
                return m_open.back() == '{' ? Want::keyOrClose : Want::valueOrClose;
            }
            return Want::commaOrClose;
        case Want::keyOrClose:
            if (c == '}') {
                return close();
            }
            [[fallthrough]];
        case Want::key:
            error = c == '"' ? string() : unexpected();
            return Want::colon;
        case Want::colon:
            if (c != ':') {
                error = unexpected();
            }
            ++m_at;
            return Want::value;
        case Want::commaOrClose:
            // After the last value only white space may follow.
            if (!m_open.empty() && c == ',') {
                ++m_at;
                // After a comma a closing bracket is no longer accepted: [1,] fails at the bracket
                // and {"a":1,} at the brace.
                return m_open.back() == '{' ? Want::key : Want::value;
            }
            if (!m_open.empty() && c == (m_open.back() == '{' ? '}' : ']')) {
                return close();
            }
            error = unexpected();
            return want;
        }
        return want;
    }

    Want close()
    {
        m_open.pop_back();
        ++m_at;
        // A closed container is itself a finished value, so what follows is the same as after a
        // number or a string.
        return Want::commaOrClose;
    }

    void skipSpace()
    {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    JsonSyntaxError faultHere(JsonFault fault) const { return {fault, m_at}; }

    // The character at m_at is not one JSON takes there.
    std::optional<JsonSyntaxError> unexpected() const
    {
        // Numbers and literals can run out of text midway, so the end is tested before looking at
        // a character. Otherwise, bytes that aren't valid UTF-8 are reported as such and not as an
        // odd character.
        if (m_at == m_text.size()) {
            return faultHere(JsonFault::endOfFile);
        }
        return faultHere(utf8SequenceLength(m_text.substr(m_at)) == 0 ? JsonFault::invalidUtf8
                                                                      : JsonFault::unexpectedCharacter);
    }

    std::optional<JsonSyntaxError> value()
    {
        const char c = m_text[m_at];
        if (c == '{' || c == '[') {
            m_open.push_back(c);
            m_opened = true;
            ++m_at;
            return std::nullopt;
        }
        if (c == '"') {
            return string();
        }
        if (c == '-' || isDigit(c)) {
            return number();
        }
        for (std::string_view literal :
             {std::string_view("true"), std::string_view("false"), std::string_view("null")}) {
            // The first letter settles which literal is meant, and word then reports the byte
            // where the text departs from it: trux fails at its x.
            if (c == literal[0]) {
                return word(literal);
            }
        }
        return unexpected();
    }

    std::optional<JsonSyntaxError> word(std::string_view literal)
    {
        for (const char expected : literal) {
            if (m_at == m_text.size() || m_text[m_at] != expected) {
                return unexpected();
            }
            ++m_at;
        }
        return std::nullopt;
    }

    bool digits()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isDigit(m_text[m_at])) {
            ++m_at;
        }
        return m_at > start;
    }

    bool next(char c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    std::optional<JsonSyntaxError> number()
    {
        const std::size_t start = m_at;
        next('-');
        // A leading 0 is taken alone. In 012 the number ends after the 0, and the 1 is then
        // refused because a comma or a close was wanted.
        if (!next('0') && !digits()) {
            return unexpected();
        }
        if (next('.') && !digits()) {
            return unexpected();
        }
        if (next('e') || next('E')) {
            if (!next('+')) {
                next('-');
            }
            if (!digits()) {
                return unexpected();
            }
        }
        const std::string_view written = m_text.substr(start, m_at - start);
        // Only the first number too large is kept. The view holds it exactly as written, sign and
        // exponent included.
        if (m_weighNumbers && !m_tooLarge && tooLargeForADouble(written)) {
            m_tooLarge = written;
        }
        return std::nullopt;
    }

    // The four hex digits after "\u" at m_at, or nothing.
    std::optional<unsigned> escapedUnit()
    {
        // Six bytes are needed: the backslash, the u and four digits. On failure m_at doesn't
        // move, so the caller can still report the place.
        if (m_text.substr(m_at, 2) != "\\u" || m_text.size() - m_at < 6) {
            return std::nullopt;
        }
        unsigned unit = 0;
        for (std::size_t i = m_at + 2; i < m_at + 6; ++i) {
            if (!isHexDigit(m_text[i])) {
                return std::nullopt;
            }
            const char d = m_text[i];
            // Setting bit 0x20 makes a letter lower case, so A and a both give 10. The digits 00e9
            // add up to 14 × 16 + 9 = 233.
            unit = unit * 16 + static_cast<unsigned>(isDigit(d) ? d - '0' : (d | 0x20) - 'a' + 10);
        }
        m_at += 6;
        return unit;
    }

    std::optional<JsonSyntaxError> escape()
    {
        // Kept so that a fault in the second half of a surrogate pair is still reported at the
        // first backslash.
        const std::size_t start = m_at;
        const auto invalid = [&] {
            return JsonSyntaxError{JsonFault::invalidEscape, start};
        };
        if (m_at + 1 < m_text.size() &&
            std::string_view("\"\\/bfnrt").find(m_text[m_at + 1]) != std::string_view::npos) {
            m_at += 2;
            return std::nullopt;
        }
        const std::optional<unsigned> unit = escapedUnit();
        // A low surrogate can't come first; it has meaning only after a high one.
        if (!unit || (*unit >= 0xdc00 && *unit <= 0xdfff)) {
            return invalid();
        }
        if (*unit >= 0xd800 && *unit <= 0xdbff) {
            const std::optional<unsigned> low = escapedUnit();
            if (!low || *low < 0xdc00 || *low > 0xdfff) {
                return invalid();
            }
        }
        return std::nullopt;
    }

    std::optional<JsonSyntaxError> string()
    {
        // Remembers the opening quote, where an unterminated string is reported, and steps past
        // it.
        const std::size_t start = m_at++;
        for (;;) {
            if (m_at >= m_text.size()) {
                return JsonSyntaxError{JsonFault::unterminatedString, start};
            }
            const auto byte = static_cast<unsigned char>(m_text[m_at]);
            if (byte == '"') {
                ++m_at;
                return std::nullopt;
            }
            if (byte == '\\') {
                // A backslash as the last byte means the text was cut off, so it counts as an
                // unterminated string and not as a bad escape.
                if (m_at + 1 >= m_text.size()) {
                    return JsonSyntaxError{JsonFault::unterminatedString, start};
                }
                if (auto error = escape()) {
                    return error;
                }
                continue;
            }
            if (byte < 0x20) {
                return faultHere(JsonFault::controlCharacter);
            }
            // Moves by whole characters, so a broken sequence is reported at its first byte.
            const std::size_t length = utf8SequenceLength(m_text.substr(m_at));
            if (length == 0) {
                return faultHere(JsonFault::invalidUtf8);
            }
            m_at += length;
        }
    }

    std::string_view m_text;
    bool m_weighNumbers = false;
    std::optional<std::string_view> m_tooLarge;
    std::size_t m_at = 0;
    std::vector<char> m_open; // '{' or '[' for each container not yet closed
    bool m_opened = false;    // the last value opened a container
};

} // namespace

std::optional<JsonSyntaxError> firstJsonSyntaxError(std::string_view text)
{
    return Scanner(text).scan();
}

std::optional<std::string_view> firstNumberTooLarge(std::string_view text)
{
    // The scanner is named because its result is read after the scan. The syntax error is dropped
    // on purpose: in a broken text, a number completed before the fault is still found, and
    // nothing after the fault is looked at.
    Scanner scanner(text, true);
    (void)scanner.scan();
    return scanner.tooLarge();
}

} // namespace trelicas
