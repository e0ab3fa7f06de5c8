/*
 * Extracts and checks the scheme of a URL by its characters alone, without parsing the rest, and
 * decides from it whether the URL is a web one.
 */
#include "engine/net/url_scheme.h"

#include <cctype>

namespace engine {
namespace {

bool isSchemeChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

std::string urlScheme(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == 0 || colon == std::string_view::npos) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(url[i], i == 0)) return {};
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    return scheme;
}

bool isWebUrl(std::string_view url) {
    const std::string scheme = urlScheme(url);
    return scheme == "http" || scheme == "https";
}

}  // namespace engine
