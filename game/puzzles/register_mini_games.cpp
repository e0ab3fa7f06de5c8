/*
 * Ties the names used in content to the component types of the sliding blocks, scrolling maps,
 * lamps, balls and other mini-games. Those that can be solved go through addSounding with the same
 * solved sound, while the maps are added plainly.
 */
#include "game/puzzles/register_mini_games.h"

#include "engine/scene/component_registry.h"
#include "game/core/action_sounds.h"
#include "game/puzzles/balls_two_rings.h"
#include "game/puzzles/blocks_sliding_board.h"
#include "game/puzzles/completion_sound.h"
#include "game/puzzles/g1_dial.h"
#include "game/puzzles/g1_gauges.h"
#include "game/puzzles/g1_item_spot.h"
#include "game/puzzles/g1_knob_lamps.h"
#include "game/puzzles/g1_knobs.h"
#include "game/puzzles/g1_segments.h"
#include "game/puzzles/g1_sliders.h"
#include "game/puzzles/g1_wires.h"
#include "game/puzzles/lamps_color_change.h"
#include "game/puzzles/lamps_keyed_board.h"
#include "game/puzzles/lamps_nine_board.h"
#include "game/puzzles/maps_move_map.h"

namespace game {

void registerMiniGameComponents(engine::ComponentRegistry& r) {
    // Sliding blocks and scrolling maps.
    addSounding<move_fk>(r, "move_fk", sound::kPuzzleSolved);
    addSounding<move_fk_g1>(r, "move_fk_g1", sound::kPuzzleSolved);
    // A map is a bare component that only scrolls and has no solved state, so there is no sound to
    // give it.
    r.add<MoveMap>("MoveMap");
    // The three scene maps differ from each other only in the preference key that keeps their
    // position, so the name chosen in content decides which saved position a map uses.
    r.add<MoveMap_s5>("MoveMap_s5");
    r.add<MoveMap_s6>("MoveMap_s6");
    r.add<MoveMap_s16>("MoveMap_s16");

    // Lamps and balls.
    addSounding<change_color_9gge>(r, "change_color_9gge", sound::kPuzzleSolved);
    // The type and the string are written separately, so a copied line must have both changed.
    addSounding<change_color_g5>(r, "change_color_g5", sound::kPuzzleSolved);
    addSounding<g5_game_qiu>(r, "g5_game_qiu", sound::kPuzzleSolved);
    addSounding<colorChange>(r, "colorChange", sound::kPuzzleSolved);

    // The first case's mini-games.
    addSounding<click_by_one_by_g1_czs>(r, "click_by_one_by_g1_czs", sound::kPuzzleSolved);
    addSounding<click_by_one_by_r_g1>(r, "click_by_one_by_r_g1", sound::kPuzzleSolved);
    addSounding<g1_>(r, "g1_", sound::kPuzzleSolved);
    addSounding<g1_btnClickGame>(r, "g1_btnClickGame", sound::kPuzzleSolved);
    addSounding<g1_fanshu>(r, "g1_fanshu", sound::kPuzzleSolved);
    addSounding<g1_initpage4>(r, "g1_initpage4", sound::kPuzzleSolved);
    addSounding<g1_jiedianxian>(r, "g1_jiedianxian", sound::kPuzzleSolved);
    addSounding<g1_s1_zhuananniu>(r, "g1_s1_zhuananniu", sound::kPuzzleSolved);
    addSounding<g1_s23_xiaoGame>(r, "g1_s23_xiaoGame", sound::kPuzzleSolved);
}

}  // namespace game
