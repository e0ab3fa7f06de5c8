#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Log;

// Parses untrusted JSON text: nesting deeper than maxDepth is refused before the DOM is built, and
// every failure is a diagnostic naming `what`, never an exception.
std::optional<nlohmann::json> parseJson(std::string_view text, Log& log, const std::string& what,
                                        int maxDepth = 64);

// A JSON number as a float, or nullopt when it is not a number or a float cannot hold it.
std::optional<float> jsonFloat(const nlohmann::json& value);

}  // namespace engine
