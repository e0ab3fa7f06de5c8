// The walkthrough and its payments, played by taps in the bundled case: the help button, the
// walkthrough's arrows and the opened-pages panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "engine/input/tap.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/walkthrough_keys.h"
#include "game/hints/help_panel.h"
#include "game/hints/hints_test_support.h"
#include "support/walkthrough_rows.h"

namespace {

// Path prefixes for the case's own buttons, the walkthrough and the panel of opened pages. Each
// ends in a slash, so a node name can be appended directly.
constexpr const char* kUi = "Canvas_ui/Root/uiPanel/";
constexpr const char* kHelp = "Canvas_ui/Root/PanelManager/root/";
constexpr const char* kBought = "Canvas_ui/Root/uiPanel/PanelManager/root/";
// Read from the bundled table before any test runs, so the expected counters and limits follow the
// table's length.
const int kPages = test_support::bundledWalkthroughPages();

// The walkthrough's counter on page `page`.
std::string counter(int page) {
    return std::to_string(page) + "/" + std::to_string(kPages);
}

// The stored preferences are what ties these tests together: gold, tickets, and for each page of
// case 1 a key for done and a key for opened. Tests prepare them before calling enter, play by
// taps, and read them back.
class Walkthrough : public hints_test::BundledGameTest {
  protected:
    // Enters case 1 with the given gold, tickets and pages already done.
    void enter(int gold, int tickets, int pagesDone = 0) {
        // Written before gameScene is loaded, so the case starts from these values and not from a
        // new player's.
        auto& prefs = game::gamePrefs(world());
        prefs.setInt("goldCount", gold);
        prefs.setInt("TipsCount", tickets);
        for (int p = 1; p <= pagesDone; ++p)
            prefs.setInt(game::pageDoneKey(1, p), 1);
        ASSERT_TRUE(world().loadSceneNow("gameScene"));
        game->wait(1.2f);
        // The case can start with a panel that has a pass button. It is tapped away only when
        // present, since tap treats a failed tap as a test failure.
        if (world().find("Canvas_scene/PanelRoot/PanelManager/pass"))
            tap("Canvas_scene/PanelRoot/PanelManager/pass", 0.5f);
    }
    void tap(const std::string& path, float thenWait = 0.2f) {
        auto result = game->tap(path);
        // On failure this leaves only the helper, without the wait; the test goes on and its later
        // checks may fail as a consequence.
        ASSERT_TRUE(result.ok) << result.message;
        game->wait(thenWait);
    }
    std::string text(const std::string& path) {
        engine::Node* n = world().find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        // A missing node and a node without a Text both give "(none)", so a wrong path fails with
        // a readable value and not on a null pointer.
        return t ? t->value : "(none)";
    }
    // The walkthrough counts as open when its item1 node exists; this looks at presence, not
    // visibility.
    bool open() { return world().find(std::string(kHelp) + "item1") != nullptr; }
    int gold() { return game::GameManager::GetInstance(world()).getGoldCount(); }
    int tickets() { return game::GameManager::GetInstance(world()).getTipsCount(); }
    bool opened(int page) {
        return game::gamePrefs(world()).getInt(game::pageOpenKey(1, page)) == 1;
    }
};

TEST_F(Walkthrough, ANewPlayerOpensItFreeAndPaysTicketsThenGoldPageByPage) {
    enter(20, 3);
    tap(std::string(kUi) + "Button_help");
    ASSERT_TRUE(open());
    struct Step {
        const char* button;  // "" : the state right after opening
        int page;
        int tickets, gold;
    };
    // Opening takes one of the 3 tickets, and pages 2 and 3 take the others. Page 4 then costs 5
    // gold, 20 to 15. Going back to 3 and forward to 4 is free because both are already opened,
    // and page 5 brings the gold to 10. The rows build on one another, so their order matters.
    const Step steps[] = {
        {"", 1, 2, 20},         {"next_btn", 2, 1, 20}, {"next_btn", 3, 0, 20},
        {"next_btn", 4, 0, 15}, {"lastBtn", 3, 0, 15},  {"next_btn", 4, 0, 15},
        {"next_btn", 5, 0, 10},
    };
    for (const Step& s : steps) {
        if (*s.button) tap(kHelp + std::string(s.button));
        EXPECT_EQ(text(std::string(kHelp) + "jdRoot/Text"), counter(s.page)) << s.button;
        EXPECT_EQ(tickets(), s.tickets) << s.page;
        EXPECT_EQ(gold(), s.gold) << s.page;
        // The panel's own labels are compared as well, since they have to be refreshed after each
        // payment.
        EXPECT_EQ(text(std::string(kHelp) + "myTip/Text"), std::to_string(s.tickets));
        EXPECT_EQ(text(std::string(kHelp) + "myGold/Text"), std::to_string(s.gold));
    }
}

TEST_F(Walkthrough, EveryPageTurnedIsHeard) {
    enter(20, 3);
    auto pages = [this] {
        // Counts over everything played so far, so the numbers add up: 1 for opening, then one
        // more for each arrow, back as well as forward, makes 3.
        long n = 0;
        for (const auto& clip : game->audio()->played())
            n += clip.file.find("/page.") != std::string::npos ? 1 : 0;
        return n;
    };
    tap(std::string(kUi) + "Button_help");
    EXPECT_EQ(pages(), 1);
    tap(kHelp + std::string("next_btn"));
    tap(kHelp + std::string("lastBtn"));
    EXPECT_EQ(pages(), 3);
}

TEST_F(Walkthrough, APageThatCannotBePaidForStaysClosed) {
    struct Case {
        int gold;
        bool nextOpens;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        // Starts the game again for each row, on the same data folder. The row that pays for page
        // 2 comes last, so the row before it leaves no opened page 2 behind.
        SetUp();
        game::gamePrefs(world()).setInt(game::pageOpenKey(1, 1), 1);  // page 1 already paid
        enter(c.gold, 0);
        tap(std::string(kUi) + "Button_help");
        ASSERT_TRUE(open()) << "an opened page opens for nothing";
        tap(std::string(kHelp) + "next_btn");
        // A page costs 5 gold. With 4 the player stays on page 1 and keeps all 4; with 5 page 2
        // opens and nothing is left.
        EXPECT_EQ(opened(2), c.nextOpens) << c.gold;
        EXPECT_EQ(text(std::string(kHelp) + "jdRoot/Text"), counter(c.nextOpens ? 2 : 1));
        EXPECT_EQ(gold(), c.nextOpens ? 0 : c.gold);
    }
}

TEST_F(Walkthrough, WithoutTicketsOrGoldTheWalkthroughClosesAtOnce) {
    // No ticket and one gold short of the price of 5, so not even the first page can be opened.
    // Nothing may be taken or marked as opened on the way.
    enter(4, 0);
    tap(std::string(kUi) + "Button_help", 0.5f);
    EXPECT_FALSE(open());
    EXPECT_FALSE(opened(1));
    EXPECT_EQ(gold(), 4);
}

TEST_F(Walkthrough, ItOpensAtTheFirstStepNotDone) {
    // Pages 1 to 5 are done, so it opens at 6. Only that page is paid for and marked; the done
    // pages before it do not become opened ones.
    enter(20, 3, 5);
    tap(std::string(kUi) + "Button_help");
    EXPECT_EQ(text(std::string(kHelp) + "jdRoot/Text"), counter(6));
    EXPECT_TRUE(opened(6));
    EXPECT_FALSE(opened(1));
}

TEST_F(Walkthrough, EveryStepDoneOpensOnAPageThatExistsNotOnPageZero) {
    // With each page done there is no first undone step to find, and the walkthrough falls back to
    // page 1, which is charged like any other: 3 tickets become 2.
    enter(20, 3, kPages);
    tap(std::string(kUi) + "Button_help");
    ASSERT_TRUE(open());
    EXPECT_EQ(text(std::string(kHelp) + "jdRoot/Text"), counter(1));
    EXPECT_EQ(tickets(), 2);
    // The default of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(game::gamePrefs(world()).getInt("Tips0_1", -1), -1) << "no charge for page 0";
}

TEST_F(Walkthrough, MarkingPagesOutsideTheCaseWritesTheKeyAndReadsNothingOutOfRange) {
    enter(20, 3);
    // Valid pages run from 1 to kPages, so these lie below and above the range. The done key is
    // still written for each, but the in-memory list hasOverPage must neither be indexed outside
    // its bounds nor grow.
    for (int page : {0, -3, kPages + 1, 100})
        game::helpPanel::changeCurPage(world(), page);
    for (int page : {0, -3, kPages + 1, 100})
        EXPECT_EQ(game::gamePrefs(world()).getInt(game::pageDoneKey(1, page)), 1) << page;
    EXPECT_EQ(game::GameManager::GetInstance(world()).hasOverPage.size(), std::size_t(kPages));
}

TEST_F(Walkthrough, FinishedStepsMarkTheirPagesAsThePlayerGoes) {
    enter(20, 3);
    // These three taps finish the steps of pages 1 and 2. The waits leave time for each view to
    // open before the next path is tapped, and page 3 has to stay unmarked.
    tap("Canvas_scene/PanelRoot/scene27/btn_1", 0.6f);
    tap("Canvas_scene/PanelRoot/s27_guizi1/bell/click", 0.8f);
    tap("Canvas_scene/PanelRoot/s27_guizi1/drawer/mask/item", 1.5f);
    auto& prefs = game::gamePrefs(world());
    EXPECT_EQ(prefs.getInt(game::pageDoneKey(1, 1)), 1);
    EXPECT_EQ(prefs.getInt(game::pageDoneKey(1, 2)), 1);
    EXPECT_EQ(prefs.getInt(game::pageDoneKey(1, 3)), 0);
}

// A step of a guest room marks its own page when it is finished by taps, and not the next one.
TEST_F(Walkthrough, GuestRoomStepsMarkTheirPages) {
    // One guest room step: each pair in taps is a path and the seconds to wait after tapping it,
    // and page is the one the last tap should mark.
    struct Step {
        const char* what;
        int room;  // its locked door, unlocked first
        std::vector<std::pair<std::string, float>> taps;
        int page;
    };
    const std::string scene = "Canvas_scene/PanelRoot/";
    const std::vector<std::pair<std::string, float>> toHallway = {{scene + "scene27/btn_3", 1.1f}};
    const Step steps[] = {
        {"room 22's drawer",
         22,
         {{scene + "scene31/btn_2", 0.5f},
          {scene + "s31_guizi2/knob/click", 0.8f},
          {scene + "s31_guizi2/drawer/mask/item", 1.5f}},
         13},
        {"room 24's cabinet",
         24,
         {{scene + "scene33/btn_6", 0.5f},
          {scene + "s33_guizi6/cabinet/keys/2", 0.1f},
          {scene + "s33_guizi6/cabinet/keys/5", 0.1f},
          {scene + "s33_guizi6/cabinet/keys/1", 0.1f},
          {scene + "s33_guizi6/cabinet/keys/9", 0.5f}},
         22},
    };
    for (const Step& s : steps) {
        // The game is destroyed before its folder is emptied, so it cannot still be using or
        // writing the files being removed. The folder must exist again before restart builds a new
        // game on it.
        game.reset();  // each step on a new player's data: a resumed case opens where it was left
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        restart();
        enter(20, 3);
        for (const auto& [path, wait] : toHallway)
            tap(path, wait);
        // The door is unlocked only after the hallway has been reached, since each tap list begins
        // with a door button of a hallway scene.
        auto entered = test_support::unlockGuestRoom(*game, s.room);
        ASSERT_TRUE(entered.ok) << s.what << ": " << entered.message;
        for (const auto& [path, wait] : s.taps)
            tap(path, wait);
        auto& prefs = game::gamePrefs(world());
        EXPECT_EQ(prefs.getInt(game::pageDoneKey(1, s.page)), 1) << s.what;
        // The pages on both sides must stay unmarked: for room 22's drawer, which marks 13, these
        // are 14 and 12.
        EXPECT_EQ(prefs.getInt(game::pageDoneKey(1, s.page + 1)), 0) << s.what;
        EXPECT_EQ(prefs.getInt(game::pageDoneKey(1, s.page - 1)), 0) << s.what;
    }
}

// Every page of the bundled case has its three texts, a picture (or one per language group) and
// exactly one step in the content that finishes it.
TEST(WalkthroughContent, EveryPageHasItsTextsItsPictureAndOneStepThatFinishesIt) {
    namespace fs = std::filesystem;
    const fs::path content = SLEUTH_CONTENT_DIR;
    auto countries = test_support::bundledWalkthroughRows();
    ASSERT_GT(kPages, 0) << "the walkthrough table";
    std::map<int, int> finishers;
    // Works on the raw text of the files, so the field is found at whatever depth it is nested and
    // as often as it occurs; "OverChangeHelpPage": 13 adds one to the count of page 13.
    const std::regex field(R"re("OverChangeHelpPage"\s*:\s*(\d+))re");
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator m(text.begin(), text.end(), field), end; m != end; ++m)
            ++finishers[std::stoi((*m)[1])];
    }
    ASSERT_EQ(int(countries.size()), kPages);
    const fs::path pictures = content / "help/1";
    for (int page = 1; page <= kPages; ++page) {
        const std::string n = std::to_string(page);
        EXPECT_EQ(countries[page], (std::set<std::string>{"中国", "繁體", "日本", "美国"})) << page;
        // One picture without a suffix serves all language groups. Without it, each group needs
        // its own: for page 7 either 7.png, or 7_cn.png, 7_jp.png and 7_en.png together.
        const bool plain = fs::exists(pictures / (n + ".png"));
        for (const char* group : {"_cn", "_jp", "_en"})
            EXPECT_TRUE(plain || fs::exists(pictures / (n + group + ".png"))) << n << group;
        // Looking up a page that no step finishes adds it to the map with 0, so such a page fails
        // here.
        EXPECT_EQ(finishers[page], 1) << "steps that finish page " << page;
    }
    // Has to come after the loop, which has put each page from 1 to kPages into the map. A larger
    // size then means that some step names a page outside that range.
    EXPECT_EQ(int(finishers.size()), kPages) << "a step names a page the case does not have";
}

TEST_F(Walkthrough, TheOpenedPagesAreReadAgainForFreeAndTheirPositionIsKept) {
    // Pages 3, 5 and 9 are opened and nothing else, so the counter gives a place in that list and
    // not a page number: 1/3 is page 3 and 2/3 is page 5.
    for (int page : {3, 5, 9})
        game::gamePrefs(world()).setInt(game::pageOpenKey(1, page), 1);
    enter(20, 3);
    tap(std::string(kUi) + "Button_buyhelp");
    EXPECT_EQ(text(std::string(kBought) + "jdRoot/Text"), "1/3");
    EXPECT_TRUE(world().find(std::string(kBought) + "next_btn") != nullptr);
    tap(std::string(kBought) + "next_btn");
    EXPECT_EQ(text(std::string(kBought) + "jdRoot/Text"), "2/3");
    tap(std::string(kBought) + "return_btn", 0.5f);
    tap(std::string(kUi) + "Button_buyhelp");
    EXPECT_EQ(text(std::string(kBought) + "jdRoot/Text"), "2/3") << "the position is kept";
    // Neither reading nor reopening the panel may cost anything, so both amounts are still those
    // given to enter.
    EXPECT_EQ(tickets(), 3);
    EXPECT_EQ(gold(), 20);
}

TEST_F(Walkthrough, OneOpenedPageShowsNoArrowsAndASavedPositionBeyondTheListIsBroughtBack) {
    game::gamePrefs(world()).setInt(game::pageOpenKey(1, 4), 1);
    // The saved position 7 points beyond a list of one page, so it has to be brought back to 1 of
    // 1.
    game::gamePrefs(world()).setInt(game::boughtPagePositionKey(1), 7);
    enter(20, 3);
    tap(std::string(kUi) + "Button_buyhelp");
    EXPECT_EQ(text(std::string(kBought) + "jdRoot/Text"), "1/1");
    for (const char* arrow : {"lastBtn", "next_btn"}) {
        engine::Node* n = world().find(std::string(kBought) + arrow);
        // An arrow may be absent or merely hidden. The null test comes first because isShown needs
        // a node to look at.
        EXPECT_TRUE(n == nullptr || !engine::isShown(*n)) << arrow;
    }
}

}  // namespace
