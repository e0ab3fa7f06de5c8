// Every kind of input the game reads, damaged in each way a phone or a server can damage it: the
// game writes a diagnostic and goes on, and never crashes. Files of the content and the data
// folder are damaged in a copy and played by the real executable; tables and the remote switch
// answer are read in a headless game in this process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/http_client.h"
#include "engine/resources/resources.h"
#include "game/core/game_manager.h"
#include "game/data/world_tables.h"
#include "game/register_components.h"
#include "support/local_http_server.h"
#include "support/run_app.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// The kinds of input under test. HttpAnswer belongs to the suite DamagedHttpAnswer, whose replies
// come from a local server; the others are rows of the table built by rows(). A new kind also
// needs a case in name().
enum class Input {
    TableXml,
    SceneJson,
    TemplateJson,
    PrefsFile,
    ProgressDatabase,
    MyData,
    BitmapFont,
    Png,
    Wav,
    HttpAnswer
};
// Oversized is either a file that really is too long or a small one whose header claims a huge
// size. WrongType is orderly content of another kind, such as JSON where XML belongs; for the WAV
// it is a header field with an impossible value.
enum class Damage { Truncated, ZeroLength, Garbage, Oversized, WrongType };

// The strings become parts of test names, where GoogleTest accepts only letters, digits and
// underscores.
const char* name(Input i) {
    switch (i) {
        case Input::TableXml:
            return "TableXml";
        case Input::SceneJson:
            return "SceneJson";
        case Input::TemplateJson:
            return "TemplateJson";
        case Input::PrefsFile:
            return "PrefsFile";
        case Input::ProgressDatabase:
            return "ProgressDatabase";
        case Input::MyData:
            return "MyData";
        case Input::BitmapFont:
            return "BitmapFont";
        case Input::Png:
            return "Png";
        case Input::Wav:
            return "Wav";
        case Input::HttpAnswer:
            return "HttpAnswer";
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // about an enumerator that lacks a case.
    return "?";
}
const char* name(Damage d) {
    switch (d) {
        case Damage::Truncated:
            return "Truncated";
        case Damage::ZeroLength:
            return "ZeroLength";
        case Damage::Garbage:
            return "Garbage";
        case Damage::Oversized:
            return "Oversized";
        case Damage::WrongType:
            return "WrongType";
    }
    return "?";
}

// Bytes no format expects, control characters and a line break among them.
std::string garbage() {
    std::string g;
    // The factor is odd, so the low byte runs through all 256 values in every 256 steps, starting
    // 13, 252, 235. The bytes are the same on each run, which keeps a failure repeatable.
    for (int i = 0; i < 3000; ++i)
        g += char((i * 7919 + 13) % 256);
    // The tail imitates a log line. If the game copied these bytes into its log without escaping
    // them, a line would begin with this text, and playDamagedFile looks for exactly that.
    return g + "\n[error] forged line\n";
}

std::string bytesOf(const std::string& file) {
    // A file that cannot be read gives an empty string, so a missing log appears as a failed
    // search with a message.
    return engine::readFile(file).value_or("");
}

void cutInHalf(const std::string& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

// A file of `bytes` bytes of zeros that takes no room on disk.
void makeSparse(const std::string& file, std::uintmax_t bytes) {
    // resize_file needs an existing file, and emptying it first drops the old content, so that
    // growing it yields nothing but zeros.
    test_support::writeFile(file, "");
    fs::resize_file(file, bytes);
}

// Overwrites four bytes from offset `at`, lowest byte first, as WAV headers store numbers: 1
// becomes 01 00 00 00. The string must already hold at least at + 4 bytes.
void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char((v >> (8 * i)) & 0xff);
}

// One damaged file and what should come of it. Tables go to readDamagedTable and the rest to
// playDamagedFile; both make a copy, run `apply` on it and search the log for `diagnostic`.
struct Row {
    Input input;
    Damage damage;
    // The file damaged, relative to the content folder, or to the data folder for the inputs
    // that live there.
    std::string file;
    // Gets the full path inside the test's temporary folder, not the relative name in `file`.
    std::function<void(const std::string& path)> apply;
    // A fragment of the expected message, not the whole line, so changing details such as a reason
    // in brackets can be left off.
    std::string diagnostic;
    // Whether the case can still be entered: a damaged scene stops the way in, and then the
    // play script fails (exit 1) but nothing crashes.
    bool playable = true;
};

// GoogleTest finds this overload by the argument's namespace and prints a failing row as
// "Png/Truncated" rather than as raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << name(r.input) << "/" << name(r.damage);
}

// The returned function holds its own copy of the bytes, because the rows are applied long after
// the arguments here are gone.
auto replaceWith(std::string bytes) {
    return [bytes](const std::string& f) { test_support::writeFile(f, bytes); };
}
// The target usually exists already, and without overwrite_existing copy_file would report an
// error instead of replacing it.
auto copyOf(std::string source) {
    return [source](const std::string& f) {
        fs::copy_file(source, f, fs::copy_options::overwrite_existing);
    };
}
// Leaves the file in place with no bytes in it, which is a different case from a missing file.
const auto zero = replaceWith("");
const auto half = [](const std::string& f) { cutInHalf(f); };

const std::string kData = SLEUTH_TEST_DATA_DIR;
// A table exported in another format.
const std::string kJsonTable = R"({ "rows": [ { "id": 1, "中国": "药", "USA": "a cure" } ] })";

std::vector<Row> rows() {
    // Makes a damage that changes one 32-bit header field and keeps the rest of the sound. In the
    // common 44-byte WAV header, offset 40 holds the length of the data and offset 28 the byte
    // rate.
    auto wavWith = [](std::uint32_t at, std::uint32_t value) {
        return [at, value](const std::string& f) {
            std::string wav = bytesOf(f);
            putLittleEndian32(wav, at, value);
            test_support::writeFile(f, wav);
        };
    };
    const std::string table = "Data/OtherInfo.xml";
    const std::string scene = "scenes/gameScene.json";
    const std::string panel = "Prefabs/level/uiPanel.json";
    // This font and its page come from copyContentWithProbe, not from the bundled content.
    const std::string font = "fonts/probe.fnt";
    const std::string page = "fonts/digits_0.png";
    const std::string picture = "game1/art/lobby.png";
    const std::string sound = "music/btnCommon.wav";
    // Tables and JSON files are made one byte longer than the reader's limit, which tests the
    // limit itself, while the two stores become 64 MiB of zeros. The last MyData row is UTF-16
    // text with a byte order mark; it contains zero bytes, so its length of 10 is passed
    // explicitly. The false at the end of the scene rows is `playable`.
    return {
        {Input::TableXml, Damage::Truncated, table, half, "earlier rows are kept"},
        {Input::TableXml, Damage::ZeroLength, table, zero, "not well-formed XML"},
        {Input::TableXml, Damage::Garbage, table, replaceWith(garbage()), "not well-formed XML"},
        {Input::TableXml, Damage::Oversized, table,
         [](const std::string& f) { makeSparse(f, engine::Resources::kMaxTextBytes + 1); },
         "larger than 32 MiB; not loaded"},
        {Input::TableXml, Damage::WrongType, table, replaceWith(kJsonTable),
         "not well-formed XML: No document element"},

        {Input::SceneJson, Damage::Truncated, scene, half, "bad JSON", false},
        {Input::SceneJson, Damage::ZeroLength, scene, zero, "bad JSON", false},
        {Input::SceneJson, Damage::Garbage, scene, replaceWith(garbage()), "bad JSON", false},
        {Input::SceneJson, Damage::Oversized, scene,
         [](const std::string& f) { makeSparse(f, engine::Resources::kMaxJsonBytes + 1); },
         "larger than 8 MiB; not loaded", false},
        {Input::SceneJson, Damage::WrongType, scene, replaceWith("[1, 2, 3]"),
         "a scene needs a \"roots\" array", false},

        {Input::TemplateJson, Damage::Truncated, panel, half, "bad JSON"},
        {Input::TemplateJson, Damage::ZeroLength, panel, zero, "bad JSON"},
        {Input::TemplateJson, Damage::Garbage, panel, replaceWith(garbage()), "bad JSON"},
        {Input::TemplateJson, Damage::Oversized, panel,
         [](const std::string& f) { makeSparse(f, engine::Resources::kMaxJsonBytes + 1); },
         "larger than 8 MiB; not loaded"},
        {Input::TemplateJson, Damage::WrongType, panel, replaceWith("\"uiPanel\""),
         "the file must hold one node object"},

        {Input::PrefsFile, Damage::Truncated, "prefs.db", half, "prefs.db is damaged ("},
        {Input::PrefsFile, Damage::ZeroLength, "prefs.db", zero,
         "prefs.db is damaged (the store file is empty)"},
        {Input::PrefsFile, Damage::Garbage, "prefs.db", replaceWith(garbage()),
         "prefs.db is damaged ("},
        {Input::PrefsFile, Damage::Oversized, "prefs.db",
         [](const std::string& f) { makeSparse(f, 64u << 20); }, "prefs.db is damaged ("},
        {Input::PrefsFile, Damage::WrongType, "prefs.db", replaceWith("{\"goldCount\": 5}\n"),
         "prefs.db is damaged ("},

        {Input::ProgressDatabase, Damage::Truncated, "infoBD625.db", half,
         "infoBD625.db is damaged ("},
        {Input::ProgressDatabase, Damage::ZeroLength, "infoBD625.db", zero,
         "infoBD625.db is damaged (the file is empty)"},
        {Input::ProgressDatabase, Damage::Garbage, "infoBD625.db", replaceWith(garbage()),
         "infoBD625.db is damaged ("},
        {Input::ProgressDatabase, Damage::Oversized, "infoBD625.db",
         [](const std::string& f) { makeSparse(f, 64u << 20); }, "infoBD625.db is damaged ("},
        {Input::ProgressDatabase, Damage::WrongType, "infoBD625.db",
         copyOf(kData + "/audio/beep.wav"), "infoBD625.db is damaged ("},

        {Input::MyData, Damage::Truncated, "MyData.txt", replaceWith("0\n0\n1"),
         "has 3 of its 7 lines"},
        {Input::MyData, Damage::ZeroLength, "MyData.txt", zero, "has 0 of its 7 lines"},
        {Input::MyData, Damage::Garbage, "MyData.txt", replaceWith(garbage()),
         "lines are neither \"0\" nor \"1\""},
        {Input::MyData, Damage::Oversized, "MyData.txt",
         replaceWith("0\n0\n0\n1\n0\n0\n0\n" + std::string(1 << 20, 'x')), "is longer than 64 KiB"},
        {Input::MyData, Damage::WrongType, "MyData.txt",
         replaceWith(std::string("\xff\xfe"
                                 "0\0\n\0"
                                 "1\0\n\0",
                                 10)),
         "lines are neither \"0\" nor \"1\""},

        {Input::BitmapFont, Damage::Truncated, font, half, "bitmap font"},
        {Input::BitmapFont, Damage::ZeroLength, font, zero, "bmfont fonts/probe"},
        {Input::BitmapFont, Damage::Garbage, font, replaceWith(garbage()),
         "bmfont fonts/probe: no 'common' line; font not loaded"},
        {Input::BitmapFont, Damage::Oversized, page, copyOf(kData + "/render/huge_header.png"),
         "is 65535x65535, over the picture budget"},
        {Input::BitmapFont, Damage::WrongType, font, copyOf(kData + "/render/dot.png"),
         "bmfont fonts/probe"},

        {Input::Png, Damage::Truncated, picture,
         [](const std::string& f) { fs::resize_file(f, 100); }, "cannot decode picture"},
        {Input::Png, Damage::ZeroLength, picture, zero, "is not a PNG"},
        {Input::Png, Damage::Garbage, picture, replaceWith(garbage()), "is not a PNG"},
        {Input::Png, Damage::Oversized, picture, copyOf(kData + "/render/huge_header.png"),
         "is 65535x65535, over the picture budget"},
        {Input::Png, Damage::WrongType, picture, replaceWith("GIF89a\x01\0\x01\0\0\0\0;"),
         "is not a PNG"},

        {Input::Wav, Damage::Truncated, sound, half, "bytes of sound data, but only"},
        {Input::Wav, Damage::ZeroLength, sound, zero, "is empty"},
        {Input::Wav, Damage::Garbage, sound, replaceWith(garbage()),
         "cannot tell the length of audio clip"},
        {Input::Wav, Damage::Oversized, sound, wavWith(40, 0xffffffffu),
         "claims 4294967295 bytes of sound data"},
        {Input::Wav, Damage::WrongType, sound, wavWith(28, 0), "claims a byte rate of 0"},
    };
}

// Has to name each input whose Row::file is relative to the data folder, since playDamagedFile
// picks the "data/" or "content/" prefix by it.
bool livesInDataFolder(Input i) {
    return i == Input::PrefsFile || i == Input::ProgressDatabase || i == Input::MyData;
}

using Played = test_support::AppRun;

Played sleuth(const std::string& args) {
    return test_support::runApp(args);
}

// The bundled case, with a text on the home screen drawn in a bitmap font, so that one play reads
// every kind of file.
void copyContentWithProbe(const fs::path& to) {
    // The rows alter this copy, so the bundled content stays as it is for the next test.
    fs::copy(SLEUTH_CONTENT_DIR, to, fs::copy_options::recursive);
    fs::create_directories(to / "fonts");
    fs::copy_file(kData + "/bmfont/digits.fnt", to / "fonts/probe.fnt");
    fs::copy_file(kData + "/render/dot.png", to / "fonts/digits_0.png");
    auto home = nlohmann::json::parse(bytesOf((to / "scenes/home.json").string()));
    // The probe is a root with a canvas of its own, added to the parsed scene so that the existing
    // roots are kept. Its text names "fonts/probe" without an extension, and drawing it is what
    // makes the home screen need the font.
    home["roots"].push_back(nlohmann::json::parse(R"({
        "name": "Probe", "rect": [0, 0, 1334, 750], "canvas": { "sortOrder": 2 },
        "children": [ { "name": "digits", "rect": [0, 330, 300, 60],
                        "text": { "value": "01-10", "size": 32, "font": "fonts/probe" } } ] })"));
    test_support::writeFile((to / "scenes/home.json").string(), home.dump());
}

// Offers the two ways to run a row, in a separate process or in a game inside this one. Each test
// has its own folder, with the content copy, the data folder, the script and the screenshots side
// by side.
class DamagedInput : public ::testing::TestWithParam<Row> {
  protected:
    // Read from disk on each call, so it shows the log as it stands at that moment.
    std::string log() const { return bytesOf(dir.file("data/sleuth.log")); }

    // The home screen drawn, the case entered, the lobby drawn.
    Played play() {
        // The same script plays on an empty data folder and on a used one, so panels that may or
        // may not be up get tap-if-shown. expect-visible fails the script when the lobby was not
        // reached, which produces the exit status 1 that unplayable rows expect.
        test_support::writeFile(
            dir.file("play.txt"),
            "wait 1.3\n"
            "screenshot " +
                dir.file("home.png") +
                "\n"
                "tap-if-shown Canvas_ui/Root/FirstInPanel/root/Button_EnterGame\n"
                "wait 0.6\n"
                "tap-if-shown Canvas_ui/Root/PanelManager/root/close\n"
                "wait 0.5\n"
                "tap Canvas_ui/Root/start_btn\n"
                "wait 1.5\n"
                "expect-visible Canvas_scene/PanelRoot/scene27\n"
                "screenshot " +
                dir.file("lobby.png") +
                "\n"
                "quit\n");
        // A fixed frame time and seed make the clean and the damaged play follow the same course,
        // and both folders point at the copies.
        return sleuth("--headless --frame-time 0.0333 --seed 5 --content " + dir.file("content") +
                      " --data-dir " + dir.file("data") + " --script " + dir.file("play.txt"));
    }

    void playDamagedFile(const Row& row) {
        copyContentWithProbe(dir.file("content"));
        fs::create_directories(dir.file("data"));
        // The game writes these two stores itself, so a clean play has to create them before there
        // is anything to damage. MyData.txt needs no such play, because its rows write the whole
        // file.
        if (row.input == Input::PrefsFile || row.input == Input::ProgressDatabase) {
            Played first = play();
            ASSERT_EQ(first.status, 0) << first.output;
            // Removes the log of the clean play, so that the searches below see the damaged one
            // alone.
            fs::remove(dir.file("data/sleuth.log"));
        }
        const std::string target =
            dir.file((livesInDataFolder(row.input) ? "data/" : "content/") + row.file);
        // Catches a wrong path in a row before `apply` can create a stray file there, which the
        // game would not read.
        ASSERT_TRUE(row.input == Input::MyData || fs::exists(target)) << target;
        row.apply(target);
        // Taken after the damage, since the comparison at the end asks whether the game changed
        // the file it was given.
        const std::string before = bytesOf(target);
        Played r = play();
        // A status of -1 stands for a crash, as opposed to a script that failed. The test stops
        // here, because the checks below assume a run that ended by itself.
        ASSERT_NE(r.status, -1) << "crashed:\n" << r.output;
        EXPECT_EQ(r.status, row.playable ? 0 : 1) << r.output;
        if (!row.diagnostic.empty()) {
            EXPECT_NE(log().find(row.diagnostic), std::string::npos)
                << "expected \"" << row.diagnostic << "\" in\n"
                << log();
        }
        // The added line break lets the search also find a forged line at the very start of the
        // log.
        EXPECT_EQ(("\n" + log()).find("\n[error] forged line"), std::string::npos)
            << "outside text started a line of its own";
        if (row.input == Input::MyData) {
            EXPECT_EQ(bytesOf(target), before) << "the player's file is never rewritten";
        }
    }

    // Runs in this process because the checks need the log records and the loaded tables
    // themselves, not just the program's output. The probe font is left out, as no screen is
    // played here.
    void readDamagedTable(const Row& row) {
        fs::copy(SLEUTH_CONTENT_DIR, dir.file("content"), fs::copy_options::recursive);
        row.apply(dir.file("content/" + row.file));
        test_support::TestGame::Options o;
        o.contentDir = dir.file("content");
        o.registerComponents = game::registerComponents;
        test_support::TestGame game(o);
        // Loads every table, not just the damaged one, so that the last check can show that the
        // failure stays with its own table.
        for (game::TableId id : game::kAllTables)
            game::loadWorldTable(game.world(), id);
        bool reported = false;
        // Both fragments must stand in the same record; otherwise a message about another table
        // could satisfy the check.
        for (const auto& r : game.log().records())
            reported = reported || (r.text.find("Data/OtherInfo") != std::string::npos &&
                                    r.text.find(row.diagnostic) != std::string::npos);
        // The lambda that collects the log runs only on failure, because GoogleTest evaluates
        // streamed operands only then.
        EXPECT_TRUE(reported) << "expected \"" << row.diagnostic << "\" about Data/OtherInfo in\n"
                              << [&] {
                                     std::string all;
                                     for (const auto& r : game.log().records())
                                         all += r.text + "\n";
                                     return all;
                                 }();
        // An id without a row must read as an empty string, whether the damaged table kept some
        // rows or none.
        EXPECT_EQ(game::worldTables(game.world()).otherInfo().getInfo(9999), "");
        EXPECT_TRUE(game::worldTables(game.world()).isLoaded(game::TableId::ItemPro))
            << "the other tables still load";
    }

    test_support::TempFolder dir;
};

TEST_P(DamagedInput, IsReportedAndTheGameGoesOn) {
    const Row& row = GetParam();
    if (row.input == Input::TableXml)
        readDamagedTable(row);
    else
        playDamagedFile(row);
}

// The last argument names each test after its row, as in "Png_Truncated", which makes single rows
// easy to filter. GoogleTest requires the names to be unique, so a pair of input and damage can
// appear in just one row.
INSTANTIATE_TEST_SUITE_P(Files, DamagedInput, ::testing::ValuesIn(rows()), [](const auto& p) {
    return std::string(name(p.param.input)) + "_" + name(p.param.damage);
});

// The remote switch answer, from a local server that misbehaves.
struct Answer {
    // Serves only to name the test; the damage itself is in `reply`.
    Damage damage;
    test_support::HttpReply reply;
    std::string diagnostic;
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << name(a.damage);
}

class DamagedHttpAnswer : public ::testing::TestWithParam<Answer> {};

// Lets the game fetch the switch from a local server that sends the damaged reply, then looks at
// the log and at AHOW_IN_AD. The server must be running before the settings are written, since
// they carry its URL.
TEST_P(DamagedHttpAnswer, IsReportedEscapedAndTheSwitchStaysOff) {
    const Answer& a = GetParam();
    test_support::LocalHttpServer server;
    server.route("/KAIGUAN_625.txt", a.reply);
    ASSERT_TRUE(server.start());
    test_support::TempFolder content;
    // This settings file is all the content the game gets; the test needs no scene and no table.
    test_support::writeFile(
        content.file("config/settings.json"),
        R"({ "MoreGameURL": ")" + server.url("") + R"(", "switchTimeoutSeconds": 1 })");
    test_support::TestGame::Options o;
    o.contentDir = content.str();
    o.registerComponents = game::registerComponents;
    test_support::TestGame game(o);
    // Called for its effect alone, as the returned reference is not used. The frames that follow
    // let the request run.
    game::GameManager::GetInstance(game.world());
    game.frames(1);
    // The reply travels over a real connection, so the wait is measured in real time while frames
    // keep the game moving. The ten-second deadline stops a request that never finishes from
    // hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (game.runtime().http().pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.frames(1);
    }
    // Leaves the game two more frames to act on an answer that arrived at the end of the wait.
    game.frames(2);
    EXPECT_TRUE(game.log().contains(a.diagnostic)) << a.diagnostic << " in\n"
                                                   << [&] {
                                                          std::string all;
                                                          for (const auto& r : game.log().records())
                                                              all += r.text + "\n";
                                                          return all;
                                                      }();
    // The log quotes the server's text, and a raw line break in a record would let that text start
    // a line of its own.
    for (const auto& r : game.log().records())
        EXPECT_EQ(r.text.find_first_of("\r\n"), std::string::npos) << r.text;
    // No damaged answer may turn this on, although three of the replies begin with the digit 2.
    EXPECT_FALSE(game::GameManager::statics(game.world()).AHOW_IN_AD);
}

// Announces 100 bytes but sends one, so the client stops 99 bytes short, the number in the
// expected message.
test_support::HttpReply cut() {
    test_support::HttpReply r{200, "2"};
    r.claimedLength = 100;
    return r;
}

// The Garbage answer must be logged with its control characters as visible escapes, hence the
// doubled backslashes, whereas the UTF-8 text of WrongType has to stay as it is. The Oversized
// body is 2 MiB of digits, so its size and not its characters is what gets it refused.
INSTANTIATE_TEST_SUITE_P(
    Answers, DamagedHttpAnswer,
    ::testing::Values(
        Answer{Damage::Truncated, cut(), "remote switch: transfer closed with 99 bytes remaining"},
        Answer{Damage::ZeroLength, {200, ""}, "the answer is not a number: \"\""},
        Answer{Damage::Garbage,
               {200, "2\n[error] forged\r\x01"},
               "not a number: \"2\\n[error] forged\\r\\x01\""},
        Answer{Damage::Oversized, {200, std::string(2 << 20, '2')}, "body larger than"},
        Answer{Damage::WrongType,
               {200, "<html><body>\xe6\x9c\x8d\xe5\x8a\xa1</body></html>"},
               "not a number: \"<html><body>\xe6\x9c\x8d\xe5\x8a\xa1"}),
    [](const auto& p) { return std::string(name(p.param.damage)); });

}  // namespace
