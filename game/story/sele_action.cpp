#include "game/story/sele_action.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/game_manager.h"
#include "game/save/choice_flags.h"

namespace game {

void seleAction::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("SeleID", SeleID);
    f("seleA", seleA);
    f("seleB", seleB);
    f("seleC", seleC);
    f("seleD", seleD);
    f("seleA_int", seleA_int);
    f("seleB_int", seleB_int);
    f("seleC_int", seleC_int);
    f("seleD_int", seleD_int);
}

void seleAction::onEnable() {
    baseGuizi::onEnable();
    // Asked once this frame's panel changes are done, so that the panel holding this object,
    // placed on top as it opens, does not cover the question; not asked if hidden before then.
    invoke(0, [this] { ask(); });
}

void seleAction::ask() {
    // Shown again while its question is still open: the open panel keeps asking.
    if (asking_ && asking_->activeSelf()) return;
    engine::Ref<seleAction> self(this);
    GameManager& gm = GameManager::GetInstance(world());
    gm.showSele(SeleID, [self](int index) {
        if (self) self->openGuizi(index);
    });
    asking_ = GameManager::statics(world()).SelePanelOBJ;
}

void seleAction::openGuizi(int index) {
    log().info("sele --", index);
    asking_.reset();
    if (index < 1 || index > 4) return;
    const std::int32_t flags[] = {seleA_int, seleB_int, seleC_int, seleD_int};
    const engine::NodeRef* objects[] = {&seleA, &seleB, &seleC, &seleD};
    const std::size_t i = std::size_t(index - 1);
    if (flags[i] != 0) setChoiceFlag(world(), flags[i]);
    openObj = *objects[i];
    // Asked again, each answer is a completion of its own.
    allowNextCompletion();
    if (GetCanOp()) onOpen();
}

}  // namespace game
