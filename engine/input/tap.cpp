/*
 * Finds the canvas point at which a pointer would reach a named node, checking existence, canvas,
 * screen bounds and hit in that order, so that each step can rely on the ones before it and the
 * first failure supplies the problem text.
 */
#include "engine/input/tap.h"

#include <cmath>

#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {

bool isShown(const Node& node) {
    if (!node.activeInHierarchy()) return false;
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    return root->get<Canvas>() != nullptr;
}

TapTarget tapTargetFor(World& world, const std::string& path) {
    TapTarget t;
    Node* node = world.find(path);
    if (!node) {
        t.problem = "no active node at '" + path + "'";
        return t;
    }
    if (!isShown(node[0])) {
        t.problem = "'" + path + "' is not on a canvas";
        return t;
    }
    const Node* root = node;
    while (root->parent())
        root = root->parent();
    // isShown has already found a Canvas on this same root, so the pointer needs no null check.
    auto* canvas = root->get<Canvas>();
    t.point = node->worldPosition();
    // The canvas origin is its centre, so each limit is half the reference size: with a reference
    // width of 800, x = 400 passes and x = 401 is off screen.
    if (std::fabs(t.point.x) > canvas->referenceWidth / 2 ||
        std::fabs(t.point.y) > canvas->referenceHeight / 2) {
        t.problem = "'" + path + "' is off screen";
        return t;
    }
    Node* hit = world.events().hitTest(t.point);
    if (!hit) {
        t.problem = "nothing at the centre of '" + path + "' catches the pointer";
        return t;
    }
    // A hit on a parent is fine too: a label on a button passes the tap to the button.
    if (hit != node && !node->isAncestorOf(hit) && !hit->isAncestorOf(node)) {
        t.problem = "'" + path + "' is covered by '" + hit->path() + "'";
        return t;
    }
    t.ok = true;
    return t;
}

}  // namespace engine
