#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/hints/walkthrough_page.h"

namespace game {

// The walkthrough ("help/helpPanel"): one page at a time, opened the first time with a hint
// ticket or 5 gold, starting at the first page whose step is not done yet.
class helpPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Marks the page of a finished step done; called by the containers' completion.
    static void changeCurPage(engine::World& world, int page);
    static void initMaxPage(engine::World& world);

    bool showPage(int page);
    bool buyPage(int page);
    void initPage(int level, int page);
    void Click(engine::Node* go);
    void upDataGoldShow();
    void upDataTipShow();

    engine::NodeRef item1, jdRoot, return_btn, lastBtn, next_btn, FreeGoldBtn, myGold, myTip;

  private:
    void showNavigation();
    WalkthroughPageView view();
    int goldListener_ = 0, tipListener_ = 0;
    bool started_ = false;
};

// The walkthrough's class-wide fields, one set per world.
struct HelpPanelStatics {
    engine::Ref<helpPanel> instance;
    int cur_level = 0;
    int cur_page = 0;  // the page on show; kept between openings
    int maxPag = 0;    // the page count, 0 until first asked for in a run
};
HelpPanelStatics& helpPanelStatics(engine::World& world);

}  // namespace game
