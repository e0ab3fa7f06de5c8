#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

enum class ResourceKind { Template, Picture, Sound, Table };

// A resource the game's code loads by a fixed name (not one the content names).
struct CodeResource {
    std::string_view path;
    ResourceKind kind;
    std::string_view loadedBy;
};

// Every such name, in one list: code that loads a new fixed name adds it here, so the content
// lint can tell which of them the content still lacks.
std::span<const CodeResource> codeResourceNames();

std::string_view kindName(ResourceKind kind);

// The names of the list that `resources` does not hold, in list order.
std::vector<CodeResource> missingCodeResources(const engine::Resources& resources);

}  // namespace game
