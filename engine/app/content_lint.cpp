/*
 * Checks a content folder without running the game: it builds the node tree of each JSON file and
 * gathers the problems as lines of text. lintContent finds the files, turns what the loaders log
 * into problems, and passes each tree to two recursive checks, one for missing pictures, fonts and
 * sounds and one for tap targets too small for a finger. Small targets are also listed by file and
 * node, and a caller can then run acceptSmallTargets to drop those it accepts.
 */
#include "engine/app/content_lint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Folders of content that are JSON but not node trees.
bool isSettings(const std::string& rel) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    return rel.rfind("config/", 0) == 0;
}

// Walks the node and all its descendants. An empty name means that nothing is assigned and is not
// a problem; a name that is set must exist with one of the listed extensions.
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

// The names add nodes to the check beyond those with a Button. The default size holds when the
// settings give none.
struct TapTargetRule {
    std::vector<std::string> names;
    float minSize = 44;
};

// Each setting is read on its own: one that is absent or of the wrong type keeps its default and
// does not affect the other. Entries in the name list that are not strings are passed over.
TapTargetRule readTapTargetRule(World& world) {
    TapTargetRule rule;
    auto config = world.resources().json("config/lint");
    if (!config || !config->is_object()) return rule;
    if (auto it = config->find("tapTargetNames"); it != config->end() && it->is_array())
        for (const auto& n : *it)
            if (n.is_string()) rule.names.push_back(n.get<std::string>());
    if (auto it = config->find("minTapTarget"); it != config->end() && it->is_number())
        rule.minSize = it->get<float>();
    return rule;
}

bool nameMatches(const std::string& name, const std::string& pattern) {
    // A star counts only at the end: btn_* matches btn_ok, and a lone star matches any name. The
    // test for an empty pattern must come first, as back() needs a character.
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return name == pattern;
}

// Looks at the node's own components only; a child that takes the pointer does not count for its
// parent.
bool catchesPointer(const Node& n) {
    for (std::size_t i = 0; i < n.componentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(n.component(i)); g && g->raycastTarget) return true;
    return false;
}

// The size a finger meets on the canvas. A scale of 0 is a panel that opens by growing, so it
// counts as its full size.
Vec2 tapSize(const Node& n) {
    // Multiplies the node's size by its own scale and that of each ancestor: 100 x 40 at 0.5 under
    // a parent at 0.8 gives 40 x 16. A mirrored node has a negative scale, hence fabs. Rotation is
    // left out.
    Vec2 size = n.size();
    for (const Node* p = &n; p; p = p->parent()) {
        Vec3 s = p->scale();
        if (s.x != 0) size.x *= std::fabs(s.x);
        if (s.y != 0) size.y *= std::fabs(s.y);
    }
    return size;
}

void checkTapTargets(const Node& n, const TapTargetRule& rule, const std::string& file,
                     LintReport& report) {
    bool named = std::any_of(rule.names.begin(), rule.names.end(),
                             [&](const std::string& p) { return nameMatches(n.name(), p); });
    if ((named || n.get<Button>()) && catchesPointer(n)) {
        Vec2 size = tapSize(n);
        // One short side is enough to report the node; a side equal to the minimum passes.
        if (size.x < rule.minSize || size.y < rule.minSize) {
            std::string where = file + ": " + n.path();
            // Stored without the measurements, so that an accepted entry still matches after the
            // size changes.
            report.smallTargets.push_back(where);
            char dims[96];
            std::snprintf(dims, sizeof dims, "%g x %g is smaller than %g x %g", size.x, size.y,
                          rule.minSize, rule.minSize);
            // acceptSmallTargets finds this line by its wording up to "tap target", so change both
            // together.
            report.problems.push_back(where + ": tap target " + dims);
        }
    }
    for (std::size_t i = 0; i < n.childCount(); ++i)
        checkTapTargets(*n.child(i), rule, file, report);
}

}  // namespace

// Removes the accepted small targets from the problems and returns the entries that matched
// nothing, so that the caller can prune its list. smallTargets itself is left as it was.
std::vector<std::string> acceptSmallTargets(LintReport& report,
                                            const std::vector<std::string>& accepted) {
    std::vector<std::string> stale;
    for (const std::string& a : accepted) {
        auto it = std::find(report.smallTargets.begin(), report.smallTargets.end(), a);
        if (it == report.smallTargets.end()) {
            stale.push_back(a);
            continue;
        }
        // Erases every matching line: nodes that share a file and path are accepted by one entry.
        std::erase_if(report.problems,
                      [&](const std::string& p) { return p.rfind(a + ": tap target ", 0) == 0; });
    }
    return stale;
}

LintReport lintContent(World& world) {
    LintReport report;
    const std::string root = world.resources().root();
    std::vector<std::string> files;
    // With the error code, a folder that cannot be opened ends the walk instead of throwing, and
    // the report then covers the files found so far, possibly none.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(fs::relative(it->path(), root).generic_string());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    Log& log = world.log();
    // Read before the loop takes its first log position, so a warning about the settings is not
    // charged to a content file.
    const TapTargetRule tapRule = readTapTargetRule(world);
    for (const std::string& rel : files) {
        if (isSettings(rel)) continue;
        ++report.files;
        std::string path = rel.substr(0, rel.size() - 5);  // without ".json"
        // Records from this position on were logged while this file was built.
        std::size_t before = log.records().size();
        std::vector<std::unique_ptr<Node>> trees;
        // A scene file can yield several root nodes, a template at most one. If building fails,
        // trees stays empty and only the logged warnings tell of it.
        if (rel.rfind("scenes/", 0) == 0) {
            if (auto scene = world.resources().json(path)) trees = buildScene(world, *scene, rel);
        } else if (auto tree = buildTemplate(world, path)) {
            trees.push_back(std::move(tree));
        }
        // Collected before the checks below run, so that anything those log is not taken for a
        // loading problem.
        const auto& records = log.records();
        for (std::size_t i = before; i < records.size(); ++i)
            if (records[i].level >= LogLevel::Warning) report.problems.push_back(records[i].text);
        for (auto& t : trees) {
            checkResources(*t, world, rel, report);
            checkTapTargets(*t, tapRule, rel, report);
        }
    }
    return report;
}

}  // namespace engine
