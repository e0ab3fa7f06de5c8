#include "engine/app/tap_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/tap.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    std::string s = buf;
    return s == "-0.0" ? "0.0" : s;
}

std::string pointStep(Vec2 p) {
    return "tap " + number(p.x) + " " + number(p.y);
}

// Whether a script's tap on `node` (at its centre) reaches the same click handler as `p` does.
bool pathReaches(World& world, Node* node, Node* handler) {
    std::string path = node->path();
    if (world.find(path) != node) return false;  // a namesake earlier in the tree would take it
    TapTarget t = tapTargetFor(world, path);
    if (!t.ok) return false;
    Node* hit = world.events().hitTest(t.point);
    return hit && world.events().handlerFor(hit, PointerKind::Click) == handler;
}

}  // namespace

TapRecorder::TapRecorder(World& world, std::ostream& out)
    : world_(world), out_(out), last_(world.time().unscaledTime) {
    world_.events().observeRaw(
        [this](EventSystem::Raw kind, Vec2 p, int id) { onRaw(kind, p, id); });
}

TapRecorder::~TapRecorder() {
    finish();
    world_.events().observeRaw(nullptr);
}

std::string TapRecorder::tapStep(World& world, Vec2 p) {
    Node* hit = world.events().hitTest(p);
    if (!hit) return pointStep(p);
    Node* handler = world.events().handlerFor(hit, PointerKind::Click);
    if (!handler) return pointStep(p);
    // The handler's own path reads best; the graphic under the finger is the next try.
    for (Node* candidate : {handler, hit})
        if (pathReaches(world, candidate, handler)) return "tap " + candidate->path();
    return pointStep(p);
}

void TapRecorder::writeLine(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
}

void TapRecorder::writeWaitUntil(double time) {
    double seconds = time - last_;
    last_ = time;
    if (seconds < 0.05) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "wait %.2f", seconds);
    writeLine(buf);
}

void TapRecorder::onRaw(EventSystem::Raw kind, Vec2 p, int id) {
    if (finished_) return;
    EventSystem& events = world_.events();
    double now = world_.time().unscaledTime;
    auto handlerAt = [&](Vec2 at, PointerKind k) {
        Node* hit = events.hitTest(at);
        return hit ? events.handlerFor(hit, k) : nullptr;
    };
    if (kind == EventSystem::Raw::Back) {
        writeWaitUntil(now);
        writeLine("back");
        last_ = now + world_.time().unscaledDeltaTime;
        return;
    }
    if (kind == EventSystem::Raw::Down) {
        Press& press = presses_[id] = {p, tapStep(world_, p), now, {}, false, 0};
        press.clickHandler = handlerAt(p, PointerKind::Click);
        press.draggable = handlerAt(p, PointerKind::BeginDrag) != nullptr;
        return;
    }
    auto press = presses_.find(id);
    if (press == presses_.end()) return;
    Vec2 moved = p - press->second.at;
    press->second.farthest = std::max(press->second.farthest, std::hypot(moved.x, moved.y));
    if (kind != EventSystem::Raw::Up) return;
    Press done = press->second;
    presses_.erase(press);
    // As the event system decides: a click is a release over the handler that got the press,
    // unless the press became a drag.
    bool dragged = done.draggable && done.farthest > events.dragThreshold;
    bool click = done.clickHandler && handlerAt(p, PointerKind::Click) == done.clickHandler.get();
    writeWaitUntil(done.time);
    if (click && !dragged) {
        writeLine(done.step);
    } else {
        writeLine("# a press at " + number(done.at.x) + " " + number(done.at.y) + " released at " +
                  number(p.x) + " " + number(p.y) + " made no tap");
    }
    // A replayed tap steps a frame after its release.
    last_ = now + world_.time().unscaledDeltaTime;
}

void TapRecorder::finish() {
    if (finished_) return;
    writeWaitUntil(world_.time().unscaledTime);
    finished_ = true;
}

}  // namespace engine
