/*
 * Runs one room of a case: taps on its numbered buttons open panels, go back or pass the level,
 * and messages change its flags and pictures. start() finds the children, fills in panel names,
 * hooks the buttons and loads the saved state through initData(); each later enabling loads it
 * again, so changes saved meanwhile show up. Sub-goal changes go through setOverFlag(), which
 * keeps database, memory and listeners in step. Arrays are indexed by the number in the child's
 * name, so slot 0 stays unused.
 */
#include "game/level/scene_panel_common.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/new_event_interface.h"
#include "game/level/panel_links.h"
#include "game/level/tap_cue.h"
#include "game/save/name_list.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {

// Field names by button number; the empty entry 0 keeps "str1" at index 1.
constexpr std::array<std::string_view, scenePanel_common::kButtons + 1> kStrFields{
    "",      "str1",  "str2",  "str3",  "str4",  "str5",  "str6",  "str7",
    "str8",  "str9",  "str10", "str11", "str12", "str13", "str14", "str15",
    "str16", "str17", "str18", "str19", "str20", "str21"};

constexpr const char* kPageRootPath = "Canvas_scene/PanelRoot";
constexpr const char* kRatingPanel = "Prefabs/public/PJPanel";
constexpr float kFadeSeconds = 1.0f;
constexpr float kMaskFlashSeconds = 0.3f;

// Removes every occurrence, not just the first: "scene3(Clone)(Clone)" becomes "scene3".
std::string withoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
        name.erase(at, kClone.size());
    return name;
}

// The number of "btn_12"; 0 for any other name.
int buttonNumber(const std::string& name) {
    static constexpr std::string_view kPrefix = "btn_";
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
    int n = 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size();
    // The whole rest must be a number: "btn_12" gives 12, while "btn_12a" stops early and gives 0.
    // A minus sign is parsed too, so callers must check the range.
    auto [end, err] = std::from_chars(first, last, n);
    return err == std::errc() && end == last ? n : 0;
}

}  // namespace

bool isScenePanelName(std::string_view name) {
    static constexpr std::string_view kPrefix = "scene";
    // At least one digit is needed: "scene" alone fails, "scene30" passes, "scene3a" fails.
    if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return false;
    return std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// A number after a flag name's prefix: "isOver12" -> 12; 0 when it is not one.
int numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
    int n = 0;
    auto digits = name.substr(prefix.size());
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // A leading zero is refused, so each flag has one spelling: "isOver3" gives 3, "isOver03"
    // gives 0. The size check above guarantees that digits[0] exists.
    return err == std::errc() && end == digits.data() + digits.size() && digits[0] != '0' ? n : 0;
}

engine::Image* imageOf(engine::Node* node) {
    return node ? node->get<engine::Image>() : nullptr;
}

}  // namespace

scenePanel_common::scenePanel_common() {
    for (int n = 1; n <= kButtons; ++n) {
        // 7, 8 and 9 have no flag, so no message "Over7", "Over8" or "Over9" is registered.
        if (!hasOverFlag(n)) continue;
        onMessage("Over" + std::to_string(n), [this, n](const engine::MessageArg&) { Over(n); });
    }
    for (int n = 1; n <= kEvents; ++n)
        onMessage("OverEvent" + std::to_string(n),
                  [this, n](const engine::MessageArg&) { OverEvent(n); });
    for (int n = 1; n <= kSceneGroups; ++n)
        onMessage("UseItem" + std::to_string(n),
                  [this, n](const engine::MessageArg& a) { UseItem(n, engine::argString(a)); });
    onMessage("ChangeValueToFlase",
              [this](const engine::MessageArg& a) { ChangeValueToFlase(engine::argInt(a)); });
    onMessage("heidShowOBJ",
              [this](const engine::MessageArg& a) { heidShowOBJ(engine::argString(a)); });
    onMessage("changeOpenGuizi",
              [this](const engine::MessageArg& a) { changeOpenGuizi(engine::argString(a)); });
    onMessage("changeDontOpenGuizi",
              [this](const engine::MessageArg& a) { changeDontOpenGuizi(engine::argString(a)); });
    onMessage("openDoor", [this](const engine::MessageArg&) { openDoor(); });
    onMessage("openMask", [this](const engine::MessageArg&) { openMask(); });
    onMessage("initData", [this](const engine::MessageArg&) { initData(); });
    onMessage("Click", [this](const engine::MessageArg& a) { Click(engine::argNode(a)); });
}

void scenePanel_common::describe(engine::Fields& f) {
    f("Cur_scene", Cur_scene);
    for (int n = 1; n <= kButtons; ++n)
        f(kStrFields[std::size_t(n)], str[std::size_t(n)]);
    f("noEventList", noEventList);
    f("nextLevel", nextLevel);
}

std::optional<bool> scenePanel_common::flagNamed(std::string_view name) const {
    if (int n = numberAfter(name, "isOver"); hasOverFlag(n)) return isOver[std::size_t(n)];
    if (int n = numberAfter(name, "eventOver"); n >= 1 && n <= kEvents)
        return eventOver[std::size_t(n)];
    return std::nullopt;
}

int scenePanel_common::level() const {
    return GameManager::statics(world()).cur_level;
}

void scenePanel_common::awake() {
    registerLevelObject(world(), withoutClone(node().name()), node());
}

void scenePanel_common::onEnable() {
    GameManager::statics(world()).cur_scene = Cur_scene;
    GameManager::SetCurScene(world(), Cur_scene);
    fadeIn();
    // Until start() has run, isInit is false and loading is left to start(), because
    // restorePlacedItems() needs sceneOBJ filled.
    if (isInit) initData();
    // TapCue keeps the test beyond this call, so it holds a Ref: once the panel is gone, every
    // button counts as used. Buttons 7 to 9 have no flag and never count as used while it lives.
    engine::Ref<scenePanel_common> self(this);
    TapCue::cueRoom(
        world(), node(),
        [self](const engine::Node& b) { return !self || self->GetOver(buttonNumber(b.name())); },
        true);
}

void scenePanel_common::onDisable() {
    // So that the next enabling starts from black.
    if (!maskObj) return;
    world().tweens().kill(maskObj.get());
    if (auto* image = imageOf(maskObj.get())) image->color.a = 1;
}

// The order counts: initData() needs the groups that findChildren() stores, and
// unhookListedButtons() must follow hookButtons(), which would otherwise set the removed callbacks
// again. isInit comes last, so that onEnable() reloads only a complete panel.
void scenePanel_common::start() {
    findChildren();
    giveDefaultPanelNames();
    hookButtons();
    initData();
    unhookListedButtons();
    isInit = true;
}

engine::Node* scenePanel_common::required(const char* path) {
    engine::Node* found = node().find(path);
    if (!found) log().warn("scenePanel_common ", node().name(), ": missing child ", path);
    return found;
}

void scenePanel_common::findChildren() {
    for (int n = 1; n <= kButtons; ++n)
        btn[std::size_t(n)] = required(("btn_" + std::to_string(n)).c_str());
    showOBJ = required("showOBJ");
    if (!maskObj) maskObj = required("mask");
    if (auto* image = imageOf(maskObj.get())) image->raycastTarget = false;
    for (int n = 1; n <= kSceneGroups; ++n)
        sceneOBJ[std::size_t(n)] = required(("sceneOBJ" + std::to_string(n)).c_str());
    required("openGuiziRoot");
    required("getItemRoot");
}

void scenePanel_common::giveDefaultPanelNames() {
    for (int n = 1; n <= kButtons; ++n) {
        // In scene 3 an empty str5 becomes "s3_guizi5". Buttons 7, 8 and 9 stay empty, which
        // Click() relies on to make button 9 the way back.
        if (!hasOverFlag(n) || !str[std::size_t(n)].empty()) continue;
        str[std::size_t(n)] = "s" + std::to_string(Cur_scene) + "_guizi" + std::to_string(n);
    }
}

void scenePanel_common::hookButtons() {
    for (auto& b : btn)
        if (b)
            NewEventInterface::AddOnEvent(
                b.get(), [this](engine::Node* go) { Click(go); }, "onClick");
}

void scenePanel_common::unhookListedButtons() {
    for (const std::string& number : splitNames(noEventList)) {
        if (number.empty()) continue;
        engine::Node* b = node().find("btn_" + number);
        // Only the callback goes; the hook stays on the button and still takes its pointer events.
        // Numbers without a button or hook are skipped.
        if (auto* hook = b ? b->get<NewEventInterface>() : nullptr) hook->onClick = nullptr;
    }
}

void scenePanel_common::fadeIn() {
    // onEnable() can come before start() has filled maskObj.
    if (!maskObj) maskObj = node().find("mask");
    engine::Image* image = imageOf(maskObj.get());
    if (!image) return;
    image->raycastTarget = false;
    maskObj->setActive(true);
    image->color = engine::Color::black();
    engine::NodeRef mask = maskObj;
    world().tweens().kill(mask.get());
    world().tweens().fade(mask.get(), 0, kFadeSeconds).onComplete([mask] {
        if (mask) mask->setActive(false);
    });
}

void scenePanel_common::setOverFlag(int n, bool done) {
    if (!hasOverFlag(n)) return;
    // Saved and stored before the signal, so a listener that reads the flag back sees the new
    // value. The signal is raised even when the value did not change.
    SQLManager::GetInstance(world()).db().SaveOverGuiZi(level(), Cur_scene, n, done ? 1 : 0);
    isOver[std::size_t(n)] = done;
    valueChange[std::size_t(n)].emit(done);
}

void scenePanel_common::Over(int n) {
    setOverFlag(n, true);
}

void scenePanel_common::ChangeValueToFlase(int n) {
    setOverFlag(n, false);
}

void scenePanel_common::OverEvent(int n) {
    // Nothing is saved here: the next initData() reloads flags 1 to 4 from the database, while
    // flag 5 keeps its value in memory.
    if (n >= 1 && n <= kEvents) eventOver[std::size_t(n)] = true;
}

void scenePanel_common::UseItem(int n, const std::string& itemName) {
    if (n < 1 || n > kSceneGroups) return;
    // Message "UseItem3" with "key" shows the child "key" of sceneOBJ3. The saved placement that
    // restorePlacedItems() reads is not written here.
    engine::Node* group = sceneOBJ[std::size_t(n)].get();
    engine::Node* picture = group ? group->findChild(itemName) : nullptr;
    if (picture)
        picture->setActive(true);
    else
        log().warn("scenePanel_common ", node().name(), ": no picture sceneOBJ", n, "/", itemName);
}

void scenePanel_common::heidShowOBJ(const std::string& names) {
    if (!showOBJ) return;
    for (const std::string& name : splitNames(names))
        if (engine::Node* child = name.empty() ? nullptr : showOBJ->findChild(name))
            child->setActive(false);
}

void scenePanel_common::showButtons(const std::string& names, bool show) {
    // An empty list and "-1" both mean no buttons; "-1" is also skipped as a single entry. An
    // entry "12" stands for the child btn_12.
    if (names.empty() || names == "-1") return;
    for (const std::string& name : splitNames(names)) {
        if (name.empty() || name == "-1") continue;
        if (engine::Node* b = node().findChild("btn_" + name)) b->setActive(show);
    }
}

void scenePanel_common::changeOpenGuizi(const std::string& names) {
    showButtons(names, true);
}

void scenePanel_common::changeDontOpenGuizi(const std::string& names) {
    showButtons(names, false);
}

void scenePanel_common::openDoor() {
    backToLastPanel(world(), false, true);
    PanelManager::GetInstance(world()).LoadOther(kRatingPanel, world().find(kPageRootPath));
    playSoundEffect(world(), "music/openDoor");
    // Button 21 takes over from button 20; Click() lets it pass the level whatever its panel name
    // says.
    if (btn[20]) btn[20]->setActive(false);
    if (btn[21]) btn[21]->setActive(true);
}

void scenePanel_common::openMask() {
    if (!maskObj) return;
    maskObj->setActive(true);
    engine::NodeRef mask = maskObj;
    startGameTimer(*this, kMaskFlashSeconds, 0, [mask](int) {
        if (mask) mask->setActive(false);
    });
}

void scenePanel_common::Click(engine::Node* go) {
    int n = go ? buttonNumber(go->name()) : 0;
    if (n < 1 || n > kButtons) return;
    NewClickBtn = go;
    TapCue::noteTapped(world(), *go);
    const std::string& panel = str[std::size_t(n)];
    // A button that leads into another room is its door.
    if (n != 21 && isScenePanelName(panel))
        playSoundEffect(world(), sound::kDoor);
    else
        playButtonSound(world());
    // Button 21 is tested first because start() gives it a default panel name like the others, so
    // its name cannot tell it apart. Button 9 goes back only without a name; with one it opens
    // that panel.
    if (n == 21) {
        GameManager::passLevel_sly3(world(), nextLevel);
    } else if (n == 9 && panel.empty()) {
        backToLastPanel(world(), true, false);
    } else if (panel.empty()) {
        log().warn("scenePanel_common ", node().name(), ": btn_", n, " opens no panel");
    } else {
        showLevelPanelOnTop(world(), panel, true, n == 7 || n == 8);
    }
}

void scenePanel_common::initData() {
    auto& db = SQLManager::GetInstance(world()).db();
    // The flags are written directly, without valueChange, so listeners are not told about a
    // reload.
    for (int n = 1; n <= kButtons; ++n)
        if (hasOverFlag(n)) isOver[std::size_t(n)] = db.GetOverGuiZi(level(), Cur_scene, n) == 1;
    restoreCabinets();
    for (int n = 1; n <= 4; ++n)
        eventOver[std::size_t(n)] = db.GetOverEvent(level(), Cur_scene, n) == 1;
    restorePlacedItems();
    restoreOpenItems();
    // Hiding comes after showing, so a button named in both lists ends up hidden.
    changeOpenGuizi(db.GetAllCanOpenName(level(), Cur_scene));
    changeDontOpenGuizi(db.GetAllDontCanOpenName(level(), Cur_scene));
}

void scenePanel_common::restoreCabinets() {
    engine::Node* root = node().findChild("openGuiziRoot");
    if (!root) return;
    auto& db = SQLManager::GetInstance(world()).db();
    for (engine::Node* cabinet : root->children()) {
        // A cabinet shows once its saved state is above 0, and an item in it until it is taken.
        // Taken items are looked up by name and level without the scene, so equal item names in
        // two scenes of a level share one state.
        cabinet->setActive(db.GetGuiZiState(cabinet->name(), level(), Cur_scene) > 0);
        for (engine::Node* item : cabinet->children())
            item->setActive(!db.GetGetItemState(item->name(), level()));
    }
}

void scenePanel_common::restorePlacedItems() {
    auto& db = SQLManager::GetInstance(world()).db();
    for (int n = 1; n <= kSceneGroups; ++n) {
        engine::Node* group = sceneOBJ[std::size_t(n)].get();
        if (!group) continue;
        // Placed pictures are only switched on; one with no saved placement keeps the state it
        // had.
        for (engine::Node* item : group->children())
            if (db.GetPutItemState(item->name(), level(), Cur_scene)) item->setActive(true);
    }
}

void scenePanel_common::restoreOpenItems() {
    engine::Node* root = node().findChild("getItemRoot");
    if (!root) return;
    auto& db = SQLManager::GetInstance(world()).db();
    for (engine::Node* item : root->children())
        item->setActive(!db.GetGetItemState(item->name(), level()));
}

}  // namespace game
