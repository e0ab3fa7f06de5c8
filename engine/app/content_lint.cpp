#include "engine/app/content_lint.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Folders of content that are JSON but not node trees.
bool isSettings(const std::string& rel) {
    return rel.rfind("config/", 0) == 0;
}

void checkResources(const Node& n, World& world, const std::string& file, LintReport& report) {
    Resources& res = world.resources();
    auto problem = [&](const std::string& what) {
        report.problems.push_back(file + ": " + n.path() + ": " + what);
    };
    if (auto* image = n.get<Image>();
        image && !image->sprite.empty() && !res.exists(image->sprite, {".png"}))
        problem("picture '" + image->sprite + "' does not exist");
    if (auto* text = n.get<Text>();
        text && !text->font.empty() && !res.exists(text->font, {".fnt", ".ttf", ".ttc", ".otf"}))
        problem("font '" + text->font + "' does not exist");
    if (auto* audio = n.get<AudioSource>();
        audio && !audio->clip().empty() && !res.exists(audio->clip(), {".wav", ".ogg"}))
        problem("sound clip '" + audio->clip() + "' does not exist");
    for (std::size_t i = 0; i < n.childCount(); ++i)
        checkResources(*n.child(i), world, file, report);
}

}  // namespace

LintReport lintContent(World& world) {
    LintReport report;
    const std::string root = world.resources().root();
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(fs::relative(it->path(), root).generic_string());
    std::sort(files.begin(), files.end());

    Log& log = world.log();
    for (const std::string& rel : files) {
        if (isSettings(rel)) continue;
        ++report.files;
        std::string path = rel.substr(0, rel.size() - 5);  // without ".json"
        std::size_t before = log.records().size();
        std::vector<std::unique_ptr<Node>> trees;
        if (rel.rfind("scenes/", 0) == 0) {
            if (auto scene = world.resources().json(path)) trees = buildScene(world, *scene, rel);
        } else if (auto tree = buildTemplate(world, path)) {
            trees.push_back(std::move(tree));
        }
        const auto& records = log.records();
        for (std::size_t i = before; i < records.size(); ++i)
            if (records[i].level >= LogLevel::Warning) report.problems.push_back(records[i].text);
        for (auto& t : trees)
            checkResources(*t, world, rel, report);
    }
    return report;
}

}  // namespace engine
