#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace engine {
class World;
}

namespace game {

// The first-run consent (user agreement and privacy policy), placed in the home scene. It goes
// at once when the consent was given on an earlier run.
class FirstInPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { texts.describe(f); }
    static constexpr const char* KEY_FirstInGame = "CM_FirstInGame";

    static bool IsFirstInGame(engine::World& world);
    static void SetFirstInGame(engine::World& world, bool isFirst);

    void awake() override;
    void OnClick(engine::Node* button);

    engine::NodeRef btn_enterGame, btn_user, btn_private;
    frontend::TableLabels texts;
};

}  // namespace game
