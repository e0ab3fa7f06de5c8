/*
 * Checks engine::lintContent, which reads a game's content files and lists the mistakes in them.
 * Each test writes a small content folder, opens a TestGame on it and searches the report for
 * message fragments. The first covers wrong names, fields and references, and the second covers
 * tap targets too small for a finger. The files must be written before the TestGame is built,
 * since it is given the folder as its content.
 */
#include <gtest/gtest.h>

#include "engine/app/content_lint.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Looks for part of a message, so the wording around it may change without breaking a test.
bool mentions(const engine::LintReport& r, const std::string& fragment) {
    for (const auto& p : r.problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(ContentLint, ReportsWhatAnAuthorGotWrongAndSkipsSettings) {
    test_support::TempFolder content;
    // A file without mistakes, there to show that the lint does not complain about sound content.
    test_support::writeFile(content.file("Prefabs/good.json"),
                            R"({ "name": "good", "image": { "color": "#ffffff" } })");
    // Holds one mistake of each kind: a missing picture, an unknown node key, an unknown component
    // type, a missing font and a misspelt field. The last two sit in a child node, so the lint has
    // to go down the tree to find them.
    test_support::writeFile(content.file("Prefabs/bad.json"), R"({ "name": "bad",
        "image": { "sprite": "ui/nowhere" }, "wobble": 1,
        "components": [ { "type": "NoSuchThing" } ],
        "children": [ { "name": "label", "text": { "font": "fonts/none", "colour": "#fff" } } ] })");
    // Here the field exists but its value has the wrong type, text where a number is expected.
    test_support::writeFile(
        content.file("scenes/start.json"),
        R"({ "roots": [ { "name": "Canvas_ui", "canvas": { "sortOrder": "high" } } ] })");
    // Its key would be reported as unknown if the file were read as a node, and the file count
    // would be 4.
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

// Which nodes count as tap targets and how big a finger finds them.
TEST(ContentLint, ReportsTapTargetsSmallerThanAFinger) {
    test_support::TempFolder content;
    // Names that mark a node as a tap target even without a button; "btn_*" stands for any name
    // with that start.
    test_support::writeFile(content.file("config/lint.json"),
                            R"({ "tapTargetNames": [ "btn_*", "close" ] })");
    // Only btn_1, label and half/close are too small. btn_1 is 20 wide, and btn_2 passes at
    // exactly 44 x 44. btn_3 has no image, and btn_4's image ignores the pointer. label's name
    // matches no pattern, but its button makes it a target. picture has neither a listed name nor
    // a button. The node under "grows" has scale 0 above it, which is not held against it. The one
    // under "half" measures 80 x 0.5 = 40.
    test_support::writeFile(content.file("Prefabs/panel.json"), R"({ "name": "panel",
        "children": [
          { "name": "btn_1", "rect": [0, 0, 20, 60], "image": { "color": "#fff" } },
          { "name": "btn_2", "rect": [0, 0, 44, 44], "image": { "color": "#fff" } },
          { "name": "btn_3", "rect": [0, 0, 10, 10] },
          { "name": "btn_4", "rect": [0, 0, 10, 10], "image": { "color": "#fff", "raycastTarget": false } },
          { "name": "label", "rect": [0, 0, 30, 30], "image": { "color": "#fff" }, "button": {} },
          { "name": "picture", "rect": [0, 0, 10, 10], "image": { "color": "#fff" } },
          { "name": "grows", "scale": [0, 0, 1], "children": [
            { "name": "close", "rect": [0, 0, 60, 60], "image": { "color": "#fff" } } ] },
          { "name": "half", "scale": 0.5, "children": [
            { "name": "close", "rect": [0, 0, 80, 80], "image": { "color": "#fff" } } ] } ] })");
    test_support::TestGame::Options o;
    o.contentDir = content.str();
    test_support::TestGame g(o);
    engine::LintReport r = engine::lintContent(g.world());
    // Compares the whole list, so an extra target or a changed order fails as well.
    EXPECT_EQ(r.smallTargets, (std::vector<std::string>{"Prefabs/panel.json: panel/btn_1",
                                                        "Prefabs/panel.json: panel/label",
                                                        "Prefabs/panel.json: panel/half/close"}))
        << "a hidden-from-the-pointer, unnamed or growing node is no small target";
    EXPECT_TRUE(mentions(r, "panel/btn_1: tap target 20 x 60 is smaller than 44 x 44"));
    EXPECT_TRUE(mentions(r, "panel/half/close: tap target 40 x 40"));

    // Entries that match a small target remove its problem from the report. Those that match none
    // come back as stale, here btn_2, which is large enough.
    auto stale = engine::acceptSmallTargets(
        r, {"Prefabs/panel.json: panel/btn_1", "Prefabs/panel.json: panel/btn_2"});
    EXPECT_EQ(stale, std::vector<std::string>{"Prefabs/panel.json: panel/btn_2"});
    EXPECT_FALSE(mentions(r, "panel/btn_1:"));
    // Accepting one target must leave the others reported.
    EXPECT_TRUE(mentions(r, "panel/label:"));
}

}  // namespace
