/*
 * Loads the real content tables from disk and checks that the texts asked for by id are there in
 * Chinese, Traditional Chinese, Japanese and English. Each test loads the tables once and then
 * switches the language variable that the tables read through a lambda, so the same loaded data
 * answers for all four. A missing text shows up as an empty string or an absent list. The ids are
 * written out here, so a new fixed text or dialogue has to be added to these lists to be covered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/game_tables.h"
#include "game/story/talk_line.h"

namespace {

using game::SystemLanguage;

// Table provider for load(): turns a table path without extension into an .xml file under the
// content directory. Binary mode hands the bytes over unchanged, and nullopt tells the loader that
// the file could not be opened.
std::optional<std::string> contentFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(SLEUTH_CONTENT_DIR) / (path + ".xml"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bundled tables hold, in every language, the texts that the game's own code asks for.
TEST(ContentTables, FixedTextsExistInEveryLanguage) {
    engine::Log log;
    log.setEcho(false);
    SystemLanguage language = SystemLanguage::Chinese;
    game::GameTables tables(log, [&] { return language; });
    tables.load(contentFile);
    for (const game::TableId id : game::kAllTables)
        EXPECT_TRUE(tables.isLoaded(id)) << game::tablePath(id);
    for (const SystemLanguage l : {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional,
                                   SystemLanguage::Japanese, SystemLanguage::English}) {
        language = l;
        SCOPED_TRACE(game::localeCode(l));
        for (const int id : {8, 9, 10, 11, 36})
            EXPECT_NE(tables.otherInfo().getInfo(id), "") << id;
        for (const int id : {8, 22})
            EXPECT_NE(tables.tips().getInfo(id), "") << id;
    }
    // Lookups log what they miss, so an empty log also covers loading. front() is evaluated only
    // when the check fails, when there is a record to show.
    EXPECT_TRUE(log.records().empty()) << log.records().front().text;
}

// The story's texts: speaker labels and headings the game fixes, and every dialogue and question
// the case plays, in every language and well formed.
TEST(ContentTables, StoryTextsExistInEveryLanguage) {
    engine::Log log;
    log.setEcho(false);
    SystemLanguage language = SystemLanguage::Chinese;
    game::GameTables tables(log, [&] { return language; });
    tables.load(contentFile);
    for (const SystemLanguage l : {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional,
                                   SystemLanguage::Japanese, SystemLanguage::English}) {
        language = l;
        SCOPED_TRACE(game::localeCode(l));
        for (const int id : {7, 18, 19, 21, 38, 39, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007})
            EXPECT_NE(tables.otherInfo().getInfo(id), "") << id;
        // The case notes: a "?" line and a fact per clue.
        for (int id = 1100; id < 1114; ++id) {
            EXPECT_NE(tables.otherInfo().getInfo(id), "") << id;
            EXPECT_NE(tables.otherInfo().getInfo(id + 20), "") << id + 20;
        }
        for (const int id : {1, 10, 11, 12, 14, 20, 21, 22, 23, 30, 40, 41, 42, 43, 44, 45}) {
            auto lines = tables.talks().getTalkList(id);
            // Has to be an ASSERT because the list is dereferenced next; a missing dialogue
            // therefore ends the whole test, not just this id.
            ASSERT_TRUE(lines && !lines->empty()) << "dialogue " << id;
            for (const std::string& line : *lines)
                EXPECT_TRUE(game::parseTalkLine(line)) << id << ": " << line;
        }
        for (const int id : {1, 2, 3, 4}) {
            auto options = tables.choices().getTalkList(id);
            ASSERT_TRUE(options) << "question " << id;
            // Each question needs exactly four options, no more and no fewer.
            EXPECT_EQ(options->size(), 4u);
        }
    }
}

}  // namespace
