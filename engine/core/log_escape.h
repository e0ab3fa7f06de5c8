#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A diagnostic made safe for one log line: line breaks, tabs and other control characters
// become "\n", "\r", "\t" or "\xNN"; C1 controls, line and paragraph separators and bidi
// overrides become "\u{XXXX}"; bytes that are not UTF-8 become "\xNN". Other UTF-8 text (Chinese,
// Japanese) stays as it is. The result is cut at `maxBytes` on a character boundary, with a note
// saying how much was left off.
std::string escapeLogText(std::string_view text, std::size_t maxBytes);

}  // namespace engine
