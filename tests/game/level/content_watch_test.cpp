/*
 * Edits a panel's JSON while the game runs and checks that the panel is rebuilt in place.
 * `EditableContent` sets up a temporary content root whose panel files are real copies, and `edit`
 * rewrites one of them with a later time stamp. The test first opens a drawer, so it can tell a
 * rebuild that keeps the player's progress from a plain reload. It then adds a picture, and after
 * that a component of an unknown type, and looks at both the scene and the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/tap.h"
#include "game/level/author_tools.h"
#include "game/level/content_watch.h"
#include "game/register_components.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// The bundled content with the case's panels copied, so a test may edit them.
class EditableContent {
  public:
    // Only `game1/scene` may be edited. The other folders are links, so writing through them would
    // change the bundled content itself.
    EditableContent() {
        fs::path bundled = SLEUTH_CONTENT_DIR, here = dir_.path();
        // Folders are linked, files copied: the lint names files by their paths under the root.
        for (const auto& entry : fs::directory_iterator(bundled))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), here / entry.path().filename());
            else if (entry.path().filename() != "game1")
                fs::create_directory_symlink(entry.path(), here / entry.path().filename());
        fs::create_directories(here / "game1");
        for (const auto& entry : fs::directory_iterator(bundled / "game1"))
            if (entry.path().filename() != "scene")
                fs::create_directory_symlink(entry.path(),
                                             here / "game1" / entry.path().filename());
        // Without the recursive option this copies just the files directly in the folder, not
        // those in subfolders.
        fs::copy(bundled / "game1/scene", here / "game1/scene");
    }
    std::string root() const { return dir_.str(); }

    // Rewrites a panel's JSON, stamped later than before so the change is seen at once.
    void edit(const std::string& panel, const std::function<void(nlohmann::json&)>& change) {
        fs::path file = dir_.path() / "game1/scene" / (panel + ".json");
        auto before = fs::last_write_time(file);
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        change(doc);
        // The stream is a temporary, so it is flushed and closed at the end of this statement. If
        // it lived on, a later flush could overwrite the time stamp set below.
        std::ofstream(file) << doc.dump(1);
        fs::last_write_time(file, before + std::chrono::seconds(2));
    }

  private:
    test_support::TempFolder dir_;
};

// A node that doesn't exist counts as not shown.
bool shown(engine::World& world, const std::string& path) {
    engine::Node* n = world.find(path);
    return n && engine::isShown(*n);
}

// Searches all records still in the log, so a text logged by an earlier step matches too.
bool logged(engine::Log& log, const std::string& part) {
    for (const auto& r : log.records())
        if (r.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(ContentWatch, AChangedPanelIsRebuiltWithWhatWasEarnedAndItsLintProblemsLogged) {
    EditableContent content;
    test_support::TestGame::Options o;
    o.contentDir = content.root();
    o.registerComponents = game::registerComponents;
    test_support::TestGame g(o);
    ASSERT_TRUE(g.runtime().start());
    std::string error;
    ASSERT_TRUE(game::warpTo(g.world(), "s27_guizi1", "", error)) << error;
    g.wait(1);
    const std::string desk = "Canvas_scene/PanelRoot/s27_guizi1/";
    // Ringing the bell opens the drawer; this is the progress the rebuild has to keep.
    ASSERT_TRUE(g.tap(desk + "bell/click").ok);
    g.wait(1);
    ASSERT_TRUE(shown(g.world(), desk + "drawer"));

    game::ContentWatch watch(g.world());
    // Nothing has been edited yet, so the first look must report no change.
    EXPECT_FALSE(watch.poll());
    content.edit("s27_guizi1", [](nlohmann::json& panel) {
        panel["children"].push_back(
            {{"name", "note"}, {"rect", {-400, 200, 200, 80}}, {"image", {{"color", "#c0392b"}}}});
    });
    // 0.6 s is longer than the half second between looks, so one falls inside it; the second wait
    // leaves time for the rebuild.
    g.wait(0.6);  // the watch looks twice a second
    g.wait(0.5);
    EXPECT_TRUE(shown(g.world(), desk + "note"));
    EXPECT_TRUE(shown(g.world(), desk + "drawer")) << "the opened drawer stays open";
    EXPECT_TRUE(logged(g.log(), "content changed: game1/scene/s27_guizi1.json"));
    EXPECT_TRUE(logged(g.log(), "lint: "));

    // A mistake is reported and the game goes on with what it can build.
    content.edit("s27_guizi1", [](nlohmann::json& panel) {
        // `back()` is the note added by the first edit, so the mistake sits on a node whose
        // picture is valid.
        panel["children"].back()["components"] = {{{"type", "noSuchThing"}}};
    });
    EXPECT_TRUE(watch.poll());
    g.wait(0.5);
    EXPECT_TRUE(logged(g.log(), "noSuchThing"));
    EXPECT_TRUE(logged(g.log(), "problems in"));
    EXPECT_TRUE(shown(g.world(), desk + "note"));
    // The item can still be taken, so the rebuilt drawer works and is not merely drawn.
    EXPECT_TRUE(g.tap(desk + "drawer/mask/item").ok);
}

}  // namespace
