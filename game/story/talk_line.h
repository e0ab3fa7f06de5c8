#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// One entry of a dialogue: "code|text" (further fields ignored).
struct TalkLine {
    int speaker = 0;
    std::string text;
};

// The line of `entry`, or none when it has no "|" or its code is not a decimal integer.
std::optional<TalkLine> parseTalkLine(std::string_view entry);

// The first "|"-separated field of `entry` as a decimal integer, if it is one.
std::optional<int> leadingNumber(std::string_view entry);

// Characters (UTF-8 code points, not bytes) of `text`.
int characterCount(std::string_view text);

// How many characters' worth of time a line is typed over: its characters, less 22 when it
// carries colour markup, less 5 more above 50; never below 0.
int typingCharacters(std::string_view text);

}  // namespace game
