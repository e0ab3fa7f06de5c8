#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace engine {
class World;
}

namespace game {

class homePanel;

struct homePanelStatics {
    engine::Ref<homePanel> instance;
};

// The home screen: gold, main music, the start button and the way to every front-end panel.
// The welcome panel waits for the first-run consent.
class homePanel : public engine::Component {
  public:
    static homePanel* instance(engine::World& world);

    void describe(engine::Fields& f) override {
        f("root", root);
        f("start_btn", start_btn);
        f("dianZan_btn", dianZan_btn);
        f("MoreGame_btn", MoreGame_btn);
        f("caseMap_btn", caseMap_btn);
        f("caseGrid_btn", caseGrid_btn);
        f("moreList_btn", moreList_btn);
        f("startLabel", startLabel);
        f("showAboutButton", showAboutButton);
        texts.describe(f);
    }

    void awake() override;
    void start() override;

    void show();
    void hied();
    void upDataGold();
    void Click(engine::Node* button);
    // The cross-promotion list has answered: the list opens when it has games.
    void callbc(bool isOk);
    // The first-run consent was given on this screen: what waited for it goes on.
    void consentGiven();

    engine::NodeRef root, start_btn, dianZan_btn, MoreGame_btn, voice_btn, about_btn, goldText,
        reData_btn, feaceBook_btn, wb_btn, shareBtn, image_gooleplay;
    // Ways to the case map, the case grid and the promotion list, where the scene has them.
    engine::NodeRef caseMap_btn, caseGrid_btn, moreList_btn;
    engine::NodeRef startLabel;  // "start" or "continue"
    bool showAboutButton = false;
    frontend::TableLabels texts;

  private:
    void openWelcomeIfDue();
    void loadHere(const char* path);
    bool caseInProgress();
    int promotionListener_ = 0;
};

}  // namespace game
