#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace engine {
class Text;
}

namespace game {

// A two-way choice: each button points the container's completion at its own object and
// container-panel path, then the choice hides and completes.
class seleOBJ : public baseGuizi {
  public:
    static constexpr std::int32_t kTitleText = 12;

    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* button);

    engine::NodeRef seleBtn1, seleBtn2;
    engine::Text* tialText = nullptr;
    engine::Text* btnText1 = nullptr;
    engine::Text* btnText2 = nullptr;
    std::int32_t sele1TextID = 0;
    std::int32_t sele2TextID = 0;
    engine::NodeRef open1, open2;
    std::string openStr1, openStr2;
};

}  // namespace game
