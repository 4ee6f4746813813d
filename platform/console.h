#pragma once

namespace trelicas {

// For as long as it lives, a Windows console shows the UTF-8 the program writes instead
// of reading it in the console's own code page (850 or 1252: "macarrÃ£o"); the code page
// the console had comes back at the end. Terminals elsewhere read UTF-8 already.
class Utf8Console
{
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console &) = delete;
    Utf8Console &operator=(const Utf8Console &) = delete;

private:
    unsigned m_previousCodePage = 0;
};

} // namespace trelicas
