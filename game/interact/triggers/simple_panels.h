#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class Text;
}

namespace game {

// A phone message: "info" shows the caller's words in the device's language; "return" goes back.
class Event_phone : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;
    void Click(engine::Node* button);

    engine::NodeRef return_btn;
    engine::Text* te = nullptr;
    // A case's own message on the phone: a miscellaneous text id; 0 keeps the built-in one.
    std::int32_t infoID = 0;
};

// A panel whose only control is "return", which goes back.
class returnOnly : public engine::Component {
  public:
    void start() override;
    void Click(engine::Node* button);

    engine::NodeRef return_btn;
};

// An information card "gx" that slides in on "about_btn" and out again on its "closeBtn".
class showGX : public engine::Component {
  public:
    static constexpr float kShownX = 28;
    static constexpr float kSlideSeconds = 0.5f;

    void start() override;
    void Click11(engine::Node* button);

    engine::NodeRef root, closeBtn, about_btn;
    engine::Vec3 startPOS;
    bool isClick = false;
};

// Labels its own text with the miscellaneous text `id`.
class NewBehaviourScript : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::int32_t id = 0;
};

}  // namespace game
