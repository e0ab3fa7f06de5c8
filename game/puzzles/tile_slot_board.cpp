/*
 * Runs a board where pieces move between slots of their own size until six shapes have been
 * completed. No node changes its parent: each slot owns a piece as its first child, and moving
 * means hiding one piece and showing another. Small and large taps share tapSlot, which works on
 * the two selections of that size and then calls checkOver. Occupied slots and finished shapes are
 * read back from the active state of nodes, so the scene itself is the record of progress.
 */
#include "game/puzzles/tile_slot_board.h"

#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"
#include "game/puzzles/puzzle_pieces.h"

namespace game {

namespace {
// The slots each shape needs: large slots then small slots, 0 for none.
struct ShapeSlots {
    int large;
    int small1;
    int small2;
};
// Entry 0 is a blank so that a shape number indexes the table directly; shape 4, for instance,
// needs small slots 8 and 13 and no large one. No slot belongs to two shapes, so clearing one
// shape cannot empty another.
constexpr std::array<ShapeSlots, pingtuOP_g1_kaimen::kShapes + 1> kShapeSlots{{
    {0, 0, 0},
    {1, 0, 0},
    {4, 10, 0},
    {7, 12, 0},
    {0, 8, 13},
    {0, 6, 0},
    {3, 11, 0},
}};

engine::Node* pieceOf(const engine::Node* slot) {
    return slot ? slot->child(0) : nullptr;
}
}  // namespace

void pingtuOP_g1_kaimen::start() {
    for (int k = 1; k <= 16; ++k)
        numb[std::size_t(k)] = k;
    // Passes a missing node through as null, which leaves that array entry empty and without a
    // handler.
    auto hook = [this](engine::Node* n, void (pingtuOP_g1_kaimen::*handler)(engine::Node*)) {
        if (n)
            NewEventInterface::AddOnEvent(
                n, [this, handler](engine::Node* tr) { (this->*handler)(tr); }, "onClick");
        return n;
    };
    for (int k = 1; k <= kSmallSlots; ++k)
        btn[std::size_t(k)] =
            hook(node().find("put/" + std::to_string(k)), &pingtuOP_g1_kaimen::Click);
    for (int k = 1; k <= kLargeSlots; ++k)
        daBtn[std::size_t(k)] =
            hook(node().find("put_da/" + std::to_string(k)), &pingtuOP_g1_kaimen::Click_da);
    for (int k = 1; k <= kNewSmall; ++k)
        newgzi_xiao[std::size_t(k)] =
            hook(node().find("gzi/1_" + std::to_string(k)), &pingtuOP_g1_kaimen::Clicknewgzi_xiao);
    for (int k = 1; k <= kNewLarge; ++k)
        newguanzi_da[std::size_t(k)] =
            hook(node().find("gzi/2_" + std::to_string(k)), &pingtuOP_g1_kaimen::Clicknewguanzi_da);
    okRoot = node().findChild("ok");
    // These loops also visit the unused index 0, whose reference is empty; pieceOf turns a null
    // slot into a null piece.
    for (auto& slot : btn)
        slotHighlight(slot.get(), false);
    for (auto& slot : daBtn)
        slotHighlight(slot.get(), false);
    for (auto& piece : newgzi_xiao)
        setHighlight(piece.get(), false);
    for (auto& piece : newguanzi_da)
        setHighlight(piece.get(), false);
}

bool pingtuOP_g1_kaimen::filled(const engine::Node* slot) {
    engine::Node* piece = pieceOf(slot);
    return piece && piece->activeSelf();
}

// Also removes the highlight, so a piece that is shown again later does not come back marked as
// selected.
void pingtuOP_g1_kaimen::fill(engine::Node* slot, bool on) {
    if (engine::Node* piece = pieceOf(slot)) {
        piece->setActive(on);
        setHighlight(piece, false);
    }
}

void pingtuOP_g1_kaimen::slotHighlight(engine::Node* slot, bool on) {
    setHighlight(pieceOf(slot), on);
}

void pingtuOP_g1_kaimen::Click(engine::Node* tr) {
    // Family holds references, so although it is passed by value, tapSlot changes the selection
    // members themselves.
    tapSlot({seleXiao, seleNewXiao}, tr);
}

void pingtuOP_g1_kaimen::Click_da(engine::Node* tr) {
    tapSlot({seleDA, seleNewDA}, tr);
}

// With nothing selected, a filled slot becomes the selection; with a new piece chosen, an empty
// slot receives it; with another slot selected, its piece moves if the tapped slot is empty.
void pingtuOP_g1_kaimen::tapSlot(Family family, engine::Node* s) {
    if (!s) return;
    playButtonSound(world());
    bool f = filled(s);
    // Does not return, so the same tap that drops the new piece can go on to select the filled
    // slot.
    if (f && family.newPiece) {
        setHighlight(family.newPiece.get(), false);
        family.newPiece.reset();
    }
    if (family.slot.get() == s) {
        slotHighlight(s, false);
        family.slot.reset();
        return;
    }
    if (!family.slot) {
        if (!family.newPiece) {
            if (f) {
                family.slot = s;
                slotHighlight(s, true);
            }
        } else {
            // f is false here: a filled slot dropped the new piece's selection above.
            setHighlight(family.newPiece.get(), false);
            // Hiding the new piece is what uses it up, and it has to happen before the reset
            // empties the reference.
            family.newPiece->setActive(false);
            family.newPiece.reset();
            fill(s, true);
        }
        checkOver();
        return;
    }
    slotHighlight(family.slot.get(), false);
    // If the tapped slot is filled, nothing moves and the selection is dropped rather than passed
    // on to that slot.
    if (!f) {
        fill(family.slot.get(), false);
        fill(s, true);
    }
    family.slot.reset();
    checkOver();
}

// The slot selection is cleared as well, because tapSlot places a new piece only while no slot is
// selected.
void pingtuOP_g1_kaimen::Clicknewgzi_xiao(engine::Node* tr) {
    slotHighlight(seleXiao.get(), false);
    seleXiao.reset();
    setHighlight(seleNewXiao.get(), false);
    seleNewXiao.reset();
    playButtonSound(world());
    seleNewXiao = tr;
    setHighlight(tr, true);
}

void pingtuOP_g1_kaimen::Clicknewguanzi_da(engine::Node* tr) {
    playButtonSound(world());
    setHighlight(seleNewDA.get(), false);
    seleNewDA = tr;
    setHighlight(tr, true);
}

// The picture's active state serves as the done flag, so a missing picture means the shape never
// counts as done.
bool pingtuOP_g1_kaimen::shapeDone(int shape) const {
    engine::Node* picture = okRoot ? okRoot->findChild(std::to_string(shape)) : nullptr;
    return picture && picture->activeSelf();
}

void pingtuOP_g1_kaimen::checkOver() {
    for (int shape = 1; shape <= kShapes; ++shape) {
        // Without this skip, pieces later put into the slots of a finished shape would be taken
        // away again.
        if (shapeDone(shape)) continue;
        const ShapeSlots& need = kShapeSlots[std::size_t(shape)];
        std::vector<engine::Node*> slots;
        if (need.large) slots.push_back(daBtn[std::size_t(need.large)].get());
        if (need.small1) slots.push_back(btn[std::size_t(need.small1)].get());
        if (need.small2) slots.push_back(btn[std::size_t(need.small2)].get());
        bool all = true;
        // A slot missing from the scene counts as unfilled, which keeps its shape from completing.
        for (engine::Node* slot : slots)
            all = all && filled(slot);
        if (!all) continue;
        for (engine::Node* slot : slots)
            fill(slot, false);
        if (engine::Node* picture = okRoot ? okRoot->findChild(std::to_string(shape)) : nullptr)
            picture->setActive(true);
    }
    // A second pass, so that the tap completing the last shape also opens the container, as long
    // as GetCanOp allows it.
    for (int shape = 1; shape <= kShapes; ++shape)
        if (!shapeDone(shape)) return;
    if (GetCanOp()) onOpen();
}

}  // namespace game
