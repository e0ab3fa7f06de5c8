#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui/canvas.h"

namespace engine {
class Log;
class Resources;
class World;
}  // namespace engine

namespace engine::sdl {

struct RendererOptions {
    std::string font;  // default TrueType file; "" : the --font / $SLEUTH_FONT / search rule
    bool bitmapFontsIgnoreYOffset = false;
    Color background = Color::black();  // the letterbox bars and anything not drawn over
};

struct RenderStats {
    std::uint64_t frames = 0;
    std::size_t itemsLastFrame = 0;
    std::uint64_t textHits = 0, textMisses = 0;
    std::size_t picturesDecoded = 0;
    std::size_t textsCached = 0;
};

// Draws a frame's draw list with one SDL renderer, a window's or a software one: every canvas
// letterboxed into the renderer's output. Keeps the textures of that renderer.
class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, Resources& resources, Log& log, RendererOptions options = {});

    // Clears and draws; the caller presents (a window) or reads the pixels.
    void draw(const DrawList& list);
    void draw(World& world, const DrawOptions& options = {});

    RenderStats stats() const;
    SDL_Renderer* sdl() const { return renderer_; }
    // Output size in pixels (window pixels on high-DPI screens, not points).
    SDL_Point outputSize() const;

  private:
    void drawLayer(const DrawLayer& layer, const Letterbox& box);
    void drawItem(const DrawLayer& layer, const DrawItem& item, const Affine& toPixels,
                  float pixelsPerUnit);
    void drawText(const TextItem& text, const DrawItem& item, const Affine& m, float pixelsPerUnit);
    void drawOutline(const DrawItem& item, const Affine& m);
    void drawQuad(SDL_Texture* texture, const Affine& m, const Rect& area, const Rect& uv,
                  Color color);
    bool applyClip(const DrawItem& item, const Letterbox& box, const SDL_Rect& viewport);

    SDL_Renderer* renderer_;
    Resources& resources_;
    unsigned contentRevision_ = 0;  // of the pictures decoded
    Log& log_;
    RendererOptions options_;
    PictureCache pictures_;
    FontCache fonts_;
    TextCache texts_;
    SDL_Rect clip_{0, 0, 0, 0};
    std::uint64_t frames_ = 0;
    std::size_t items_ = 0;
};

}  // namespace engine::sdl
