/*
 * Plays the bundled case's game scene by taps and checks three chains of triggers: the fall and
 * its death sequence, the item close-ups in several languages, and the radio that gives up a
 * piece. `start()` builds a game over the fixture's data folder and loads the scene, and the tests
 * then walk to the right panel with `tap`. Calling `start()` again in the same test acts as a
 * restart, since the folder and what was saved in it stay. Checks read the panel list, the scene's
 * nodes, the preferences and the item database.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/input/tap.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/panel_manager.h"
#include "game/data/table_readers.h"
#include "game/interact/interact_links.h"
#include "game/interact/triggers/screen_fades.h"
#include "game/register_components.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"
#include "support/bundled_case.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// The three prefixes end in a slash, so a node's name can be added directly.
constexpr const char* kPage = "Canvas_scene/PanelRoot/";
constexpr const char* kBar = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/";
constexpr const char* kTalk = "Canvas_scene/PanelRoot/PanelManager/";

// The bundled case's game scene in a given language, with its tables loaded, played by taps.
class CaseTriggers : public ::testing::Test {
  protected:
    void start(const std::string& language = "en-US") {
        // The old game is destroyed before the new one is built, so two games don't have the same
        // data folder in use at once.
        game.reset();
        test_support::TestGame::Options o;
        o.contentDir = SLEUTH_CONTENT_DIR;
        o.dataDir = data.str();
        o.language = language;
        o.registerComponents = game::registerComponents;
        game = std::make_unique<test_support::TestGame>(o);
        // A loopback address keeps requests to this URL on the machine that runs the test.
        game::GameManager::statics(world()).MoreGameURL = "http://127.0.0.1:9";
        // The table readers are put in the world before the scene loads, so they are there when
        // the scene's own components come up.
        engine::Node* tables = world().createNode("tables");
        tables->add<game::otherInfo>();
        tables->add<game::readItemData>();
        ASSERT_TRUE(world().loadSceneNow("gameScene"));
        // Skipping is conditional because a game restarted from a save may open without the
        // dialogue.
        game->wait(1.2f);
        // A new case opens with its dialogue; skip it.
        if (world().find(kTalk + std::string("pass"))) tap(kTalk + std::string("pass"), 0.5f);
    }
    engine::World& world() { return game->world(); }
    void tap(const std::string& path, float thenWait = 0.1f) {
        auto result = game->tap(path);
        ASSERT_TRUE(result.ok) << result.message;
        game->wait(thenWait);
    }
    // The top panel is the last in the list. An empty list and an empty last entry both read as
    // "none", so a comparison fails with a message instead of crashing.
    std::string top() {
        auto& list = game::PanelManager::GetInstance(world()).panelList;
        return list.empty() || !list.back() ? "none" : list.back()->name();
    }
    // A missing node or Text gives "(none)", which differs from a Text that is there but empty.
    // The placeholder itself is not empty.
    std::string text(const std::string& path) {
        engine::Node* n = world().find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->value : "(none)";
    }
    // Only direct children of the root are looked at, and the screen is known by its component,
    // not by its name. The root must exist, so call this after `start()`.
    bool deathScreenShown() {
        for (engine::Node* child : world().find("Canvas_ui/Root")->children())
            if (child->get<game::deadheiping>()) return true;
        return false;
    }
    // Goes down to the hallway, unlocks room 22 and passes through the connecting door to the
    // balcony. The two checks on `top()` stop the walk at the first wrong panel, but only within
    // this helper.
    void toRoom23Balcony() {
        tap(std::string(kPage) + "scene27/btn_3", 1.1f);
        auto entered = test_support::unlockGuestRoom(*game, 22);
        ASSERT_TRUE(entered.ok) << entered.message;
        tap(std::string(kPage) + "scene31/btn_4", 0.5f);  // the connecting door
        tap(std::string(kPage) + "s31_guizi4/handle/click", 1.2f);
        ASSERT_EQ(top(), "scene32");
        tap(std::string(kPage) + "scene32/btn_1", 0.5f);
        ASSERT_EQ(top(), "s32_guizi1");
    }

    // Declared before `game` so that it is destroyed after it: the folder outlives the game that
    // uses it.
    test_support::TempFolder data;
    std::unique_ptr<test_support::TestGame> game;
};

// The wrong step on room 23's balcony: the black screen at once, the wake-up panel after 2 s,
// the death dialogue after 4 s, and the way back to the balcony, where the choice stands again.
TEST_F(CaseTriggers, AFallRunsTheDeathSequenceInOrderAndLeadsBack) {
    start();
    toRoom23Balcony();
    // No wait after this tap, so the next check sees the black screen at once.
    tap(std::string(kPage) + "s32_guizi1/choice/sele1", 0);
    EXPECT_TRUE(deathScreenShown());
    EXPECT_EQ(game::gamePrefs(world()).getInt("deadTimer", 0), 1);
    // The looks at about 1.8 s and 2.2 s stand on either side of the 2 s change of panel.
    game->wait(1.8f);
    EXPECT_EQ(top(), "s32_guizi1");
    game->log().clear();
    game->wait(0.4f);
    EXPECT_EQ(top(), "scene1");
    EXPECT_TRUE(deathScreenShown());
    EXPECT_EQ(world().find(std::string(kTalk) + "info"), nullptr);
    // Brings the time to about 4.7 s, past the 4 s at which the dialogue opens; at 2.2 s it was
    // still absent.
    game->wait(2.5f);
    tap(std::string(kTalk) + "quickOverTalkClick");
    EXPECT_EQ(text(std::string(kTalk) + "info/Text"),
              "The rail snaps under your hands and you fall into the dark.");
    tap(std::string(kTalk) + "pass", 0.5f);
    EXPECT_FALSE(deathScreenShown());
    EXPECT_NE(world().find(std::string(kPage) + "scene1/return"), nullptr);
    tap(std::string(kPage) + "scene1/return", 0.8f);
    EXPECT_EQ(top(), "s32_guizi1");
    EXPECT_NE(world().find(std::string(kPage) + "s32_guizi1/choice/sele2"), nullptr);
}

// The magnifier on the key and the paper close-up on the radio log, in every language.
TEST_F(CaseTriggers, CloseUpsShowTheItemsPictureNameAndDescriptionInEveryLanguage) {
    struct Case {
        const char* language;
        const char* keyName;
        const char* logName;
    };
    // French expects the English names, which pins the fallback for a language without names of
    // its own.
    const Case cases[] = {
        {"zh-CN", "12号房的钥匙", "无线电日志"},  {"zh-TW", "12號房的鑰匙", "無線電日誌"},
        {"ja-JP", "12号室の鍵", "無線日誌"},      {"en-US", "Key to Room 12", "Radio Log"},
        {"fr-FR", "Key to Room 12", "Radio Log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Every round builds a new game over the same data folder, so saves of earlier rounds are
        // still there.
        start(c.language);
        auto& links = game::interactLinks(world());
        links.initAddItem(world(), "g1_key");
        links.initAddItem(world(), "g1_radio_zhi");
        game->frames(1);
        // The key takes two taps, its slot and then `look`; the radio log below opens its close-up
        // from the slot alone.
        tap(std::string(kBar) + "g1_key");
        tap("Canvas_ui/Root/uiPanel/look", 0.8f);
        std::string look = std::string(kPage) + "Event_Look/";
        EXPECT_EQ(text(look + "name"), c.keyName);
        EXPECT_EQ(text(look + "info"), game::readItemData::getInfo(world(), "g1_key_desc"));
        // Without this, an empty table entry shown as an empty text would pass the comparison
        // above.
        EXPECT_FALSE(text(look + "info").empty());
        engine::Node* picture = world().find(look + "image");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size().x, 240) << "the picture at its native size";
        tap(look + "return", 0.5f);
        EXPECT_EQ(world().find(std::string(kPage) + "Event_Look"), nullptr);

        tap(std::string(kBar) + "g1_radio_zhi", 0.8f);
        EXPECT_EQ(text(std::string(kPage) + "Event_zhi/name"), c.logName);
        EXPECT_FALSE(text(std::string(kPage) + "Event_zhi/info").empty());
    }
}

// The radio's broadcast completes when it ends, and again each time its saved panel is rebuilt:
// the piece it frees reaches the bar once, in this run and after a restart.
TEST_F(CaseTriggers, TheRadiosPieceReachesTheBarOnce) {
    // Counts the bar's children by name, so a piece added twice shows up as 2.
    auto slots = [this] {
        int n = 0;
        for (engine::Node* slot : world().find(std::string(kBar))->children())
            if (slot->name() == "g1_suipian1") ++n;
        return n;
    };
    // The conversation comes before the keypad, because digits entered without the channel would
    // not open the compartment.
    auto toRadio = [this] {
        tap(std::string(kPage) + "scene27/btn_3", 1.1f);
        auto entered = test_support::unlockGuestRoom(*game, 22);
        ASSERT_TRUE(entered.ok) << entered.message;
        // The keypad waits for the channel Miss Lark names (her second answer).
        tap(std::string(kPage) + "scene31/btn_5", 0.5f);
        tap(std::string(kPage) + "s31_guizi5/intro/click", 0.6f);
        tap(std::string(kTalk) + "pass", 0.6f);
        tap(std::string(kTalk) + "info/2", 0.6f);
        tap(std::string(kTalk) + "pass", 0.5f);
        tap(std::string(kPage) + "s31_guizi5/return", 0.5f);
        tap(std::string(kPage) + "scene31/btn_1", 0.5f);
    };
    start();
    toRadio();
    for (const char* digit : {"3", "1", "4"})
        tap(std::string(kPage) + "s31_guizi1/keypad/" + digit);
    game->wait(2.2f);
    tap(std::string(kPage) + "s31_guizi1/compartment/mask/item", 1.5f);
    // The extra three seconds let a late second copy arrive before the count is taken.
    game->wait(3);
    EXPECT_EQ(slots(), 1);

    // The restart: the same folder with a new game, which has to come back to the radio's panel by
    // itself.
    start();
    game->wait(3);
    EXPECT_EQ(top(), "s31_guizi1");
    EXPECT_EQ(slots(), 1);
    // The database is checked as well as the bar, since one slot could stand for a stored count of
    // 2.
    EXPECT_EQ(game::SQLManager::GetInstance(world()).db().GetItemCount("g1_suipian1"), 1);
}

}  // namespace
