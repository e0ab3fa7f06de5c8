/*
 * Checks the node tree and the world around it: finding nodes by path, changing parents, placement
 * through nested transforms, copying, handles to destroyed nodes and scene loads. Nodes are mostly
 * created directly in the world, without templates. Where lifecycle calls matter, a Recorder
 * component writes them to a journal kept in the world's class state, and the tests clear that
 * journal just before the step under test.
 */
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "support/test_game.h"

using engine::Node;
using engine::Vec2;
using test_support::Recorder;

namespace {

class Tree : public ::testing::Test {
  protected:
    test_support::TestGame game{test_support::registerTestComponents};
    engine::World& world = game.world();
};

TEST_F(Tree, NodeFindSeesInactiveButWorldFindDoesNot) {
    Node* a = world.createNode("a");
    Node* b = world.createNode("b", a);
    Node* c = world.createNode("c", b);
    b->setActive(false);
    // A node's own find ignores the active state, while the world's find needs every node along
    // the path to be active.
    EXPECT_EQ(a->find("b/c"), c);
    EXPECT_EQ(a->find(""), a);
    EXPECT_EQ(a->find("b/x"), nullptr);
    EXPECT_EQ(world.find("a/b/c"), nullptr);
    EXPECT_EQ(world.find("a"), a);
    b->setActive(true);
    EXPECT_EQ(world.find("a/b/c"), c);
}

TEST_F(Tree, WorldFindSkipsAnInactiveRootOfTheSameName) {
    Node* first = world.createNode("dup");
    Node* second = world.createNode("dup");
    // The inactive first root must not end the search; the next root of that name is tried.
    first->setActive(false);
    EXPECT_EQ(world.find("dup"), second);
}

TEST_F(Tree, WorldFindGoesOnThroughTheNextSiblingOfTheSameName) {
    Node* root = world.createNode("root");
    Node* first = world.createNode("panel", root);
    Node* second = world.createNode("panel", root);
    world.createNode("other", first);
    Node* wanted = world.createNode("ok", world.createNode("box", second));
    // Two siblings share the name "panel", and the first one wins when the path ends there.
    EXPECT_EQ(world.find("root/panel"), first);
    // The first panel has no "box", so the search has to back out and try the second one.
    EXPECT_EQ(world.find("root/panel/box/ok"), wanted);
    EXPECT_EQ(world.find("root/panel/box/missing"), nullptr);
    // Switching off the second panel closes the one route that led to "ok".
    second->setActive(false);
    EXPECT_EQ(world.find("root/panel/box/ok"), nullptr);
}

TEST_F(Tree, SetParentAppendsAsLastChildKeepingLocalPlacement) {
    Node* p = world.createNode("p");
    Node* q = world.createNode("q");
    q->setPosition({100, 0, 0});
    Node* a = world.createNode("a", p);
    world.createNode("b", q);
    a->setPosition({5, 6, 0});
    a->setParent(q);
    EXPECT_EQ(a->parent(), q);
    // "b" was already there, so the newcomer gets index 1.
    EXPECT_EQ(a->siblingIndex(), 1);
    // The local position stays (5, 6), which means the node moves on screen by q's offset of 100.
    EXPECT_EQ(a->position(), (engine::Vec3{5, 6, 0}));
    a->setAsFirstSibling();
    EXPECT_EQ(q->child(0), a);
}

TEST_F(Tree, SetParentCanKeepTheWorldPlacement) {
    Node* p = world.createNode("p");
    p->setPosition({100, 50, 0});
    p->setScale({2, 2, 1});
    Node* a = world.createNode("a");
    a->setPosition({10, 10, 0});
    // False keeps the world placement, so the local values must change: the position becomes (10 -
    // 100) / 2 = -45 and (10 - 50) / 2 = -20, and the scale 1 / 2 = 0.5.
    a->setParent(p, false);
    EXPECT_NEAR(a->worldPosition().x, 10, 1e-4);
    EXPECT_NEAR(a->worldPosition().y, 10, 1e-4);
    EXPECT_NEAR(a->scale().x, 0.5f, 1e-5);
}

TEST_F(Tree, ReparentingIntoOwnSubtreeIsRefused) {
    Node* a = world.createNode("a");
    Node* b = world.createNode("b", a);
    // Allowing this would cut both nodes off in a loop; the call is logged and "a" remains a root.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(game.log().contains("own subtree"));
}

TEST_F(Tree, ReparentingUnderAnInactiveParentDisables) {
    Node* off = world.createNode("off");
    off->setActive(false);
    Node* a = world.createNode("a");
    a->add<Recorder>()->tag = "a";
    // Drops the entries from adding the component, so the journal holds just what the move causes.
    world.classState<test_support::Journal>().lines.clear();
    a->setParent(off);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(world.classState<test_support::Journal>().joined(), "a:disable");
}

TEST_F(Tree, WorldPositionsThroughRotationAndScale) {
    Node* p = world.createNode("p");
    p->setPosition({100, 0, 0});
    p->setRotation({0, 0, 90});
    p->setScale({2, 2, 1});
    Node* c = world.createNode("c", p);
    c->setPosition({10, 0, 0});
    Vec2 w = c->worldPosition();
    // Scale comes first, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90
    // degrees to (0, 20) and shifts to (100, 20).
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 20, 1e-3);  // counter-clockwise
    // The way back through the same transform must return the child's local position.
    Vec2 back = p->toLocalPoint(w);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(Tree, CopyMovedUnderAnotherParentKeepsItsPlaceOnScreen) {
    Node* bar = world.createNode("bar");
    bar->setPosition({600, -300, 0});
    Node* item = world.createNode("item", bar);
    item->setPosition({-20, 40, 0});
    Node* overlay = world.createNode("overlay");
    overlay->setPosition({-100, 100, 0});
    Node* copy = world.instantiate(*item, overlay);
    // Gives the item's place in the coordinates of the copy's parent. The item is at (580, -260)
    // in the world and the overlay at (-100, 100), so the copy needs (680, -360).
    Vec2 p = copy->positionOf(*item);
    copy->setPosition(p.x, p.y);
    EXPECT_NEAR(copy->worldPosition().x, item->worldPosition().x, 1e-3);
    EXPECT_NEAR(copy->worldPosition().y, item->worldPosition().y, 1e-3);
}

TEST_F(Tree, InstantiateNamesTheCopyAndRemapsReferencesInside) {
    Node* src = world.createNode("src");
    Node* child = world.createNode("child", src);
    Node* outside = world.createNode("outside");
    auto* r = src->add<Recorder>();
    r->tag = "orig";
    r->target = engine::NodeRef(child);
    // One reference leaves the copied tree and one points at its root, so both cases of remapping
    // are covered.
    r->targets = {engine::NodeRef(outside), engine::NodeRef(src)};
    Node* copy = world.instantiate(*src);
    EXPECT_EQ(copy->name(), "src(Clone)");
    auto* rc = copy->get<Recorder>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->tag, "orig");
    EXPECT_EQ(rc->target.get(), copy->find("child"));
    EXPECT_EQ(rc->targets[0].get(), outside) << "references outside the copy stay";
    EXPECT_EQ(rc->targets[1].get(), copy);
    EXPECT_EQ(copy->find("child")->name(), "child") << "only the root is renamed";
}

TEST_F(Tree, InstantiatedInactiveWakesWhenActivated) {
    Node* src = world.createNode("src");
    src->add<Recorder>()->tag = "s";
    src->setActive(false);
    // A reference to the live list, so later entries show up in `j` without fetching it again.
    auto& j = world.classState<test_support::Journal>().lines;
    j.clear();
    Node* copy = world.instantiate(*src);
    // The copy is inactive like its source, and its awake call waits for the first activation,
    // where it precedes enable.
    EXPECT_TRUE(j.empty());
    copy->setActive(true);
    EXPECT_EQ(world.classState<test_support::Journal>().joined(), "s:awake s:enable");
}

TEST_F(Tree, HandlesReadEmptyOnceDestroyed) {
    Node* a = world.createNode("a");
    auto* r = a->add<Recorder>();
    engine::NodeRef node(a);
    engine::Ref<Recorder> comp(r);
    // Copying a handle gives a second one that must also read empty, not a pointer left behind.
    engine::NodeRef copy = node;
    world.destroyImmediate(a);
    EXPECT_FALSE(node);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(comp);
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(Tree, PersistentRootsSurviveSceneLoads) {
    ASSERT_TRUE(world.loadSceneNow("first"));
    Node* keep = world.createNode("keep");
    // Created under a node of the first scene, which would take it along when that scene goes.
    Node* inner = world.createNode("inner", world.find("Canvas_ui/Root"));
    world.dontDestroyOnLoad(inner);  // moved to the roots first
    world.dontDestroyOnLoad(keep);
    engine::NodeRef root(world.find("Canvas_ui/Root"));
    world.loadScene("second");
    EXPECT_TRUE(root) << "the load waits for the end of the frame";
    world.step(0.1f);
    // The step ends the frame and carries out the load, which destroys the old scene's nodes.
    EXPECT_FALSE(root);
    EXPECT_EQ(world.sceneName(), "second");
    EXPECT_EQ(world.find("keep"), keep);
    EXPECT_EQ(world.find("inner"), inner);
    EXPECT_NE(world.find("Second"), nullptr);
    EXPECT_TRUE(game.log().contains("scene loaded: second"));
}

TEST_F(Tree, MissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(world.loadSceneNow("first"));
    world.loadScene("nowhere");
    // The load fails when the frame ends, and the current scene must still be whole: nothing may
    // be destroyed before the new one is found.
    world.step(0.1f);
    EXPECT_EQ(world.sceneName(), "first");
    EXPECT_NE(world.find("Canvas_ui/Root"), nullptr);
    EXPECT_TRUE(game.log().contains("scene 'nowhere' not found"));
}

TEST_F(Tree, SceneReferencesStartWithARootName) {
    ASSERT_TRUE(world.loadSceneNow("first"));
    auto* r = world.find("Canvas_ui/Root")->get<Recorder>();
    ASSERT_NE(r, nullptr);
    // The reference crosses from one root to another, so its path has to begin with the name of a
    // root.
    EXPECT_EQ(r->target.get(), world.find("Canvas_scene/bg"));
}

TEST_F(Tree, ClassStateIsPerWorld) {
    // State is looked up by type, and a world that has not set it reads 0 for an int. A shared
    // static would show 7 in the other world.
    world.classState<int>() = 7;
    test_support::TestGame other{test_support::registerTestComponents};
    EXPECT_EQ(other.world().classState<int>(), 0);
    EXPECT_EQ(world.classState<int>(), 7);
}

}  // namespace
