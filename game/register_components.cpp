/*
 * Binds the names used by content to the C++ types that implement them. The types listed here are
 * added one by one, and the registry then goes on to the registrars of the individual subsystems,
 * which add their own types to it. Nothing is created or started here; the only state touched is
 * the registry passed in.
 */
#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/ads/register_ads.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/loading_text.h"
#include "game/core/message_show.h"
#include "game/core/panel_manager.h"
#include "game/core/scene_loading.h"
#include "game/core/start_case_button.h"
#include "game/core/timer_manager.h"
#include "game/data/langue_change.h"
#include "game/data/my_font.h"
#include "game/data/table_readers.h"
#include "game/frontend/demo_button.h"
#include "game/frontend/register_frontend.h"
#include "game/hints/register_hints.h"
#include "game/interact/add_item_by_load.h"
#include "game/interact/base_guizi.h"
#include "game/interact/can_open_close_guizi_root.h"
#include "game/interact/dele_item.h"
#include "game/interact/event_guizi_contl.h"
#include "game/interact/get_item_op.h"
#include "game/interact/get_item_op_more.h"
#include "game/interact/guizi_contl.h"
#include "game/interact/open_guizi.h"
#include "game/interact/put_item_op.h"
#include "game/interact/put_item_op_2c1.h"
#include "game/interact/put_item_op_3.h"
#include "game/interact/put_item_op_can_get.h"
#include "game/interact/put_item_op_comb_item.h"
#include "game/interact/put_item_op_more.h"
#include "game/interact/put_item_op_new.h"
#include "game/interact/put_item_op_xwj.h"
#include "game/interact/triggers/register_triggers.h"
#include "game/level/btn_click.h"
#include "game/level/click_effect.h"
#include "game/level/event_interface.h"
#include "game/level/game_scene_manager.h"
#include "game/level/item_show.h"
#include "game/level/new_event_interface.h"
#include "game/level/register_level.h"
#include "game/level/sc_click_effivt.h"
#include "game/level/scene_panel_common.h"
#include "game/level/tap_cue.h"
#include "game/level/ui_manager.h"
#include "game/puzzles/register_board_puzzles.h"
#include "game/puzzles/register_mini_games.h"
#include "game/save/game_info_data_manager.h"
#include "game/save/re_data.h"
#include "game/save/sqlite_tt.h"
#include "game/save/wr_text.h"
#include "game/story/register_story.h"

namespace game {

// Each string repeats its class name exactly, odd spellings such as "langue_change" and
// "sc_clickEffivt" included. The string is what content refers to, so renaming a class must leave
// it unchanged or the content has to change with it.
void registerComponents(engine::ComponentRegistry& r) {
    // Game core.
    r.add<GameManager>("GameManager");
    // The shared panels that GameManager shows are not components of this list by virtue of being
    // panels: they are templates with fixed paths, kept in resource_names.cpp.
    r.add<PanelManager>("PanelManager");
    r.add<toStartScene>("toStartScene");
    r.add<SceneLoadManager>("SceneLoadManager");
    r.add<SceneLoadManager2>("SceneLoadManager2");
    r.add<loadingText>("loadingText");
    r.add<messageShow>("messageShow");
    r.add<startCaseButton>("startCaseButton");
    r.add<timerManager>("timerManager");
    r.add<audioManager>("audioManager");
    r.add<addMusicManager>("addMusicManager");

    // Data tables and language.
    r.add<GameTIshi>("GameTIshi");
    // The six types from GameTIshi to talkInfos are the ones resource_names.cpp gives as loaders
    // of the "Data/" tables, so renaming one of them affects the loader label there too.
    r.add<otherInfo>("otherInfo");
    r.add<readTipData>("readTipData");
    r.add<readItemData>("readItemData");
    r.add<seleInfos>("seleInfos");
    r.add<talkInfos>("talkInfos");
    r.add<langue_change>("langue_change");
    r.add<MyFont>("MyFont");

    // Saved progress.
    r.add<GameInfoDataManager>("GameInfoDataManager");
    r.add<SQLiteTT>("SQLiteTT");
    r.add<SQLManager>("SQLManager");
    r.add<reData>("reData");
    // ConfirmBox, which the progress-reset confirmations share, is a plain struct used from code
    // and not a component, so it has no entry.
    r.add<restartPanel>("restartPanel");
    r.add<WRText>("WRText");

    // Pointer-event hooks and button helpers.
    r.add<NewEventInterface>("NewEventInterface");
    // A separate type from NewEventInterface, which is the one the tile boards and ConfirmBox
    // attach their taps through.
    r.add<EventInterface>("EventInterface");
    r.add<btnClick>("btnClick");
    r.add<btnClick_c>("btnClick_c");
    r.add<sc_clickEffivt>("sc_clickEffivt");
    // Not interchangeable with sc_clickEffivt: that one is recorded as the loader of the
    // "Prefabs/public/clickEffect" template, and each has its own entry.
    r.add<clickEffect>("clickEffect");

    // Level scene manager and in-game UI.
    r.add<gameSceneManager>("gameSceneManager");
    r.add<uiManager>("uiManager");
    r.add<TapCue>("TapCue");
    r.add<itemShow>("itemShow");

    // Scene panels and container panels.
    r.add<scenePanel_common>("scenePanel_common");
    r.add<guiziContl>("guiziContl");
    r.add<Event_guiziContl>("Event_guiziContl");
    r.add<canOpen_closeGuiziRoot>("canOpen_closeGuiziRoot");
    r.add<open_guizi>("open_guizi");

    // Front end.
    r.add<DemoButton>("DemoButton");

    // Interactables: the container base's pickups and placements.
    r.add<baseGuizi>("baseGuizi");
    // An entry covers exactly one type. Registering baseGuizi does not make its subclasses
    // available by name, so each subclass that content uses needs its own entry, here or in a
    // subsystem's list.
    r.add<GetItem_op>("GetItem_op");
    r.add<GetItem_op_more>("GetItem_op_more");
    r.add<addItemByLoad>("addItemByLoad");
    r.add<deleItem>("deleItem");
    r.add<putItem_op>("putItem_op");
    r.add<putItem_op_2C1>("putItem_op_2C1");
    r.add<putItem_op_3>("putItem_op_3");
    r.add<putItem_op_more>("putItem_op_more");
    r.add<putItem_op_new>("putItem_op_new");
    r.add<putItem_op_canGet>("putItem_op_canGet");
    r.add<putItem_op_combItem>("putItem_op_combItem");
    r.add<putItem_op_xwj>("putItem_op_xwj");

    // Each later subsystem keeps its own list, so adding a component touches only its folder.
    registerLevelComponents(r);
    // Every registrar receives the same registry, so names have to be distinct across all these
    // lists, not just within one.
    registerTriggerComponents(r);
    registerBoardPuzzleComponents(r);
    registerMiniGameComponents(r);
    registerStoryComponents(r);
    registerHintComponents(r);
    registerFrontendComponents(r);
    registerAdComponents(r);
}

}  // namespace game
