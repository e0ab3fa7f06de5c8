/*
 * Checks the message box that showMessage lays over the running game scene. A request opens a
 * panel under the UI root and keeps it in messageShowObj; while that reference is alive, further
 * requests are dropped. The box scales up on opening and down after the confirm tap, and the
 * reference is empty again once the node is gone. The tests therefore step frames before reading
 * texts and wait out the animations.
 */
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"

namespace {

using game::GameManager;

constexpr const char* kBox = "Canvas_ui/Root/PanelManager";

class MessageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.world().loadSceneNow("gameScene"));
        core_test::keepSwitchLocal(game.world());
    }
    GameManager& gm() { return GameManager::GetInstance(game.world()); }
    // A missing node or text component gives a marker string, so a wrong path shows up as a failed
    // comparison instead of a null access.
    std::string textAt(const std::string& path) {
        engine::Node* n = game.world().find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->value : "<none>";
    }
    test_support::TestGame game{core_test::bundled()};
};

TEST_F(MessageBox, ASecondRequestWhileABoxIsOpenIsDropped) {
    gm().showMessage("Title", "First");
    gm().showMessage("Other", "Second");
    game.frames(1);
    EXPECT_EQ(textAt(std::string(kBox) + "/root/message1"), "Title");
    EXPECT_EQ(textAt(std::string(kBox) + "/root/message"), "First");
    int boxes = 0;
    for (engine::Node* c : game.world().find("Canvas_ui/Root")->children())
        boxes += c->name() == "PanelManager" ? 1 : 0;
    EXPECT_EQ(boxes, 1);
}

TEST_F(MessageBox, OpensByScalingItsBoxUpFromTheTemplateScale) {
    gm().showMessage("Title", "Text");
    engine::Node* root = game.world().find(std::string(kBox) + "/root");
    ASSERT_NE(root, nullptr);
    game.frames(1);
    // One frame in, the animation is under way, so the scale lies strictly between 0 and 1; 0.4
    // seconds later it has to be exactly 1.
    EXPECT_GT(root->scale().x, 0.0f);
    EXPECT_LT(root->scale().x, 1.0f);
    game.wait(0.4f);
    EXPECT_EQ(root->scale().x, 1.0f);
    EXPECT_EQ(root->scale().y, 1.0f);
}

TEST_F(MessageBox, TheConfirmTapClosesTheBoxAndTheNextRequestOpensANewOne) {
    gm().showMessage("Title", "First");
    game.frames(1);
    engine::NodeRef box = GameManager::statics(game.world()).messageShowObj;
    ASSERT_TRUE(box);
    // Lets the opening animation finish before the tap.
    game.wait(0.5f);
    auto r = game.tap(std::string(kBox) + "/root/ok");
    ASSERT_TRUE(r.ok) << r.message;
    // While the box scales down a request is still dropped.
    ASSERT_TRUE(box);
    gm().showMessage("Early", "Dropped");
    game.wait(0.3f);
    EXPECT_FALSE(box);
    EXPECT_FALSE(GameManager::statics(game.world()).messageShowObj);

    gm().showMessage("Again", "Second");
    game.frames(1);
    EXPECT_EQ(textAt(std::string(kBox) + "/root/message"), "Second");
}

TEST_F(MessageBox, TheBoxCoversWhatIsBelowIt) {
    gm().showMessage("Title", "Text");
    game.frames(1);
    auto r = game.tap("Canvas_ui/Root/uiPanel/Button_help");
    EXPECT_FALSE(r.ok);
    // The reason is checked too, because a tap on a path that does not exist would also fail.
    EXPECT_NE(r.message.find("covered"), std::string::npos) << r.message;
}

}  // namespace
