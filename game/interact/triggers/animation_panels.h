#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Loads the animation template `path` under the object at `showUIPath` ("Canvas_ui/Root" when
// empty) each time it is enabled, and completes at once.
class showAnimHas1 : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    std::string path;
    std::string showUIPath;
};

// Loads `path` the same way when it starts and completes when the loaded object, if it carries
// an animCB, is destroyed.
class showAnimHasCB : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::string path;
    std::string showUIPath;
};

// Runs `cb` when its object is destroyed. Whoever sets `cb` makes it safe to run after its own
// object is gone.
class animCB : public engine::Component {
  public:
    void onDestroy() override;

    std::function<void()> cb;
};

// Destroys `destoryGo` `time` seconds after it starts.
class aotoDestory : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    float time = 0;
    engine::NodeRef destoryGo;
};

// The template `path` as a child of the object at `parentPath`; null (with a diagnostic) when
// either is missing.
engine::Node* loadAnimation(engine::Component& owner, const std::string& path,
                            const std::string& parentPath);

}  // namespace game
