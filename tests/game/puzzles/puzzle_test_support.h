#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/scene/template_loader.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "game/interact/interact_test_support.h"

namespace puzzle_test {

using nlohmann::json;

// A picture that can be tapped and highlighted.
inline json picture(const std::string& name, json rect = json::array({0, 0, 80, 80})) {
    return {{"name", name}, {"rect", rect}, {"image", json::object()}, {"outline", json::object()}};
}

// The container fields every puzzle of these tests shares: completing announces sub-goal 2 to the
// fake "scene4"; with `guarded`, the container's condition is the fake panel's flag "isOver1".
inline json completion(json fields, bool guarded = false) {
    fields["CallObjName"] = "scene4";
    fields["CallOverMethodString"] = "1,4,2";
    if (guarded) {
        fields["isCheck"] = true;
        fields["checkTrans1"] = "scene4";
        fields["checkbool1"] = "isOver1";
    }
    return fields;
}

// A puzzle built from a node object under the page root of the fake level play, one frame on so
// that it has started. Completions are counted by the sub-goal they announce.
class PuzzleTest : public interact_test::InteractTest {
  protected:
    void SetUp() override {
        InteractTest::SetUp();
        panel = addScenePanel()->get<interact_test::FakeScenePanel>();
    }

    engine::Node* build(const json& tree) {
        auto built = engine::buildTree(world(), tree, "puzzle test");
        engine::Node* n = world().attach(std::move(built), pageRoot());
        game.frames(1);
        return n;
    }
    long completions() { return count("scene4:Over2"); }
    void conditionHolds(bool holds) {
        panel->trueFlags.clear();
        if (holds) panel->trueFlags.push_back("isOver1");
    }
    // Taps through hit testing, below the page root, and lets the tap's tweens finish.
    void tapOn(const std::string& path, float settle = 0.5f) {
        tap(path);
        game.wait(settle);
    }
    bool shown(const std::string& path) {
        engine::Node* n = world().find("Canvas_scene/PanelRoot/" + path);
        return n && n->activeInHierarchy();
    }
    bool highlighted(const std::string& path) {
        engine::Node* n = world().find("Canvas_scene/PanelRoot/" + path);
        auto* outline = n ? n->get<engine::Outline>() : nullptr;
        return outline && outline->enabled();
    }
    engine::Node* node(const std::string& path) {
        return world().find("Canvas_scene/PanelRoot/" + path);
    }
    std::string textAt(const std::string& path) {
        engine::Node* n = node(path);
        auto* text = n ? n->get<engine::Text>() : nullptr;
        return text ? text->value : "<no text>";
    }

    interact_test::FakeScenePanel* panel = nullptr;
};

}  // namespace puzzle_test
