#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A container that plays a dialogue when its "click" is tapped (or at once when enabled, with
// startTalk) and completes when the dialogue ends.
class talkAction : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void Click(engine::Node* tr);
    void openGuizi();

    std::int32_t talkID = 0;
    bool startTalk = false;
    std::string root;
    engine::NodeRef clickBtn;

  private:
    void play();

    bool talking_ = false;  // its dialogue is open
};

// Shows the button back to the conversation in scene 7 each time its object is disabled.
class s7_guizi5_returnTalk : public engine::Component {
  public:
    void onDisable() override;
};

}  // namespace game
