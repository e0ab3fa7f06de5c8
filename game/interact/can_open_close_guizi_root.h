#pragma once

#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A container whose content root opens and shuts again with two buttons (a door, a lid); the
// open or shut state is saved, and so is the matching cabinet picture of the reported scene panel.
class canOpen_closeGuiziRoot : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);

    engine::NodeRef close_btn;
    engine::NodeRef open_btn;
    engine::NodeRef root;
    std::string The_GuiZiName;
    std::string saveRootInfo;
    bool openOrCloseVoice = false;
    std::string VoiceName;  // below "music/"; empty is the cabinet sound

  private:
    void showOpen(bool open);
};

}  // namespace game
