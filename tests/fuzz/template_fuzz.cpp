// libFuzzer target for scene and template data. The input is one or more JSON documents, each
// after a line "---"; document i is the template "fuzz/i" of an in-memory content folder, so
// documents can include each other and themselves. Document 0 is built as a tree (or a scene when
// it has "roots"), attached (so components wake), instantiated again, stepped and destroyed.
// Seed a corpus folder with content/**/*.json and tests/fuzz/template_seeds, then run e.g.
//   ./template_fuzz -max_total_time=60 -max_len=8192 -dict=template.dict corpus/
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/input/event_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"

namespace {
constexpr std::string_view kSeparator = "\n---\n";
constexpr int kMaxDocuments = 8;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    engine::Resources resources("/nonexistent-sleuth-fuzz", log);
    for (int i = 0; i < kMaxDocuments && !input.empty(); ++i) {
        std::size_t end = input.find(kSeparator);
        std::string_view doc = input.substr(0, end);
        resources.putJson("fuzz/" + std::to_string(i), doc);
        input = end == std::string_view::npos ? std::string_view{}
                                              : input.substr(end + kSeparator.size());
    }
    auto json = resources.json("fuzz/0");
    if (!json) return 0;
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
    } else if (engine::Node* n = world.instantiate("fuzz/0")) {
        world.instantiate(*n);
    }
    world.step(0.02f);
    world.events().pointerDown({0, 0});
    world.events().pointerMove({40, 0});
    world.events().pointerUp({40, 0});
    world.step(0.02f);
    return 0;
}
