#include "game/data/my_font.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace game {

std::vector<CharacterInfo> MyFont::characterTable(const engine::BmFont& font) {
    std::vector<CharacterInfo> table;
    table.reserve(font.glyphs.size());
    const float W = float(font.scaleW > 0 ? font.scaleW : 1);
    const float H = float(font.scaleH > 0 ? font.scaleH : 1);
    for (const auto& g : font.glyphs) {
        CharacterInfo c;
        c.index = g.id;
        c.uv = {float(g.x) / W, 1 - float(g.y) / H, float(g.width) / W, -float(g.height) / H};
        c.vert = {float(g.xoffset), 0, float(g.width), float(g.height)};
        c.advance = g.xadvance;
        table.push_back(c);
    }
    return table;
}

void MyFont::onEnable() {
    if (built_) return;
    built_ = true;
    auto text = world().resources().text(m_data);
    if (!text) return;  // the loader has reported the missing resource
    if (auto parsed = engine::parseBmFont(*text, m_data, log())) {
        mbFont = std::move(*parsed);
        characterInfo = characterTable(mbFont);
    } else {
        log().warn("MyFont ", node().path(), ": '", m_data,
                   "' is not a usable bitmap-font description");
    }
}

}  // namespace game
