#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// Shortcuts for content authors testing a room without replaying the case to it.

// Opens the game scene of the current case (case 1 when none is chosen) at `panel`: a scene panel
// ("scene31" or "31"), a close-up of one ("s31_guizi2", shown over its scene panel) or an item or
// event panel ("Event_zhi", over the saved scene panel); "" resumes the case where it was left.
// The case resumes there afterwards too, as after a player's own visit. `items` (as for giveItems)
// are in the bar when it comes up. False, with the reason, when the case has no such panel or
// item; nothing is changed then.
bool warpTo(engine::World& world, const std::string& panel, const std::string& items,
            std::string& error);

// Puts the items of a comma-separated list ("g1_key,g1_guestbook") in the current case's
// inventory with one use each: into the bar when it is up, else saved for the bar to show. An item
// held already is left as it is. False, naming the first name the item table does not know (and
// giving nothing), or when no case is being played.
bool giveItems(engine::World& world, const std::string& list, std::string& error);

// Records the story event `name` as the room that finds it would; whether one is recorded.
// False, with the reason, for an empty name.
bool recordEvent(engine::World& world, const std::string& name, std::string& error);
bool eventRecorded(engine::World& world, const std::string& name);

// The content changed on disk: every file is read afresh (templates, tables, pictures) and, in a
// case, the game scene is built again at the panel on top from the saved state, as on a resume.
bool reloadContent(engine::World& world, std::string& error);

// The panel the current case resumes at, as warpTo takes it ("s31_guizi2", "scene31").
std::string savedPanel(engine::World& world);

std::vector<std::string> splitItemList(const std::string& list);

}  // namespace game
