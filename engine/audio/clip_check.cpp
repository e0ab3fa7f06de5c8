/*
 * Judges from a clip's first bytes whether its headers make sense, and words the verdict as a
 * phrase to follow the file's name, with an empty string for no objection. `clipFileProblem` reads
 * the head and the real size, and `clipHeaderProblem` picks the RIFF or Ogg check by the leading
 * tag. Nothing is decoded.
 */
#include "engine/audio/clip_check.h"

#include <algorithm>
#include <fstream>

#include "engine/audio/clip_bytes.h"

namespace engine {

namespace {

using clip_bytes::hasAt;
using clip_bytes::littleEndian;

constexpr std::size_t kHeadBytes = 64 * 1024;

std::string mib(std::uintmax_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

std::string wavProblem(std::string_view head, std::uintmax_t fileSize) {
    if (fileSize > kMaxWavBytes) return "is larger than " + mib(kMaxWavBytes);
    if (!hasAt(head, 8, "WAVE")) return "is a RIFF file but not a WAVE";
    bool format = false;
    // Chunks start after the 12 bytes of RIFF tag, size and WAVE tag; each has a 4-byte tag and a
    // 4-byte size before its body.
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        std::uint64_t size = littleEndian(head, at + 4, 4);
        std::uint64_t body = at + 8;
        std::uint64_t left = fileSize > body ? fileSize - body : 0;
        std::string tag(head.substr(at, 4));
        if (tag == "fmt ") {
            if (size < 16 || body + 16 > head.size()) return "has a cut format chunk";
            if (littleEndian(head, body + 2, 2) == 0) return "claims 0 channels";
            if (littleEndian(head, body + 4, 4) == 0) return "claims a sample rate of 0";
            if (littleEndian(head, body + 8, 4) == 0) return "claims a byte rate of 0";
            if (littleEndian(head, body + 12, 2) == 0) return "claims a block size of 0";
            format = true;
        } else if (tag == "data") {
            if (!format) return "has its data before any format chunk";
            // In a 1000-byte file with the data body at 44, 956 bytes are left, so a claimed 2000
            // is refused.
            if (size > left)
                return "claims " + std::to_string(size) + " bytes of sound data, but only " +
                       std::to_string(left) + " follow";
            return "";
        }
        if (size > left) return "has a chunk '" + tag + "' that runs past the end of the file";
        // An odd-sized chunk is followed by a pad byte: a 5-byte body at 20 puts the next chunk at
        // 26.
        at = std::size_t(body + size + (size & 1));
    }
    return "has no data chunk in its first " + std::to_string(kHeadBytes / 1024) + " KiB";
}

std::string oggProblem(std::string_view head, std::uintmax_t fileSize) {
    if (fileSize > kMaxOggBytes) return "is larger than " + mib(kMaxOggBytes);
    if (head.size() < 27) return "is cut inside its first page";
    // Byte 26 counts the segment table's entries, one byte each, so the first packet starts right
    // behind the table: with one entry, at 28.
    std::size_t packet = 27 + static_cast<unsigned char>(head[26]);
    // The identification header: type 1, "vorbis", version, channels, sample rate.
    if (packet + 16 > head.size() || head[packet] != 1 || !hasAt(head, packet + 1, "vorbis"))
        return "";  // another codec in an Ogg file: the decoder decides
    if (static_cast<unsigned char>(head[packet + 11]) == 0) return "claims 0 channels";
    if (littleEndian(head, packet + 12, 4) == 0) return "claims a sample rate of 0";
    return "";
}

}  // namespace

std::string clipHeaderProblem(std::string_view head, std::uintmax_t fileSize) {
    if (fileSize == 0) return "is empty";
    if (hasAt(head, 0, "RIFF")) return wavProblem(head, fileSize);
    if (hasAt(head, 0, "OggS")) return oggProblem(head, fileSize);
    return "";
}

std::string clipFileProblem(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be read";
    auto end = in.tellg();
    if (end < 0) return "cannot be read";
    // Sized to what the file holds, so a short file still reads in full and a failed read is a
    // real error.
    std::string head(std::size_t(std::min<std::uintmax_t>(std::uintmax_t(end), kHeadBytes)), '\0');
    in.seekg(0);
    if (!in.read(head.data(), std::streamsize(head.size()))) return "cannot be read";
    return clipHeaderProblem(head, std::uintmax_t(end));
}

}  // namespace engine
