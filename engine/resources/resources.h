#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/bmfont.h"

namespace engine {

class Log;

// A picture known by its file and native size; the backend decodes it on first draw.
struct PictureInfo {
    std::string file;
    int width = 0;
    int height = 0;
};

// Content loaded by path without extension, relative to the content root, and cached. A missing
// or refused resource is an empty result and a diagnostic, never an exception.
class Resources {
  public:
    Resources(std::string root, Log& log);

    const std::string& root() const { return root_; }
    Log& log() const { return log_; }

    // "Prefabs/public/messageBox" -> content/Prefabs/public/messageBox.json, parsed.
    std::shared_ptr<const nlohmann::json> json(const std::string& path);
    // Serves `path` from memory, as if a .json file held `text` (parsed and checked the same way).
    // Tools and fuzzing make content that has no folder.
    void putJson(const std::string& path, std::string_view text);
    // Text resources (.xml, then .txt).
    std::optional<std::string> text(const std::string& path);
    // Pictures (.png): size read from the header and checked against the budget before decoding.
    std::optional<PictureInfo> picture(const std::string& path);
    // Audio clips (.wav, then .ogg): the file to hand to the sound backend.
    std::optional<std::string> audio(const std::string& path);

    // The file for `path` with the first extension that exists, or "" (also for unsafe paths).
    std::string resolve(const std::string& path, const std::vector<std::string>& extensions) const;
    bool exists(const std::string& path, const std::vector<std::string>& extensions) const {
        return !resolve(path, extensions).empty();
    }
    void clearCache();
    // The content changed on disk: forgets every cached file, and drawing code its decoded
    // pictures too (contentRevision changes).
    void reload();
    unsigned contentRevision() const { return contentRevision_; }

    // A bitmap font built while the game runs, drawn for texts whose `font` is `name`; its page
    // pictures are files of `pageFolder`. Replaces an earlier font of that name; a cache clear
    // keeps it.
    struct RuntimeFont {
        BmFont font;
        std::string pageFolder;
    };
    void setRuntimeFont(const std::string& name, BmFont font, std::string pageFolder);
    const RuntimeFont* runtimeFont(const std::string& name) const;
    // Changes whenever a run-time font is set, so drawing code knows to look again.
    unsigned runtimeFontRevision() const { return runtimeFontRevision_; }

    // A picture made while the game runs (a downloaded file outside the content), drawn for
    // images whose sprite is `name`. Checked like a content picture; false when refused. A cache
    // clear keeps it.
    bool setRuntimePicture(const std::string& name, const std::string& file);

    static constexpr long long kMaxPicturePixels = 4096LL * 4096LL;
    static constexpr int kMaxPictureSide = 8192;
    // Scene and template files are a few KiB; tables a few MiB at most.
    static constexpr std::uintmax_t kMaxJsonBytes = 8u << 20;
    static constexpr std::uintmax_t kMaxTextBytes = 32u << 20;

  private:
    bool safe(const std::string& path) const;

    std::string root_;
    Log& log_;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json_;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> memoryJson_;
    std::unordered_map<std::string, std::optional<std::string>> text_;
    std::unordered_map<std::string, std::optional<PictureInfo>> pictures_;
    std::unordered_map<std::string, RuntimeFont> runtimeFonts_;
    std::unordered_map<std::string, PictureInfo> runtimePictures_;
    unsigned runtimeFontRevision_ = 0;
    unsigned contentRevision_ = 0;
};

// Width and height from a PNG header; nullopt when the bytes are not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& file);

// A PNG file whose declared size is within the picture budget, read from its header before
// anything decodes it; nullopt and a diagnostic (naming `what`, the picture's user) otherwise.
std::optional<PictureInfo> checkPicture(const std::string& file, Log& log,
                                        const std::string& what = "picture");

// Whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> readFile(const std::string& file);

// The same for a file of at most `maxBytes`; a longer one is not read and sets `tooLarge`.
std::optional<std::string> readFileUpTo(const std::string& file, std::uintmax_t maxBytes,
                                        bool* tooLarge = nullptr);

}  // namespace engine
