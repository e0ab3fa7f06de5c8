#pragma once

#include "engine/core/math.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace engine {

// Keeps a full-canvas layer (the in-game buttons) clear of the platform's safe area: the node is
// scaled down evenly and moved so that its rect fits inside the canvas less the insets. Children
// keep their places relative to it, so tweens that move them to set positions still land
// inside. Follows the insets as they change.
class SafeAreaFit : public Component {
  public:
    void awake() override;
    void update(float dt) override;

  private:
    void apply(SafeArea area);

    Vec3 basePosition_{}, baseScale_{1, 1, 1};
    SafeArea applied_;
};

}  // namespace engine
