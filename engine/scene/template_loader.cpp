/*
 * Turns JSON node objects into detached node trees. buildNode recurses through children and, by
 * way of buildInclude, through other templates, while readTransform and addComponent fill in the
 * node at hand. References between nodes are first collected as paths and resolved once the tree
 * they belong to stands, since a path may name a node built later. An included template resolves
 * its own references, and the outermost build resolves the rest. One Budget spans the whole build,
 * and when it is exhausted the result is dropped.
 */
#include "engine/scene/template_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_json.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

using json = nlohmann::json;

// The outermost build has depth 0 and an include is refused at depth 16, so a chain holds at most
// 16 includes below the outermost tree.
constexpr int kMaxIncludeDepth = 16;

// Node keys that stand for one engine component each: "image": {...} is { "type": "Image", ... }.
const std::pair<const char*, const char*> kShorthands[] = {
    {"canvas", "Canvas"},         {"image", "Image"},     {"text", "Text"},
    {"button", "Button"},         {"slider", "Slider"},   {"scrollRect", "ScrollRect"},
    {"inputField", "InputField"}, {"outline", "Outline"}, {"mask", "RectMask"},
};

// A string member, or `fallback` when it is missing or of another type (data is untrusted).
std::string stringOr(const json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

const char* shorthandType(const std::string& key) {
    for (auto& [k, t] : kShorthands)
        if (key == k) return t;
    return nullptr;
}

// Shared by every template one build includes: a template that includes itself, directly or
// through others, would build copies without end, and a few that include each other several
// times each multiply, so both the chain and the count of nodes are watched.
struct Budget {
    std::string top;                       // what the build is, for its diagnostic
    std::vector<std::string> including{};  // template paths being built, outermost first
    std::size_t nodes = 0;
    bool exhausted = false;
};

// State of one level of building: the outermost tree or one included template. Each level has its
// own reference lists, because paths are looked up in that level's tree, but the budget is shared
// by reference.
struct Build {
    World& world;
    std::string what;
    int includeDepth;
    Budget& budget;
    std::vector<PendingRef> refs{};
    std::vector<std::pair<std::vector<NodeRef>*, std::vector<std::string>>> refLists{};
};

// One node more; false (with one diagnostic for the whole build) once the cap is passed.
bool countNode(Build& b) {
    // With a cap of 20000, node 20000 still passes and node 20001 sets the flag. From then on this
    // returns false at once and without a message, so the remaining recursion unwinds quickly.
    if (b.budget.exhausted) return false;
    if (++b.budget.nodes <= kMaxTemplateNodes) return true;
    b.budget.exhausted = true;
    b.world.log().error(b.budget.top, ": builds more than ", kMaxTemplateNodes,
                        " nodes (templates included too many times?); not built");
    return false;
}

// Spells out a cycle for the diagnostic: paths {a, b} with last a give "a > b > a".
std::string chain(const std::vector<std::string>& paths, const std::string& last) {
    std::string out;
    for (const auto& p : paths)
        out += p + " > ";
    return out + last;
}

std::unique_ptr<Node> buildNode(Build& b, const json& j, const std::string& where);

void addComponent(Build& b, Node& node, const std::string& type, const json& fields,
                  const std::string& where) {
    auto c = b.world.registry().create(type);
    if (!c) {
        b.world.log().warn(b.what, ": ", where, ": unknown component type '", type, "'; skipped");
        return;
    }
    Fields list;
    c->describe(list);
    for (auto& [key, value] : fields.items()) {
        if (key == "type") continue;
        // A value that is not a boolean falls through to the field lookup below, so it is reported
        // like an unknown field unless the component describes one of that name.
        if (key == "enabled" && value.is_boolean()) {
            c->setEnabled(value.get<bool>());
            continue;
        }
        const Field* f = list.find(key);
        if (!f) {
            b.world.log().warn(b.what, ": ", where, ": component ", type, " has no field '", key,
                               "'");
            continue;
        }
        // A field that cannot be read costs a warning, not the component: the other fields are
        // still applied. Node references are queued in the two lists for later.
        std::string problem = readField(*f, value, b.refs, b.refLists);
        if (!problem.empty()) b.world.log().warn(b.what, ": ", where, ": ", type, ": ", problem);
    }
    // Moving the pointer hands over ownership without moving the component, so targets queued for
    // its fields stay valid.
    node.addComponent(std::move(c));
}

void readTransform(Build& b, Node& node, const json& j, const std::string& where) {
    // Call only for a key that is present: operator[] on a const json must not be given a missing
    // one.
    auto bad = [&](const char* key) {
        b.world.log().warn(b.what, ": ", where, ": bad '", key, "' ", j[key].dump());
    };
    // Read before "position" and "size" so that those keys, when also present, override its
    // halves. With rect [10, 20, 200, 50] and size [80, 30] the node ends at (10, 20) and is 80 by
    // 30.
    if (j.contains("rect")) {
        float r[4] = {0, 0, node.size().x, node.size().y};
        if (readFloatList(j["rect"], r, 4, 1) && j["rect"].is_array() && j["rect"].size() == 4) {
            node.setPosition(Vec3{r[0], r[1], 0});
            node.setSize({r[2], r[3]});
        } else {
            bad("rect");
        }
    }
    if (j.contains("position")) {
        float p[3] = {0, 0, 0};
        if (readFloatList(j["position"], p, 3, 1))
            node.setPosition(Vec3{p[0], p[1], p[2]});
        else
            bad("position");
    }
    if (j.contains("size")) {
        float s[2] = {0, 0};
        if (readFloatList(j["size"], s, 2, 1))
            node.setSize({s[0], s[1]});
        else
            bad("size");
    }
    if (j.contains("rotation")) {
        float r[3] = {0, 0, 0};
        // A plain number turns the node about z only: 90 gives (0, 0, 90).
        if (auto z = jsonFloat(j["rotation"]))
            node.setRotation({0, 0, *z});
        else if (readFloatList(j["rotation"], r, 3, 1))
            node.setRotation({r[0], r[1], r[2]});
        else
            bad("rotation");
    }
    if (j.contains("scale")) {
        float s[3] = {1, 1, 1};
        // A plain number leaves z at 1, whatever was read into s[2].
        if (readFloatList(j["scale"], s, 3, 1))
            node.setScale({s[0], s[1], j["scale"].is_number() ? 1.0f : s[2]});
        else
            bad("scale");
    }
}

std::unique_ptr<Node> buildInclude(Build& b, const json& j, const std::string& where) {
    std::string path = j["template"].is_string() ? j["template"].get<std::string>() : "";
    if (b.includeDepth >= kMaxIncludeDepth) {
        b.world.log().error(b.what, ": ", where, ": templates nested more than ", kMaxIncludeDepth,
                            " deep (a cycle?); '", path, "' skipped");
        return nullptr;
    }
    auto& including = b.budget.including;
    // Only templates still being built count as a cycle. A path leaves the chain when its template
    // is done, so the same template may be included several times side by side.
    if (std::find(including.begin(), including.end(), path) != including.end()) {
        b.world.log().error(b.what, ": ", where, ": template '", path, "' includes itself (",
                            chain(including, path), "); skipped");
        return nullptr;
    }
    auto data = b.world.resources().json(path);
    if (!data) {
        b.world.log().warn(b.what, ": ", where, ": template '", path, "' not found");
        return nullptr;
    }
    if (!data->is_object()) {
        b.world.log().error(b.what, ": ", where, ": template '", path,
                            "': the file must hold one node object");
        return nullptr;
    }
    // Starts with empty reference lists, and its messages name the included path instead of the
    // outer source.
    Build inner{b.world, path, b.includeDepth + 1, b.budget};
    including.push_back(path);
    auto node = buildNode(inner, *data, stringOr(*data, "name", path));
    // Popped before the null check, so a failed include leaves the chain as it was.
    including.pop_back();
    if (!node) return nullptr;
    // Resolved within the included template, before the outer tree renames anything.
    for (auto& r : inner.refs)
        *r.target = NodeRef(node->find(r.path));
    for (auto& [list, paths] : inner.refLists)
        for (auto& p : paths)
            list->emplace_back(node->find(p));
    return node;
}

std::unique_ptr<Node> buildNode(Build& b, const json& j, const std::string& where) {
    if (!j.is_object()) {
        b.world.log().warn(b.what, ": ", where, ": a node must be a JSON object");
        return nullptr;
    }
    if (!countNode(b)) return nullptr;
    std::unique_ptr<Node> node;
    if (j.contains("template")) {
        // The template supplies the base node. Name, transform, activity, components and children
        // given beside "template" are then applied on top of it.
        node = buildInclude(b, j, where);
        if (!node) return nullptr;
        if (j.contains("name") && j["name"].is_string())
            node->setName(j["name"].get<std::string>());
    } else {
        node = b.world.createDetached(stringOr(j, "name", "Node"));
    }
    // Roots are built with an empty location, so their messages start from the node's own name;
    // children extend that with "/" and their name.
    std::string here = where.empty() ? node->name() : where;
    readTransform(b, *node, j, here);
    // A value that is not a boolean counts as true.
    if (j.contains("active"))
        node->setActive(j["active"].is_boolean() ? j["active"].get<bool>() : true);

    // nlohmann::json iterates object keys in sorted order, not file order. Components are
    // therefore added as "button", "canvas", then those under "components", then "image" and so
    // on; only the "components" array keeps the order written.
    for (auto& [key, value] : j.items()) {
        if (const char* type = shorthandType(key)) {
            if (value.is_object())
                addComponent(b, *node, type, value, here);
            else
                b.world.log().warn(b.what, ": ", here, ": '", key, "' must be an object");
        } else if (key == "components") {
            if (!value.is_array()) continue;
            for (auto& c : value) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    b.world.log().warn(b.what, ": ", here, ": a component needs a \"type\"");
                    continue;
                }
                addComponent(b, *node, c["type"].get<std::string>(), c, here);
            }
        } else if (key == "children") {
            if (!value.is_array()) continue;
            for (auto& c : value) {
                std::string childName = c.is_object() ? stringOr(c, "name", "?") : "?";
                // A child that cannot be built is left out and its siblings are still tried.
                if (auto child = buildNode(b, c, here + "/" + childName))
                    b.world.attach(std::move(child), node.get());
            }
        } else if (key != "name" && key != "template" && key != "active" && key != "rect" &&
                   key != "position" && key != "size" && key != "rotation" && key != "scale" &&
                   key != "comment") {
            b.world.log().warn(b.what, ": ", here, ": unknown node key '", key, "'");
        }
    }
    return node;
}

// Needs the finished tree. The lookup is passed in because a single tree searches below its root,
// while a scene must first pick a root by name.
void resolveRefs(Build& b, const std::function<Node*(const std::string&)>& lookup) {
    for (auto& r : b.refs) {
        Node* n = lookup(r.path);
        if (!n) b.world.log().warn(b.what, ": node reference '@", r.path, "' names no node");
        *r.target = NodeRef(n);
    }
    for (auto& [list, paths] : b.refLists) {
        list->clear();
        for (auto& p : paths) {
            Node* n = lookup(p);
            if (!n) b.world.log().warn(b.what, ": node reference '@", p, "' names no node");
            // A path that names no node still takes up an entry, so the list keeps the length and
            // order of the paths.
            list->emplace_back(n);
        }
    }
}

std::unique_ptr<Node> buildTreeWithin(World& world, const json& node, const std::string& what,
                                      Budget& budget) {
    Build b{world, what, 0, budget};
    auto root = buildNode(b, node, "");
    // The root can exist although a descendant was refused, so the flag is checked too; a partly
    // built tree is never returned.
    if (!root || budget.exhausted) return nullptr;
    resolveRefs(b, [&](const std::string& p) { return root->find(p); });
    return root;
}

}  // namespace

std::unique_ptr<Node> buildTree(World& world, const json& node, const std::string& what) {
    Budget budget{what};
    return buildTreeWithin(world, node, what, budget);
}

std::unique_ptr<Node> buildTemplate(World& world, const std::string& path) {
    auto data = world.resources().json(path);
    if (!data) return nullptr;
    if (!data->is_object()) {
        world.log().error("template ", path, ": the file must hold one node object");
        return nullptr;
    }
    // The chain starts with this path, so a template that includes itself is caught at the first
    // include instead of one copy further down.
    Budget budget{path, {path}};
    return buildTreeWithin(world, *data, path, budget);
}

std::vector<std::unique_ptr<Node>> buildScene(World& world, const json& scene,
                                              const std::string& what) {
    std::vector<std::unique_ptr<Node>> roots;
    if (!scene.is_object() || !scene.contains("roots") || !scene["roots"].is_array()) {
        world.log().error(what, ": a scene needs a \"roots\" array");
        return roots;
    }
    // One budget and one Build serve all roots, so the node cap covers the whole scene and a
    // reference may cross from one root to another.
    Budget budget{what};
    Build b{world, what, 0, budget};
    for (auto& r : scene["roots"])
        if (auto node = buildNode(b, r, "")) roots.push_back(std::move(node));
    if (budget.exhausted) {
        roots.clear();
        return roots;
    }
    resolveRefs(b, [&](const std::string& p) -> Node* {
        // "ui/menu/ok" gives the root name "ui" and the rest "menu/ok", searched below that root.
        // Without a slash the whole path is the root's name. When roots share a name, the first
        // one is used.
        auto slash = p.find('/');
        std::string first = p.substr(0, slash);
        for (auto& r : roots)
            if (r->name() == first)
                return slash == std::string::npos ? r.get() : r->find(p.substr(slash + 1));
        return nullptr;
    });
    return roots;
}

}  // namespace engine
