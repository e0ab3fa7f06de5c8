/*
 * Shared helpers for the panels: writing texts, showing nodes, and the opening and closing
 * animations. The text helpers end in setText, which does nothing when the node is null or has no
 * Text.
 */
#include "game/frontend/frontend_ui.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/panel_tween.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"

namespace game::frontend {

namespace {
constexpr float kOpenSeconds = 0.4f;
}

void setText(engine::Node* node, const std::string& value) {
    if (auto* t = node ? node->get<engine::Text>() : nullptr) t->setText(value);
}

std::string textOf(engine::Node* node) {
    auto* t = node ? node->get<engine::Text>() : nullptr;
    // An empty result can mean an empty text, no Text component or no node.
    return t ? t->value : std::string();
}

void setTableText(engine::World& world, engine::Node* node, int id) {
    if (node) setText(node, otherInfo::getInfo(world, id));
}

void TableLabels::apply(engine::World& world) const {
    // Stops at the shorter list: with three labels and two ids the third label keeps its text.
    for (std::size_t i = 0; i < labels.size() && i < ids.size(); ++i)
        setTableText(world, labels[i].get(), ids[i]);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setActive(shown);
}

engine::Node* childAt(engine::Node& base, const std::string& path) {
    return base.find(path);
}

SystemLanguage language(engine::World& world) {
    return currentLanguage(world);
}

LanguageGroup languageGroupOf(engine::World& world) {
    return languageGroup(currentLanguage(world));
}

void popOpen(engine::Node* root, bool fromZero) {
    if (!root) return;
    // Only x and y start at zero; z stays 1.
    if (fromZero) root->setScale({0, 0, 1});
    tweenPanelScale(*root, 1, kOpenSeconds, engine::Ease::OutBack);
}

void shrinkAndDestroy(engine::World& world, engine::Node* root, engine::Node& panel, float seconds,
                      std::function<void()> after) {
    engine::NodeRef target(&panel);
    engine::World* w = &world;
    // Runs once the shrink is over. The panel may have been destroyed meanwhile, so it is tested
    // first, while `after` is called either way and always follows the destroy call.
    auto finish = [w, target, after = std::move(after)] {
        if (target) w->destroy(target.get());
        if (after) after();
    };
    // With nothing to animate, `after` has already run when this function returns.
    if (!root) {
        finish();
        return;
    }
    tweenPanelScale(*root, 0, seconds, engine::Ease::InBack, finish);
}

}  // namespace game::frontend
