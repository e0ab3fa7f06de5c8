#pragma once

// What the interactables need from the rest of level play: the level scene manager's inventory
// facade and registry, the in-game UI, the scene panels' flags and cabinet buttons, the
// container-panel controllers and the walkthrough. The default bodies in interact_links.cpp call
// the real parts (those built elsewhere log and skip until they are connected there); a test may
// put its own stand-in in their place.

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class InteractLinks {
  public:
    virtual ~InteractLinks() = default;

    // Level scene manager: the selected bar slot (its object name is the item name), or null.
    virtual engine::Node* selectedSlot(engine::World& world);
    // The pickup of interactables: stores the item with `uses` uses for the current case and
    // lets it fly into the bar from `picture` (at once, without a picture).
    virtual void getItem(engine::World& world, engine::Node* picture, const std::string& name,
                         bool dontDestoryItemByLoad, int uses);
    // One use of the item, with the use sound when `withSound`; clears the selection.
    virtual void useItem(engine::World& world, const std::string& name, bool withSound);
    // The two halves of a completion's item steps: what is stored (in the frame of the tap that
    // earned it) and what the bar shows (when the completion is shown).
    virtual void storeItem(engine::World& world, const std::string& name, int uses);
    virtual void showItemInBar(engine::World& world, const std::string& name);
    // True when the item is gone from the inventory (or was never held).
    virtual bool useStoredItem(engine::World& world, const std::string& name);
    virtual void showItemUsed(engine::World& world, const std::string& name, bool gone,
                              bool withSound);
    // The global-object registry: a live registered object, or null.
    virtual engine::Node* findGlobalObject(engine::World& world, const std::string& name);

    // In-game UI: puts the item into the next bar slot without storing it.
    virtual void initAddItem(engine::World& world, const std::string& name);
    // The in-game UI object that flying copies are laid into; null when there is none.
    virtual engine::Node* inGameUi(engine::World& world);

    // Scene panels. A flag is one of isOver1..6, isOver10..21, eventOver1..5; none when
    // `panel` is not a scene panel.
    virtual std::optional<bool> scenePanelFlag(engine::Node& panel, const std::string& flag);
    // The panel's scene number (`Cur_scene`); none when it is not a scene panel.
    virtual std::optional<int> scenePanelScene(engine::Node& panel);
    // `changeOpenGuizi` / `changeDontOpenGuizi`; false when `panel` is not a scene panel.
    virtual bool changeOpenGuizi(engine::Node& panel, const std::string& names);
    virtual bool changeDontOpenGuizi(engine::Node& panel, const std::string& names);

    // Container-panel controllers: act as if the controller's "return" child was tapped; false
    // when `panel` carries no such controller.
    virtual bool tapContainerPanelReturn(engine::Node& panel);
    virtual bool tapEventPanelReturn(engine::Node& panel);

    // Walkthrough: marks a page of the current case done.
    virtual void changeCurPage(engine::World& world, int page);
};

// The world's links: the defaults until something replaces them.
InteractLinks& interactLinks(engine::World& world);
void replaceInteractLinks(engine::World& world, std::unique_ptr<InteractLinks> links);

}  // namespace game
