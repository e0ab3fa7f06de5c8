#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace game {

// Sends "Click1", with the tapped object, to the object's grandparent (the puzzle or panel that
// owns it); nobody receives it when there is none.
void sendClick1ToGrandparent(engine::Node& tapped);

// Forwards a click on its object through the object's NewEventInterface.
class btnClick : public engine::Component {
  public:
    void start() override;
};

// Forwards the release of a press that began on its object, wherever the release happens.
class btnClick_c : public engine::Component {
  public:
    bool handlesPointer(engine::PointerKind kind) const override {
        return kind == engine::PointerKind::Up;
    }
    void onPointer(const engine::PointerEvent& event) override;
};

}  // namespace game
