#pragma once

#include "engine/scene/component.h"
#include "game/save/confirm_box.h"

namespace engine {
class World;
}

namespace game {

// The reset confirmation of the home screen ("Prefabs/public/reData").
class reData : public engine::Component {
  public:
    // The advertising banner shows while the panel is enabled.
    void onEnable() override;
    void onDisable() override;
    void start() override;

    // Wipes the case progress: the progress keys of the preference store, then the database.
    // Gold, hint tickets and opened walkthrough pages stay.
    static void clearAllData(engine::World& world);

  private:
    void onTap(engine::Node* go);
    ConfirmBox box_;
};

// The restart confirmation ("Prefabs/public/reStartGame"): a reset, then case 1.
class restartPanel : public engine::Component {
  public:
    void start() override;

  private:
    void onTap(engine::Node* go);
    ConfirmBox box_;
};

}  // namespace game
