/*
 * Reads a bitmap-font description, converts its glyphs to a character table and registers a font
 * rebuilt from that table under the name in m_myFont. characterTable turns pixels into texture
 * fractions and fontFromTable turns them back, so a change to one formula needs the matching
 * change in the other. The vertical offset does not survive the trip and comes back as 0.
 */
#include "game/data/my_font.h"

#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace game {

std::vector<CharacterInfo> MyFont::characterTable(const engine::BmFont& font) {
    std::vector<CharacterInfo> table;
    table.reserve(font.glyphs.size());
    // A scale of 0 or less becomes 1 to avoid dividing by zero; fontFromTable uses the same
    // substitute, so the pixels still come back.
    const float W = float(font.scaleW > 0 ? font.scaleW : 1);
    const float H = float(font.scaleH > 0 ? font.scaleH : 1);
    for (const auto& g : font.glyphs) {
        CharacterInfo c;
        c.index = g.id;
        // On a 256 by 256 page, a 16 by 16 glyph at x 64, y 32 gets the rectangle 0.25, 0.875,
        // 0.0625, -0.0625.
        c.uv = {float(g.x) / W, 1 - float(g.y) / H, float(g.width) / W, -float(g.height) / H};
        c.vert = {float(g.xoffset), 0, float(g.width), float(g.height)};
        c.advance = g.xadvance;
        table.push_back(c);
    }
    return table;
}

void MyFont::start() {
    auto text = world().resources().text(m_data);
    if (!text) return;  // the loader has reported the missing resource
    if (auto parsed = engine::parseBmFont(*text, m_data, log())) {
        mbFont = std::move(*parsed);
        characterInfo = characterTable(mbFont);
        giveToTexts();
    } else {
        log().warn("MyFont ", node().path(), ": '", m_data,
                   "' is not a usable bitmap-font description");
    }
}

engine::BmFont MyFont::fontFromTable(const engine::BmFont& description,
                                     const std::vector<CharacterInfo>& table) {
    engine::BmFont font = description;  // line height, pages and kerning
    font.glyphs.clear();
    const float W = float(description.scaleW > 0 ? description.scaleW : 1);
    const float H = float(description.scaleH > 0 ? description.scaleH : 1);
    for (const CharacterInfo& c : table) {
        engine::BmFontGlyph g;
        g.id = c.index;
        // Rounded rather than truncated, because a fraction times the scale can land just below
        // the whole pixel it came from.
        g.x = int(std::lround(c.uv.x * W));
        g.y = int(std::lround((1 - c.uv.y) * H));
        g.width = int(std::lround(c.uv.w * W));
        g.height = int(std::lround(-c.uv.h * H));
        g.xoffset = int(c.vert.x);
        g.yoffset = int(c.vert.y);
        g.xadvance = c.advance;
        font.glyphs.push_back(g);
    }
    font.buildIndex();
    return font;
}

// Texts that name `m_myFont` are drawn with this character table, not with the file's glyphs.
void MyFont::giveToTexts() {
    // Without a name nothing is registered, though mbFont and characterInfo are already filled.
    if (m_myFont.empty()) return;
    auto& resources = world().resources();
    std::string file = resources.resolve(m_data, {".xml", ".txt", ".fnt", ""});
    resources.setRuntimeFont(m_myFont, fontFromTable(mbFont, characterInfo),
                             std::filesystem::path(file).parent_path().string());
}

}  // namespace game
