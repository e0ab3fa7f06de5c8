/*
 * Declares the case map panel and the per-world record that lets other code find it. Entry nodes
 * are gathered at start, and their marks decide what a tap does.
 */
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace engine {
class World;
}

namespace game {

class seleLevelPanel;

// Kept by the world through classState, so each world has its own current panel.
struct seleLevelPanelStatics {
    engine::Ref<seleLevelPanel> instance;
};

// The case map: cases 1-6 on a sliding strip and case 7 beside it. Only the case marked "Now"
// can be entered.
class seleLevelPanel : public engine::Component {
  public:
    static constexpr float kStripSlideX = -653;

    static seleLevelPanel* instance(engine::World& world);

    void describe(engine::Fields& f) override {
        texts.describe(f);
        f("Content", Content);
        f("messageTitleId", messageTitleId);
        f("messageId", messageId);
    }
    void start() override;

    void init();
    void click(engine::Node* entry);
    void enterGame(engine::Node* entry);
    void GotoHome(engine::Node* button);
    bool isUnlokc(int level);
    static void isPassPlay(engine::Node* entry);
    static void isNowPlay(engine::Node* entry);
    void showLevel7();

    engine::NodeRef Content;
    // Case n is at index n - 1, so case 7 is the last slot.
    std::array<engine::NodeRef, 7> levelRoots;  // level1Root ... level7Root
    engine::NodeRef homeBtn;
    // Text ids for the message shown when a case without an active "Now" is tapped.
    int messageTitleId = 26, messageId = 28;

    frontend::TableLabels texts;

  private:
    int entryNumber(engine::Node* entry) const;
};

}  // namespace game
