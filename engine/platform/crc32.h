#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 (IEEE 802.3, as in zip and PNG). Feed pieces through `update` starting from 0.
std::uint32_t crc32Update(std::uint32_t crc, std::string_view bytes);
inline std::uint32_t crc32(std::string_view bytes) {
    return crc32Update(0, bytes);
}

}  // namespace engine
