/*
 * Splits marked-up text into runs and tags, and cuts it after a number of visible characters
 * without leaving tags open. The UTF-8 helpers all advance through utf8CharEnd, so lengths and
 * prefixes agree on what one character is. tokenizeRichText decides what counts as a tag, and
 * richTextLength and richTextPrefix build on its tokens. Tokens are views into the input, which
 * must outlive them.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Bytes that cannot start a character, such as continuation bytes, 0xC0, 0xC1 and those above
// 0xF4, give 1 and so stand alone.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool allLetters(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c));
    });
}

// Closes the innermost open tag called name and those opened inside it; false when none is open.
bool closeTag(std::vector<std::string_view>& open, std::string_view name) {
    auto it = std::find(open.rbegin(), open.rend(), name);
    if (it == open.rend()) return false;
    // A reverse iterator's base lies one past its element, hence the prev. With b, color, i open,
    // closing color erases color and i and leaves b.
    open.erase(std::prev(it.base()), open.end());
    return true;
}

bool validOpening(std::string_view name, std::string_view value, bool hasValue) {
    if (name == "b" || name == "i") return !hasValue;
    if (name == "size") return hasValue && allDigits(value);
    // A word of letters is accepted as it is, without looking it up as a colour.
    if (name == "color") return hasValue && (parseColor(value) || allLetters(value));
    return false;
}

struct TagParts {
    bool closing = false;
    std::string_view name;
    std::string_view value;
    bool hasValue = false;
};

// `<b=>` has a value, though an empty one, which is why hasValue is kept apart from value. A
// closing tag's name is everything after the slash, so `</b >` does not match b.
TagParts splitTag(std::string_view inner) {
    TagParts parts;
    if (!inner.empty() && inner.front() == '/') {
        parts.closing = true;
        parts.name = inner.substr(1);
        return parts;
    }
    auto eq = inner.find('=');
    parts.name = inner.substr(0, eq);
    if (eq != std::string_view::npos) {
        parts.hasValue = true;
        parts.value = inner.substr(eq + 1);
    }
    return parts;
}

}  // namespace

std::size_t utf8CharEnd(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    std::size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
    // A sequence cut off by the end of the string counts only its first byte. For i inside the
    // string the result is always greater than i, which the loops below rely on to finish.
    if (i + n > s.size()) return i + 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return i + 1;
    return i + n;
}

int utf8Length(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); i = utf8CharEnd(s, i))
        ++n;
    return n;
}

// Zero or negative chars give an empty view; more than the string holds gives all of it.
std::string_view utf8Prefix(std::string_view s, int chars) {
    std::size_t i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n)
        i = utf8CharEnd(s, i);
    return s.substr(0, i);
}

std::vector<RichTextToken> tokenizeRichText(std::string_view s) {
    std::vector<RichTextToken> tokens;
    std::vector<std::string_view> open;
    std::size_t runStart = 0;
    // Text is not emitted until a real tag or the end is reached, so rejected brackets stay in the
    // surrounding run and no empty run is stored.
    auto flushRun = [&](std::size_t end) {
        if (end > runStart)
            tokens.push_back(
                {RichTextToken::Kind::Text, s.substr(runStart, end - runStart), {}, {}});
    };
    std::size_t i = 0;
    while (i < s.size()) {
        auto close = s[i] == '<' ? s.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        auto source = s.substr(i, close + 1 - i);
        auto tag = splitTag(s.substr(i + 1, close - i - 1));
        if (tag.closing) {
            if (!closeTag(open, tag.name)) {
                // Steps over the bracket alone, not to its `>`, as a tag may begin in between: in
                // `<<b>` the first `<` becomes text and `<b>` is still found.
                ++i;
                continue;
            }
            flushRun(i);
            tokens.push_back({RichTextToken::Kind::Close, source, tag.name, {}});
        } else {
            if (!validOpening(tag.name, tag.value, tag.hasValue)) {
                ++i;
                continue;
            }
            open.push_back(tag.name);
            flushRun(i);
            tokens.push_back({RichTextToken::Kind::Open, source, tag.name, tag.value});
        }
        i = close + 1;
        runStart = i;
    }
    flushRun(s.size());
    return tokens;
}

int richTextLength(std::string_view s) {
    int n = 0;
    for (auto& t : tokenizeRichText(s))
        if (t.kind == RichTextToken::Kind::Text) n += utf8Length(t.source);
    return n;
}

// For `<b>ab</b>c`, 1 visible character gives `<b>a</b>` with the closing tag added here, and 2
// give `<b>ab</b>` with the source's own.
std::string richTextPrefix(std::string_view s, int visibleChars) {
    if (visibleChars < 0) visibleChars = richTextLength(s);
    std::string out;
    std::vector<std::string_view> open;
    int shown = 0;
    for (auto& t : tokenizeRichText(s)) {
        // Handled before the limit test, so a closing tag right after the last shown character is
        // copied from the source.
        if (t.kind == RichTextToken::Kind::Close) {
            closeTag(open, t.name);
            out += t.source;
            continue;
        }
        if (shown >= visibleChars) break;
        if (t.kind == RichTextToken::Kind::Open) {
            open.push_back(t.name);
            out += t.source;
            continue;
        }
        auto part = utf8Prefix(t.source, visibleChars - shown);
        out += part;
        shown += utf8Length(part);
        if (part.size() < t.source.size()) break;
    }
    // Innermost first, so that the added tags nest properly.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out += "</";
        out += *it;
        out += '>';
    }
    return out;
}

}  // namespace engine
