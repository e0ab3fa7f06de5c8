/*
 * Finds resources below a root folder, loads them within size limits and caches the outcome.
 * json(), text() and picture() look in memory first, then map the path to a file through
 * resolve(). They store failures as well, so a missing file is reported once until the cache is
 * cleared. Entries registered at run time live in separate maps, are consulted before the files,
 * and survive clearCache().
 */
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/json.h"

namespace engine {

namespace fs = std::filesystem;

// Reads without a size limit. An empty file gives an empty string, not nullopt.
std::optional<std::string> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Opens at the end so that tellg() gives the size before memory is allocated. tooLarge may be
// null; it is reset first, so it tells an oversized file from one that cannot be read.
std::optional<std::string> readFileUpTo(const std::string& file, std::uintmax_t maxBytes,
                                        bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto end = in.tellg();
    if (end < 0) return std::nullopt;
    if (std::uintmax_t(end) > maxBytes) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::string bytes(std::size_t(end), '\0');
    in.seekg(0);
    // A read that ends early fails as a whole, so no partly filled string is returned.
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return std::nullopt;
    return bytes;
}

// Reads just the first 24 bytes: the 8-byte signature, the chunk length, "IHDR" at 12, then width
// at 16 and height at 20. Numbers are big-endian: 00 00 01 00 is 256. A value above 0x7FFFFFFF
// comes out negative, so callers must check the range.
std::optional<std::pair<int, int>> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return std::nullopt;
    auto be = [&](int o) {
        return int((unsigned(h[o]) << 24) | (unsigned(h[o + 1]) << 16) | (unsigned(h[o + 2]) << 8) |
                   unsigned(h[o + 3]));
    };
    return std::make_pair(be(16), be(20));
}

std::optional<PictureInfo> checkPicture(const std::string& file, Log& log,
                                        const std::string& what) {
    auto size = pngSize(file);
    if (!size) {
        log.error(what, " is not a PNG: ", file);
        return std::nullopt;
    }
    auto [w, h] = *size;
    // 1LL makes the product 64-bit, since two large sides could overflow an int.
    if (w <= 0 || h <= 0 || w > Resources::kMaxPictureSide || h > Resources::kMaxPictureSide ||
        1LL * w * h > Resources::kMaxPicturePixels) {
        log.error(what, " ", file, " is ", w, "x", h, ", over the picture budget; not loaded");
        return std::nullopt;
    }
    return PictureInfo{file, w, h};
}

Resources::Resources(std::string root, Log& log) : root_(std::move(root)), log_(log) {}

// Accepts relative paths without backslashes or ".." parts. Whole parts are compared, so "a..b"
// passes and "a/../b" does not.
bool Resources::safe(const std::string& path) const {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// The first extension with a matching file wins. An empty result means either a refused path or no
// such file.
std::string Resources::resolve(const std::string& path,
                               const std::vector<std::string>& extensions) const {
    if (!safe(path)) return "";
    for (const auto& ext : extensions) {
        std::string file = root_ + "/" + path + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return "";
}

std::shared_ptr<const nlohmann::json> Resources::json(const std::string& path) {
    if (auto it = memoryJson_.find(path); it != memoryJson_.end()) return it->second;
    if (auto it = json_.find(path); it != json_.end()) return it->second;
    std::shared_ptr<const nlohmann::json> result;
    std::string file = resolve(path, {".json"});
    if (file.empty()) {
        log_.warn("resource not found: ", path, ".json");
    } else if (bool tooLarge = false; auto bytes = readFileUpTo(file, kMaxJsonBytes, &tooLarge)) {
        if (auto parsed = parseJson(*bytes, log_, path + ".json"))
            result = std::make_shared<const nlohmann::json>(std::move(*parsed));
    } else if (tooLarge) {
        // tooLarge is declared in the condition above and stays in scope for the rest of the
        // chain.
        log_.error("resource ", file, " is larger than ", kMaxJsonBytes >> 20, " MiB; not loaded");
    } else {
        log_.error("resource unreadable: ", file);
    }
    // A failure is stored as null, so callers must check the result. Documents already handed out
    // outlive clearCache() through their shared_ptr.
    json_[path] = result;
    return result;
}

// Text that is too large or does not parse stores null, which still hides a file of the same path
// from json().
void Resources::putJson(const std::string& path, std::string_view text) {
    std::shared_ptr<const nlohmann::json> result;
    if (text.size() > kMaxJsonBytes)
        log_.error("resource ", path, ".json is larger than ", kMaxJsonBytes >> 20,
                   " MiB; not loaded");
    else if (auto parsed = parseJson(text, log_, path + ".json"))
        result = std::make_shared<const nlohmann::json>(std::move(*parsed));
    memoryJson_[path] = result;
}

std::optional<std::string> Resources::text(const std::string& path) {
    if (auto it = text_.find(path); it != text_.end()) return it->second;
    std::optional<std::string> result;
    // Tried in this order; the last, empty extension lets a caller pass a complete file name such
    // as "notes.txt".
    std::string file = resolve(path, {".xml", ".txt", ".fnt", ""});
    bool tooLarge = false;
    if (file.empty())
        log_.warn("text resource not found: ", path);
    else if (result = readFileUpTo(file, kMaxTextBytes, &tooLarge); !result && tooLarge)
        log_.error("text resource ", file, " is larger than ", kMaxTextBytes >> 20,
                   " MiB; not loaded");
    else if (!result)
        log_.error("text resource unreadable: ", file);
    text_[path] = result;
    return result;
}

// On failure an earlier picture under the same name stays in place.
bool Resources::setRuntimePicture(const std::string& name, const std::string& file) {
    auto size = pngSize(file);
    if (!size || size->first <= 0 || size->second <= 0 || size->first > kMaxPictureSide ||
        size->second > kMaxPictureSide || 1LL * size->first * size->second > kMaxPicturePixels) {
        log_.error("run-time picture ", file, " is not a PNG within the picture budget");
        return false;
    }
    runtimePictures_[name] = PictureInfo{file, size->first, size->second};
    return true;
}

std::optional<PictureInfo> Resources::picture(const std::string& path) {
    // Run-time pictures are found by their bare name and bypass resolve(), so their files may lie
    // outside the root.
    if (auto it = runtimePictures_.find(path); it != runtimePictures_.end()) return it->second;
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    std::optional<PictureInfo> result;
    std::string file = resolve(path, {".png"});
    if (file.empty())
        log_.warn("picture not found: ", path, ".png");
    else
        result = checkPicture(file, log_);
    pictures_[path] = result;
    return result;
}

// Prefers .wav over .ogg. Nothing is cached, so a missing clip warns on each request.
std::optional<std::string> Resources::audio(const std::string& path) {
    std::string file = resolve(path, {".wav", ".ogg"});
    if (file.empty()) {
        log_.warn("audio clip not found: ", path);
        return std::nullopt;
    }
    return file;
}

// The index is built before the font is stored, so lookups work as soon as runtimeFont() returns
// it. The revision changes on each call, even when a name is replaced.
void Resources::setRuntimeFont(const std::string& name, BmFont font, std::string pageFolder) {
    font.buildIndex();
    runtimeFonts_[name] = RuntimeFont{std::move(font), std::move(pageFolder)};
    ++runtimeFontRevision_;
}

// The pointer leads into the map; registering the same name again overwrites the font behind it.
const Resources::RuntimeFont* Resources::runtimeFont(const std::string& name) const {
    auto it = runtimeFonts_.find(name);
    return it == runtimeFonts_.end() ? nullptr : &it->second;
}

void Resources::clearCache() {
    json_.clear();
    text_.clear();
    pictures_.clear();
}

// Unlike a bare clearCache(), this also changes contentRevision_, by which a reload can be
// noticed.
void Resources::reload() {
    clearCache();
    ++contentRevision_;
}

}  // namespace engine
