#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/headless_audio.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interact/interact_links.h"
#include "game/register_components.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"
#include "support/recorder.h"
#include "support/test_game.h"

namespace interact_test {

inline void journal(engine::World& world, const std::string& line) {
    world.classState<test_support::Journal>().lines.push_back(line);
}

// Stands in for a scene panel: its flags are set by the test, and every message a container
// sends it goes into the journal as "<panel>:<message>[ <argument>]".
class FakeScenePanel : public engine::Component {
  public:
    FakeScenePanel() {
        std::vector<std::string> names{"ChangeValueToFlase", "custom"};
        for (int n = 1; n <= 21; ++n)
            names.push_back("Over" + std::to_string(n));
        for (int n = 1; n <= 8; ++n)
            names.push_back("UseItem" + std::to_string(n));
        for (const std::string& name : names)
            onMessage(name, [this, name](const engine::MessageArg& a) { heard(name, a); });
    }
    void describe(engine::Fields& f) override {
        f("Cur_scene", Cur_scene);
        f("trueFlags", trueFlags);
    }
    void heard(const std::string& name, const engine::MessageArg& a) {
        std::string line = node().name() + ":" + name;
        if (auto* i = std::get_if<int>(&a)) line += " " + std::to_string(*i);
        if (auto* s = std::get_if<std::string>(&a)) line += " " + *s;
        journal(world(), line);
    }
    bool flag(const std::string& name) const {
        for (auto& f : trueFlags)
            if (f == name) return true;
        return false;
    }

    int Cur_scene = 0;
    std::vector<std::string> trueFlags;
};

// Level play as the interactables see it: a selection, a journal of pickups and uses, a
// registry, and controllers that record a tap on their "return".
class FakeLevelPlay : public game::InteractLinks {
  public:
    engine::Node* selectedSlot(engine::World&) override { return selected.get(); }
    void getItem(engine::World& world, engine::Node* picture, const std::string& name,
                 bool dontDestroy, int uses) override {
        std::string line = "get:" + name + " x" + std::to_string(uses);
        if (dontDestroy) line += " keep";
        if (picture) line += " from " + picture->name();
        journal(world, line);
    }
    void useItem(engine::World& world, const std::string& name, bool withSound) override {
        journal(world, "use:" + name + (withSound ? "" : " silent"));
        selected.reset();
    }
    void storeItem(engine::World& world, const std::string& name, int uses) override {
        journal(world, "store:" + name + " x" + std::to_string(uses));
    }
    // The given item reaching the bar reads as a pickup without a picture always has.
    void showItemInBar(engine::World& world, const std::string& name) override {
        journal(world, "get:" + name + " x1");
    }
    bool useStoredItem(engine::World& world, const std::string& name) override {
        journal(world, "take a use:" + name);
        return true;
    }
    void showItemUsed(engine::World& world, const std::string& name, bool gone,
                      bool withSound) override {
        journal(world, "use:" + name + (gone ? "" : " stays") + (withSound ? "" : " silent"));
        selected.reset();
    }
    engine::Node* findGlobalObject(engine::World&, const std::string& name) override {
        auto it = registry.find(name);
        return it == registry.end() ? nullptr : it->second.get();
    }
    void initAddItem(engine::World& world, const std::string& name) override {
        journal(world, "bar:" + name);
    }
    engine::Node* inGameUi(engine::World& world) override { return world.find("Canvas_ui/Root"); }
    std::optional<bool> scenePanelFlag(engine::Node& panel, const std::string& flag) override {
        auto* fake = panel.get<FakeScenePanel>();
        if (!fake) return std::nullopt;
        return fake->flag(flag);
    }
    std::optional<int> scenePanelScene(engine::Node& panel) override {
        auto* fake = panel.get<FakeScenePanel>();
        if (!fake) return std::nullopt;
        return fake->Cur_scene;
    }
    bool changeOpenGuizi(engine::Node& panel, const std::string& names) override {
        return buttons(panel, "openGuizi", names);
    }
    bool changeDontOpenGuizi(engine::Node& panel, const std::string& names) override {
        return buttons(panel, "dontOpenGuizi", names);
    }
    bool tapContainerPanelReturn(engine::Node& panel) override {
        return tapped(panel, containerPanels, "return:");
    }
    bool tapEventPanelReturn(engine::Node& panel) override {
        return tapped(panel, eventPanels, "eventReturn:");
    }
    void changeCurPage(engine::World& world, int page) override {
        journal(world, "page:" + std::to_string(page));
    }

    // Selects a bar slot named `item`, with its icon "daoju", as a tap on the bar would.
    void select(engine::World& world, const std::string& item) {
        engine::Node* ui = world.find("Canvas_ui/Root");
        engine::Node* slot = world.createNode(item, ui);
        slot->setPosition(500, 0);
        engine::Node* icon = world.createNode("daoju", slot);
        icon->add<engine::Image>();
        selected = slot;
    }

    engine::NodeRef selected;
    std::map<std::string, engine::NodeRef> registry;
    std::vector<engine::NodeRef> containerPanels;
    std::vector<engine::NodeRef> eventPanels;

  private:
    static bool buttons(engine::Node& panel, const char* what, const std::string& names) {
        if (!panel.get<FakeScenePanel>()) return false;
        journal(panel.world(), std::string(what) + ":" + names);
        return true;
    }
    static bool tapped(engine::Node& panel, const std::vector<engine::NodeRef>& list,
                       const char* what) {
        for (auto& ref : list)
            if (ref.get() == &panel) {
                journal(panel.world(), what + panel.name());
                return true;
            }
        return false;
    }
};

inline void registerAll(engine::ComponentRegistry& r) {
    game::registerComponents(r);
    test_support::registerTestComponents(r);
    r.add<FakeScenePanel>("FakeScenePanel");
}

inline test_support::TestGame::Options options(const std::string& dataDir = "") {
    test_support::TestGame::Options o;
    o.registerComponents = registerAll;
    o.dataDir = dataDir;
    o.headlessAudio = true;
    return o;
}

// A game on the test content in scene 4 of case 1, with the two canvases of the game scene and
// the fake level play once entered; a second session on the same data folder resumes the first.
class Session {
  public:
    explicit Session(const std::string& dataDir = "") : game(options(dataDir)) {}

    void enter() {
        ASSERT_TRUE(world().loadSceneNow("panels"));
        game::GameManager::statics(world()).MoreGameURL = "http://127.0.0.1:9";
        game::GameManager::statics(world()).cur_scene = 4;
        auto fake = std::make_unique<FakeLevelPlay>();
        level = fake.get();
        game::replaceInteractLinks(world(), std::move(fake));
    }

    engine::World& world() { return game.world(); }
    engine::Node* pageRoot() { return world().find("Canvas_scene/PanelRoot"); }
    game::SqlFacade& db() { return game::SQLManager::GetInstance(world()).db(); }
    std::vector<std::string>& lines() { return world().classState<test_support::Journal>().lines; }
    long count(const std::string& line) { return std::count(lines().begin(), lines().end(), line); }

    // The scene panel "scene4", registered, under the page root.
    engine::Node* addScenePanel(const std::string& name = "scene4", int scene = 4) {
        engine::Node* panel = world().instantiate("interact/scenePanel", pageRoot());
        panel->setName(name);
        panel->get<FakeScenePanel>()->Cur_scene = scene;
        level->registry[name] = panel;
        return panel;
    }
    // A template of interact/ under the page root, one frame on so that it has started.
    engine::Node* open(const std::string& name) {
        engine::Node* panel = world().instantiate("interact/" + name, pageRoot());
        game.frames(1);
        return panel;
    }
    engine::Node* at(const std::string& path) { return world().find(path); }
    // Sounds start being played (and heard) from here on.
    void listen() {
        world().createNode("sound")->add<game::addMusicManager>();
        game.frames(1);
    }
    // The clips played so far by name ("locked"), the button tick left out.
    std::vector<std::string> heard() {
        std::vector<std::string> names;
        for (const auto& clip : game.audio()->played())
            if (auto name = std::filesystem::path(clip.file).stem().string(); name != "btnCommon")
                names.push_back(name);
        return names;
    }
    // A tap through hit testing, as a finger would, on a path below the page root.
    void tap(const std::string& path) {
        auto r = game.tap("Canvas_scene/PanelRoot/" + path);
        ASSERT_TRUE(r.ok) << r.message;
    }

    test_support::TestGame game;
    FakeLevelPlay* level = nullptr;
};

class InteractTest : public ::testing::Test, public Session {
  protected:
    void SetUp() override { enter(); }
};

}  // namespace interact_test
