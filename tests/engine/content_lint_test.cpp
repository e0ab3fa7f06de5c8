#include <gtest/gtest.h>

#include "engine/app/content_lint.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

bool mentions(const engine::LintReport& r, const std::string& fragment) {
    for (const auto& p : r.problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(ContentLint, ReportsWhatAnAuthorGotWrongAndSkipsSettings) {
    test_support::TempFolder content;
    test_support::writeFile(content.file("Prefabs/good.json"),
                            R"({ "name": "good", "image": { "color": "#ffffff" } })");
    test_support::writeFile(content.file("Prefabs/bad.json"), R"({ "name": "bad",
        "image": { "sprite": "ui/nowhere" }, "wobble": 1,
        "components": [ { "type": "NoSuchThing" } ],
        "children": [ { "name": "label", "text": { "font": "fonts/none", "colour": "#fff" } } ] })");
    test_support::writeFile(
        content.file("scenes/start.json"),
        R"({ "roots": [ { "name": "Canvas_ui", "canvas": { "sortOrder": "high" } } ] })");
    test_support::writeFile(content.file("config/settings.json"), R"({ "MoreGameURL": "" })");
    test_support::TestGame::Options o;
    o.contentDir = content.str();
    test_support::TestGame g(o);
    engine::LintReport r = engine::lintContent(g.world());
    EXPECT_EQ(r.files, 3) << "settings are not node trees";
    EXPECT_TRUE(mentions(r, "picture 'ui/nowhere' does not exist"));
    EXPECT_TRUE(mentions(r, "font 'fonts/none' does not exist"));
    EXPECT_TRUE(mentions(r, "unknown node key 'wobble'"));
    EXPECT_TRUE(mentions(r, "unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(mentions(r, "has no field 'colour'"));
    EXPECT_TRUE(mentions(r, "field 'sortOrder' cannot take"));
    EXPECT_FALSE(mentions(r, "good"));
}

}  // namespace
