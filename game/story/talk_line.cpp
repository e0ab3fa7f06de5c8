/*
 * Parses "code|text" entries and measures how long a line counts for typing. parseTalkLine takes
 * its code from leadingNumber, and typingCharacters builds on characterCount.
 */
#include "game/story/talk_line.h"

#include "game/data/line_list_table.h"

namespace game {

namespace {
constexpr int kMarkupCharacters = 22;
constexpr int kLongLine = 50;
constexpr int kLongLineCredit = 5;
}  // namespace

std::optional<int> leadingNumber(std::string_view entry) {
    const std::size_t bar = entry.find('|');
    std::optional<std::string> number = normalizedDecimal(entry.substr(0, bar));
    if (!number) return std::nullopt;
    return std::stoi(*number);
}

std::optional<TalkLine> parseTalkLine(std::string_view entry) {
    const std::size_t bar = entry.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    std::optional<int> code = leadingNumber(entry);
    if (!code) return std::nullopt;
    std::string_view text = entry.substr(bar + 1);
    // "3|Hello|x" gives speaker 3 and the text "Hello".
    text = text.substr(0, text.find('|'));
    return TalkLine{*code, std::string(text)};
}

int characterCount(std::string_view text) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a three-byte
    // character counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

int typingCharacters(std::string_view text) {
    int n = characterCount(text);
    if (text.find("<color=#") != std::string_view::npos) n -= kMarkupCharacters;
    // Tested after the markup is taken off: 80 characters with colour become 58, then 53, while
    // exactly 50 stay 50.
    if (n > kLongLine) n -= kLongLineCredit;
    return n > 0 ? n : 0;
}

}  // namespace game
