#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Playing time of a clip read from its headers alone, without decoding.

// A RIFF WAVE file: its data chunk's size over the format chunk's byte rate. `head` holds the
// file's first bytes, `fileSize` its whole size (a data size past the end is cut to the end).
std::optional<double> wavSeconds(std::string_view head, std::uint64_t fileSize);

// An Ogg Vorbis stream: the granule position of its last page over the sample rate of its
// identification header. `head` holds the file's first bytes, `tail` its last bytes.
std::optional<double> oggVorbisSeconds(std::string_view head, std::string_view tail);

// Either of the above by the file's first bytes; nullopt when it is unreadable or neither.
std::optional<double> clipSeconds(const std::string& file);

}  // namespace engine
