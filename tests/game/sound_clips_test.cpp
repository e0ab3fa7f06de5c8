/*
 * Checks that the sounds named by the game's JSON content and by its code exist, and that the two
 * main pieces of music are long enough. Names are gathered into sets from two sides: a recursive
 * walk through the content files, and default-made objects together with the table of fixed
 * resource names. Each gathered name is then looked up through the real resource loader. A new
 * component field that names a clip has to be added to the tables at the top, or its clips go
 * unchecked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/clip_length.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "game/interact/base_guizi.h"
#include "game/level/empty_tap_answer.h"
#include "game/level/game_scene_manager.h"
#include "game/register_components.h"
#include "game/resource_names.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Component fields that name a clip: below "music/" for any component, or a whole resource path
// for one type.
const std::set<std::string> kClipNameFields = {"openVoice", "VoiceName", "voideName"};
// Maps a component type to its field that holds a full path. These values are taken as they stand,
// without "music/" in front.
const std::map<std::string, std::string> kClipPathFields = {{"emptyTapAnswer", "sound"},
                                                            {"gameSceneManager", "music"}};

// Every clip a component in `j` names, with the file it is in.
void collectClips(const json& j, const std::string& file, std::set<std::string>& out) {
    // Arrays are passed through element by element, and other plain values end the recursion.
    if (j.is_array()) {
        for (const json& v : j)
            collectClips(v, file, out);
        return;
    }
    if (!j.is_object()) return;
    // Component entries are read here by field name and not searched any deeper. The loop at the
    // end skips this key and descends into the rest, which reaches nested nodes.
    if (auto list = j.find("components"); list != j.end() && list->is_array())
        for (const json& c : *list) {
            if (!c.is_object()) continue;
            for (auto& [key, value] : c.items())
                if (kClipNameFields.count(key) && value.is_string() && !value.empty())
                    out.insert("music/" + value.get<std::string>());
            // An entry without a type gives an empty string, which matches no key in the table.
            auto pathField = kClipPathFields.find(c.value("type", ""));
            if (pathField != kClipPathFields.end())
                if (auto v = c.find(pathField->second); v != c.end() && v->is_string())
                    out.insert(v->get<std::string>());
        }
    for (auto& [key, value] : j.items())
        if (key != "components") collectClips(value, file, out);
}

// Walks the content folder with its subfolders and merges the names, so a clip used in several
// files is listed once.
std::set<std::string> contentClips() {
    std::set<std::string> clips;
    for (const auto& entry : fs::recursive_directory_iterator(SLEUTH_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that does not parse gives a discarded value and is
        // passed over instead of ending the test.
        json j = json::parse(in, nullptr, false);
        if (!j.is_discarded()) collectClips(j, entry.path().string(), clips);
    }
    return clips;
}

// What the code plays: the fixed names, the completion sounds its types are made with and the
// defaults of the components whose clip content may change.
std::set<std::string> codeClips() {
    std::set<std::string> clips;
    for (const auto& r : game::codeResourceNames())
        if (r.kind == game::ResourceKind::Sound) clips.emplace(r.path);
    // Makes one object of each registered type to read the completion sound its constructor sets.
    // Types that cannot be made, are not containers or have no such sound add nothing.
    engine::ComponentRegistry registry;
    game::registerComponents(registry);
    for (const std::string& type : registry.names())
        if (auto made = registry.create(type))
            if (auto* container = dynamic_cast<game::baseGuizi*>(made.get());
                container && !container->overSound.empty())
                clips.insert(container->overSound);
    // These defaults are played when the content does not name another clip, so they have to exist
    // even if no file mentions them.
    clips.insert(game::emptyTapAnswer{}.sound);
    clips.insert(game::gameSceneManager{}.music);
    return clips;
}

TEST(SoundClips, EveryClipTheContentAndTheCodeNameExists) {
    engine::Log log;
    log.setEcho(false);
    engine::Resources resources(SLEUTH_CONTENT_DIR, log);
    std::set<std::string> clips = contentClips();
    // Guards against an empty pass: if the walk found no names, the loop below would have nothing
    // to fail on.
    EXPECT_GE(clips.size(), 3u) << "the clip fields of the content were not found";
    std::set<std::string> code = codeClips();
    clips.insert(code.begin(), code.end());
    for (const std::string& clip : clips)
        EXPECT_TRUE(resources.audio(clip).has_value()) << clip << " is named but does not exist";
}

// The home screen's and the case's music each run at least a minute before they come round.
TEST(SoundClips, EachPieceOfMusicLastsAMinute) {
    engine::Log log;
    log.setEcho(false);
    engine::Resources resources(SLEUTH_CONTENT_DIR, log);
    std::ifstream in(fs::path(SLEUTH_CONTENT_DIR) / "scenes" / "gameScene.json");
    std::set<std::string> caseMusic;
    // A file that is missing or does not parse yields no names here, so the size check below
    // fails. That check also means the scene may name one clip in total, counting the sound fields
    // as well as the music.
    collectClips(json::parse(in, nullptr, false), "gameScene", caseMusic);
    ASSERT_EQ(caseMusic.size(), 1u);
    const std::string home = game::gameSceneManager{}.music;  // what homePanel plays too
    // If both were the same piece, the loop would measure one file twice and prove nothing about a
    // second.
    ASSERT_NE(*caseMusic.begin(), home) << "the case has a piece of its own";
    for (const std::string& music : {home, *caseMusic.begin()}) {
        auto file = resources.audio(music);
        ASSERT_TRUE(file) << music;
        // The length may be absent if it cannot be worked out, so this is asserted before the
        // value is used.
        auto seconds = engine::clipSeconds(*file);
        ASSERT_TRUE(seconds) << *file;
        EXPECT_GE(*seconds, 60.0) << *file;
    }
}

}  // namespace
