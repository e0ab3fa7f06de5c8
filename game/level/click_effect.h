#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// A tap effect: removes its object one second after it first starts.
class clickEffect : public engine::Component {
  public:
    void start() override;

    static constexpr float kLifetime = 1.0f;
    engine::Ref<clickEffect> cl;  // the removal happens only while this is set
};

}  // namespace game
