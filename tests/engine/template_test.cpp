/*
 * Checks how JSON templates and scenes become node trees, and how bad input is reported. A
 * resource path is read and parsed, then built into nodes and components whose reference fields
 * are resolved to nodes of the tree. Problems go to the log, which the tests search by message
 * text, and many of them still leave a usable tree. One fixture uses the shared test data, one
 * writes its own content folder, and the remaining tests parse inline text and call the tree
 * builder directly.
 */
#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/recorder.h"
#include "support/test_game.h"

using engine::Node;
using test_support::Recorder;

namespace {

class Templates : public ::testing::Test {
  protected:
    // The test components have to be registered here, or the templates' Recorder entries would be
    // unknown types.
    test_support::TestGame game{test_support::registerTestComponents};
    engine::World& world = game.world();
};

TEST_F(Templates, BuildsNodesComponentsAndReferencesFromTheTemplateRoot) {
    Node* p = world.instantiate("Prefabs/test/panel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "panel(Clone)");
    EXPECT_EQ(p->position(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(p->size(), (engine::Vec2{400, 300}));
    // Paths are relative to the instantiated node and leave out its own name.
    EXPECT_EQ(p->find("root")->scale(), (engine::Vec3{0.5f, 0.5f, 1}));
    EXPECT_FALSE(p->find("root/hidden")->activeSelf());
    ASSERT_NE(p->find("root/ok")->get<engine::Button>(), nullptr);
    EXPECT_EQ(p->find("root/ok/Text")->get<engine::Text>()->value, "OK");
    EXPECT_EQ(p->get<engine::Image>()->color,
              (engine::Color{0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1}));

    auto* r = p->get<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tag, "panel");
    // The template names its target by path; after the build the reference must point at the new
    // tree's own node.
    EXPECT_EQ(r->target.get(), p->find("root/ok"));
    ASSERT_EQ(r->targets.size(), 3u);
    EXPECT_EQ(r->targets[0].get(), p->find("root"));
    // A reference can also lead to the root of the template itself.
    EXPECT_EQ(r->targets[1].get(), p);
    EXPECT_EQ(r->targets[2].get(), p->find("root/ok/Text")) << "the @ is optional";
}

TEST_F(Templates, UnknownTypesFieldsAndKeysAreDiagnosticsNotFailures) {
    // One template holds several mistakes, and each is logged while the rest of the tree is still
    // built.
    Node* f = world.instantiate("Prefabs/test/faulty");
    ASSERT_NE(f, nullptr);
    auto& log = game.log();
    EXPECT_TRUE(log.contains("unknown component type 'NoSuchComponent'"));
    EXPECT_TRUE(log.contains("has no field 'nonsense'"));
    EXPECT_TRUE(log.contains("field 'tag' cannot take the value [5]"));
    EXPECT_TRUE(log.contains("'@missing/child' names no node"));
    // The lambda joins the whole log for the failure message; it runs just when the expectation
    // fails.
    EXPECT_TRUE(log.contains("bad 'rect'")) << [&] {
        std::string all;
        for (auto& r : log.records())
            all += r.text + "\n";
        return all;
    }();
    EXPECT_TRUE(log.contains("unknown node key 'wobble'"));
    ASSERT_NE(f->get<Recorder>(), nullptr);
    // A reference that names no node stays empty, and its component is kept.
    EXPECT_FALSE(f->get<Recorder>()->target);
}

TEST_F(Templates, NestedTemplatesResolveTheirOwnReferencesAndCyclesStop) {
    Node* o = world.instantiate("Prefabs/test/outer");
    ASSERT_NE(o, nullptr);
    Node* embedded = o->find("embedded");
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->position(), (engine::Vec3{5, 5, 0}));
    // The path counts from the embedded template's root, not from the outer one, so a template
    // works the same wherever it is nested.
    EXPECT_EQ(embedded->get<Recorder>()->target.get(), embedded->find("root/ok"));
    // The self-including child is left out altogether, with no empty node in its place.
    EXPECT_EQ(o->find("self"), nullptr);
    EXPECT_EQ(game.log().count("template 'Prefabs/test/outer' includes itself"), 1u);
}

// Templates written into a content folder of their own, by resource path.
class TemplateLimits : public ::testing::Test {
  protected:
    void put(const std::string& path, const std::string& json) {
        test_support::writeFile(content.file(path + ".json"), json);
    }
    test_support::TestGame& game() {
        // Created on first use, so a test can write its templates with put() before the game
        // exists.
        if (!game_) {
            test_support::TestGame::Options o;
            o.contentDir = content.str();
            o.registerComponents = test_support::registerTestComponents;
            game_ = std::make_unique<test_support::TestGame>(o);
        }
        return *game_;
    }
    std::size_t nodesBelow(const Node& n) {
        // Counts the node itself too: a leaf gives 1, and a root with one leaf gives 2.
        std::size_t count = 1;
        for (std::size_t i = 0; i < n.childCount(); ++i)
            count += nodesBelow(*n.child(i));
        return count;
    }

    // Declared before the game that reads from it, so the game is destroyed first.
    test_support::TempFolder content;
    std::unique_ptr<test_support::TestGame> game_;
};

// Each self-inclusion once multiplied the tree by itself at every level of the nesting cap.
TEST_F(TemplateLimits, ATemplateThatIncludesItselfIsSkippedWhereItDoes) {
    put("t/self", R"({ "name": "self", "children": [
        { "name": "kept" },
        { "template": "t/self", "name": "again" }, { "template": "t/self", "name": "again" },
        { "template": "t/self", "name": "again" } ] })");
    put("t/a", R"({ "name": "a", "children": [ { "template": "t/b" } ] })");
    put("t/b", R"({ "name": "b", "children": [ { "template": "t/c" }, { "name": "leaf" } ] })");
    put("t/c", R"({ "name": "c", "children": [ { "template": "t/a" } ] })");

    Node* self = game().world().instantiate("t/self");
    ASSERT_NE(self, nullptr);
    // The root and "kept" remain; the three self-inclusions are skipped and account for the three
    // diagnostics below.
    EXPECT_EQ(nodesBelow(*self), 2u);
    EXPECT_EQ(game().log().count("template 't/self' includes itself (t/self > t/self)"), 3u);

    Node* a = game().world().instantiate("t/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(nodesBelow(*a), 4u) << "a, b, c and leaf";
    // The message spells out the chain of includes, so a cycle through several templates can be
    // followed.
    EXPECT_TRUE(game().log().contains("template 't/a' includes itself (t/a > t/b > t/c > t/a)"));
    // The cycle is caught by its path, well before the nesting limit would have stopped it.
    EXPECT_FALSE(game().log().contains("nested more than"));
}

// Without a cycle, ten templates that each include the next three times make 3^10 nodes.
TEST_F(TemplateLimits, OneBuildMakesAtMostTheNodeCapWithOneDiagnostic) {
    // Templates 0 to 9 each add one node and include the next three times. Down to the leaf, t/0
    // would make 1 + 3 + 9 + ... + 59049 = 88573 nodes, far over the cap of 20000.
    for (int i = 0; i < 10; ++i) {
        std::string next = R"({ "template": "t/)" + std::to_string(i + 1) + R"(" })";
        put("t/" + std::to_string(i),
            R"({ "name": "n", "children": [ )" + next + "," + next + "," + next + " ] }");
    }
    put("t/10", R"({ "name": "leaf" })");
    put("t/small", R"({ "name": "small", "children": [ { "template": "t/7" } ] })");
    put("scenes/wide",
        R"({ "roots": [ { "name": "r", "children": [ { "template": "t/0" } ] } ] })");

    // Going over the cap gives no tree at all, not a cut-off one, and the many branches still
    // unbuilt add no further messages.
    EXPECT_EQ(game().world().instantiate("t/0"), nullptr);
    EXPECT_EQ(game().log().count("builds more than"), 1u);
    EXPECT_TRUE(game().log().contains("t/0: builds more than 20000 nodes"));

    Node* small = game().world().instantiate("t/small");
    ASSERT_NE(small, nullptr) << "the cap counts per build";
    // Its own root plus t/7, three t/8, nine t/9 and 27 leaves: 41 nodes. It would fail if the
    // count were carried over from the refused build.
    EXPECT_EQ(nodesBelow(*small), 1u + (1 + 3 + 9 + 27));

    auto scene = game().world().resources().json("scenes/wide");
    ASSERT_TRUE(scene);
    // Scenes are held to the same cap, and a refused scene yields no roots.
    EXPECT_TRUE(engine::buildScene(game().world(), *scene, "scenes/wide").empty());
    EXPECT_TRUE(game().log().contains("scenes/wide: builds more than 20000 nodes"));
}

TEST_F(Templates, MissingOrBrokenTemplatesGiveNothing) {
    // Three failures with one result: a file that does not exist, one that does not parse, and a
    // path that leaves the content folder.
    EXPECT_EQ(world.instantiate("Prefabs/test/absent"), nullptr);
    EXPECT_TRUE(game.log().contains("resource not found: Prefabs/test/absent.json"));
    EXPECT_EQ(world.instantiate("Prefabs/test/broken"), nullptr);
    EXPECT_TRUE(game.log().contains("bad JSON"));
    EXPECT_EQ(world.instantiate("../outside"), nullptr);
}

TEST_F(Templates, DeepJsonIsRefusedBeforeParsing) {
    // 10000 nested arrays, properly closed, so depth is the sole reason to refuse the text. A
    // recursive parser could run out of stack on such input.
    std::string deep(10000, '[');
    deep += std::string(10000, ']');
    engine::Log log;
    // A log of its own, kept quiet, so the expected error is not printed among the test output.
    log.setEcho(false);
    EXPECT_FALSE(engine::parseJson(deep, log, "deep"));
    EXPECT_TRUE(log.contains("nested deeper than 64"));
    EXPECT_TRUE(engine::parseJson("[[[1]]]", log, "shallow"));
}

TEST_F(Templates, ResourcesAreCachedAndRejectEscapingPaths) {
    auto& res = game.runtime().resources();
    auto a = res.json("Prefabs/test/panel");
    auto b = res.json("Prefabs/test/panel");
    // The same pointer, not merely equal content: the second request is served from the cache.
    EXPECT_EQ(a.get(), b.get());
    // Climbing out with ".." and starting from an absolute path are both turned down.
    EXPECT_EQ(res.resolve("../CMakeLists", {".txt"}), "");
    EXPECT_EQ(res.resolve("/etc/passwd", {""}), "");
}

}  // namespace

namespace {

// Found by fuzzing: a name of the wrong type threw out of the loader.
TEST(TemplateData, ValuesOfTheWrongTypeAreDiagnosticsNotExceptions) {
    test_support::TestGame game{test_support::registerTestComponents};
    // Each text is valid JSON, so parsing succeeds and the wrong types reach the tree builder.
    const char* nodes[] = {
        R"({ "name": 666666, "children": [ { "name": [1] }, 7, { "name": {} } ] })",
        R"({ "name": "x", "active": "yes", "rect": "wide", "children": { "a": 1 }, "components": 3 })",
        R"({ "name": "x", "components": [ { "type": 5 }, { "type": "Recorder", "tag": null } ] })",
        R"({ "template": 12 })",
    };
    for (const char* text : nodes) {
        auto j = engine::parseJson(text, game.log(), "inline");
        ASSERT_TRUE(j) << text;
        auto tree = engine::buildTree(game.world(), *j, "inline");
        // The builder may give no tree for such data, and then there is nothing to attach.
        if (tree) game.world().attach(std::move(tree), nullptr);
    }
    // Runs the nodes that were attached, so a half-built component would show its trouble here as
    // well.
    game.frames(2);
    // The bare 7 among the first text's children is such a value.
    EXPECT_TRUE(game.log().contains("a node must be a JSON object"));
}

}  // namespace

namespace {

TEST(TemplateData, NumbersAFieldCannotHoldAreRefused) {
    test_support::TestGame game{test_support::registerTestComponents};
    // 1e300, -1e200 and 1e99 fit a double but exceed the float range of about 3.4e38. The 1e12
    // would fit a float, yet `size` refuses it too.
    auto j = engine::parseJson(
        R"({ "name": "n", "rect": [1e300, 0, 10, 10], "rotation": -1e200,
             "text": { "size": 1e12, "lineSpacing": 1e99 } })",
        game.log(), "inline");
    ASSERT_TRUE(j);
    auto tree = engine::buildTree(game.world(), *j, "inline");
    // The refused values do not cost the node: the tree is built without them.
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->rotation().z, 0) << "kept at its default";
    EXPECT_TRUE(game.log().contains("bad 'rect'"));
    EXPECT_TRUE(game.log().contains("field 'size' cannot take"));
    EXPECT_TRUE(game.log().contains("field 'lineSpacing' cannot take"));
}

}  // namespace
