#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// Page -> the countries with a row, of case `level` in the bundled walkthrough table, read from
// its source so that a test does not count pages with the reader it checks.
inline std::map<int, std::set<std::string>> bundledWalkthroughRows(int level = 1) {
    std::map<int, std::set<std::string>> countries;
    std::ifstream rows(std::filesystem::path(SLEUTH_CONTENT_DIR) / "Data/src/config.tsv");
    std::string line;
    std::getline(rows, line);  // the heading
    while (std::getline(rows, line)) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() == 4 && cells[1] == std::to_string(level) && !cells[3].empty())
            countries[std::stoi(cells[2])].insert(cells[0]);
    }
    return countries;
}

// The bundled case's walkthrough page count: its highest row, as the game counts it.
inline int bundledWalkthroughPages(int level = 1) {
    const auto rows = bundledWalkthroughRows(level);
    return rows.empty() ? 0 : rows.rbegin()->first;
}

}  // namespace test_support
