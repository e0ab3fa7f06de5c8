/*
 * Keeps two maps in step: content name to factory, for create(), and C++ type to name, for
 * components built directly in code.
 */
#include "engine/scene/component_registry.h"

#include <algorithm>

namespace engine {

void ComponentRegistry::addFactory(std::string name, const std::type_info& type, Factory factory) {
    // Copied here before the name is moved below. A type added under two names reports the later
    // one.
    names_[std::type_index(type)] = name;
    factories_[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto it = factories_.find(std::string(name));
    if (it == factories_.end()) return nullptr;
    auto c = it->second();
    // Set from the key, so Node::addComponent has no name to look up.
    c->typeName_ = it->first;
    return c;
}

bool ComponentRegistry::has(std::string_view name) const {
    return factories_.count(std::string(name)) > 0;
}

std::string_view ComponentRegistry::nameOf(const std::type_info& type) const {
    auto it = names_.find(std::type_index(type));
    return it == names_.end() ? std::string_view() : std::string_view(it->second);
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_)
        out.push_back(name);
    // The map has no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
