// What every placement variant shares, one scenario per test over all eight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/interact/put_item_op.h"
#include "game/interact/put_item_op_2c1.h"
#include "game/interact/put_item_op_3.h"
#include "game/interact/put_item_op_can_get.h"
#include "game/interact/put_item_op_comb_item.h"
#include "game/interact/put_item_op_more.h"
#include "game/interact/put_item_op_new.h"
#include "game/interact/put_item_op_xwj.h"
#include "interact_test_support.h"

namespace {

using interact_test::journal;

// One step towards completion: the item to select and where to tap with it. In put_canget each
// item has a slot of its own.
struct Put {
    std::string item;
    std::string tapPath;  // below the panel
};

// One row of the suite. The shared tests rely on the last of puts completing the container and no
// earlier one, and they use the first as the accepted item when they check refusals.
struct Variant {
    const char* name;                     // the template under interact/
    std::vector<Put> puts;                // what completes it, in order
    const char* heldAtOpen;               // the item held when the panel opens, or null
    bool raisesClickEvent;                // with no item or a wrong one
    float settle;                         // seconds a placement takes to show
    void (*watch)(engine::Node& target);  // puts its events into the journal
};

// GoogleTest finds this by argument lookup and prints the name for a failing row instead of the
// bytes of the struct.
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

template <class T>
void watchBoth(engine::Node& target) {
    auto* t = target.get<T>();
    // Capturing the reference still works after this function returns: it refers to the node
    // itself, which holds the component and its events.
    t->clickEvent.add([&target] { journal(target.world(), "clickEvent"); });
    t->cantOPEvent.add([&target] { journal(target.world(), "cantOPEvent"); });
}

// Journals no clickEvent, matching the false raisesClickEvent in the row of put_new.
void watchNew(engine::Node& target) {
    auto* t = target.get<game::putItem_op_new>();
    t->cantOPEvent.add([&target] { journal(target.world(), "cantOPEvent"); });
}

std::vector<Put> slides() {
    std::vector<Put> out;
    for (const char* s :
         {"g1_bolipian_xueye_hailun", "g1_bolipian_xueye_luodeni", "g1_bolipian_xueye_xinuo",
          "g1_bolipian_zhiwen_faerman", "g1_bolipian_zhiwen_haidao", "g1_bolipian_zhiwen_wanda",
          "g1_bopian_shiwu"})
        out.push_back({s, "target/click"});
    return out;
}

// The plain put needs both items and put_canget one for each slot, while a single one of several
// accepted items finishes put_2c1, put_3 and put_more. put_comb opens with b held because its
// panel closes with nothing held, and with a held the picture of a would show already, so putting
// it would do nothing.
std::vector<Variant> variants() {
    return {
        {"put",
         {{"a", "target/click"}, {"b", "target/click"}},
         nullptr,
         true,
         0,
         watchBoth<game::putItem_op>},
        {"put_2c1", {{"b", "target/click"}}, nullptr, true, 0, watchBoth<game::putItem_op_2C1>},
        {"put_3", {{"c", "target/click"}}, nullptr, true, 0, watchBoth<game::putItem_op_3>},
        {"put_more", {{"a", "target/click"}}, nullptr, true, 0, watchBoth<game::putItem_op_more>},
        {"put_new", {{"key7", "target/click"}}, nullptr, false, 0, watchNew},
        {"put_canget",
         {{"a", "target/btn/1"}, {"b", "target/btn/2"}, {"c", "target/btn/3"}},
         nullptr,
         true,
         0,
         watchBoth<game::putItem_op_canGet>},
        {"put_comb", {{"a", "target/click"}}, "b", true, 0, watchBoth<game::putItem_op_combItem>},
        {"put_xwj", slides(), nullptr, true, 0.9f, watchBoth<game::putItem_op_xwj>},
    };
}

class Placement : public interact_test::InteractTest,
                  public ::testing::WithParamInterface<Variant> {
  protected:
    // Selecting comes before opening since the combining panel looks at the held item as it opens;
    // watching comes after because the target exists only then.
    void SetUp() override {
        InteractTest::SetUp();
        addScenePanel();
        if (GetParam().heldAtOpen) level->select(world(), GetParam().heldAtOpen);
        panel = open(GetParam().name);
        target = panel->find("target");
        GetParam().watch(*target);
        lines().clear();
    }
    void putOne(const Put& put) {
        level->select(world(), put.item);
        tap(std::string(GetParam().name) + "(Clone)/" + put.tapPath);
        game.wait(GetParam().settle);
    }
    // Reaches a field by its described name, so one test can serve all the variants. The pointer
    // leads into the component, so the reference outlives f and assigning to it changes the
    // container. The placement component has to be the first on the target and the field a bool,
    // or std::get throws.
    bool& field(const char* name) {
        engine::Fields f;
        target->component(0)->describe(f);
        return *std::get<bool*>(f.find(name)->ptr);
    }
    // Saves container 9 of scene 4 as completed, the condition these templates wait for. Without
    // it even the right item gets cantOPEvent.
    void allow() { db().SaveOverGuiZi(1, 4, 9, 1); }

    engine::Node* panel = nullptr;
    engine::Node* target = nullptr;
};

TEST_P(Placement, NoItemOrAWrongOneRaisesTheClickEventAndPutsNothing) {
    allow();
    const Put& first = GetParam().puts.front();
    level->selected.reset();
    tap(std::string(GetParam().name) + "(Clone)/" + first.tapPath);
    level->select(world(), "zzz");
    tap(std::string(GetParam().name) + "(Clone)/" + first.tapPath);
    EXPECT_EQ(count("clickEvent"), GetParam().raisesClickEvent ? 2 : 0);
    // Equal counts mean that nothing but clickEvent was journaled: no use, no message to the
    // scene.
    EXPECT_EQ(lines().size(), std::size_t(count("clickEvent")));
    if (engine::Node* nothing = target->find("nothing")) {
        EXPECT_EQ(nothing->activeSelf(), GetParam().raisesClickEvent);
    }
}

// Nothing held, the wrong thing held, the right thing too early: each refusal sounds different.
TEST_P(Placement, EachRefusalSaysWhyByItsSound) {
    listen();
    const Put& first = GetParam().puts.front();
    level->selected.reset();
    tap(std::string(GetParam().name) + "(Clone)/" + first.tapPath);
    level->select(world(), "zzz");
    tap(std::string(GetParam().name) + "(Clone)/" + first.tapPath);
    putOne(first);
    EXPECT_EQ(heard(), (std::vector<std::string>{"nothingHere", "wrongItem", "locked"}));
}

TEST_P(Placement, AnAcceptedItemWhileTheConditionFailsRaisesCantOpAndStaysSelected) {
    putOne(GetParam().puts.front());
    EXPECT_EQ(lines(), std::vector<std::string>{"cantOPEvent"});
    // The fake clears the selection when it is told that an item is used, so a live one shows the
    // item was not consumed.
    ASSERT_TRUE(level->selected);
    EXPECT_EQ(level->selected->name(), GetParam().puts.front().item);
}

TEST_P(Placement, EachPlacementIsAnnouncedAndConsumedAndTheLastCompletes) {
    allow();
    const auto& puts = GetParam().puts;
    for (std::size_t i = 0; i < puts.size(); ++i) {
        SCOPED_TRACE(puts[i].item);
        EXPECT_EQ(count("scene4:Over2"), 0);
        putOne(puts[i]);
        EXPECT_EQ(count("scene4:UseItem1 " + puts[i].item), 1);
        EXPECT_EQ(count("use:" + puts[i].item), 1);
    }
    EXPECT_EQ(count("scene4:Over2"), 1);
    EXPECT_TRUE(field("isOver"));

    std::size_t before = lines().size();
    putOne(puts.front());
    EXPECT_EQ(lines().size(), before) << "a tap after completion is ignored";
}

TEST_P(Placement, KeepingTheItemLeavesItInTheBar) {
    allow();
    field("不销毁道具") = true;
    for (const Put& put : GetParam().puts)
        putOne(put);
    EXPECT_EQ(count("scene4:Over2"), 1);
    // rfind with position 0 is a starts-with test, so scene4:UseItem1 lines pass and only lines
    // that begin with use: fail.
    for (const std::string& line : lines())
        EXPECT_NE(line.rfind("use:", 0), 0u) << line;
}

INSTANTIATE_TEST_SUITE_P(AllVariants, Placement, ::testing::ValuesIn(variants()),
                         [](const auto& variant) { return std::string(variant.param.name); });

}  // namespace
