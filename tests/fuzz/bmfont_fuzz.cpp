// libFuzzer target for the bitmap-font reader and the text layout that uses its metrics. Built with
// clang (see tests/fuzz/CMakeLists.txt), then:
//   ./bmfont_fuzz -max_len=4096 CORPUS_DIR   (seed it with tests/data/bmfont)
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/bmfont.h"
#include "engine/render/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    auto font = engine::parseBmFont(text, "fuzz.fnt", log);
    if (!font) return 0;
    for (const auto& g : font->glyphs)
        (void)engine::glyphQuad(g, g.id % 2 == 0);
    auto measure = [&](std::string_view s) {
        float w = 0;
        for (std::size_t i = 0; i < s.size();)
            if (const auto* g = font->glyph(int(engine::decodeUtf8(s, i)))) w += float(g->xadvance);
        return w;
    };
    engine::TextLayoutOptions options;
    options.wrapWidth = float(font->scaleW % 300);
    options.lineHeight = float(font->lineHeight);
    auto block = engine::layoutText({{std::string(text.substr(0, 256)), {}}}, options, measure);
    engine::revealChars(block, int(size % 50), measure);
    return 0;
}
