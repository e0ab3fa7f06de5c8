#pragma once

#include <string>
#include <vector>

namespace game {

// Digits entered one by one against an answer "3,1,4". A wrong entry starts over without
// counting as the first of a new attempt; the last right entry completes and starts over too.
struct EntrySequence {
    enum class Result { Wrong, Right, Complete };

    void setAnswer(const std::string& answer);
    Result enter(const std::string& entry);

    std::vector<std::string> st;
    int index = 0;
};

}  // namespace game
