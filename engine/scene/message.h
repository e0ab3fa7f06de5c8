#pragma once

#include <string>
#include <variant>

namespace engine {

class Node;

// Argument of a named message: none, int, float, string or node.
using MessageArg = std::variant<std::monostate, int, float, std::string, Node*>;

inline int argInt(const MessageArg& a, int def = 0) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return int(*f);
    return def;
}
inline Node* argNode(const MessageArg& a) {
    auto* n = std::get_if<Node*>(&a);
    return n ? *n : nullptr;
}
inline std::string argString(const MessageArg& a) {
    auto* s = std::get_if<std::string>(&a);
    return s ? *s : std::string();
}

}  // namespace engine
