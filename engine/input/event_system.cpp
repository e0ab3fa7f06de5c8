/*
 * Routes pointer, back and keyboard input to nodes of the scene. Raw events wait in a queue until
 * dispatchQueued() passes them to the pointer methods, which hit-test the canvases, climb from the
 * node hit to the nearest one that handles the event, and send it to that node's components. A
 * press picks its handlers at pointer down and keeps them in presses_, by pointer id, until the
 * release settles drag end, click and selection. At most one node is selected, and text and key
 * input go to its input field.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

namespace engine {

const char* toString(PointerKind kind) {
    switch (kind) {
        case PointerKind::Down:
            return "down";
        case PointerKind::Up:
            return "up";
        case PointerKind::Click:
            return "click";
        case PointerKind::Enter:
            return "enter";
        case PointerKind::Exit:
            return "exit";
        case PointerKind::BeginDrag:
            return "begin-drag";
        case PointerKind::Drag:
            return "drag";
        case PointerKind::EndDrag:
            return "end-drag";
        case PointerKind::Select:
            return "select";
        case PointerKind::UpdateSelected:
            return "update-selected";
    }
    return "?";
}

namespace {

// Tests the point in the node's own space, so rotation and scale are accounted for. The rectangle
// is centred on the origin: a size of 100 by 40 covers x from -50 to 50 and y from -20 to 20,
// edges included.
bool insideRect(const Node& n, Vec2 p) {
    // A node scaled to nothing (a button growing in from zero) covers nothing yet.
    auto inverse = n.worldMatrix().inverse();
    if (!inverse) return false;
    Vec2 local = inverse->apply(p);
    Vec2 s = n.size();
    return std::fabs(local.x) <= s.x / 2 && std::fabs(local.y) <= s.y / 2;
}

// Walks a canvas in drawing order; the last graphic hit is the topmost.
void hitWalk(Node& n, Vec2 p, Node*& best) {
    if (!n.activeInHierarchy()) return;
    // A mask clips its whole subtree, so a point outside it cannot hit any descendant, even one
    // that reaches beyond the mask.
    if (n.get<RectMask>() && !insideRect(n, p)) return;
    for (std::size_t i = 0; i < n.componentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(n.component(i));
        if (g && g->raycastTarget && g->isActiveAndEnabled() && insideRect(n, p)) {
            // One matching graphic is enough, since the result is the node and not the component.
            // Children come later and may still replace it.
            best = &n;
            break;
        }
    }
    for (std::size_t i = 0; i < n.childCount(); ++i)
        hitWalk(*n.child(i), p, best);
}

}  // namespace

// Only roots that carry a Canvas themselves are searched.
Node* EventSystem::hitTest(Vec2 p) const {
    std::vector<std::pair<int, Node*>> canvases;
    for (Node* r : world_.roots())
        if (auto* c = r->get<Canvas>(); c && r->activeInHierarchy())
            canvases.emplace_back(c->sortOrder, r);
    // Ascending order lets a hit in a higher canvas overwrite one in a lower canvas. The stable
    // sort keeps root order for equal values, so the later root wins.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    Node* best = nullptr;
    for (auto& [order, root] : canvases)
        hitWalk(*root, p, best);
    return best;
}

// Starts at the node itself and climbs, so a press on a button's label finds the button. Disabled
// components are passed over, and the result is null when no ancestor handles the kind.
Node* EventSystem::handlerFor(Node* from, PointerKind kind) const {
    for (Node* n = from; n; n = n->parent())
        for (std::size_t i = 0; i < n->componentCount(); ++i) {
            Component* c = n->component(i);
            if (c->isActiveAndEnabled() && c->handlesPointer(kind)) return n;
        }
    return nullptr;
}

bool EventSystem::send(Node* target, PointerEvent e) const {
    if (!target) return false;
    e.target = target;
    bool any = false;
    // The components are collected as references before the first call, because a handler may add
    // or remove some. Each is resolved and checked again just before its turn.
    std::vector<Ref<Component>> comps;
    for (std::size_t i = 0; i < target->componentCount(); ++i)
        comps.emplace_back(target->component(i));
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled() && c->handlesPointer(e.kind)) {
            c->onPointer(e);
            any = true;
        }
    }
    return any;
}

// Compares handlers, not the nodes hit, so moving between two children of one hover target sends
// nothing. Exit goes to the old node before Enter goes to the new one.
void EventSystem::updateHover(Vec2 p, int id, Node* hit) {
    Node* now = handlerFor(hit, PointerKind::Enter);
    Node* before = hover_[id].get();
    if (now == before) return;
    PointerEvent e;
    e.position = p;
    e.pointerId = id;
    e.hit = hit;
    if (before) {
        e.kind = PointerKind::Exit;
        send(before, e);
    }
    hover_[id] = NodeRef(now);
    if (now) {
        e.kind = PointerKind::Enter;
        send(now, e);
    }
}

void EventSystem::pointerDown(Vec2 p, int id, bool touch) {
    pointerPosition_ = p;
    Node* hit = hitTest(p);
    // A finger has no hover before it lands, so Enter is sent as part of the press.
    if (touch) updateHover(p, id, hit);
    Press press;
    press.hit = NodeRef(hit);
    press.pressPosition = press.last = p;
    press.touch = touch;
    // Each kind is looked up separately because different ancestors may handle them: a button can
    // take the click while a scrolling parent takes the drag.
    press.downHandler = NodeRef(handlerFor(hit, PointerKind::Down));
    press.upHandler = NodeRef(handlerFor(hit, PointerKind::Up));
    press.clickHandler = NodeRef(handlerFor(hit, PointerKind::Click));
    press.selectHandler = NodeRef(handlerFor(hit, PointerKind::Select));
    Node* drag = handlerFor(hit, PointerKind::BeginDrag);
    // A node that handles only Drag can still be dragged; one that handles BeginDrag is preferred,
    // even if it is further up.
    press.dragHandler = NodeRef(drag ? drag : handlerFor(hit, PointerKind::Drag));
    presses_[id] = press;

    // Pressing elsewhere ends the selection and takes the keyboard away from a text field.
    if (Node* sel = selected_.get();
        sel && press.clickHandler.get() != sel && press.selectHandler.get() != sel)
        select(nullptr);

    PointerEvent e;
    e.kind = PointerKind::Down;
    e.position = e.pressPosition = p;
    e.pointerId = id;
    e.hit = hit;
    // Sent last, after the press is stored and the old selection ended, so the handler sees both
    // already settled.
    send(press.downHandler.get(), e);
}

void EventSystem::pointerMove(Vec2 p, int id) {
    pointerPosition_ = p;
    auto it = presses_.find(id);
    // Hover follows the pointer only while it is not pressed; during a press, moves belong to the
    // press.
    if (it == presses_.end()) {
        updateHover(p, id, hitTest(p));
        return;
    }
    Press& press = it->second;
    PointerEvent e;
    e.position = p;
    e.delta = p - press.last;
    e.pressPosition = press.pressPosition;
    e.pointerId = id;
    // During a press this stays the node first pressed, not the one now under the pointer.
    e.hit = press.hit.get();
    press.last = p;
    // A finger that slides off what it pressed has changed its mind: coming back is no tap.
    if (press.touch && press.eligibleForClick && press.clickHandler &&
        handlerFor(hitTest(p), PointerKind::Click) != press.clickHandler.get())
        press.eligibleForClick = false;
    Node* drag = press.dragHandler.get();
    if (!press.dragging && drag) {
        Vec2 d = p - press.pressPosition;
        // Distance is measured from the press point, not from the last move. With a threshold of
        // 10 and a press at (0, 0), a move to (3, 4) is 5 away and starts nothing; a move to (6,
        // 8) is 10 away and starts the drag with delta (6, 8). From then on the press can no
        // longer click.
        if (std::sqrt(d.x * d.x + d.y * d.y) >= dragThreshold) {
            press.dragging = true;
            press.eligibleForClick = false;
            PointerEvent begin = e;
            begin.kind = PointerKind::BeginDrag;
            begin.delta = d;
            send(drag, begin);
            e.delta = d;  // the first drag carries the movement so far
        }
    }
    // Resolved again because the BeginDrag handler may have removed the node.
    if (press.dragging && (drag = press.dragHandler.get())) {
        e.kind = PointerKind::Drag;
        send(drag, e);
    }
}

void EventSystem::pointerUp(Vec2 p, int id, bool touch) {
    pointerPosition_ = p;
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // Copied and erased before any event goes out, so handlers run with this press already over.
    Press press = it->second;
    presses_.erase(it);
    Node* hit = hitTest(p);
    PointerEvent e;
    e.position = p;
    e.pressPosition = press.pressPosition;
    e.pointerId = id;
    e.hit = press.hit.get();
    e.kind = PointerKind::Up;
    // The order is Up, EndDrag, Click, then Select.
    send(press.upHandler.get(), e);
    if (press.dragging) {
        e.kind = PointerKind::EndDrag;
        send(press.dragHandler.get(), e);
    }
    Node* click = press.clickHandler.get();
    // The release must lead to the same click handler as the press, but not to the same child:
    // pressing a button's label and releasing on its icon still clicks.
    if (press.eligibleForClick && click && handlerFor(hit, PointerKind::Click) == click) {
        e.kind = PointerKind::Click;
        e.hit = hit;
        send(click, e);
    }
    // Selection follows the click rule with its own handler, so a node needs no click handler to
    // be selected.
    Node* selectable = press.selectHandler.get();
    if (press.eligibleForClick && selectable && handlerFor(hit, PointerKind::Select) == selectable)
        select(selectable);
    // A lifted finger hovers over nothing, so its hover target gets Exit.
    if (touch) updateHover(p, id, nullptr);
}

void EventSystem::queue(Raw kind, Vec2 p, int id, bool touch) {
    queued_.push_back({kind, p, id, touch});
}

void EventSystem::dispatchQueued() {
    // Taking the whole list first means that events queued by a handler wait for the next dispatch
    // instead of growing the list being walked.
    auto items = std::move(queued_);
    queued_.clear();
    for (auto& q : items) {
        // The observer sees an event before it has had any effect on the scene.
        if (rawObserver_) rawObserver_(q.kind, q.p, q.id);
        switch (q.kind) {
            case Raw::Down:
                pointerDown(q.p, q.id, q.touch);
                break;
            case Raw::Move:
                pointerMove(q.p, q.id);
                break;
            case Raw::Up:
                pointerUp(q.p, q.id, q.touch);
                break;
            case Raw::Back:
                back();
                break;
        }
    }
}

int EventSystem::addBackHandler(BackHandler handler) {
    int id = nextBackHandler_++;
    backHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void EventSystem::removeBackHandler(int id) {
    std::erase_if(backHandlers_, [id](const auto& h) { return h.first == id; });
}

bool EventSystem::back() {
    // A handler may add or remove handlers while it runs.
    auto handlers = backHandlers_;
    // Handlers are tried in the order they were added, and the first to return true ends the walk.
    // One removed meanwhile is still tried, as the walk uses the copy; one added waits for the
    // next call.
    for (auto& [id, handler] : handlers)
        if (handler && handler()) return true;
    return false;
}

// Null clears the selection, and selecting the current node again does nothing.
void EventSystem::select(Node* node) {
    Node* before = selected_.get();
    if (before == node) return;
    // Changed before focusLost(), so code run from there already sees the new selection.
    selected_ = NodeRef(node);
    if (before)
        if (auto* f = before->get<InputField>()) f->focusLost();
    if (!node) return;
    // Set before the Select event, so its handlers find the field focused.
    if (auto* f = node->get<InputField>()) f->focused_ = true;
    PointerEvent e;
    e.kind = PointerKind::Select;
    e.position = e.pressPosition = pointerPosition_;
    e.hit = node;
    send(node, e);
}

void EventSystem::updateSelected() {
    Node* node = selected_.get();
    // An inactive node gets no event but stays selected, so it resumes when it is active again.
    if (!node || !node->activeInHierarchy()) return;
    PointerEvent e;
    e.kind = PointerKind::UpdateSelected;
    e.position = e.pressPosition = pointerPosition_;
    e.hit = node;
    send(node, e);
}

void EventSystem::textInput(const std::string& utf8) {
    if (Node* n = selected_.get())
        if (auto* f = n->get<InputField>()) f->type(utf8);
}

void EventSystem::keyBackspace() {
    if (Node* n = selected_.get())
        if (auto* f = n->get<InputField>()) f->backspace();
}

void EventSystem::keyEnter() {
    if (Node* n = selected_.get())
        if (auto* f = n->get<InputField>()) {
            // Cleared before endEdit(), so a selection made while editing ends is not wiped out
            // afterwards. A selected node without an input field ignores Enter and stays selected.
            selected_.reset();
            f->endEdit();
        }
}

}  // namespace engine
