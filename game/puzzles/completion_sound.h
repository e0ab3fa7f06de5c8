#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/scene/component_registry.h"

namespace game {

// Registers a container type whose completion sounds `sound` (a resource path).
template <class T>
void addSounding(engine::ComponentRegistry& registry, std::string name, const char* sound) {
    registry.addFactory(std::move(name), typeid(T), [sound] {
        auto made = std::make_unique<T>();
        made->overSound = sound;
        return made;
    });
}

}  // namespace game
