#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bmfont.h"
#include "engine/scene/component.h"

namespace game {

// One character of a run-time font: texture rectangle in 0..1 (top-left origin flipped, so the
// height is negative), drawing rectangle in pixels from the pen (top always 0), and advance.
struct CharacterInfo {
    int index = 0;
    engine::Rect uv;
    engine::Rect vert;
    int advance = 0;
};

// Builds a run-time font from a bitmap-font description. Every glyph is drawn from the line top:
// the description's vertical offsets are not used (the renderer draws the game's bitmap fonts the
// same way).
class MyFont : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        f("m_myFont", m_myFont);
        f("m_data", m_data);
    }
    void start() override;

    std::string m_myFont;  // the font name texts use
    std::string m_data;    // text resource holding the BMFont description
    engine::BmFont mbFont;
    std::vector<CharacterInfo> characterInfo;  // the font object's character table

    static std::vector<CharacterInfo> characterTable(const engine::BmFont& font);
    // The font a renderer draws: `description`'s lines and pages with the glyphs of `table`.
    static engine::BmFont fontFromTable(const engine::BmFont& description,
                                        const std::vector<CharacterInfo>& table);

  private:
    void giveToTexts();
};

}  // namespace game
