#include "game/puzzles/register_board_puzzles.h"

#include "engine/scene/component_registry.h"
#include "game/puzzles/lock_keypad.h"
#include "game/puzzles/lock_text_fields.h"
#include "game/puzzles/lock_wheels.h"
#include "game/puzzles/picture_change.h"
#include "game/puzzles/picture_clue.h"
#include "game/puzzles/picture_rotate.h"
#include "game/puzzles/picture_slide.h"
#include "game/puzzles/tile_board.h"
#include "game/puzzles/tile_slot_board.h"

namespace game {

void registerBoardPuzzleComponents(engine::ComponentRegistry& r) {
    // Tile boards.
    r.add<pingtuOP>("pingtuOP");
    r.add<pingtuOP_1>("pingtuOP_1");
    r.add<pingtuOP_g1_kaimen>("pingtuOP_g1_kaimen");

    // Code locks.
    r.add<inputNumbPassWord>("inputNumbPassWord");
    r.add<inputNumbPassWord_random>("inputNumbPassWord_random");
    r.add<inputPasword>("inputPasword");
    r.add<jisuanqiPassWord>("jisuanqiPassWord");

    // Picture puzzles and their clue.
    r.add<pic_ro>("pic_ro");
    r.add<pic_ro_g1>("pic_ro_g1");
    r.add<pic_ro_g2>("pic_ro_g2");
    r.add<pic_R_L_move>("pic_R_L_move");
    r.add<pic_UP_Down_move>("pic_UP_Down_move");
    r.add<Change_picture_op>("Change_picture_op");
    r.add<Change_picture_op_random>("Change_picture_op_random");
    r.add<randomChange>("randomChange");
}

}  // namespace game
