#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Comma-separated name lists kept in one stored value.
std::vector<std::string> splitNames(std::string_view list);
// The name alone when the list is empty, else list + "," + name (duplicates kept).
std::string appendName(const std::string& list, const std::string& name);
// Every copy of `name` taken out, the rest joined in order.
std::string removeName(const std::string& list, const std::string& name);
bool hasElement(const std::string& list, const std::string& name);

}  // namespace game
