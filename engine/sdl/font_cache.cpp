/*
 * Finds, opens and keeps the fonts that text is drawn with. choose turns a font name into a bitmap
 * face or a TrueType path and remembers the answer, failures included; ttf then opens such a path
 * at a pixel size. Bitmap faces are built by makeFace, from a font made at run time or from a .fnt
 * description. Their pointers last as long as the cache, since bitmaps_ only grows, while a
 * TTF_Font pointer lasts only until faces_ is next cleared.
 */
#include "engine/sdl/font_cache.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine::sdl {

FontCache::FontCache(Resources& resources, Log& log, std::string defaultFont)
    : resources_(resources), log_(log), defaultFont_(std::move(defaultFont)) {}

FontCache::~FontCache() = default;

// The result is borrowed and may be closed by a later call: with 48 faces open, a request for a
// new file or size clears them all before opening it.
TTF_Font* FontCache::ttf(const std::string& file, int pixelSize) {
    if (file.empty()) return nullptr;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    // Failure is recorded by file, not by size, so a bad file is opened and logged once however
    // many sizes are asked for.
    if (failedFiles_.count(file)) return nullptr;
    // Window resizes ask for new sizes; drop old faces rather than keep every size ever used.
    if (faces_.size() >= kMaxOpenFaces) faces_.clear();
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        log_.error("cannot open font ", file, ": ", TTF_GetError());
        failedFiles_.insert(file);
        return nullptr;
    }
    faces_[key].reset(f);
    return f;
}

FontChoice FontCache::choose(const std::string& name) {
    if (name.empty()) return {nullptr, defaultFont_};
    if (resources_.runtimeFontRevision() != runtimeFontRevision_) {
        runtimeFontRevision_ = resources_.runtimeFontRevision();
        choices_.clear();  // faces already made stay alive in bitmaps_
    }
    if (auto it = choices_.find(name); it != choices_.end()) return it->second;
    FontChoice& choice = choices_[name];
    // Set before anything is tried, so a bitmap font that fails to load falls back to the default.
    // A run-time font wins over a .fnt, and a .fnt over a TrueType file; a failure does not move
    // on to the next kind.
    choice.ttfFile = defaultFont_;
    if (const Resources::RuntimeFont* built = resources_.runtimeFont(name)) {
        if (auto face = makeFace(name, built->font, built->pageFolder)) {
            choice.bitmap = face.get();
            bitmaps_.push_back(std::move(face));
        }
    } else if (std::string fnt = resources_.resolve(name, {".fnt"}); !fnt.empty()) {
        if (auto face = loadBitmap(name, fnt)) {
            choice.bitmap = face.get();
            bitmaps_.push_back(std::move(face));
        }
    } else if (std::string file = resources_.resolve(name, {".ttf", ".ttc", ".otf"});
               !file.empty()) {
        choice.ttfFile = file;
    } else {
        log_.warn("font '", name, "' not found (no .fnt, .ttf, .ttc or .otf); using the default");
    }
    return choice;
}

namespace {

// Page files come from the description: keep them inside its folder.
bool safePageName(const std::string& page) {
    // Compared part by part: "a/../b.png" is refused, while "a..b.png" passes because ".." is only
    // a piece of its name.
    std::filesystem::path p(page);
    if (page.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

SurfacePtr loadPage(Log& log, const std::string& name, const std::string& folder,
                    const std::string& page) {
    if (!safePageName(page)) {
        log.error("bitmap font ", name, ": page '", page, "' points outside its folder");
        return nullptr;
    }
    const std::string file = folder + "/" + page;
    if (!checkPicture(file, log, "bitmap font " + name + ": page")) return nullptr;
    SurfacePtr s = toRgba(IMG_Load(file.c_str()));
    if (!s) log.error("bitmap font ", name, ": cannot read page ", page, ": ", IMG_GetError());
    return s;
}

}  // namespace

std::unique_ptr<BitmapFace> FontCache::loadBitmap(const std::string& name,
                                                  const std::string& file) {
    // Tells an oversized file from an unreadable one for the log; the limit of 4 << 20 bytes
    // shifted back by 20 prints as 4.
    bool tooLarge = false;
    auto text = readFileUpTo(file, kMaxDescriptionBytes, &tooLarge);
    if (!text) {
        if (tooLarge)
            log_.error("bitmap font ", file, " is larger than ", kMaxDescriptionBytes >> 20,
                       " MiB; not loaded");
        else
            log_.error("cannot read bitmap font ", file);
        return nullptr;
    }
    auto font = parseBmFont(*text, name, log_);
    if (!font) return nullptr;
    return makeFace(name, std::move(*font), std::filesystem::path(file).parent_path().string());
}

std::unique_ptr<BitmapFace> FontCache::makeFace(const std::string& name, BmFont font,
                                                const std::string& pageFolder) {
    auto face = std::make_unique<BitmapFace>();
    face->font = std::move(font);
    face->font.buildIndex();
    // Every page gets an entry, null if unnamed or unreadable, so positions keep matching page
    // ids.
    for (const auto& page : face->font.pages)
        face->pages.push_back(page.empty() ? nullptr : loadPage(log_, name, pageFolder, page));
    return face;
}

}  // namespace engine::sdl
