#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/data/language.h"
#include "game/level/new_event_interface.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game::frontend {

// Small pieces the front-end panels share: null nodes are skipped everywhere.
void setText(engine::Node* node, const std::string& value);
std::string textOf(engine::Node* node);
// The OtherInfo text `id` in the current language.
void setTableText(engine::World& world, engine::Node* node, int id);
void setShown(engine::Node* node, bool shown);
inline void setShown(const engine::NodeRef& node, bool shown) {
    setShown(node.get(), shown);
}
engine::Node* childAt(engine::Node& base, const std::string& path);
SystemLanguage language(engine::World& world);
LanguageGroup languageGroupOf(engine::World& world);

// Texts of a panel and the OtherInfo ids they show, pairwise, set from the data.
struct TableLabels {
    std::vector<engine::NodeRef> labels;
    std::vector<int> ids;
    void describe(engine::Fields& f) {
        f("labels", labels);
        f("labelIds", ids);
    }
    void apply(engine::World& world) const;
};

// A tap handler that is dropped once the component is gone.
template <class T>
void onTap(T* self, engine::Node* go, void (T::*handler)(engine::Node*),
           std::string_view event = "onClick") {
    if (!go) return;
    engine::Ref<T> ref(self);
    NewEventInterface::AddOnEvent(
        go,
        [ref, handler](engine::Node* n) {
            if (ref) (ref.get()->*handler)(n);
        },
        event);
}

// The opening pop of a panel's root: to full size over 0.4 s, out-back.
void popOpen(engine::Node* root, bool fromZero = true);
// The root shrinks away (in-back), then `panel` is destroyed; without a root it goes at once.
void shrinkAndDestroy(engine::World& world, engine::Node* root, engine::Node& panel, float seconds,
                      std::function<void()> after = {});

}  // namespace game::frontend
