/*
 * Ties the names used in content to the component types of the tile boards, code locks and picture
 * puzzles. The puzzles go through addSounding together with the sound that belongs to them: one
 * for solving a board or picture, another for opening a lock.
 */
#include "game/puzzles/register_board_puzzles.h"

#include "engine/scene/component_registry.h"
#include "game/core/action_sounds.h"
#include "game/puzzles/completion_sound.h"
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
    addSounding<pingtuOP>(r, "pingtuOP", sound::kPuzzleSolved);
    // A derived puzzle needs an entry of its own, since each entry names one exact type.
    addSounding<pingtuOP_1>(r, "pingtuOP_1", sound::kPuzzleSolved);
    addSounding<pingtuOP_g1_kaimen>(r, "pingtuOP_g1_kaimen", sound::kPuzzleSolved);

    // Code locks.
    addSounding<inputNumbPassWord>(r, "inputNumbPassWord", sound::kUnlock);
    // Nothing checks the string against the type beside it, so a renamed class must keep the
    // string that content uses.
    addSounding<inputNumbPassWord_random>(r, "inputNumbPassWord_random", sound::kUnlock);
    addSounding<inputPasword>(r, "inputPasword", sound::kUnlock);
    addSounding<jisuanqiPassWord>(r, "jisuanqiPassWord", sound::kUnlock);

    // Picture puzzles and their clue.
    addSounding<pic_ro>(r, "pic_ro", sound::kPuzzleSolved);
    addSounding<pic_ro_g1>(r, "pic_ro_g1", sound::kPuzzleSolved);
    addSounding<pic_ro_g2>(r, "pic_ro_g2", sound::kPuzzleSolved);
    addSounding<pic_R_L_move>(r, "pic_R_L_move", sound::kPuzzleSolved);
    addSounding<pic_UP_Down_move>(r, "pic_UP_Down_move", sound::kPuzzleSolved);
    addSounding<Change_picture_op>(r, "Change_picture_op", sound::kPuzzleSolved);
    addSounding<Change_picture_op_random>(r, "Change_picture_op_random", sound::kPuzzleSolved);
    // The clue only shows an object and is never solved, so it is added without a sound.
    r.add<randomChange>("randomChange");
}

}  // namespace game
