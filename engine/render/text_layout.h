#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rich_text_spans.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
HAlign parseHAlign(std::string_view name);  // unknown names centre
VAlign parseVAlign(std::string_view name);

// One coloured piece of a laid-out line; x from the block's left edge, in the units of `measure`.
struct LaidOutRun {
    std::string text;
    Color color;
    float x = 0;
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float top = 0;           // from the block's top edge, y down
    float width = 0;         // without trailing spaces
    bool hardBreak = false;  // ends at a '\n' of the source
};

// Lines of text aligned within a block as wide as the widest line. The block keeps the size of
// the whole text when only part of it is revealed, so a text being typed does not move.
struct TextBlock {
    std::vector<LaidOutLine> lines;
    float width = 0;
    float height = 0;
    float lineHeight = 0;
};

// Width of a piece of UTF-8 text in one font and size.
using MeasureText = std::function<float(std::string_view)>;

struct TextLayoutOptions {
    float wrapWidth = 0;  // <= 0: lines break only at '\n'
    float lineHeight = 0;
    HAlign align = HAlign::Center;
};

// Breaks spans into lines: CJK text may break between any two characters (but not before closing
// or after opening punctuation), other text at spaces; a word wider than the wrap width breaks
// between its characters.
TextBlock layoutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                     const MeasureText& measure);

// Cuts the block after its first `visibleChars` characters (-1: all).
void revealChars(TextBlock& block, int visibleChars, const MeasureText& measure);

// Where a caret after the last shown character stands: x and the top of its line.
Vec2 caretPosition(const TextBlock& block, HAlign align);

// Next code point of UTF-8 text at byte `i` (advanced past it); U+FFFD for a bad byte.
char32_t decodeUtf8(std::string_view s, std::size_t& i);
bool isCjk(char32_t c);

}  // namespace engine
