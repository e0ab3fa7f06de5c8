#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

class gameSceneManager;

struct gameSceneManagerStatics {
    engine::Ref<gameSceneManager> instance;  // the manager of the game scene loaded now
};

// Runs the game scene of a case: opens the saved scene panel and the panel that was on top when
// the case was left, refills the inventory bar, keeps the registry through which panels find
// each other, shows level panels (with an interstitial advert now and then) and is the facade of
// the inventory for every interactable.
class gameSceneManager : public engine::Component {
  public:
    static constexpr int kDefaultInterstitialSeconds = 60;

    // Null when no game scene is loaded.
    static gameSceneManager* instance(engine::World& world);

    void describe(engine::Fields& f) override {
        f("showInterstitialTime", showInterstitialTime);
        f("music", music);
    }
    void awake() override;
    void start() override;
    void onDestroy() override;

    // Global-object registry.
    void registerGlobalOBJ(const std::string& keyName, engine::Node* obj);
    engine::Node* FindGlobalOBJ(const std::string& keyName) const;

    // Level panels.
    engine::Node* showPanel(const std::string& panelName, bool heidLastPanel, bool aotodestory);
    void lastPanel(bool showInit, bool dele);
    void heidPanel(bool dele);
    std::string changeName(const std::string& name) const;

    // Inventory.
    void getItem(const std::string& name);
    void getItem(const std::string& name, bool noSound);
    void getItem(engine::Node* item, const std::string& itemName, bool dontDestoryItemByLoad,
                 int useTimes);
    void useItem(const std::string& name, bool voide);
    // What the player sees of a use already taken from the database: the sound, the selection
    // cleared and, when `gone`, the slot leaving the bar.
    void showItemUsed(const std::string& name, bool gone, bool voide);
    void onSelectItem(engine::Node* go) { seleOBJ = go; }
    engine::Node* GetSelectOBJ() const { return seleOBJ.get(); }
    void ClearselectItem(engine::Node* go);
    void onMagnifierClick();
    void lookItem();

    // The counting step of the interstitial interval, once a second.
    void showInterstitialTimer();

    std::map<std::string, engine::NodeRef> GlobalOBJ;
    std::map<std::string, std::string> RandomOPLIst;
    engine::NodeRef seleOBJ;
    engine::NodeRef itemShowPanel;
    std::string nowTX;
    int showInterstitialTime = kDefaultInterstitialSeconds;
    std::string music = "music/mainMusic";  // a resource path; the home screen plays mainMusic too
    bool canShowInterstitial = false;
    int nowTime = 0;

  private:
    void startInterstitialCount();
    void refillInventoryBar();
    void showSavedTopPanel();

    int interstitialCountId_ = 0;
};

}  // namespace game
