/*
 * Lets a test check the order of component callbacks by comparing one string. Lifecycle hooks and
 * Ping messages, fixed ticks aside, go through say(), which appends to the Journal held as the
 * world's class state. Recorders in one world thus share a single sequence, told apart by their
 * tags.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace test_support {

// Everything recorders saw in one world, in order: "tag:hook".
struct Journal {
    std::vector<std::string> lines;
    std::string joined() const {
        std::string s;
        // Lines "a:awake" and "a:enable" join as "a:awake a:enable"; an empty journal gives an
        // empty string.
        for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

// Records its lifecycle calls and messages into the world's journal.
class Recorder : public engine::Component {
public:
    Recorder() {
        onMessage("Ping", [this](const engine::MessageArg& a) {
            say("ping" + std::to_string(engine::argInt(a, -1)));
        });
    }
    void describe(engine::Fields& f) override {
        f("tag", tag);
        f("target", target);
        f("targets", targets);
        f("addOnAwake", addOnAwake);
        f("recordUpdates", recordUpdates);
    }
    void awake() override {
        say("awake");
        // The extra recorder keeps addOnAwake false, so the chain stops at one: tag "a" adds just
        // "a+".
        if (addOnAwake) {
            auto extra = std::make_unique<Recorder>();
            extra->tag = tag + "+";
            node().addComponent(std::move(extra));
        }
    }
    void onEnable() override { say("enable"); }
    void start() override { say("start"); }
    void update(float) override {
        if (recordUpdates) say("update");
    }
    // Counted rather than journaled, so the number of fixed steps doesn't change the lines.
    void fixedUpdate() override { ++fixedTicks; }
    void onDisable() override { say("disable"); }
    void onDestroy() override { say("destroy"); }

    void say(const std::string& what) {
        world().classState<Journal>().lines.push_back(tag + ":" + what);
    }

    std::string tag = "?";
    engine::NodeRef target;
    std::vector<engine::NodeRef> targets;
    bool addOnAwake = false;
    bool recordUpdates = true;
    int fixedTicks = 0;
};

inline void registerTestComponents(engine::ComponentRegistry& r) { r.add<Recorder>("Recorder"); }

}  // namespace test_support
