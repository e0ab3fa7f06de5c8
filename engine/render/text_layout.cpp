/*
 * Breaks coloured spans into lines and positions their runs. layoutText splits the spans into
 * atoms of one code point, groups these into chunks that should stay on one line, and feeds the
 * chunks to LineBuilder, which advances a pen along the current line. Alignment waits for
 * finish(), because it needs the widest line. revealChars and caretPosition work on the finished
 * block; reveal first if the caret is to follow the last shown character.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/ui/rich_text.h"

namespace engine {

HAlign parseHAlign(std::string_view name) {
    if (name == "left") return HAlign::Left;
    if (name == "right") return HAlign::Right;
    return HAlign::Center;
}

VAlign parseVAlign(std::string_view name) {
    if (name == "top") return VAlign::Top;
    if (name == "bottom") return VAlign::Bottom;
    return VAlign::Middle;
}

// Needs i < s.size(). The lead byte tells how many continuation bytes follow, and each adds six
// bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D. Bad input advances by a single byte, so a
// caller's loop moves on and decoding can resume at the next valid lead byte.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    bool truncated = extra > 0 && i + std::size_t(extra) >= s.size();
    if (extra < 0 || truncated) {
        ++i;
        return 0xFFFD;
    }
    // The shifted mask removes the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two
    // or three extra bytes.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + std::size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + std::size_t(k)) & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return c;
}

// The ranges also take in kana, Hangul, full-width forms and CJK punctuation such as U+3002, so it
// is the punctuation checks that keep such marks from starting or ending a line wrongly.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

bool isClosingPunct(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"。，、．：；！？」』）】〕〉》〙〗ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ…・,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isOpeningPunct(char32_t c) {
    static constexpr std::u32string_view kOpening = U"「『（【〔〈《〘〖“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

enum class Kind { Word, Space, Cjk, Newline };

struct Atom {
    std::string_view text;  // one code point
    Color color;
    Kind kind;
    char32_t code;
};

// The atoms hold views into the spans' text, so the spans must outlive them.
std::vector<Atom> atomsOf(const std::vector<TextSpan>& spans) {
    std::vector<Atom> atoms;
    for (const auto& span : spans) {
        std::string_view s = span.text;
        for (std::size_t i = 0; i < s.size();) {
            std::size_t start = i;
            char32_t c = decodeUtf8(s, i);
            Kind k = c == '\n'               ? Kind::Newline
                     : c == ' ' || c == '\t' ? Kind::Space
                     : isCjk(c)              ? Kind::Cjk
                                             : Kind::Word;
            atoms.push_back({s.substr(start, i - start), span.color, k, c});
        }
    }
    return atoms;
}

// The prohibitions come first and override the CJK rule: in "你好。" a break may fall before 好 but
// not before 。. No break is allowed before a space, so spaces stay with the word they follow.
bool breakAllowedBefore(const Atom& prev, const Atom& cur) {
    if (cur.kind == Kind::Space || isClosingPunct(cur.code) || isOpeningPunct(prev.code))
        return false;
    if (prev.kind == Kind::Space) return true;
    return prev.kind == Kind::Cjk || cur.kind == Kind::Cjk;
}

struct Piece {
    std::string text;
    Color color;
    float width = 0;
    bool space = false;
};

// Atoms that no line break may separate; trailing spaces hang past the wrap width.
struct Chunk {
    std::vector<Piece> pieces;
    float width = 0;       // without the trailing spaces
    float spaceWidth = 0;  // of the trailing spaces
    bool newlineAfter = false;
};

// Merges neighbouring atoms of the same colour and the same space flag into pieces, then measures
// each piece. An empty range gives an empty chunk of zero width, which layoutText uses for a blank
// line.
Chunk chunkOf(const std::vector<Atom>& atoms, std::size_t from, std::size_t to,
              const MeasureText& measure) {
    Chunk chunk;
    for (std::size_t i = from; i < to; ++i) {
        const Atom& a = atoms[i];
        bool space = a.kind == Kind::Space;
        if (chunk.pieces.empty() || chunk.pieces.back().color != a.color ||
            chunk.pieces.back().space != space)
            chunk.pieces.push_back({"", a.color, 0, space});
        chunk.pieces.back().text.append(a.text);
    }
    // Going backwards, the flag holds until the first piece that is not space: "ab " puts "ab"
    // into width and " " into spaceWidth.
    bool trailing = true;
    for (auto it = chunk.pieces.rbegin(); it != chunk.pieces.rend(); ++it) {
        it->width = measure(it->text);
        trailing = trailing && it->space;
        (trailing ? chunk.spaceWidth : chunk.width) += it->width;
    }
    return chunk;
}

// The block has at least one line from construction on, so line() is valid. pen_ includes the
// trailing spaces of the last chunk, and pendingSpace_ remembers how much of it they take.
class LineBuilder {
  public:
    LineBuilder(TextBlock& block, const TextLayoutOptions& options)
        : block_(block), options_(options) {
        block_.lines.emplace_back();
    }

    void add(const Chunk& chunk, const MeasureText& measure) {
        float wrap = options_.wrapWidth;
        if (wrap > 0 && pen_ > 0 && pen_ - pendingSpace_ + chunk.width > wrap) newLine();
        if (wrap > 0 && chunk.width > wrap) {
            addByCharacters(chunk, measure);
        } else {
            for (const auto& p : chunk.pieces)
                place(p);
            pendingSpace_ = chunk.spaceWidth;
            // Leaving out the trailing spaces keeps them from shifting centred or right-aligned
            // text.
            line().width = pen_ - pendingSpace_;
        }
        if (chunk.newlineAfter) {
            // Must be set before newLine(), after which line() is the next line. A '\n' at the end
            // of the text leaves an empty last line that counts towards the height.
            line().hardBreak = true;
            newLine();
        }
    }

    // Call once, after the last add(): the runs are moved in place, so a second call would shift
    // them again. With a widest line of 100, a centred line of 60 moves right by 20.
    void finish() {
        float widest = 0;
        for (auto& l : block_.lines)
            widest = std::max(widest, l.width);
        block_.width = widest;
        block_.lineHeight = options_.lineHeight;
        block_.height = float(block_.lines.size()) * options_.lineHeight;
        float share = options_.align == HAlign::Left    ? 0
                      : options_.align == HAlign::Right ? 1
                                                        : 0.5f;
        for (auto& l : block_.lines) {
            float dx = (widest - l.width) * share;
            for (auto& r : l.runs)
                r.x += dx;
        }
    }

  private:
    LaidOutLine& line() { return block_.lines.back(); }

    void newLine() {
        float top = line().top + options_.lineHeight;
        block_.lines.emplace_back();
        line().top = top;
        pen_ = 0;
        pendingSpace_ = 0;
    }

    // Runs of one colour merge, spaces included; a colour change starts a new run at the pen.
    void place(const Piece& p) {
        auto& runs = line().runs;
        if (!runs.empty() && runs.back().color == p.color) {
            runs.back().text += p.text;
            runs.back().width += p.width;
        } else {
            runs.push_back({p.text, p.color, pen_, p.width});
        }
        pen_ += p.width;
    }

    // A word wider than a whole line: break it wherever it overflows.
    void addByCharacters(const Chunk& chunk, const MeasureText& measure) {
        for (const auto& p : chunk.pieces) {
            std::string_view s = p.text;
            for (std::size_t i = 0; i < s.size();) {
                std::size_t start = i;
                decodeUtf8(s, i);
                Piece one{std::string(s.substr(start, i - start)), p.color, 0, p.space};
                one.width = measure(one.text);
                // Spaces may hang past the edge and do not wrap. The pen_ > 0 test lets a
                // character wider than the whole line stand alone, without an empty line before
                // it.
                if (!p.space && pen_ > 0 && pen_ + one.width > options_.wrapWidth) newLine();
                place(one);
                // Updated per character, because newLine() may leave this line at the next one.
                if (!p.space) line().width = pen_;
            }
        }
        pendingSpace_ = chunk.spaceWidth;
    }

    TextBlock& block_;
    const TextLayoutOptions& options_;
    float pen_ = 0;
    float pendingSpace_ = 0;
};

}  // namespace

TextBlock layoutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                     const MeasureText& measure) {
    TextBlock block;
    LineBuilder lines(block, options);
    std::vector<Atom> atoms = atomsOf(spans);
    std::size_t start = 0;
    // Runs one step past the last atom to flush the final chunk. "a b\nc" gives the chunks "a ",
    // "b" with newlineAfter, and "c".
    for (std::size_t i = 0; i <= atoms.size(); ++i) {
        bool end = i == atoms.size();
        bool newline = !end && atoms[i].kind == Kind::Newline;
        bool cut = end || newline || (i > start && breakAllowedBefore(atoms[i - 1], atoms[i]));
        if (!cut) continue;
        // A '\n' with nothing before it still sends an empty chunk, so blank lines survive.
        if (i > start || newline) {
            Chunk chunk = chunkOf(atoms, start, i, measure);
            chunk.newlineAfter = newline;
            lines.add(chunk, measure);
        }
        start = newline ? i + 1 : i;
    }
    lines.finish();
    return block;
}

// Emptied lines stay in the block and its size is untouched. Runs "abc" and "de" cut at 4 become
// "abc" and "d"; the cut run is measured again but keeps its x.
void revealChars(TextBlock& block, int visibleChars, const MeasureText& measure) {
    if (visibleChars < 0) return;
    std::size_t left = std::size_t(visibleChars);
    for (auto& line : block.lines) {
        std::size_t kept = 0;
        for (; kept < line.runs.size() && left > 0; ++kept) {
            LaidOutRun& run = line.runs[kept];
            std::size_t n = std::size_t(utf8Length(run.text));
            if (n > left) {
                run.text.resize(utf8Prefix(run.text, int(left)).size());
                run.width = measure(run.text);
            }
            left -= std::min(n, left);
        }
        line.runs.resize(kept);
        if (line.hardBreak && left > 0) --left;  // the '\n' is a character of the source
    }
}

Vec2 caretPosition(const TextBlock& block, HAlign align) {
    // Lines emptied by revealChars are still present, so search upwards for the last one with a
    // run. Without any, the caret stands at the block's alignment point on the first line.
    for (auto line = block.lines.rbegin(); line != block.lines.rend(); ++line)
        if (!line->runs.empty()) return {line->runs.back().x + line->runs.back().width, line->top};
    float share = align == HAlign::Left ? 0 : align == HAlign::Right ? 1 : 0.5f;
    return {block.width * share, 0};
}

}  // namespace engine
