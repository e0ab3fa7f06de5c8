#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::clip_bytes {

// The unsigned little-endian number of `width` bytes at `at`; the caller checks the bounds.
inline std::uint64_t littleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return v;
}

// Whether `tag` stands at `at`.
inline bool hasAt(std::string_view bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && bytes.substr(at, tag.size()) == tag;
}

}  // namespace engine::clip_bytes
