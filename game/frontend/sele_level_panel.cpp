/*
 * Draws the case map from the saved progress and starts the case the player taps. On start it
 * records itself as the world's instance, opens case 1, collects the entry nodes and then marks
 * them passed or current. The marks are more than decoration: enterGame reads the "Now" child back
 * to decide whether a case may be entered.
 */
#include "game/frontend/sele_level_panel.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/data/table_readers.h"
#include "game/frontend/frontend_ui.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 1.0f;
constexpr int kMapCases = 6, kSideCase = 7;

// "Now" and "sele" go together and "pass" is their opposite. An entry never passed to this
// function keeps the look the scene gave it.
void markEntry(engine::Node* entry, bool now) {
    if (!entry) return;
    entry->setActive(true);
    frontend::setShown(entry->find("Now"), now);
    frontend::setShown(entry->find("pass"), !now);
    frontend::setShown(entry->find("sele"), now);
}
}  // namespace

seleLevelPanel* seleLevelPanel::instance(engine::World& world) {
    return world.classState<seleLevelPanelStatics>().instance.get();
}

void seleLevelPanel::isPassPlay(engine::Node* entry) {
    markEntry(entry, false);
}

void seleLevelPanel::isNowPlay(engine::Node* entry) {
    markEntry(entry, true);
}

bool seleLevelPanel::isUnlokc(int level) {
    return GameManager::GetLevelState(world(), level) == 1;
}

void seleLevelPanel::start() {
    world().classState<seleLevelPanelStatics>().instance = this;
    texts.apply(world());
    // Must come before init, which reads the unlock states to choose the current case.
    GameManager::UnlockLevel(world(), 1);
    for (int i = 0; i < kMapCases; ++i) {
        levelRoots[std::size_t(i)] = Content ? Content->find(std::to_string(i + 1)) : nullptr;
        frontend::onTap(this, levelRoots[std::size_t(i)].get(), &seleLevelPanel::click,
                        "ButtononClick");
    }
    // Case 7 sits directly under the panel rather than in the sliding strip, so moving Content
    // leaves it in place.
    levelRoots[kSideCase - 1] = node().find("7");
    frontend::onTap(this, levelRoots[kSideCase - 1].get(), &seleLevelPanel::click);
    homeBtn = node().find("homeBtn");
    frontend::onTap(this, homeBtn.get(), &seleLevelPanel::GotoHome);
    init();
    // Case 7 appears as soon as case 2 is open, even if it is not unlocked itself; enterGame
    // checks the lock again.
    if (isUnlokc(kSideCase) || isUnlokc(2)) showLevel7();
    // Runs after init, which has marked the highest open case as current; once the game is passed,
    // case 6 changes to passed.
    if (GameManager::GetIsPassOver(world()) == 1) isPassPlay(levelRoots[kMapCases - 1].get());
}

// Searches down from case 6 for the highest open one, with case 1 as the fallback. If case 4 is
// the highest open, cases 1 to 3 are marked passed, case 4 is current, and 5 and 6 are left alone.
// From case 5 on, the strip also slides.
void seleLevelPanel::init() {
    int highest = 1;
    for (int level = kMapCases; level >= 1; --level)
        if (isUnlokc(level)) {
            highest = level;
            break;
        }
    if (highest >= 5 && Content) world().tweens().moveX(Content.get(), kStripSlideX, kSlideSeconds);
    for (int level = 1; level < highest; ++level)
        isPassPlay(levelRoots[std::size_t(level - 1)].get());
    isNowPlay(levelRoots[std::size_t(highest - 1)].get());
}

void seleLevelPanel::showLevel7() {
    engine::Node* entry = levelRoots[kSideCase - 1].get();
    if (GameManager::GetIsPassOver_7(world()) == 1)
        isPassPlay(entry);
    else
        isNowPlay(entry);
}

// Gives the case number, 1 to 7, or 0 for a node that is no entry.
int seleLevelPanel::entryNumber(engine::Node* entry) const {
    for (std::size_t i = 0; i < levelRoots.size(); ++i)
        if (levelRoots[i] && levelRoots[i].get() == entry) return int(i) + 1;
    return 0;
}

void seleLevelPanel::click(engine::Node* entry) {
    playButtonSound(world());
    enterGame(entry);
}

void seleLevelPanel::enterGame(engine::Node* entry) {
    const int level = entryNumber(entry);
    if (level == 0) return;
    engine::Node* now = entry->find("Now");
    // Passed cases have "Now" switched off, so they lead to the message just as unopened ones do.
    if (!now || !now->activeSelf()) {
        GameManager::GetInstance(world()).showMessage(otherInfo::getInfo(world(), messageTitleId),
                                                      otherInfo::getInfo(world(), messageId));
        return;
    }
    if (level == kSideCase && !isUnlokc(kSideCase)) return;
    GameManager::loadLevel(world(), level);
}

void seleLevelPanel::GotoHome(engine::Node*) {
    GameManager::goHome(world());
}

}  // namespace game
