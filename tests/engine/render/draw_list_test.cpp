/*
 * Builds small node trees with SceneFixture, turns them into a DrawList with buildDrawList and
 * checks the list as plain data, without drawing it. A layer stands for one shown canvas and holds
 * its items from back to front. Text items keep their details in the layer's `texts`, which the
 * item points into by index. An item's area is relative to the centre of its node, with y pointing
 * up, and its transform takes it to the world.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

using namespace engine;
using render_test::SceneFixture;

std::vector<std::string> colourOrder(const DrawList& list) {
    // Items are told apart by their red channel, set to i / 10 in the tests.
    std::vector<std::string> out;
    // The product is rounded because i / 10 is seldom exact in a float: tag(3) holds roughly 0.3,
    // and cutting off the fraction could turn a 3 into a 2.
    for (const auto& layer : list.layers)
        for (const auto& item : layer.items)
            out.push_back(std::to_string(int(std::lround(item.color.r * 10))));
    return out;
}

// Alpha has to be above 0 here, since a fully transparent rectangle is left out of the list.
Color tag(int i) {
    return {float(i) / 10, 0, 0, 1};
}

// "Top" is made first but drawn last because of its sort order 5, while the two canvases that
// share order 1 keep the order they were made in. a1x comes before a2, so the whole subtree of one
// sibling is finished before the next sibling starts. The rectangle under "NotACanvas" gives
// neither a layer nor an item.
TEST(DrawList, CanvasesBySortOrderThenParentsBeforeChildrenLaterSiblingsOnTop) {
    SceneFixture f;
    Node* top = f.canvas("Top", 5);
    Node* under = f.canvas("Under", 1);
    Node* alsoUnder = f.canvas("AlsoUnder", 1);
    f.rect(top, "t", {0, 0, 10, 10}, tag(9));
    Node* a = f.rect(under, "a", {0, 0, 10, 10}, tag(1));
    f.rect(a, "a1", {0, 0, 10, 10}, tag(2));
    f.rect(a->find("a1"), "a1x", {0, 0, 10, 10}, tag(3));
    f.rect(a, "a2", {0, 0, 10, 10}, tag(4));
    f.rect(under, "b", {0, 0, 10, 10}, tag(5));
    f.rect(alsoUnder, "c", {0, 0, 10, 10}, tag(6));
    Node* plainRoot = f.world.createNode("NotACanvas");
    f.rect(plainRoot, "x", {0, 0, 10, 10}, tag(8));

    DrawList list = buildDrawList(f.world);
    ASSERT_EQ(list.layers.size(), 3u);
    EXPECT_EQ(colourOrder(list), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "9"}));
}

// childOfInactive, childOfZeroScale and the rectangle in the hidden canvas could all be drawn by
// themselves; they are missing only because of an ancestor. The other nodes are left out for a
// reason of their own.
TEST(DrawList, LeavesOutWhatIsNotShown) {
    SceneFixture f;
    Node* c = f.canvas();
    f.rect(c, "shown", {0, 0, 10, 10}, tag(1));
    Node* off = f.rect(c, "inactive", {0, 0, 10, 10}, tag(2));
    f.rect(off, "childOfInactive", {0, 0, 10, 10}, tag(3));
    off->setActive(false);
    f.rect(c, "disabledImage", {0, 0, 10, 10}, tag(4))->get<Image>()->setEnabled(false);
    f.rect(c, "transparent", {0, 0, 10, 10}, {0.5f, 0, 0, 0});
    Node* squashed = f.rect(c, "zeroScale", {0, 0, 10, 10}, tag(5));
    squashed->setScale({0, 0, 1});
    f.rect(squashed, "childOfZeroScale", {0, 0, 10, 10}, tag(6));
    f.rect(c, "zeroWidth", {0, 0, 0, 10}, tag(7));
    f.text(c, "emptyText", {0, 0, 10, 10}, "");
    Node* hiddenCanvas = f.canvas("Hidden");
    f.rect(hiddenCanvas, "h", {0, 0, 10, 10}, tag(8));
    hiddenCanvas->setActive(false);

    EXPECT_EQ(colourOrder(buildDrawList(f.world)), std::vector<std::string>{"1"});
}

TEST(DrawList, ItemsCarryTheWorldTransform) {
    SceneFixture f;
    Node* c = f.canvas();
    Node* parent = f.rect(c, "parent", {100, 50, 200, 100});
    parent->setRotation({0, 0, 90});
    Node* child = f.rect(parent, "child", {10, 0, 20, 40});
    child->setScale({2, 1, 1});
    Node* flipped = f.rect(c, "cardFlip", {0, 0, 100, 100});
    flipped->setRotation({60, 0, 0});  // about x: the picture is squashed to half its height

    DrawList list = buildDrawList(f.world);
    ASSERT_EQ(list.layers[0].items.size(), 3u);
    const DrawItem& ci = list.layers[0].items[1];
    Vec2 centre = ci.transform.apply({0, 0});
    EXPECT_NEAR(centre.x, 100, 1e-4);
    EXPECT_NEAR(centre.y, 60, 1e-4);  // (10, 0) turned a quarter counter-clockwise
    // The child is 20 wide, so (10, 0) lies on its right edge. Scaling makes it (20, 0), the
    // parent's quarter turn makes it (0, 20), and adding the centre (100, 60) gives (100, 80).
    Vec2 rightEdge = ci.transform.apply({10, 0});
    EXPECT_NEAR(rightEdge.x, 100, 1e-4);
    EXPECT_NEAR(rightEdge.y, 80, 1e-4);  // scaled by 2 along its own x
    // The area keeps the node's unscaled size, from -10 to 10. The scale of 2 is in the transform
    // alone; having it in both would apply it twice.
    EXPECT_FLOAT_EQ(ci.area.w, 20);
    EXPECT_FLOAT_EQ(ci.area.x, -10);
    // A turn of 60 degrees about x multiplies the height by cos 60 = 0.5, so 100 becomes 50, and
    // leaves the width alone.
    Rect squashed = boundsOf(list.layers[0].items[2].transform, list.layers[0].items[2].area);
    EXPECT_NEAR(squashed.h, 50, 1e-3);
    EXPECT_NEAR(squashed.w, 100, 1e-3);
}

TEST(DrawList, ClipsToTheIntersectionOfMaskAncestors) {
    SceneFixture f;
    Node* c = f.canvas();
    Node* outer = f.rect(c, "outer", {0, 0, 200, 200}, tag(1));
    outer->add<RectMask>();
    Node* inner = f.rect(outer, "inner", {100, 0, 200, 100}, tag(2));
    inner->add<RectMask>();
    f.rect(inner, "content", {0, 0, 1000, 1000}, tag(3));
    Node* away = f.rect(outer, "away", {500, 0, 100, 100}, tag(4));
    away->add<RectMask>();
    f.rect(away, "clippedAway", {0, 0, 100, 100}, tag(5));

    DrawList list = buildDrawList(f.world);
    const auto& items = list.layers[0].items;
    // "away" lies wholly outside "outer" and is still listed with its own picture. Only
    // "clippedAway" is dropped, because the two masks above it have no area in common.
    ASSERT_EQ(colourOrder(list), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_FALSE(items[0].clip);  // a mask clips what is below it, not its own picture
    ASSERT_TRUE(items[1].clip);
    EXPECT_FLOAT_EQ(items[1].clip->x, -100);
    EXPECT_FLOAT_EQ(items[1].clip->w, 200);
    ASSERT_TRUE(items[2].clip);
    // "inner" covers x 0 to 200 and y -50 to 50, and "outer" ends at x 100. What they share is x 0
    // to 100 at the full height of "inner", whatever the size of the content.
    EXPECT_FLOAT_EQ(items[2].clip->x, 0);
    EXPECT_FLOAT_EQ(items[2].clip->w, 100);
    EXPECT_FLOAT_EQ(items[2].clip->y, -50);
    EXPECT_FLOAT_EQ(items[2].clip->h, 100);
}

// The picture measures 40 x 20. An image with an empty rect takes that size, whereas a plain
// colour of zero width is not drawn. A picture that cannot be found gives no item, only a log
// record, so four nodes make three items.
TEST(DrawList, PicturesUseTheirFileAndNativeSizeWhenTheRectIsEmpty) {
    SceneFixture f;
    f.addPicture("wide", "ui/wide");
    Node* c = f.canvas();
    f.rect(c, "native", {0, 0, 0, 0})->get<Image>()->sprite = "ui/wide";
    Node* fitted = f.rect(c, "fitted", {0, 0, 100, 100});
    fitted->get<Image>()->sprite = "ui/wide";
    fitted->get<Image>()->preserveAspect = true;
    Node* half = f.rect(c, "half", {0, 0, 100, 100});
    half->get<Image>()->sprite = "ui/wide";
    half->get<Image>()->fillAmount = 0.25f;
    half->get<Image>()->fillHorizontal = false;
    f.rect(c, "missing", {0, 0, 10, 10})->get<Image>()->sprite = "ui/nothing";

    DrawList list = buildDrawList(f.world);
    const auto& items = list.layers[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawKind::Picture);
    EXPECT_NE(items[0].picture.find("ui/wide.png"), std::string::npos);
    EXPECT_FLOAT_EQ(items[0].area.w, 40);
    EXPECT_FLOAT_EQ(items[0].area.h, 20);
    // Keeping the proportions, 40 x 20 grows by 2.5 to fill the width of 100. The height of 50 is
    // then centred, which puts its lower edge at -25.
    EXPECT_FLOAT_EQ(items[1].area.w, 100);
    EXPECT_FLOAT_EQ(items[1].area.h, 50);
    EXPECT_FLOAT_EQ(items[1].area.y, -25);
    EXPECT_FLOAT_EQ(items[2].area.h, 25);  // filled from the bottom
    EXPECT_FLOAT_EQ(items[2].area.y, -50);
    // uv.y counts from the top of the picture, unlike the area, so the bottom quarter starts at
    // 0.75.
    EXPECT_FLOAT_EQ(items[2].uv.y, 0.75f);
    EXPECT_FLOAT_EQ(items[2].uv.h, 0.25f);
    EXPECT_TRUE(f.log.contains("ui/nothing"));
}

// The outline is an item of its own, placed before the picture it belongs to and using the same
// file. The second node has no sprite and a disabled outline, so it adds one plain colour item,
// which makes three in all.
TEST(DrawList, AnEnabledOutlineDrawsBehindItsPicture) {
    SceneFixture f;
    f.addPicture("dot", "ui/dot");
    Node* c = f.canvas();
    Node* n = f.rect(c, "item", {0, 0, 40, 40});
    n->get<Image>()->sprite = "ui/dot";
    auto* outline = n->add<Outline>();
    outline->width = 6;
    Node* off = f.rect(c, "notSelected", {0, 0, 40, 40});
    off->add<Outline>()->setEnabled(false);

    DrawList list = buildDrawList(f.world);
    const auto& items = list.layers[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawKind::Outline);
    EXPECT_EQ(items[0].picture, items[1].picture);
    EXPECT_FLOAT_EQ(items[0].outlineWidth, 6);
    EXPECT_EQ(items[0].color, outline->color);
    EXPECT_EQ(items[1].kind, DrawKind::Picture);
    EXPECT_EQ(items[2].kind, DrawKind::Colour);
}

TEST(DrawList, TextItemsCarryTheirLookAndAlphaSeparately) {
    SceneFixture f;
    Node* c = f.canvas();
    auto* t = f.text(c, "t", {0, 0, 300, 60}, "<color=#ff0000>侦</color>探", 32)->get<Text>();
    t->color = {0.2f, 0.4f, 0.6f, 0.5f};
    t->align = "left";
    t->valign = "bottom";
    t->visibleChars = 1;
    t->font = "fonts/digits";

    DrawList list = buildDrawList(f.world);
    ASSERT_EQ(list.layers[0].items.size(), 1u);
    const DrawItem& item = list.layers[0].items[0];
    ASSERT_EQ(item.kind, DrawKind::Text);
    EXPECT_FLOAT_EQ(item.color.a, 0.5f);
    // item.text is an index into this layer's own texts, not a position in the item list.
    const TextItem& ti = list.layers[0].texts[item.text];
    EXPECT_EQ(ti.value, t->value);
    EXPECT_EQ(ti.size, 32);
    EXPECT_EQ(ti.align, HAlign::Left);
    EXPECT_EQ(ti.valign, VAlign::Bottom);
    EXPECT_EQ(ti.visibleChars, 1);
    EXPECT_EQ(ti.font, "fonts/digits");
    EXPECT_FLOAT_EQ(ti.color.a, 1);  // fades change the alpha only, not the drawn text
    EXPECT_FALSE(ti.caret);
}

// The field needs a step before its placeholder is shown, and it has to be selected before the
// list is built, as only the selected field takes the composition.
TEST(DrawList, AFocusedFieldShowsItsCaretAndComposition) {
    SceneFixture f;
    Node* c = f.canvas();
    Node* fieldNode = f.rect(c, "field", {0, 0, 300, 60});
    Node* textNode = f.text(fieldNode, "Text", {0, 0, 280, 50}, "");
    Node* placeholder = f.text(fieldNode, "Placeholder", {0, 0, 280, 50}, "Name...");
    auto* field = fieldNode->add<InputField>();
    field->textComponent = textNode;
    field->placeholder = placeholder;
    f.world.step(0.1f);  // start() shows the placeholder for the empty field
    EXPECT_TRUE(placeholder->activeSelf());

    f.world.events().select(fieldNode);
    DrawOptions options;
    options.composition = "たんてい";
    DrawList list = buildDrawList(f.world, options);
    const auto& texts = list.layers[0].texts;
    ASSERT_EQ(texts.size(), 2u);  // the empty text still draws, for its caret
    EXPECT_EQ(texts[0].composition, "たんてい");
    // Compared with caretVisible at the world's own time rather than with true, so the check holds
    // in either phase of the blink.
    EXPECT_EQ(texts[0].caret, caretVisible(f.world.time().unscaledTime));
    EXPECT_TRUE(texts[1].composition.empty());

    field->type("侦");
    f.world.step(0.1f);
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_EQ(buildDrawList(f.world).layers[0].texts.size(), 1u);
}

// The third time shows that the caret comes back after it has gone off, and does not just
// disappear once.
TEST(DrawList, CaretBlinks) {
    EXPECT_TRUE(caretVisible(0.1));
    EXPECT_FALSE(caretVisible(0.7));
    EXPECT_TRUE(caretVisible(12.2));
}

// Equal fingerprints have to mean that nothing visible changed, even when the list was built anew
// or time has passed. The alpha change is compared with `moved`, not `first`, so that it has to
// show by itself.
TEST(DrawList, FingerprintChangesWithWhatIsDrawnOnly) {
    SceneFixture f;
    Node* canvas = f.canvas("UI", 0);
    Node* box = f.rect(canvas, "box", {0, 0, 10, 10}, tag(1));
    std::uint64_t first = fingerprint(buildDrawList(f.world));
    EXPECT_EQ(fingerprint(buildDrawList(f.world)), first) << "the same frame twice";
    f.world.step(0.1f);
    EXPECT_EQ(fingerprint(buildDrawList(f.world)), first) << "time alone draws nothing new";
    box->setPosition(1, 0);
    std::uint64_t moved = fingerprint(buildDrawList(f.world));
    EXPECT_NE(moved, first);
    box->get<Image>()->color.a = 0.5f;
    EXPECT_NE(fingerprint(buildDrawList(f.world)), moved);
}

}  // namespace
