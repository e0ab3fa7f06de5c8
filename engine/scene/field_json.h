#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace engine {

// Node references in data are paths from the template root ("@lid/open" or "lid/open"; "@" alone
// is the root itself). They are resolved once the whole tree exists.
struct PendingRef {
    NodeRef* target;
    std::string path;
};

// Sets one field from JSON. Returns "" or a description of what was wrong with the value.
std::string readField(
    const Field& field, const nlohmann::json& value, std::vector<PendingRef>& refs,
    std::vector<std::pair<std::vector<NodeRef>*, std::vector<std::string>>>& refLists);

// Up to n floats from a number (every slot gets it) or an array of minCount..n numbers; false for
// anything else, including numbers a float cannot hold.
bool readFloatList(const nlohmann::json& value, float* out, std::size_t n, std::size_t minCount);

// The field's value as JSON (node references as paths below `root`).
nlohmann::json writeField(const Field& field, const Node* root);

// Copies every field of one component onto another of the same type; node references into the
// copied tree are mapped to their copies.
void copyFields(Component& from, Component& to, const std::function<Node*(Node*)>& remap);

}  // namespace engine
