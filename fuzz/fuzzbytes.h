#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trelicas::fuzzing {

// The fuzz bytes read one at a time, zeros past their end.
class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint64_t next64()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits |= static_cast<std::uint64_t>(next()) << (8 * i);
        }
        return bits;
    }
    // Any double the next eight bytes hold, infinities and NaNs included.
    double nextDouble()
    {
        const std::uint64_t bits = next64();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // 10 to a power from -300 to 300 the next byte picks, 1 for most bytes, so that small and
    // enormous magnitudes are a byte away.
    double nextScale()
    {
        const std::uint8_t b = next();
        if (b < 128) {
            return 1;
        }
        return std::pow(10.0, static_cast<int>(b % 121) * 5 - 300);
    }
    bool exhausted() const { return m_at >= m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace trelicas::fuzzing
