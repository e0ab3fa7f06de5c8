#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A piece of shown text in one colour.
struct TextSpan {
    std::string text;
    Color color;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Splits rich text into coloured spans: `<color=#rrggbb>` / `<color=#rrggbbaa>` ... `</color>`
// colour what they enclose (nested spans stack); `<b>`, `<i>` and `<size=N>` with their closing
// tags are dropped. Anything else, malformed tags and a `</color>` without an opening included,
// shows as written. An unclosed colour runs to the end. Adjacent spans of one colour are merged.
std::vector<TextSpan> parseRichTextSpans(std::string_view text, Color base);

// Keeps the first `visibleChars` characters (UTF-8 code points) of the spans; -1 keeps all.
void keepVisibleChars(std::vector<TextSpan>& spans, int visibleChars);

}  // namespace engine
