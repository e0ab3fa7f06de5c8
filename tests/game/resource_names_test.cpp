#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/resource_names.h"

namespace {

namespace fs = std::filesystem;

// Fixed names the code loads that the bundled content does not hold yet. Work that adds one of
// them takes it off this list; a name missing from the content that is not on it fails.
const std::vector<std::string> kNotYetBuilt = {};

TEST(CodeResources, TheContentLacksOnlyTheNamesNotYetBuilt) {
    engine::Log log;
    log.setEcho(false);
    engine::Resources resources(SLEUTH_CONTENT_DIR, log);
    std::vector<std::string> missing;
    for (const auto& r : game::missingCodeResources(resources))
        missing.emplace_back(r.path);
    for (const auto& name : missing)
        EXPECT_NE(std::find(kNotYetBuilt.begin(), kNotYetBuilt.end(), name), kNotYetBuilt.end())
            << name << " is loaded by the code and missing from the content";
    for (const auto& name : kNotYetBuilt)
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end())
            << name << " is in the content now: take it off the list of names not yet built";
}

// Every resource path written as a literal in the game's sources is on the list, so the lint
// sees what the code really loads.
TEST(CodeResources, EveryFixedPathInTheSourcesIsListed) {
    std::set<std::string> listed;
    for (const auto& r : game::codeResourceNames())
        listed.emplace(r.path);
    const std::regex literal(R"re("((?:Prefabs|help|music|Data|item1)/[A-Za-z0-9_]+)")re");
    const fs::path sources = fs::path(SLEUTH_CONTENT_DIR).parent_path() / "game";
    std::vector<std::string> unlisted;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" || entry.path().filename() == "resource_names.cpp")
            continue;
        auto text = engine::readFile(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        for (std::sregex_iterator m(text->begin(), text->end(), literal), end; m != end; ++m)
            if (!listed.count((*m)[1].str()))
                unlisted.push_back(entry.path().filename().string() + ": " + (*m)[1].str());
    }
    EXPECT_TRUE(unlisted.empty()) << ::testing::PrintToString(unlisted);
}

}  // namespace
