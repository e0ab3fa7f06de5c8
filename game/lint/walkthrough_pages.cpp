#include "game/lint/walkthrough_pages.h"

#include <map>
#include <set>
#include <string>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/lint/table_rows.h"

namespace game::lint {

namespace {

const char* const kPictureVariants[] = {"_cn", "_jp", "_en"};

// (page -> countries with a row) of case `level`.
std::map<int, std::set<std::string>> pageRows(engine::World& world, int level) {
    std::map<int, std::set<std::string>> rows;
    forEachRow(world, "Data/config", [&](const SpreadsheetRow& row) {
        auto country = row.cellText(1), gameId = row.cellText(2), page = row.cellText(3);
        auto text = row.cellText(4);
        if (country && gameId && page && text && !text->empty() && *gameId == std::to_string(level))
            rows[std::atoi(page->c_str())].insert(languageOf(*country));
    });
    return rows;
}

}  // namespace

Findings checkWalkthroughPages(engine::World& world, const CaseModel& model, int level,
                               bool wholeCase) {
    Findings out;
    std::map<int, std::string> pages;  // page -> the first step that marks it
    for (const auto& s : model.steps)
        if (s.helpPage != 0 && !pages.count(s.helpPage)) pages[s.helpPage] = s.file + ": " + s.id;
    const auto rows = pageRows(world, level);
    // The walkthrough opens at the first page no step has finished, and it has as many pages as
    // its highest row: a page nothing finishes holds it there for the rest of the case.
    if (wholeCase && !rows.empty())
        for (int page = 1; page <= rows.rbegin()->first; ++page)
            if (!pages.count(page))
                out.push_back({Finding::Level::Problem,
                               "Data/config: walkthrough page " + std::to_string(page) +
                                   " is finished by no step (no container's OverChangeHelpPage)"});
    auto& res = world.resources();
    for (const auto& [page, where] : pages) {
        const std::string p = std::to_string(page);
        auto found = rows.find(page);
        for (const char* country : kLanguages)
            if (found == rows.end() || !found->second.count(country))
                out.push_back(
                    {Finding::Level::Problem,
                     where + ": walkthrough page " + p + " has no Data/config row for " + country});
        const std::string picture = "help/" + std::to_string(level) + "/" + p;
        if (res.exists(picture, {".png"})) continue;
        for (const char* variant : kPictureVariants)
            if (!res.exists(picture + variant, {".png"}))
                out.push_back(
                    {Finding::Level::Problem,
                     where + ": walkthrough page " + p + " has no picture " + picture + variant});
    }
    return out;
}

}  // namespace game::lint
