/*
 * Checks when PanelShots pictures a panel, how it names the file and which panels it reports as
 * missed. Its writer callback here records the path or fails on demand, so no image is made. The
 * tests put nodes under the page or overlay root, let game time pass with wait and compare the
 * paths in order. Most timings rest on the settle time of 0.45 s: a wait of 0.6 s is enough for a
 * picture, one of 0.3 s or less is not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/panel_shots.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "support/recorder.h"
#include "support/test_game.h"

namespace {

// A page root for scene panels and an interface root where only the loader's panels count.
class PanelShotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root paths in the settings below must match the names of these nodes and their
        // canvases.
        engine::World& w = game.world();
        pages = w.createNode("PanelRoot", w.createNode("Canvas_scene"));
        overlays = w.createNode("Root", w.createNode("Canvas_ui"));
        engine::PanelShotSettings s;
        s.folder = "shots";
        s.pageRoots = {"Canvas_scene/PanelRoot"};
        s.overlayRoots = {"Canvas_ui/Root"};
        // Nodes of this name can hold different panels, so the file takes its name from the game
        // component on the node where there is one.
        s.sharedName = "PanelManager";
        s.settleSeconds = 0.45f;
        shots = std::make_unique<engine::PanelShots>(
            w, s, [this](const std::string& file, std::string& error) {
                if (failWrites) {
                    error = "disk full";
                    return false;
                }
                files.push_back(file);
                return true;
            });
    }

    engine::Node* panel(const std::string& name, engine::Node* root) {
        return game.world().createNode(name, root);
    }

    test_support::TestGame game{test_support::registerTestComponents};
    engine::Node* pages = nullptr;
    engine::Node* overlays = nullptr;
    // Declared after game, so it is destroyed before the world it was given.
    std::unique_ptr<engine::PanelShots> shots;
    std::vector<std::string> files;
    bool failWrites = false;
};

TEST_F(PanelShotsTest, APanelIsPicturedOnceWhenItHasStayedOnTop) {
    engine::Node* lobby = panel("scene27", pages);
    game.wait(0.3f);
    EXPECT_TRUE(files.empty()) << "pictured while it may still be opening";
    game.wait(0.3f);
    EXPECT_EQ(files, std::vector<std::string>{"shots/scene27.png"});

    // Covered by a close-up and shown again: the close-up is new, the room is not.
    engine::Node* desk = panel("s27_guizi1", pages);
    // The newer sibling lies on top, and hiding it uncovers the lobby again.
    game.wait(0.6f);
    desk->setActive(false);
    game.wait(0.6f);
    // Closing and reopening the panel does not make it new: a name is pictured once.
    lobby->setActive(false);
    lobby->setActive(true);
    game.wait(0.6f);
    EXPECT_EQ(files, (std::vector<std::string>{"shots/scene27.png", "shots/s27_guizi1.png"}));
    EXPECT_TRUE(shots->missed().empty());
}

TEST_F(PanelShotsTest, ACloseUpThatOpensIntoItsQuestionIsPicturedWithIt) {
    panel("s30_guizi2", pages);
    // The close-up is covered after 0.1 s, well short of the settle time, but it stays active.
    // Once the question has settled both are pictured, the lower one first.
    game.wait(0.1f);
    panel("PanelManager", pages)->add<test_support::Recorder>();
    game.wait(0.6f);
    EXPECT_EQ(files, (std::vector<std::string>{"shots/s30_guizi2.png", "shots/Recorder.png"}));
}

TEST_F(PanelShotsTest, APanelLeftAtOnceIsMissedUntilItStaysOnTop) {
    panel("scene29", pages);
    game.wait(0.6f);
    engine::Node* room = panel("scene30", pages);
    // Hidden after 0.2 s, not just covered, so there is nothing left to picture and the name goes
    // on the missed list.
    game.wait(0.2f);
    room->setActive(false);
    game.wait(0.6f);
    EXPECT_EQ(shots->missed(), std::vector<std::string>{"scene30"});

    room->setActive(true);
    game.wait(0.6f);
    EXPECT_EQ(files, (std::vector<std::string>{"shots/scene29.png", "shots/scene30.png"}));
    // A later picture takes the name off the list again.
    EXPECT_TRUE(shots->missed().empty());
}

TEST_F(PanelShotsTest, ThePictureShowsThePanelOpenedNotMidAnimation) {
    engine::Node* box = panel("s28_guizi2", pages);
    // The panel grows from nothing to full size in 0.4 s. A picture taken along the way would
    // record a scale below 1, and one never taken would leave -1.
    box->setScale({0, 0, 1});
    game.world().tweens().scale(box, 1.0f, 0.4f);
    float scaleWhenPictured = -1;
    // The fixture's watcher goes first, so that the one measuring the scale is alone in the world.
    shots.reset();
    engine::PanelShotSettings s;
    s.folder = "shots";
    s.pageRoots = {"Canvas_scene/PanelRoot"};
    shots = std::make_unique<engine::PanelShots>(game.world(), s,
                                                 [&](const std::string&, std::string&) {
                                                     scaleWhenPictured = box->scale().x;
                                                     return true;
                                                 });
    game.wait(1);
    EXPECT_FLOAT_EQ(scaleWhenPictured, 1.0f);
}

TEST_F(PanelShotsTest, PanelsAreNamedSoTheirFilesStayInTheFolder) {
    struct Case {
        bool overlay;
        const char* nodeName;
        bool gameComponent;  // carries a component type the engine does not define
        const char* file;    // "" : not a panel
    };
    // The order matters. The second row pictures the Recorder panel, which is why the fourth, of
    // the same kind on the other root, gives no file. In the last row the slash becomes an
    // underscore and another goes in front of the dots, so the name cannot climb out of the
    // folder.
    const Case cases[] = {
        {true, "uiPanel", true, ""},  // part of the scene, not a loaded panel
        {true, "PanelManager", true, "shots/Recorder.png"},
        {true, "PanelManager", false, "shots/PanelManager.png"},
        {false, "PanelManager", true, ""},  // a second of that kind on the page root: seen
        {false, "../escape", false, "shots/_.._escape.png"},
    };
    for (const auto& c : cases) {
        files.clear();
        engine::Node* n = panel(c.nodeName, c.overlay ? overlays : pages);
        // Image is an engine type and gives no name: with nothing else on the node, the third row
        // falls back to the node's name.
        n->add<engine::Image>();
        if (c.gameComponent) n->add<test_support::Recorder>();
        game.wait(0.6f);
        // The message that reads files[0] is evaluated only when the list was not empty, so the
        // index is valid.
        if (*c.file)
            EXPECT_EQ(files, std::vector<std::string>{c.file}) << c.nodeName;
        else
            EXPECT_TRUE(files.empty()) << c.nodeName << " pictured as " << files[0];
        game.world().destroy(n);
        // Destruction waits for the end of the frame; without this wait the old panel would still
        // be there when the next case begins.
        game.wait(0.1f);
    }
}

TEST_F(PanelShotsTest, AFailingWriteIsReportedOnceAndPicturesStop) {
    failWrites = true;
    panel("scene31", pages);
    game.wait(0.6f);
    EXPECT_TRUE(game.log().contains("panel screenshots stop: shots/scene31.png: disk full"));
    // Writing would work from here on, so the empty list shows that the first failure ended the
    // pictures for good.
    failWrites = false;
    panel("scene32", pages);
    game.wait(0.6f);
    EXPECT_TRUE(files.empty());
}

}  // namespace
