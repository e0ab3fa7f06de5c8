#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace game {

// The home screen's share panel ("Prefabs/public/sharePanel"): "root/copy" hands an invitation
// with the game's page to the system (the clipboard, or a phone's share sheet) and says in
// "root/done" whether it went; "root/close" closes the panel.
class sharePanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        texts.describe(f);
        f("shareTextId", shareTextId);
        f("doneTextId", doneTextId);
        f("failedTextId", failedTextId);
    }
    void awake() override;
    void Click(engine::Node* button);

    // The invitation as it is passed on: the table's text, then the page's address.
    std::string shareText();

    engine::NodeRef root, copy_btn, close_btn, done;
    int shareTextId = 0, doneTextId = 0, failedTextId = 0;

    frontend::TableLabels texts;

  private:
    bool closing_ = false;
};

}  // namespace game
