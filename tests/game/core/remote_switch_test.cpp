/*
 * Follows the remote switch from the address it is fetched from, through the parsing of the reply,
 * to the flag AHOW_IN_AD in the statics. The address and body rules are tested as plain functions.
 * The fetch itself runs against a local HTTP server whose address is written into a temporary
 * settings file, so the game finds it by its usual route. Whatever goes wrong with the request or
 * the reply, the flag has to stay off and the log has to say why.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core_test_support.h"
#include "engine/net/http_client.h"
#include "game/core/remote_switch.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace {

using game::GameManager;

engine::LocalDateTime at(int year, int month, int day, int hour, int minute, int second) {
    engine::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

TEST(RemoteSwitchAddress, TimeStampPutsTheMinuteWhereAMonthWouldBeAndUsesA12HourClock) {
    struct Case {
        engine::LocalDateTime time;
        const char* stamp;
    };
    // The order is year, minute, day, hour, minute, second. For 15:04:09 on 7 March 2024 that
    // gives 2024 04 07 03 04 09: the 04 is the minute, and 15 becomes 03.
    const Case cases[] = {
        {at(2024, 3, 7, 15, 4, 9), "20240407030409"},
        {at(2024, 12, 31, 0, 59, 0), "20245931125900"},  // midnight is 12
        {at(2025, 1, 1, 12, 0, 5), "20250001120005"},    // noon is 12
        {at(2025, 6, 9, 23, 30, 59), "20253009113059"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::switchTimeStamp(c.time), c.stamp);
    EXPECT_EQ(game::switchAddress("https://cfg", "625", at(2024, 3, 7, 15, 4, 9)),
              "https://cfg/KAIGUAN_625.txt?v=20240407030409");
}

TEST(RemoteSwitchBody, IsOneDecimalIntegerWithWhiteSpaceAround) {
    struct Case {
        const char* body;
        std::optional<int> value;
    };
    // The whole body has to be one number: a sign without digits, a second number or trailing
    // characters give no value. 99999999999 is well formed but does not fit an int, so it gives
    // none either.
    const Case cases[] = {
        {"2", 2},
        {" 2\n", 2},
        {"\t\r\n2 \r\n", 2},
        {"+2", 2},
        {"-3", -3},
        {"0", 0},
        {"abc", {}},
        {"", {}},
        {"  ", {}},
        {"2 2", {}},
        {"2x", {}},
        {"0x2", {}},
        {"2.0", {}},
        {"+", {}},
        {"-", {}},
        {"+-2", {}},
        {"99999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::parseSwitchBody(c.body), c.value) << c.body;
}

// The switch fetched from a local server named by the settings file of a small content folder.
class RemoteSwitch : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Starts a game core against `reply` and runs frames until the answer has arrived.
    bool switchAfter(const test_support::HttpReply& reply) {
        // The reply has to be registered before the game starts, because the request goes out
        // during its first frames.
        server.route("/KAIGUAN_625.txt", reply);
        test_support::TempFolder content;
        test_support::writeFile(
            content.file("config/settings.json"),
            R"({ "MoreGameURL": ")" + server.url("") + R"(", "switchTimeoutSeconds": 0.5 })");
        // The settings file must exist by now, and the folder is declared first so that it
        // outlives the game.
        test_support::TestGame game{core_test::options(content.str())};
        // Fixes the time that goes into the address; without it the requested path would differ
        // from run to run.
        game.platform().setFixedTime(at(2024, 3, 7, 15, 4, 9));
        GameManager::GetInstance(game.world());
        game.frames(1);
        // The reply arrives in real time, not in simulated time, so the loop sleeps briefly and
        // then runs a frame to let the game take it. The 10 second limit turns a request that
        // never ends into a failure instead of a hang.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (game.runtime().http().pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game.frames(1);
        }
        EXPECT_EQ(game.runtime().http().pending(), 0u);
        game.frames(30);
        // Copied out because the game and its log are gone when this function returns.
        lastLog = game.log().records();
        return GameManager::statics(game.world()).AHOW_IN_AD;
    }
    bool logged(const std::string& fragment) const {
        for (auto& r : lastLog)
            if (r.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    test_support::LocalHttpServer server;
    std::vector<engine::LogRecord> lastLog;
};

TEST_F(RemoteSwitch, OnlyABodyOfTwoTurnsTheSwitchOn) {
    struct Case {
        test_support::HttpReply reply;
        bool on;
        const char* diagnostic;
    };
    // A 2 sent with status 404 does not count, since the status is judged as well as the body. The
    // last reply is held back for 3 seconds against the 0.5 second limit in the settings and ends
    // as a timeout.
    const Case cases[] = {
        {{200, "2"}, true, "remote switch: 2"},  {{200, " 2\n"}, true, "remote switch: 2"},
        {{200, "3"}, false, "remote switch: 3"}, {{200, "abc"}, false, "not a number"},
        {{404, "2"}, false, "HTTP 404"},         {{200, "2", 3.0}, false, "timeout"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(switchAfter(c.reply), c.on) << c.reply.body << " " << c.reply.status;
        EXPECT_TRUE(logged(c.diagnostic)) << c.diagnostic;
    }
}

TEST_F(RemoteSwitch, IsAskedOnceWithTheTimeStampedAddress) {
    switchAfter({200, "2"});
    // Comparing the whole list proves both the exact address and that there was a single request.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/KAIGUAN_625.txt?v=20240407030409"}));
}

}  // namespace

namespace {

TEST(RemoteSwitchServer, NoServerSetMeansNoRequestAndTheSwitchOff) {
    test_support::TestGame game(game::registerComponents);
    auto& statics = game::GameManager::statics(game.world());
    statics.MoreGameURL = "";
    game::fetchRemoteSwitch(game.world());
    // Checked straight after the call: nothing was queued, so no frames or waiting are needed.
    EXPECT_EQ(game.runtime().http().pending(), 0u);
    EXPECT_FALSE(statics.AHOW_IN_AD);
    EXPECT_TRUE(game.log().contains("no configuration server is set"));
}

}  // namespace
