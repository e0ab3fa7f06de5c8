#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/hints/walkthrough_page.h"

namespace game {

// The opened walkthrough pages ("help/helpPanel_buy"), read again for free, one at a time; the
// position shown last is kept per case.
class helpPanel_buy : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void initMaxPage();
    bool showPage(int position);
    void initPage(int level, int position);
    void Click(engine::Node* go);
    int GetCurPage();
    void changeCurPage(int position);

    engine::NodeRef item1, jdRoot, return_btn, lastBtn, next_btn, FreeGoldBtn;

  private:
    void showNavigation();
};

struct HelpPanelBuyStatics {
    engine::Ref<helpPanel_buy> instance;
    int cur_level = 0;
    int cur_page = 1;  // a position in the list of opened pages, from 1
    int maxPag = 0;    // how many pages are opened
};
HelpPanelBuyStatics& helpPanelBuyStatics(engine::World& world);

}  // namespace game
