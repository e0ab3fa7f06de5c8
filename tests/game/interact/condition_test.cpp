/*
 * Checks when GetCanOp() lets a container operate. A condition takes one of two forms: saved
 * sub-goals named in checkString, or live flags asked of a scene panel through checkTrans and
 * checkbool. Each test passes a setup function to container(), then changes the saved data or the
 * panel's flags and asks again, since the answer is worked out anew on each call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "game/interact/base_guizi.h"
#include "interact_test_support.h"

namespace {

using game::baseGuizi;
using interact_test::FakeScenePanel;
using interact_test::InteractTest;

class Condition : public InteractTest {
  protected:
    // A container checking its condition, built from the fields `setup` gives it.
    baseGuizi& container(const std::function<void(baseGuizi&)>& setup) {
        // Built detached so that the fields are set before the container starts in the page. The
        // last test depends on this: attaching alone must produce the report, as it does not call
        // GetCanOp().
        auto detached = world().createDetached("lock");
        auto* c = detached->add<baseGuizi>();
        c->isCheck = true;
        setup(*c);
        world().attach(std::move(detached), pageRoot());
        return *c;
    }
    static std::function<void(baseGuizi&)> saved(std::string check) {
        return [check](baseGuizi& c) {
            c.readSaveData = true;
            c.checkString[0] = check;
        };
    }
    static std::function<void(baseGuizi&)> live(std::string panel, std::string flag) {
        return [panel, flag](baseGuizi& c) {
            c.CallObjName = panel;
            c.checkTrans[0] = panel;
            c.checkbool[0] = flag;
        };
    }
};

TEST_F(Condition, HoldsWithoutChecks) {
    baseGuizi& open = container([](baseGuizi& c) { c.isCheck = false; });
    EXPECT_TRUE(open.GetCanOp());
}

TEST_F(Condition, SavedSubGoalsAreOfTheCurrentCaseUnlessTheStringNamesOne) {
    struct Case {
        const char* check;
        int level, scene, index;  // the sub-goal that must be saved done
    };
    // Two numbers mean scene and index in the current level, here 1; three put the level first.
    // Spaces around the numbers are ignored.
    for (Case c : {Case{"2,5", 1, 2, 5}, Case{"3,2,5", 3, 2, 5}, Case{" 2 , 5 ", 1, 2, 5}}) {
        SCOPED_TRACE(c.check);
        baseGuizi& lock = container(saved(c.check));
        EXPECT_FALSE(lock.GetCanOp());
        db().SaveOverGuiZi(c.level, c.scene, c.index, 0);
        EXPECT_FALSE(lock.GetCanOp()) << "a sub-goal set back to 0 is not done";
        db().SaveOverGuiZi(c.level, c.scene, c.index, 1);
        EXPECT_TRUE(lock.GetCanOp());
        // The first and third cases use the same sub-goal 1,2,5, so an entry left behind would
        // break the third case's opening check.
        db().DeleAll();
    }
}

// Slots 0 and 3 are filled and both must be done. The empty slots count as met, though they are
// logged.
TEST_F(Condition, EverySavedCheckMustHoldAndEmptyOnesAreSatisfied) {
    baseGuizi& lock = container([](baseGuizi& c) {
        c.readSaveData = true;
        c.checkString[0] = "2,5";
        c.checkString[3] = "1,3,1";
    });
    db().SaveOverGuiZi(1, 2, 5, 1);
    EXPECT_FALSE(lock.GetCanOp());
    db().SaveOverGuiZi(1, 3, 1, 1);
    EXPECT_TRUE(lock.GetCanOp());
    EXPECT_TRUE(game.log().contains("没有校验参数！！"));
}

TEST_F(Condition, ADamagedCheckStringNeverHolds) {
    for (const char* bad : {"two,5", "5", "1,2,3,4", ","}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(container(saved(bad)).GetCanOp());
    }
    EXPECT_TRUE(game.log().contains("is not scene,index or level,scene,index"));
}

TEST_F(Condition, LiveFlagsComeFromTheNamedScenePanel) {
    engine::Node* panel = addScenePanel();
    auto& flags = panel->get<FakeScenePanel>()->trueFlags;
    baseGuizi& lock = container(live("scene4", "isOver3"));
    EXPECT_FALSE(lock.GetCanOp());
    flags = {"isOver3"};
    EXPECT_TRUE(lock.GetCanOp());

    baseGuizi& event = container(live("scene4", "eventOver5"));
    flags = {"eventOver5"};
    EXPECT_TRUE(event.GetCanOp());
}

// The panel reports each of these flags as true, so it is the container that must refuse names
// outside the accepted set.
TEST_F(Condition, FlagsOutsideTheScenePanelsSetNeverHold) {
    engine::Node* panel = addScenePanel();
    for (const char* flag : {"isOver7", "isOver8", "isOver9", "isOver22", "eventOver6", "x"}) {
        SCOPED_TRACE(flag);
        panel->get<FakeScenePanel>()->trueFlags = {flag};
        EXPECT_FALSE(container(live("scene4", flag)).GetCanOp());
    }
}

// Both locks ask for sub-goal 2 of scene 9, which is saved as done. The live form still fails
// because it needs the panel itself.
TEST_F(Condition, APanelNeverBuiltDoesNotHoldWhereTheSavedFormDoes) {
    db().SaveOverGuiZi(1, 9, 2, 1);
    baseGuizi& liveLock = container(live("scene9", "isOver2"));
    EXPECT_FALSE(liveLock.GetCanOp());
    EXPECT_TRUE(game.log().contains("未赋值！或还没有打开相应scene"));
    EXPECT_TRUE(container(saved("9,2")).GetCanOp());
}

TEST_F(Condition, AConditionWithoutAReportedObjectIsReported) {
    container([](baseGuizi& c) { c.checkTrans[0] = "scene4"; });
    EXPECT_TRUE(game.log().contains("请添加需要校验的物体--lock"));
}

}  // namespace
