/*
 * Turns arbitrary bytes into text that stays on one log line. escapeLogText() walks the input one
 * character at a time, copies printable ASCII and well-formed UTF-8, and writes the rest as
 * escapes through the helpers.
 */
#include "engine/core/log_escape.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at `at` and its code point; 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8Sequence(std::string_view s, std::size_t at, std::uint32_t& cp) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    unsigned char b0 = byte(0);
    // The lead byte gives the length; ASCII and continuation bytes give 0, as they start no
    // multi-byte sequence.
    std::size_t n = b0 >= 0xf0 ? 4 : b0 >= 0xe0 ? 3 : b0 >= 0xc0 ? 2 : 0;
    if (n == 0 || b0 > 0xf4 || at + n > s.size()) return 0;
    // Keeps the lead byte's payload, 5, 4 or 3 bits for n = 2, 3 or 4. For C3 A9 that is 0x03, and
    // the loop then makes (0x03 << 6) | 0x29 = 0xE9.
    cp = b0 & (0x7fu >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3fu);
    }
    // Smallest code point that needs n bytes, indexed by n. C0 80 decodes to 0, which is below
    // 0x80, so it is refused.
    static const std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

// Code points that move the reader's cursor or reorder the text of a line.
bool invisibleControl(std::uint32_t cp) {
    return (cp >= 0x80 && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069);
}

void appendByte(std::string& out, unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", b);
    out += buf;
}

void appendCodePoint(std::string& out, std::uint32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\u{%04x}", unsigned(cp));
    out += buf;
}

}  // namespace

std::string escapeLogText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(text.size() < maxBytes ? text.size() : maxBytes);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t before = out.size();
        unsigned char b = static_cast<unsigned char>(text[at]);
        std::size_t used = 1;
        if (b >= 0x20 && b < 0x7f) {
            out += char(b);
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b == '\t') {
            out += "\\t";
        } else if (std::uint32_t cp = 0; b >= 0x80 && (used = utf8Sequence(text, at, cp)) > 0) {
            if (invisibleControl(cp))
                appendCodePoint(out, cp);
            else
                out.append(text.substr(at, used));
        } else {
            // A failed decode leaves used at 0, and the loop would never advance.
            used = 1;
            appendByte(out, b);
        }
        // Tested after the append, so an escape is dropped whole and never split. With maxBytes 4,
        // "abcdef" becomes "abcd... (2 more bytes)"; the note itself goes past the limit.
        if (out.size() > maxBytes) {
            out.resize(before);
            out += "... (" + std::to_string(text.size() - at) + " more bytes)";
            break;
        }
        at += used;
    }
    return out;
}

}  // namespace engine
