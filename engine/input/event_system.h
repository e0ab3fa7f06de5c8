#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/node_ref.h"

namespace engine {

class World;

// Turns raw pointer input into UI events: a press hits the topmost active raycast-target graphic
// under the pointer; each event goes to the nearest node, from the hit upward, with a component
// that handles that kind. A click is a release over the same click handler that got the press.
class EventSystem {
  public:
    explicit EventSystem(World& world) : world_(world) {}

    // Positions in canvas units. Touch pointers also enter on press and exit on release.
    void pointerDown(Vec2 p, int id = 0, bool touch = false);
    void pointerMove(Vec2 p, int id = 0);
    void pointerUp(Vec2 p, int id = 0, bool touch = false);

    // Raw input from a backend, delivered at the start of the next frame.
    enum class Raw { Down, Move, Up, Back };
    void queue(Raw kind, Vec2 p, int id = 0, bool touch = false);
    void queueBack() { queue(Raw::Back, {}); }
    void dispatchQueued();
    // Sees each queued event just before it is dispatched, with the tree as the person saw it.
    using RawObserver = std::function<void(Raw kind, Vec2 p, int id)>;
    void observeRaw(RawObserver observer) { rawObserver_ = std::move(observer); }

    // The back button (Esc, a phone's back key): the handlers are asked in the order they were
    // added until one takes the press, so one press is one step. Returns whether one took it.
    using BackHandler = std::function<bool()>;
    int addBackHandler(BackHandler handler);
    void removeBackHandler(int id);
    bool back();

    // Where the last pointer event happened, in canvas units.
    Vec2 pointerPosition() const { return pointerPosition_; }

    Node* hitTest(Vec2 p) const;
    Node* handlerFor(Node* from, PointerKind kind) const;
    bool send(Node* target, PointerEvent event) const;

    // The selected node: a text field with the keyboard, or the node that handles Select nearest
    // to a click's hit (a release over the Select handler that got the press). Selecting a new
    // node sends it Select.
    Node* selected() const { return selected_.get(); }
    void select(Node* node);
    // Once per frame: UpdateSelected to the selected node.
    void updateSelected();
    void textInput(const std::string& utf8);
    void keyBackspace();
    void keyEnter();

    float dragThreshold = 10;

  private:
    struct Press {
        NodeRef hit, downHandler, upHandler, clickHandler, selectHandler, dragHandler;
        Vec2 pressPosition, last;
        bool dragging = false;
        bool eligibleForClick = true;
        bool touch = false;
    };
    struct QueuedInput {
        Raw kind;
        Vec2 p;
        int id;
        bool touch;
    };
    void updateHover(Vec2 p, int id, Node* hit);

    World& world_;
    std::map<int, Press> presses_;
    std::map<int, NodeRef> hover_;
    std::vector<QueuedInput> queued_;
    RawObserver rawObserver_;
    std::vector<std::pair<int, BackHandler>> backHandlers_;
    int nextBackHandler_ = 1;
    NodeRef selected_;
    Vec2 pointerPosition_;
};

}  // namespace engine
