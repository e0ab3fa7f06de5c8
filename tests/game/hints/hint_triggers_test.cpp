/*
 * Exercises the two hint components on small nodes built in code: one that picks a child to show,
 * and one that completes after a time on show. Both tests follow the same path: build a detached
 * node, fill in the component's fields, attach it to the loaded home scene, let time pass, read
 * the result and destroy the node. Fields are set before attaching because the components begin
 * their work once they are in the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/hints/hints_test_support.h"
#include "game/hints/random_show_tip.h"
#include "game/hints/show_tip.h"

namespace {

class HintTriggers : public hints_test::BundledGameTest {
  protected:
    void SetUp() override {
        BundledGameTest::SetUp();
        ASSERT_TRUE(world().loadSceneNow("home"));
    }

    // A randomShowTip over `count` children; the indexes it showed.
    std::set<int> shownOutOf(int count) {
        auto root = world().createDetached("pick");
        auto* pick = root->add<game::randomShowTip>();
        for (int i = 0; i < count; ++i)
            pick->items.emplace_back(
                world().attach(world().createDetached(std::to_string(i)), root.get()));
        engine::Node* attached = world().attach(std::move(root), nullptr);
        game->wait(0.05f);
        std::set<int> shown;
        for (int i = 0; i < count; ++i)
            if (attached->child(std::size_t(i))->activeSelf()) shown.insert(i);
        // Removed before the next call, so that repeated picks do not pile up roots named pick in
        // the scene.
        world().destroyImmediate(attached);
        return shown;
    }
};

TEST_F(HintTriggers, ARandomPickShowsOneObjectButNeverTheLastOfSeveral) {
    EXPECT_TRUE(shownOutOf(0).empty()) << "no items: nothing to show, no crash";
    // A single item is shown although it is also the last one; the rule that leaves out the last
    // starts with two or more.
    EXPECT_EQ(shownOutOf(1), std::set<int>{0});
    std::set<int> ever;
    // If the three reachable indexes are equally likely, the chance of missing a given one in 60
    // runs is (2/3)^60, about 3 in 100 billion, so the exact set can be expected.
    for (int run = 0; run < 60; ++run) {
        std::set<int> shown = shownOutOf(4);
        ASSERT_EQ(shown.size(), 1u);
        ever.insert(*shown.begin());
    }
    EXPECT_EQ(ever, (std::set<int>{0, 1, 2}));
}

TEST_F(HintTriggers, ATipTriggerCompletesAtOnceOrAfterItsTimeAndNotWhileHidden) {
    struct Case {
        float showTime;
        float hideAfter;  // < 0: stays shown
        bool completedAt0, completedAt4;
    };
    // A time of 0 completes on attaching. A time of 3 is incomplete at first and complete by 4 s;
    // hidden after 1 s, it is still incomplete 4 s later.
    const Case cases[] = {{0, -1, true, true}, {3, -1, false, true}, {3, 1, false, false}};
    for (const Case& c : cases) {
        auto node = world().createDetached("trigger");
        auto* trigger = node->add<game::showTip>();
        trigger->tipID = 8;
        trigger->showTime = c.showTime;
        engine::Node* attached = world().attach(std::move(node), world().find("Canvas_ui/Root"));
        EXPECT_EQ(trigger->completed(), c.completedAt0) << c.showTime;
        if (c.hideAfter >= 0) {
            game->wait(c.hideAfter);
            attached->setActive(false);
        }
        game->wait(4.0f);
        EXPECT_EQ(trigger->completed(), c.completedAt4) << c.showTime << " " << c.hideAfter;
        world().destroyImmediate(attached);
    }
}

}  // namespace
