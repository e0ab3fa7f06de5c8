#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game::Ads {

class adShowPanel;

struct adShowPanelStatics {
    engine::Ref<adShowPanel> instance;
};

// The gold-for-video offer ("Prefabs/public/ADPanel"): the player's gold, a video for 3 gold, a
// rating button and a close button. The banner shows while it is enabled.
class adShowPanel : public engine::Component {
  public:
    static constexpr int kVideoGold = 3;

    static adShowPanel* instance(engine::World& world);

    void describe(engine::Fields& f) override {
        f("lookVedioBtn", lookVedioBtn);
        f("pjBtn", pjBtn);
        f("close", close);
        f("myGold", myGold);
        f("root", root);
        f("labels", labels);
        f("labelIds", labelIds);
    }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void Click(engine::Node* button);
    void upDataGoldShow();
    // The video's reward; it arrives after the panel has gone, so it needs only the world.
    static void getGold3(engine::World& world);
    void closePanel();

    engine::NodeRef lookVedioBtn, pjBtn, close, myGold, root;
    // Texts of the panel and the OtherInfo ids they show, pairwise.
    std::vector<engine::NodeRef> labels;
    std::vector<int> labelIds;

  private:
    int goldListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace game::Ads
