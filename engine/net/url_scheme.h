#pragma once

#include <string>
#include <string_view>

namespace engine {

// The scheme before "://" in lower case ("https" for "HTTPS://a/b"), empty when there is none.
std::string urlScheme(std::string_view url);

// True for http and https URLs only: the only kinds the engine fetches or opens.
bool isWebUrl(std::string_view url);

}  // namespace engine
