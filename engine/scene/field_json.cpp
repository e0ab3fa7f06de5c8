/*
 * Moves component fields between JSON, memory and other components by visiting the typed pointers
 * that describe() lists. Reading happens in two stages: readField() sets plain values at once but
 * only queues node references, because the nodes they name may not exist yet. writeField() is the
 * reverse and writes references as "@" paths, which readField() accepts again. copyFields() goes
 * from component to component without JSON and passes node references through the caller's remap
 * function.
 */
#include "engine/scene/field_json.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/data/json.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Booleans count as 1 or 0. For an int field 3000000000 is refused, being above 2147483647, and
// 2.9 becomes 2 because the cast drops the fraction.
template <class T>
bool readNumber(const json& v, T& out) {
    if (v.is_boolean()) {
        out = T(v.get<bool>());
        return true;
    }
    if (!v.is_number()) return false;
    // A value the field cannot hold is refused rather than converted with undefined results.
    const double d = v.get<double>();
    // The range test comes before the cast, since converting an out-of-range double to an int is
    // undefined.
    if (!std::isfinite(d) || d < double(std::numeric_limits<T>::lowest()) ||
        d > double(std::numeric_limits<T>::max()))
        return false;
    out = v.is_number_float() ? T(d) : v.get<T>();
    return true;
}

template <class T>
bool readList(const json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    // Filled apart from the field, so one bad element leaves the old list whole.
    std::vector<T> tmp;
    for (auto& e : v) {
        T item{};
        if constexpr (std::is_same_v<T, std::string>) {
            // Stricter than a single string field, which also takes a number.
            if (!e.is_string()) return false;
            item = e.get<std::string>();
        } else if (!readNumber(e, item)) {
            return false;
        }
        tmp.push_back(item);
    }
    out = std::move(tmp);
    return true;
}

// "@lid/open" and "lid/open" both give "lid/open"; "@" gives the empty path, which Node::find()
// resolves to its starting node.
std::string refPath(const std::string& s) {
    return !s.empty() && s[0] == '@' ? s.substr(1) : s;
}

// Builds the path from the node upward and leaves the root's own name out: "open" under "lid"
// under the root gives "@lid/open". A null node gives "", kept distinct from "@" for the root. For
// a node outside `root` the walk ends at its topmost ancestor, and that name starts the path.
std::string pathBelow(const Node* node, const Node* root) {
    if (!node) return "";
    if (node == root) return "@";
    std::string p;
    for (const Node* n = node; n && n != root; n = n->parent())
        p = p.empty() ? n->name() : n->name() + "/" + p;
    return "@" + p;
}

}  // namespace

// With n = 3 and minCount = 2, the number 2 fills all three slots, while [4, 5] sets the first two
// and leaves the third as the caller had it. A bad element returns false after earlier slots were
// written, so callers pass a scratch array and copy it on success.
bool readFloatList(const json& v, float* out, std::size_t n, std::size_t minCount) {
    if (auto f = jsonFloat(v)) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = *f;
        return true;
    }
    if (!v.is_array() || v.size() < minCount || v.size() > n) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto f = jsonFloat(v[i]);
        if (!f) return false;
        out[i] = *f;
    }
    return true;
}

// Picks the conversion by the field's own type, not by the JSON type. `refs` and `refLists`
// receive raw pointers into the component, so it must stay alive and in place until they are
// resolved.
std::string readField(
    const Field& field, const json& value, std::vector<PendingRef>& refs,
    std::vector<std::pair<std::vector<NodeRef>*, std::vector<std::string>>>& refLists) {
    bool ok = std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                return readNumber(value, *p);
            } else if constexpr (std::is_same_v<T, bool>) {
                // 0 and 1 work as well as false and true; a fractional number such as 1.0 is
                // refused.
                if (value.is_boolean())
                    *p = value.get<bool>();
                else if (value.is_number_integer())
                    *p = value.get<int>() != 0;
                else
                    return false;
                return true;
            } else if constexpr (std::is_same_v<T, std::string>) {
                // A number is kept as its JSON text, so 12 becomes "12".
                if (value.is_string())
                    *p = value.get<std::string>();
                else if (value.is_number())
                    *p = value.dump();
                else
                    return false;
                return true;
            } else if constexpr (std::is_same_v<T, std::vector<std::string>> ||
                                 std::is_same_v<T, std::vector<float>> ||
                                 std::is_same_v<T, std::vector<int>>) {
                return readList(value, *p);
            } else if constexpr (std::is_same_v<T, NodeRef>) {
                // Null is accepted and leaves the reference as it was.
                if (value.is_null()) return true;
                if (!value.is_string()) return false;
                // Tested before the "@" is stripped: "" means no reference and queues nothing,
                // while "@" queues an empty path for the root.
                if (!value.get<std::string>().empty())
                    refs.push_back({p, refPath(value.get<std::string>())});
                return true;
            } else if constexpr (std::is_same_v<T, std::vector<NodeRef>>) {
                if (!value.is_array()) return false;
                // Queued as a whole after the last element passed, so a bad entry queues nothing
                // for this field.
                std::vector<std::string> paths;
                for (auto& e : value) {
                    if (!e.is_string()) return false;
                    paths.push_back(refPath(e.get<std::string>()));
                }
                refLists.emplace_back(p, std::move(paths));
                return true;
            } else if constexpr (std::is_same_v<T, Color>) {
                if (value.is_string()) {
                    auto c = parseColor(value.get<std::string>());
                    if (c) *p = *c;
                    return c.has_value();
                }
                // Alpha starts at 1, so [1, 0, 0] is opaque red. Channels are not clamped to 0..1
                // here.
                float rgba[4] = {1, 1, 1, 1};
                if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (!value[i].is_number()) return false;
                    rgba[i] = value[i].get<float>();
                }
                *p = {rgba[0], rgba[1], rgba[2], rgba[3]};
                return true;
            } else if constexpr (std::is_same_v<T, Vec2>) {
                // Both numbers are required in an array; a single number sets x and y alike.
                float v[2] = {p->x, p->y};
                if (!readFloatList(value, v, 2, 2)) return false;
                *p = {v[0], v[1]};
                return true;
            } else {
                static_assert(std::is_same_v<T, Vec3>);
                // Starts from the current value, so a two-number array changes x and y and keeps
                // z.
                float v[3] = {p->x, p->y, p->z};
                if (!readFloatList(value, v, 3, 2)) return false;
                *p = {v[0], v[1], v[2]};
                return true;
            }
        },
        field.ptr);
    return ok ? ""
              : "field '" + std::string(field.name) + "' cannot take the value " + value.dump();
}

json writeField(const Field& field, const Node* root) {
    return std::visit(
        [&](auto* p) -> json {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, NodeRef>) {
                // An empty or expired reference is written as "".
                return pathBelow(p->get(), root);
            } else if constexpr (std::is_same_v<T, std::vector<NodeRef>>) {
                json a = json::array();
                for (auto& r : *p)
                    a.push_back(pathBelow(r.get(), root));
                return a;
            } else if constexpr (std::is_same_v<T, Color>) {
                return formatColor(*p);
            } else if constexpr (std::is_same_v<T, Vec2>) {
                return json::array({p->x, p->y});
            } else if constexpr (std::is_same_v<T, Vec3>) {
                return json::array({p->x, p->y, p->z});
            } else {
                return json(*p);
            }
        },
        field.ptr);
}

// Fields are paired by position, not by name, so both components must describe the same fields in
// the same order. A describe() whose list depends on state could pair the wrong ones.
void copyFields(Component& from, Component& to, const std::function<Node*(Node*)>& remap) {
    Fields src, dst;
    from.describe(src);
    to.describe(dst);
    const auto& a = src.list();
    const auto& b = dst.list();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                // A pair whose types differ is skipped, and the target keeps its value.
                T* const* q = std::get_if<T*>(&b[i].ptr);
                if (!q) return;
                // `remap` is also called with null for an empty reference and must accept it. What
                // it returns for a node outside the copied tree is stored as is.
                if constexpr (std::is_same_v<T, NodeRef>) {
                    **q = NodeRef(remap(p->get()));
                } else if constexpr (std::is_same_v<T, std::vector<NodeRef>>) {
                    (*q)->clear();
                    for (auto& r : *p)
                        (*q)->emplace_back(remap(r.get()));
                } else {
                    **q = *p;
                }
            },
            a[i].ptr);
    }
}

}  // namespace engine
