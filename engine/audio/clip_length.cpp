/*
 * Works out a clip's playing time from a few header fields. `clipSeconds` reads the head and goes
 * by its leading tag: a WAV needs only the head, while Ogg also needs the tail, where the last
 * page tells how many samples the stream has reached. When a field the division needs cannot be
 * found, the result is nullopt rather than a guess.
 */
#include "engine/audio/clip_length.h"

#include <algorithm>
#include <fstream>

#include "engine/audio/clip_bytes.h"

namespace engine {

namespace {

using clip_bytes::hasAt;
using clip_bytes::littleEndian;

// A WAV's format and data chunk headers sit near its start; an Ogg page is at most 65307 bytes,
// so the last one starts within the last 64 KiB.
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::size_t kTailBytes = 64 * 1024;
constexpr std::size_t kOggPageHeader = 27;

// Adds up header, segment table and the body sizes the table lists, or gives 0 when the header or
// table is cut. Entries 255 and 10 give 27 + 2 + 265 = 294. The body may still run past `bytes`,
// so callers compare the length with what they hold.
std::size_t oggPageLength(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + kOggPageHeader) return 0;
    std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    if (bytes.size() < at + kOggPageHeader + segments) return 0;
    std::size_t length = kOggPageHeader + segments;
    for (std::size_t i = 0; i < segments; ++i)
        length += static_cast<unsigned char>(bytes[at + kOggPageHeader + i]);
    return length;
}

std::optional<std::string> readRange(std::ifstream& in, std::uint64_t from, std::size_t count) {
    std::string bytes(count, '\0');
    // A fail bit left by an earlier read would make the seek fail.
    in.clear();
    in.seekg(std::streamoff(from));
    if (!in.read(bytes.data(), std::streamsize(count))) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<double> wavSeconds(std::string_view head, std::uint64_t fileSize) {
    if (!hasAt(head, 0, "RIFF") || !hasAt(head, 8, "WAVE")) return std::nullopt;
    std::uint64_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        std::uint64_t size = littleEndian(head, at + 4, 4);
        std::size_t body = at + 8;
        if (hasAt(head, at, "fmt ")) {
            if (size < 16 || body + 16 > head.size()) return std::nullopt;
            byteRate = littleEndian(head, body + 8, 4);
        } else if (hasAt(head, at, "data")) {
            if (byteRate == 0) return std::nullopt;
            std::uint64_t available = fileSize > body ? fileSize - body : 0;
            // 352800 bytes at 176400 a second give 2 s; a size beyond the end counts only what
            // follows.
            return double(std::min(size, available)) / double(byteRate);
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> oggVorbisSeconds(std::string_view head, std::string_view tail) {
    std::size_t firstLength = oggPageLength(head, 0);
    if (!hasAt(head, 0, "OggS") || firstLength == 0) return std::nullopt;
    std::size_t packet = kOggPageHeader + static_cast<unsigned char>(head[26]);
    if (packet + 16 > std::min(head.size(), firstLength) || head[packet] != 1 ||
        !hasAt(head, packet + 1, "vorbis"))
        return std::nullopt;
    std::uint64_t rate = littleEndian(head, packet + 12, 4);
    std::uint64_t serial = littleEndian(head, 14, 4);
    if (rate == 0 || tail.size() < kOggPageHeader) return std::nullopt;
    // Searches backwards for the last page, from the last place a whole header fits: in a 100-byte
    // tail `at` is 73 first. The tag can also occur by chance inside sound data, so the version
    // byte, the full length and the stream's serial number must fit too.
    for (std::size_t at = tail.size() - kOggPageHeader + 1; at-- > 0;) {
        if (!hasAt(tail, at, "OggS") || tail[at + 4] != 0) continue;
        std::size_t length = oggPageLength(tail, at);
        if (length == 0 || at + length > tail.size()) continue;
        if (littleEndian(tail, at + 14, 4) != serial) continue;
        std::uint64_t granule = littleEndian(tail, at + 6, 8);
        if (granule == ~std::uint64_t(0)) continue;  // no packet ends on this page
        if (granule >> 63) return std::nullopt;
        return double(granule) / double(rate);
    }
    return std::nullopt;
}

std::optional<double> clipSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto end = in.tellg();
    if (end < 0) return std::nullopt;
    auto size = std::uint64_t(end);
    auto head = readRange(in, 0, std::size_t(std::min<std::uint64_t>(size, kHeadBytes)));
    if (!head) return std::nullopt;
    if (hasAt(*head, 0, "RIFF")) return wavSeconds(*head, size);
    if (!hasAt(*head, 0, "OggS")) return std::nullopt;
    std::size_t tailSize = std::size_t(std::min<std::uint64_t>(size, kTailBytes));
    // For a file of up to 64 KiB the tail is the whole file, so head and tail overlap.
    auto tail = readRange(in, size - tailSize, tailSize);
    if (!tail) return std::nullopt;
    return oggVorbisSeconds(*head, *tail);
}

}  // namespace engine
