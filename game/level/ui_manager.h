#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

class uiManager;

struct uiManagerStatics {
    engine::Ref<uiManager> instance;
    // The help reminder: time since the last scene panel was shown, and whether it may still
    // pop up for that panel.
    float showTime_tip_tip = 0;
    bool isShowTipTip = true;
};

// The in-game UI of the game scene: the inventory bar (slots, selection, removal, the flight of a
// picked-up item), the close-ups that selecting certain items opens, the in-game buttons, the
// menus that fold away, the rewarded-video button and the help reminder.
class uiManager : public engine::Component {
  public:
    static constexpr int kFirstSlots = 6;
    static constexpr float kSlotHeight = 94;
    static constexpr float kListPadding = 10;
    static constexpr float kShortListHeight = 574;
    static constexpr float kMenuFoldSeconds = 10;
    static constexpr float kMenuClockAtStart = 8.5f;  // so the menus fold 1.5 s into the case

    // Null when no in-game UI exists.
    static uiManager* instance(engine::World& world);
    static void ResetTiptip(engine::World& world);

    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // Inventory bar.
    void GetItem(engine::Node* item, const std::string& itemName, bool dontDestoryItemByLoad,
                 int useTimes);
    void addItem(const std::string& name) { initAddItem(name); }
    void initAddItem(const std::string& name);
    void deleItem(const std::string& name);
    // The bar's half of deleItem, for a use already taken from the database: the slot goes when
    // `gone`.
    void showItemUsed(const std::string& name, bool gone);
    void selectItem(engine::Node* go);
    void clearSeleObj(engine::Node* go);
    void showInventory();

    // Close-ups of items.
    void closePanel(engine::Node* keep);
    void showLookItem(const std::string& itemName);

    // Buttons and displays.
    void Click(engine::Node* button);
    void ShowGetGold();
    void getGolds();
    void upDataTipsShow();
    void upDatabuyPageShow();
    void hideTipTip();

    // Children, found when created.
    engine::NodeRef root, root2, setting_btn, btn_help, btn_home, btn_dianzan, btn_moreGame, Gold,
        addGoldRoot, itemRoot, itemRootShow, huiquBtn, chenjiu_btn, itemClone, lookBtn, vedio_btn,
        voice_btn, shouHui_btn, btn_WheelSurf, lookBuyPage, btn_tip_tip;
    // Set in the scene data.
    engine::NodeRef beibao, openBeibao, showTipsCount, showBuyPageCountText;
    int showVideoBtnTime = 30;
    int hideVideoBtnTime = 15;

    // Bar state.
    std::vector<std::string> itemListName;
    int itemCount = 0;

    // The panel last opened for each item event.
    engine::NodeRef zhiOBJ, zhi1OBJ, showOBJ1, showOBJ2, showOBJ3, showOBJ4, showOBJ5, showOBJ6,
        showOBJ7, showOBJ8, showOBJ9, showOBJ10, showOBJ11, showOBJ12, showOBJ13, showOBJ14,
        showOBJ15, showOBJ16, commonOBJ1, commonOBJ2, commonOBJ3, commonOBJ4;

    bool isShowSetting = true;
    float showTime = kMenuClockAtStart;
    int nowTime = 0;      // video button: seconds counted up to showing it
    int nowHideTime = 0;  // video button: seconds counted up to hiding it
    engine::NodeRef getGoldPanel;

  private:
    static uiManagerStatics& statics(engine::World& world);
    bool inCase() const;
    void findChildren();
    void registerButtons();
    void subscribeToCounters();
    void loadIntoUi(const char* path);
    void foldMenus();
    void stepHelpReminder(float dt);

    // Slots.
    engine::Node* slotAt(int index);
    void listenToSlot(engine::Node* slot);
    void listenToEmptySlots();
    void fillSlot(engine::Node* slot, const std::string& name);
    void emptySlot(engine::Node* slot);
    void refillSlots();
    bool holds(const std::string& name) const;
    void setListHeight(float height);
    void layoutSlots();

    // Item events.
    void runItemEvents(const std::string& name);
    void showPaper();

    // Pickup flight.
    void flyToBar(engine::Node* copy, const std::string& name);
    void landInBar(engine::Node* copy, const std::string& name);

    // Video button.
    void startVideoCountUp();
    void videoCountUp();
    void videoCountDown();
    void resetVideoButton();

    int videoStepId_ = 0;
    int tipListener_ = 0;
    int buyPageListener_ = 0;
};

}  // namespace game
