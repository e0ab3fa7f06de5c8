/*
 * Ties the story component types to the string keys by which content asks for them, one key for
 * one type.
 */
#include "game/story/register_story.h"

#include "engine/scene/component_registry.h"
#include "game/story/event_text.h"
#include "game/story/game_over.h"
#include "game/story/read_message_panel.h"
#include "game/story/read_sele_info_panel.h"
#include "game/story/record_event.h"
#include "game/story/row_deal.h"
#include "game/story/sele_action.h"
#include "game/story/show_xiong_shou.h"
#include "game/story/talk_action.h"
#include "game/story/text_labels.h"

namespace game {

void registerStoryComponents(engine::ComponentRegistry& r) {
    r.add<readMessagePanel>("readMessagePanel");
    r.add<talkAction>("talkAction");
    r.add<s7_guizi5_returnTalk>("s7_guizi5_returnTalk");
    r.add<readSeleInfoPanel>("readSeleInfoPanel");
    r.add<seleAction>("seleAction");
    r.add<showXiongShou>("showXiongShou");
    r.add<gameOver>("gameOver");
    r.add<gameOverShow>("gameOverShow");
    // ShowText and showText differ only in the case of one letter but are separate types, an
    // inventory caption and a fixed text from a table, so the keys have to keep their exact case.
    r.add<ShowText>("ShowText");
    r.add<showText>("showText");
    r.add<showInfoText>("showInfoText");
    r.add<test>("test");
    r.add<recordEvent>("recordEvent");
    r.add<showEventText>("showEventText");
}

}  // namespace game
