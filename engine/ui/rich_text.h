#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 characters (code points). A malformed byte counts as one character of its own, so no
// input makes these loop or cut a well-formed character in two.
std::size_t utf8CharEnd(std::string_view s, std::size_t i);  // end of the character at byte i
int utf8Length(std::string_view s);
std::string_view utf8Prefix(std::string_view s, int chars);

// Text markup: <color=#rrggbb> (also #rgb, #rrggbbaa or a colour word) ... </color>, <b>, <i>,
// <size=N>. Anything else in angle brackets, and a closing tag whose tag is not open, is plain
// text. A closing tag also closes the tags opened inside it.
struct RichTextToken {
    enum class Kind { Text, Open, Close };
    Kind kind;
    std::string_view source;  // the text run, or the whole tag
    std::string_view name;    // tag name
    std::string_view value;   // after "=" of an opening tag
};
std::vector<RichTextToken> tokenizeRichText(std::string_view s);

// Characters that show, the tags left out.
int richTextLength(std::string_view s);
// What shows when only the first visibleChars characters do (negative: all): the source up to
// there with the tags still open closed, and no tag opened after the last shown character.
std::string richTextPrefix(std::string_view s, int visibleChars);

}  // namespace engine
