/*
 * Computes a CRC-32 one byte at a time, using a 256-entry table built at compile time.
 */
#include "engine/platform/crc32.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

}  // namespace

std::uint32_t crc32Update(std::uint32_t crc, std::string_view bytes) {
    // The inversion undoes the one made on return, so feeding "ab" and then "c" gives the same
    // result as "abc" in one call.
    crc = ~crc;
    for (char ch : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

}  // namespace engine
