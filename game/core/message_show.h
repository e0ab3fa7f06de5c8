#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The game's one message box: a title, a text and a confirm button that closes it.
class messageShow : public engine::Component {
  public:
    messageShow();
    void awake() override;

    void showMessage(const std::string& tatil, const std::string& message);
    void onClick(engine::Node* go);

    engine::NodeRef root, close_btn1, Tatilmessage, messageText;

  private:
    bool closing_ = false;
};

}  // namespace game
