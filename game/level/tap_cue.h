#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

// A faint sparkle, for a moment, over the buttons of a room the player has not used yet: shown
// when a different room comes on screen and when the help reminder is tapped. The preference
// "tapCue" at 0 turns it off. Its child "spark" is the sparkle copied over each button.
class TapCue : public engine::Component {
  public:
    using IsUsed = std::function<bool(const engine::Node& button)>;

    void awake() override;
    void update(float dt) override;
    void onDisable() override;

    // Sparkles over `room`'s tappable buttons that `used` does not name, after the room's fade.
    // `onEntry`: only when the room differs from the one cued last.
    static void cueRoom(engine::World& world, engine::Node& room, IsUsed used, bool onEntry);
    // Cues the room cued last again, if it is still on screen.
    static void cueAgain(engine::World& world);
    // A button the player tapped counts as used from then on.
    static void noteTapped(engine::World& world, const engine::Node& button);
    static bool tapped(engine::World& world, const engine::Node& button);

  private:
    void sparkle();
    bool roomInView();
    void clearSparks();
    std::vector<engine::Node*> sparks();
    void later(float delay, std::function<void()> fn);

    engine::NodeRef spark_;
    std::vector<int> pending_;  // invokes to cancel when the sparks go
};

}  // namespace game
