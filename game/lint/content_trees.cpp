/*
 * Lists the content's JSON files, builds each into node trees and hands them to the callback one
 * at a time.
 */
#include "game/lint/content_trees.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"

namespace game::lint {

namespace fs = std::filesystem;

// The trees of a file are destroyed before the next file is built, so `fn` must not keep pointers
// into them.
void forEachContentTree(
    engine::World& world,
    const std::function<void(const std::string& file, const engine::Node& root)>& fn) {
    const std::string root = world.resources().root();
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(fs::relative(it->path(), root).generic_string());
    // Fixes the order of the calls, as a directory is listed in none.
    std::sort(files.begin(), files.end());
    for (const auto& rel : files) {
        if (rel.rfind("config/", 0) == 0) continue;
        // Cuts off the 5 characters of ".json".
        const std::string path = rel.substr(0, rel.size() - 5);
        std::vector<std::unique_ptr<engine::Node>> trees;
        // A scene file may hold several roots, a template only one; a file that doesn't load gets
        // no call.
        if (rel.rfind("scenes/", 0) == 0) {
            if (auto scene = world.resources().json(path))
                trees = engine::buildScene(world, *scene, rel);
        } else if (auto tree = engine::buildTemplate(world, path)) {
            trees.push_back(std::move(tree));
        }
        for (const auto& t : trees)
            fn(rel, *t);
    }
}

}  // namespace game::lint
