/*
 * Copies a subtree in two passes. copyNode walks the source depth-first, making detached nodes and
 * fresh components and recording which original each stands for. cloneTree then copies the
 * component fields, once the map holds the whole subtree.
 */
#include "engine/scene/node_cloner.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_json.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct Copy {
    World& world;
    std::unordered_map<const Node*, Node*> map;
    std::vector<std::pair<Component*, Component*>> components;
};

std::unique_ptr<Node> copyNode(Copy& c, const Node& src) {
    auto dst = c.world.createDetached(src.name());
    dst->setPosition(src.position());
    dst->setRotation(src.rotation());
    dst->setScale(src.scale());
    dst->setSize(src.size());
    dst->setActive(src.activeSelf());
    c.map[&src] = dst.get();
    for (std::size_t i = 0; i < src.componentCount(); ++i) {
        Component* from = src.component(i);
        auto to = c.world.registry().create(from->typeName());
        if (!to) {
            c.world.log().warn("instantiate: component '", from->typeName(), "' of ", src.path(),
                               " is not registered and was not copied");
            continue;
        }
        to->setEnabled(from->enabled());
        // The raw pointer stays valid after the move below, which passes on ownership but leaves
        // the component in place.
        c.components.emplace_back(from, to.get());
        dst->addComponent(std::move(to));
    }
    for (std::size_t i = 0; i < src.childCount(); ++i)
        c.world.attach(copyNode(c, *src.child(i)), dst.get());
    return dst;
}

}  // namespace

std::unique_ptr<Node> cloneTree(World& world, const Node& source) {
    Copy c{world, {}, {}};
    auto root = copyNode(c, source);
    // A node outside the subtree, or null, is not in the map and comes back unchanged.
    auto remap = [&](Node* n) -> Node* {
        auto it = c.map.find(n);
        return it == c.map.end() ? n : it->second;
    };
    // Must follow the full walk: a field may refer to a node that is copied later than its own
    // component.
    for (auto& [from, to] : c.components)
        copyFields(*from, *to, remap);
    return root;
}

}  // namespace engine
