#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The question the back button asks at the bottom of a scene: go home from a case, or quit from
// the home screen. "root" holds the title "Text", the message "Text1" and the buttons "yes" and
// "quxiao" (no), each labelled by its child "Text".
class backConfirm : public engine::Component {
  public:
    enum class Ask { GoHome, Quit };

    static constexpr const char* kTemplate = "Prefabs/public/backConfirm";

    backConfirm();
    void awake() override;
    void ask(Ask what);

    engine::NodeRef root, yes, quxiao;

  private:
    void answer(bool yes);

    Ask asked_ = Ask::GoHome;
    bool answered_ = false;
};

}  // namespace game
