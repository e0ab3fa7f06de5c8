#pragma once

#include <array>
#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A lock of one to six text fields "1" ... "6": when editing of any field ends, fields 1 ...
// btnCount must hold a1 ... exactly. Once open, nothing more can be typed.
class inputPasword : public baseGuizi {
  public:
    static constexpr int kFields = 6;
    // A field without a limit of its own takes no more than this many characters.
    static constexpr int kCharacterLimit = 32;

    void describe(engine::Fields& f) override;
    void start() override;

    void EditEnd(engine::Node* tr);

    int btnCount = 0;
    std::array<std::string, kFields + 1> a;  // [1..6]: a1 ... a6
    std::array<engine::NodeRef, kFields + 1> input;
    bool isOver = false;
};

}  // namespace game
