#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class Canvas;
}

namespace game {

// Shows the tap effect where its object is pressed: one effect at a time, on top of "Canvas_ui".
class sc_clickEffivt : public engine::Component {
  public:
    static constexpr const char* kEffectTemplate = "Prefabs/public/clickEffect";

    void start() override;
    bool handlesPointer(engine::PointerKind kind) const override {
        return kind == engine::PointerKind::Down;
    }
    void onPointer(const engine::PointerEvent& event) override;

    std::shared_ptr<const nlohmann::json> profbs;  // the effect template, loaded on first use
    engine::NodeRef showItem;                      // the effect now shown
    engine::NodeRef root;                          // "Canvas_ui", the parent of effects
    engine::Ref<engine::Canvas> canvas;

  private:
    void showEffectAt(engine::Vec2 pointer);
};

}  // namespace game
