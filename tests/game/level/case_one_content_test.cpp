/*
 * Checks the bundled content of the first case as data: its scene templates must load without a
 * warning, and the pictures, sounds and items they name must exist. The load test builds each
 * template through the engine and reads the log. The other asset tests search the raw JSON for
 * given keys with valuesOf() and look the names up in the game's resources. A new template is
 * picked up from the folder, but a new key that names an asset has to be added here by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_loader.h"
#include "game/data/game_tables.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Types the case's content may use before their components are registered on this branch (none
// now). While a type is missing from the registry its "unknown component type" diagnostic is
// tolerated (and its fields go unchecked); once registered, it is checked like any other.
const std::set<std::string> kAwaitedTypes = {};

const fs::path kScenes = fs::path(SLEUTH_CONTENT_DIR) / "game1" / "scene";

std::vector<std::string> templateNames() {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(kScenes))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of failures the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

json readJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions off, malformed JSON gives a discarded value. That is neither object nor
    // array, so collect() finds nothing in it and the search goes on.
    return json::parse(in, nullptr, false);
}

// Every value of `key` anywhere in the tree, with the component type it sits in ("" outside).
void collect(const json& j, const std::string& key, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            // A match that is not a string is not recorded, but the search still goes down into
            // it.
            if (k == key && v.is_string()) out.push_back(v.get<std::string>());
            collect(v, key, out);
        }
    } else if (j.is_array()) {
        for (auto& v : j)
            collect(v, key, out);
    }
}

// Reads the whole folder again on each call and keeps duplicates; callers that want each name once
// put the result in a set.
std::vector<std::string> valuesOf(const std::string& key) {
    std::vector<std::string> out;
    for (const std::string& name : templateNames())
        collect(readJson(kScenes / (name + ".json")), key, out);
    return out;
}

std::vector<std::string> splitCommas(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(part);
    return out;
}

class CaseOneContent : public ::testing::Test {
  protected:
    // The options must be complete before the game is constructed, so a lambda called on the spot
    // fills them in.
    test_support::TestGame game{[] {
        test_support::TestGame::Options o;
        o.contentDir = SLEUTH_CONTENT_DIR;
        o.registerComponents = game::registerComponents;
        return o;
    }()};

    // The awaited type a diagnostic is about, or "".
    std::string awaited(const std::string& diagnostic) {
        // A type is excused only while it is absent from the registry and named in the message.
        // With kAwaitedTypes empty the result is "" for every diagnostic, so each one counts as a
        // failure.
        for (const std::string& type : kAwaitedTypes)
            if (!game.world().registry().has(type) &&
                diagnostic.find("unknown component type '" + type + "'") != std::string::npos)
                return type;
        return "";
    }
};

TEST_F(CaseOneContent, HasTheStartSceneAndItsNeighbours) {
    auto names = templateNames();
    for (const char* required : {"scene27", "scene28", "s27_guizi1", "s27_guizi2"})
        EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
}

TEST_F(CaseOneContent, EveryTemplateLoadsWithoutADiagnostic) {
    std::set<std::string> skipped;
    for (const std::string& name : templateNames()) {
        SCOPED_TRACE(name);
        // Leaves only this template's records in the log, so a failure is reported under the right
        // name.
        game.log().clear();
        auto tree = engine::buildTemplate(game.world(), "game1/scene/" + name);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->name(), name);
        for (auto& record : game.log().records()) {
            if (record.level < engine::LogLevel::Warning) continue;
            if (std::string type = awaited(record.text); !type.empty()) {
                skipped.insert(type);
                continue;
            }
            ADD_FAILURE() << record.text;
        }
    }
    for (const std::string& type : skipped)
        std::cout << "[ awaited ] component type " << type << "\n";
}

TEST_F(CaseOneContent, EveryPictureExists) {
    auto& resources = game.world().resources();
    // Empty names are not filtered out here, unlike in the sound test, so an empty sprite value is
    // looked up as well.
    for (const std::string& sprite : valuesOf("sprite"))
        EXPECT_TRUE(resources.picture(sprite).has_value()) << sprite;
}

TEST_F(CaseOneContent, EverySoundThePartsAndTheTemplatesNameExists) {
    // These names are checked even if no template mentions them; the loop below adds those found
    // in the templates.
    std::vector<std::string> sounds = {"btnCommon", "mainMusic", "lookItem", "useItem",
                                       "getItem",   "openDoor",  "guizi"};
    for (const char* key : {"openVoice", "VoiceName", "voideName"})
        for (const std::string& name : valuesOf(key))
            if (!name.empty()) sounds.push_back(name);
    for (const std::string& name : sounds)
        EXPECT_TRUE(game.world().resources().audio("music/" + name).has_value()) << name;
}

TEST_F(CaseOneContent, EveryItemHasAnIconAndANameInEveryLanguage) {
    std::set<std::string> items;
    for (const char* key : {"GetItemName1", "GetItemName2", "GetItemName3", "overGetItemName"})
        for (const std::string& name : valuesOf(key))
            items.insert(name);
    for (const std::string& list : valuesOf("useItems"))
        for (const std::string& name : splitCommas(list))
            items.insert(name);
    // Without this, a renamed key that yields no items would let the loop below pass with nothing
    // checked.
    ASSERT_FALSE(items.empty());

    engine::Log log;
    log.setEcho(false);
    game::SystemLanguage language = game::SystemLanguage::Chinese;
    // The tables ask for the language through this callback, which refers to the local variable.
    // They are loaded once, and assigning the variable in the loop is enough to switch the
    // language.
    game::GameTables tables(log, [&] { return language; });
    tables.load([this](const std::string& path) { return game.world().resources().text(path); });
    for (const std::string& item : items) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(game.world().resources().picture("item1/" + item).has_value());
        std::set<std::string> names;
        for (auto l : {game::SystemLanguage::Chinese, game::SystemLanguage::Japanese,
                       game::SystemLanguage::English}) {
            language = l;
            std::string shown = tables.items().getInfo(item);
            EXPECT_NE(shown, "");
            names.insert(shown);
        }
        // The three names must differ from each other: if English showed the Chinese text, the set
        // would hold only 2.
        EXPECT_EQ(names.size(), 3u);
    }
}

}  // namespace
