#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Decoders hold a whole clip in memory and trust its headers, so a clip is checked before one
// sees it. A RIFF WAVE file needs a format chunk with a non-zero rate before its data chunk, and
// a data size the file holds; an Ogg Vorbis stream needs channels and a sample rate. Other files
// are left to the decoder.
inline constexpr std::uintmax_t kMaxWavBytes = 64u << 20;  // about six minutes at CD quality
inline constexpr std::uintmax_t kMaxOggBytes = 8u << 20;   // decodes to ten times as much

// Why the clip must not be decoded, or "" when it may. `head` holds the file's first bytes (the
// headers sit in the first 64 KiB), `fileSize` its whole size.
std::string clipHeaderProblem(std::string_view head, std::uintmax_t fileSize);

// The same for a file, read from its first bytes; a file that cannot be read is a problem too.
std::string clipFileProblem(const std::string& file);

}  // namespace engine
