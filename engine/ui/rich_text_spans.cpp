/*
 * Turns markup into flat runs of one colour, which can then be shortened to a number of
 * characters. parseRichTextSpans moves from bracket to bracket with a stack of colours whose top
 * applies to the text being added, and append merges neighbours of equal colour. keepVisibleChars
 * runs afterwards on the spans, so tags already taken out never count.
 */
#include "engine/ui/rich_text_spans.h"

#include <algorithm>
#include <optional>

#include "engine/ui/rich_text.h"

namespace engine {

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Tags (the text between < and >) that style text in ways this renderer leaves out.
bool isIgnoredTag(std::string_view tag) {
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size") return true;
    // A bare `size=` has no digits and is not ignored, so it shows as text.
    if (!startsWith(tag, "size=") || tag.size() == 5) return false;
    for (char c : tag.substr(5))
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<Color> colorTag(std::string_view tag) {
    if (!startsWith(tag, "color=")) return std::nullopt;
    std::string_view value = tag.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // Seven or nine characters including the `#`, measured after the quotes are removed; other
    // lengths, such as `#rgb`, are not colours here and the tag shows as written.
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    return parseColor(value);
}

void append(std::vector<TextSpan>& spans, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == color)
        spans.back().text.append(text);
    else
        spans.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextSpan> parseRichTextSpans(std::string_view text, Color base) {
    std::vector<TextSpan> spans;
    // base stays at the bottom: a `</color>` pops only when something lies above it, so back() is
    // always valid.
    std::vector<Color> stack{base};
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(spans, text.substr(i), stack.back());
            break;
        }
        append(spans, text.substr(i, open - i), stack.back());
        std::size_t close = text.find('>', open + 1);
        std::size_t nextOpen = text.find('<', open + 1);
        // In `a < b <i>` the first `<` meets another before any `>`, so it is shown alone and the
        // search resumes just after it. npos is the largest value, so a missing next `<` never
        // passes this test.
        if (close == std::string_view::npos || nextOpen < close) {
            append(spans, "<", stack.back());
            i = open + 1;
            continue;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        if (auto c = colorTag(tag)) {
            stack.push_back(*c);
        } else if (tag == "/color" && stack.size() > 1) {
            stack.pop_back();
        } else if (!isIgnoredTag(tag)) {
            append(spans, text.substr(open, close - open + 1), stack.back());
        }
        i = close + 1;
    }
    return spans;
}

void keepVisibleChars(std::vector<TextSpan>& spans, int visibleChars) {
    if (visibleChars < 0) return;
    std::size_t left = std::size_t(visibleChars);
    std::size_t kept = 0;
    for (; kept < spans.size() && left > 0; ++kept) {
        std::size_t n = std::size_t(utf8Length(spans[kept].text));
        // Cuts at a character boundary: spans `ab` and `cd` with 3 visible become `ab` and `c`.
        if (n > left) spans[kept].text.resize(utf8Prefix(spans[kept].text, int(left)).size());
        left -= std::min(n, left);
    }
    // Drops the spans after the limit; with 0 visible characters none remain.
    spans.resize(kept);
}

}  // namespace engine
