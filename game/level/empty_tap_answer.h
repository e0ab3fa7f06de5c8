#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// On the game scene's page root: a tap on a room or a close-up that reaches no button and no
// interactable still answers, so nothing on screen seems dead. Every such tap plays a soft
// sound; on a room's picture the player also thinks a short line in a bubble (one bubble at a
// time, the next tap moves it). Nothing answers while a dialogue, a question or any other panel
// of the panel loader is open, or while the room fades in.
class emptyTapAnswer : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    bool handlesPointer(engine::PointerKind kind) const override {
        return kind == engine::PointerKind::Click;
    }
    void onPointer(const engine::PointerEvent& event) override;
    void update(float dt) override;

    std::string bubble = "Prefabs/level/thoughtBubble";  // its child "text" takes the line
    std::string textIds = "9000,9001,9002,9003,9004";    // OtherInfo lines, in turn
    std::string sound = "music/nothingHere";
    float showSeconds = 1.8f;

    engine::NodeRef shown;  // the bubble, while it is up

  private:
    // The page root's child the tapped graphic belongs to; null when it is not below this node.
    engine::Node* panelOf(engine::Node* hit) const;
    bool somethingElseIsOn() const;
    void think(engine::Node& room, engine::Vec2 at);
    void hideBubble();

    int nextLine_ = 0;
    int hideCall_ = 0;
};

}  // namespace game
