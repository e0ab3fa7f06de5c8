#include "game/puzzles/register_mini_games.h"

#include "engine/scene/component_registry.h"
#include "game/puzzles/balls_two_rings.h"
#include "game/puzzles/blocks_sliding_board.h"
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
    r.add<move_fk>("move_fk");
    r.add<move_fk_g1>("move_fk_g1");
    r.add<MoveMap>("MoveMap");
    r.add<MoveMap_s5>("MoveMap_s5");
    r.add<MoveMap_s6>("MoveMap_s6");
    r.add<MoveMap_s16>("MoveMap_s16");

    // Lamps and balls.
    r.add<change_color_9gge>("change_color_9gge");
    r.add<change_color_g5>("change_color_g5");
    r.add<g5_game_qiu>("g5_game_qiu");
    r.add<colorChange>("colorChange");

    // The first case's mini-games.
    r.add<click_by_one_by_g1_czs>("click_by_one_by_g1_czs");
    r.add<click_by_one_by_r_g1>("click_by_one_by_r_g1");
    r.add<g1_>("g1_");
    r.add<g1_btnClickGame>("g1_btnClickGame");
    r.add<g1_fanshu>("g1_fanshu");
    r.add<g1_initpage4>("g1_initpage4");
    r.add<g1_jiedianxian>("g1_jiedianxian");
    r.add<g1_s1_zhuananniu>("g1_s1_zhuananniu");
    r.add<g1_s23_xiaoGame>("g1_s23_xiaoGame");
}

}  // namespace game
