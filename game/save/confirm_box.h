#pragma once

#include <functional>

#include "engine/scene/node_ref.h"

namespace engine {
class Node;
}

namespace game {

// The box both progress-reset confirmations share: "root" with the buttons "close", "quxiao" and
// "yes", the title "Text" and message "Text1", each button labelled by its child "Text".
struct ConfirmBox {
    engine::NodeRef root, close, quxiao, yes, title, message;

    // Finds the parts below `panel`, labels them from OtherInfo, opens the box and sends taps
    // of the three buttons to `onTap`.
    void open(engine::Node& panel, int titleId, std::function<void(engine::Node* go)> onTap);
    // Scales the box away, then destroys `panel`.
    void closeAndDestroy(engine::Node& panel);
};

}  // namespace game
