#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// A scene panel's name: "scene" and a number ("scene30").
bool isScenePanelName(std::string_view name);

// The hub of one scene panel ("scene" + number): its numbered buttons open the scene's close-ups,
// go back or finish the case; it keeps the scene's sub-goal and event flags, which containers set
// by message and read as conditions; and every time it initialises it puts back what the player
// changed in the scene (opened cabinets, placed and taken items, available cabinet buttons).
class scenePanel_common : public engine::Component {
  public:
    static constexpr int kButtons = 21;
    static constexpr int kSceneGroups = 8;
    static constexpr int kEvents = 5;
    // Sub-goal flags exist for 1 to 6 and 10 to 21; 7, 8 and 9 were never numbered.
    static bool hasOverFlag(int n) { return (n >= 1 && n <= 6) || (n >= 10 && n <= kButtons); }
    // The flag named "isOver3" or "eventOver2"; nullopt for any other name.
    std::optional<bool> flagNamed(std::string_view name) const;

    scenePanel_common();
    void describe(engine::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    // The message families, by number.
    void Over(int n);
    void ChangeValueToFlase(int n);
    bool GetOver(int n) const { return hasOverFlag(n) && isOver[std::size_t(n)]; }
    void OverEvent(int n);
    bool GetOverEvent(int n) const { return n >= 1 && n <= kEvents && eventOver[std::size_t(n)]; }
    void UseItem(int n, const std::string& itemName);

    void heidShowOBJ(const std::string& names);
    void changeOpenGuizi(const std::string& names);
    void changeDontOpenGuizi(const std::string& names);
    void openDoor();
    void openMask();
    void Click(engine::Node* go);
    void initData();

    int Cur_scene = 0;
    std::array<engine::NodeRef, kButtons + 1> btn;           // [1..21]
    std::array<engine::NodeRef, kSceneGroups + 1> sceneOBJ;  // [1..8]
    engine::NodeRef showOBJ;
    engine::NodeRef maskObj;
    std::array<std::string, kButtons + 1> str;  // [1..21]
    std::array<bool, kButtons + 1> isOver{};    // [1..21], none at 7..9
    std::array<bool, kEvents + 1> eventOver{};  // [1..5]
    engine::NodeRef NewClickBtn;
    std::string noEventList;
    int nextLevel = 0;
    bool isInit = false;
    // valueChange[n] is raised with the new value of flag n; [22] is never raised.
    std::array<engine::Signal<bool>, kButtons + 2> valueChange;

  private:
    int level() const;
    void setOverFlag(int n, bool done);
    void findChildren();
    void giveDefaultPanelNames();
    void hookButtons();
    void unhookListedButtons();
    void fadeIn();
    void showButtons(const std::string& names, bool show);
    void restoreCabinets();
    void restorePlacedItems();
    void restoreOpenItems();
    engine::Node* required(const char* path);
};

}  // namespace game
