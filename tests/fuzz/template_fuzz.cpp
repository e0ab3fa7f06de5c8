// libFuzzer target for scene and template data: bytes are parsed as JSON, built into a node tree
// through the component registry, attached (so components wake), stepped and destroyed.
// Seed a corpus folder with content/**/*.json, then run e.g.
//   ./template_fuzz -max_total_time=60 -max_len=8192 corpus/
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/input/event_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    auto json = engine::parseJson(text, log, "fuzz.json");
    if (!json) return 0;
    engine::Resources resources("/nonexistent-sleuth-fuzz", log);
    engine::ComponentRegistry registry;
    engine::registerEngineComponents(registry);
    engine::Services services;
    services.log = &log;
    services.resources = &resources;
    services.registry = &registry;
    engine::World world(services, 1);
    if (json->is_object() && json->contains("roots")) {
        for (auto& root : engine::buildScene(world, *json, "fuzz"))
            world.attach(std::move(root), nullptr);
    } else if (auto tree = engine::buildTree(world, *json, "fuzz")) {
        engine::Node* n = world.attach(std::move(tree), nullptr);
        world.instantiate(*n);
    }
    world.step(0.02f);
    world.events().pointerDown({0, 0});
    world.events().pointerMove({40, 0});
    world.events().pointerUp({40, 0});
    world.step(0.02f);
    return 0;
}
