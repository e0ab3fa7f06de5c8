#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Component types by the names content uses. Filled once at start-up by the engine's and the
// game's registration functions.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add(std::string name) {
        addFactory(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    }
    void addFactory(std::string name, const std::type_info& type, Factory factory);

    // Null for an unknown name.
    std::unique_ptr<Component> create(std::string_view name) const;
    bool has(std::string_view name) const;
    // The registered name of a type, or "" when it was never registered.
    std::string_view nameOf(const std::type_info& type) const;
    std::vector<std::string> names() const;

  private:
    std::unordered_map<std::string, Factory> factories_;
    std::unordered_map<std::type_index, std::string> names_;
};

// The engine's own components: Canvas, Image, Text, Button, Slider, ScrollRect, InputField,
// Outline, AudioSource.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
