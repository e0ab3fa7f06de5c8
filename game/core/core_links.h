#pragma once

// What the game core needs from parts that are built elsewhere: the timer service, sound, the
// pointer hooks, level play, the home screen and the shared panels' own components. Each is one
// free function so that connecting the real part changes only core_links.cpp.

#include <functional>
#include <string>

namespace engine {
class Component;
class Node;
class World;
}  // namespace engine

namespace game {

// Timer service. Ids are > 0; 0 means no timer. `interval` <= 0 makes a one-shot timer.
using TimerFn = std::function<void(int timerId)>;
int startGameTimer(engine::Component& owner, float start, float interval, TimerFn fn);
void cancelGameTimer(engine::Component& owner, int timerId);

// Sound effects by resource path; a missing clip is skipped silently.
void playSoundEffect(engine::World& world, const std::string& clip);
void playButtonSound(engine::World& world);  // "music/btnCommon"

// The older pointer hook: a click on `watched` sends `message` to `receiver` with `watched` as
// its argument. Registering again on the same object replaces the earlier handler.
void addClickMessage(engine::Node& watched, engine::Node& receiver, const std::string& message);

// Level play: the scene manager of the game scene and its global-object registry.
bool levelSceneManagerExists(engine::World& world);
engine::Node* findGlobalObject(engine::World& world, const std::string& name);
void showLevelPanel(engine::World& world, const std::string& panelName, bool hideLastPanel,
                    bool autoDestroy);

// The advert service, made at program start; it starts its SDK once the player has consented.
void startAdService(engine::World& world);

// Front end and in-game UI.
void attachBackButton(engine::Node& coreNode);  // the back key's handler, for every scene
bool caseSelectionPanelExists(engine::World& world);
void refreshHomeGold(engine::World& world);  // when the home panel exists
void showHomeScreen(engine::World& world);   // the home panel's content again, when it exists
void showGoldPopup(engine::World& world);    // when the in-game UI exists

// The shared panels' own components, called on the panel a facade operation has just loaded.
void startTalk(engine::Node& talkPanel, int id, std::function<void()> onOver);
void closeTalk(engine::Node& talkPanel);
void startChoice(engine::Node& selePanel, int id, std::function<void(int option)> onChosen);
void startTip(engine::Node& tipPanel, int id);
// Whether a tip panel is the timed banner (the other kind is the fixed one).
bool tipPanelIsTimed(engine::Node& tipPanel);
// The number of walkthrough pages of a case: its rows in the walkthrough table.
int walkthroughPageCount(engine::World& world, int level);
void startTimedTip(engine::Node& tipPanel, int id, float showTime, std::function<void()> onEnd);
void startInAd(engine::Node& inAdPanel, int index, std::function<void()> onAction);

// Data tables.
std::string miscText(engine::World& world, int id);  // an OtherInfo text, loading the table first

}  // namespace game
