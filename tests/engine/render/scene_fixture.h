/*
 * Gives render tests a small working world whose canvases, pictures and texts are made by hand
 * instead of loaded from a scene. The fixture owns the log, content folder, resources and
 * registry, and services() hands the world pointers to them. Tests add nodes through the helpers,
 * change them as needed and then pass `world` to the code they check.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/temp_dir.h"

namespace render_test {

using TempFolder = test_support::TempFolder;

// A fresh world whose content root is a temp folder, with helpers to build canvases by hand.
struct SceneFixture {
    // services() runs while `world` is being initialised, and members are built in the order of
    // their declaration. Log, content, resources and registry therefore have to stay above
    // `world`, and resources below the log and the folder it is given.
    SceneFixture() : resources(content.str(), log), world(services(), 1) {}

    engine::Services services() {
        log.setEcho(false);
        engine::registerEngineComponents(registry);
        // These pointers lead into this object, so they hold only while the fixture stays alive at
        // the same address.
        engine::Services s;
        s.log = &log;
        s.resources = &resources;
        s.registry = &registry;
        return s;
    }

    engine::Node* canvas(const std::string& name = "Canvas_ui", int sortOrder = 0) {
        engine::Node* n = world.createNode(name);
        n->setSize({1334, 750});
        n->add<engine::Canvas>()->sortOrder = sortOrder;
        return n;
    }

    // `r` as in scene data: centre x, centre y, width, height.
    engine::Node* rect(engine::Node* parent, const std::string& name, engine::Rect r,
                       engine::Color color = engine::Color::white()) {
        engine::Node* n = world.createNode(name, parent);
        // The Rect holds a centre here but a corner in a draw item: {0, 0, 20, 40} gives an area
        // that starts at x -10.
        n->setPosition(r.x, r.y);
        n->setSize({r.w, r.h});
        n->add<engine::Image>()->color = color;
        return n;
    }

    engine::Node* text(engine::Node* parent, const std::string& name, engine::Rect r,
                       const std::string& value, int size = 40) {
        engine::Node* n = world.createNode(name, parent);
        n->setPosition(r.x, r.y);
        n->setSize({r.w, r.h});
        auto* t = n->add<engine::Text>();
        t->value = value;
        t->size = size;
        return n;
    }

    // Copies tests/data/render/NAME.png into the content folder as AS.png.
    void addPicture(const std::string& name, const std::string& as) {
        auto target = std::filesystem::path(content.file(as + ".png"));
        // `as` may contain folders, as in "ui/wide", and copy_file does not create them. Both
        // calls throw on failure.
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::string(SLEUTH_TEST_DATA_DIR) + "/render/" + name + ".png",
                                   target, std::filesystem::copy_options::overwrite_existing);
    }

    engine::Log log;
    TempFolder content;
    engine::Resources resources;
    engine::ComponentRegistry registry;
    engine::World world;
};

}  // namespace render_test
