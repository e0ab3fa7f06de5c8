/*
 * Steps through a comma-separated answer, with index marking the part expected next; setAnswer
 * must come before enter, because without parts every entry is Wrong.
 */
#include "game/puzzles/g1_entry_sequence.h"

#include "game/interact/guizi_text.h"

namespace game {

void EntrySequence::setAnswer(const std::string& answer) {
    st = splitAt(answer, ',');
    for (std::string& part : st) {
        // enter compares whole strings, so the spaces in "3, 1" would make the 1 unmatchable.
        auto b = part.find_first_not_of(' ');
        auto e = part.find_last_not_of(' ');
        part = b == std::string::npos ? "" : part.substr(b, e - b + 1);
    }
    index = 0;
}

EntrySequence::Result EntrySequence::enter(const std::string& entry) {
    if (index < 0 || std::size_t(index) >= st.size() || entry != st[std::size_t(index)]) {
        index = 0;
        return Result::Wrong;
    }
    if (std::size_t(index) + 1 < st.size()) {
        ++index;
        return Result::Right;
    }
    index = 0;
    return Result::Complete;
}

}  // namespace game
