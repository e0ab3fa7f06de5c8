/*
 * Reads a bitmap font description, as text or XML, into a BmFont and answers glyph and kerning
 * lookups on it. Both formats are first flattened into the same list of records, so a single
 * Parser handles them without knowing which it was. The Parser gathers everything, then checks the
 * whole: faults in the common data or pages refuse the font, while a bad glyph is only left out
 * with a warning. Lookups go through indexes that buildIndex() fills, which is the parser's last
 * step before handing the font over.
 */
#include "engine/render/bmfont.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/core/log.h"

namespace engine {

// The pointer leads into `glyphs`, so it holds only until that vector changes. Null means the font
// has no such glyph.
const BmFontGlyph* BmFont::glyph(int id) const {
    auto it = glyphIndex_.find(id);
    return it == glyphIndex_.end() ? nullptr : &glyphs[it->second];
}

int BmFont::kerning(int first, int second) const {
    // Packs the pair into one key, `first` in the upper 32 bits: 65 and 86 give 65 * 2^32 + 86.
    // buildIndex() must form the key the same way. A pair not listed has no adjustment.
    auto it = kerningIndex_.find((static_cast<long long>(first) << 32) ^ second);
    return it == kerningIndex_.end() ? 0 : it->second;
}

// The glyph index stores positions, so this must run again after `glyphs` or `kernings` is
// changed. When an id repeats, emplace keeps the first glyph; when a kerning pair repeats, the
// assignment keeps the last amount.
void BmFont::buildIndex() {
    glyphIndex_.clear();
    kerningIndex_.clear();
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        glyphIndex_.emplace(glyphs[i].id, i);
    for (const auto& k : kernings)
        kerningIndex_[(static_cast<long long>(k.first) << 32) ^ k.second] = k.amount;
}

// Source and destination have the same size, so nothing is scaled here; the offsets only move the
// destination.
BmGlyphQuad glyphQuad(const BmFontGlyph& g, bool ignoreYOffset) {
    BmGlyphQuad q;
    q.source = {float(g.x), float(g.y), float(g.width), float(g.height)};
    q.dest = {float(g.xoffset), ignoreYOffset ? 0.0f : float(g.yoffset), float(g.width),
              float(g.height)};
    q.page = g.page;
    return q;
}

namespace {

constexpr int kMaxDiagnostics = 12;
// A page id sets the size of the page list, so this keeps one line with a huge id from growing it
// without bound.
constexpr int kMaxPages = 64;
constexpr int kMaxPageSide = 16384;
constexpr std::size_t kMaxGlyphs = 1 << 17;

struct Record {
    int line = 0;
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attrs;
};

// `tag key=value key="quoted value" ...`
Record tokenizeLine(std::string_view s, int line) {
    Record r;
    r.line = line;
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r'))
            ++i;
    };
    skipSpace();
    std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
        ++i;
    r.tag = std::string(s.substr(start, i - start));
    while (true) {
        skipSpace();
        if (i >= s.size()) break;
        start = i;
        while (i < s.size() && s[i] != '=' && s[i] != ' ' && s[i] != '\t')
            ++i;
        std::string key(s.substr(start, i - start));
        // A key without '=' is kept with an empty value.
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            // Quotes let a value hold spaces: face="Open Sans" size=32 gives two attributes. If
            // the closing quote is missing, the value runs to the end of the line.
            if (i < s.size() && s[i] == '"') {
                std::size_t close = s.find('"', i + 1);
                if (close == std::string_view::npos) close = s.size();
                value = std::string(s.substr(i + 1, close - i - 1));
                i = std::min(s.size(), close + 1);
            } else {
                start = i;
                while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
                    ++i;
                value = std::string(s.substr(start, i - start));
            }
        }
        r.attrs.emplace_back(std::move(key), std::move(value));
    }
    return r;
}

std::vector<Record> textRecords(std::string_view text) {
    std::vector<Record> records;
    int line = 0;
    std::size_t i = 0;
    // A last line without a newline is still read. `i` ends past the text size, which stops the
    // loop.
    while (i <= text.size()) {
        std::size_t end = text.find('\n', i);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        Record r = tokenizeLine(text.substr(i, end - i), line);
        // Blank lines are counted but not recorded, so the line numbers in messages match the
        // source text.
        if (!r.tag.empty()) records.push_back(std::move(r));
        i = end + 1;
    }
    return records;
}

int lineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    auto end = text.begin() + std::min<std::ptrdiff_t>(offset, std::ptrdiff_t(text.size()));
    return 1 + int(std::count(text.begin(), end, '\n'));
}

// Flattens the tree with each parent ahead of its children. `text` must be the same buffer the
// document was parsed from, because the node offsets are turned into line numbers with it.
void collectXml(const pugi::xml_node& node, std::string_view text, std::vector<Record>& out) {
    for (pugi::xml_node child : node.children()) {
        // Comments and text between elements carry no font data.
        if (child.type() != pugi::node_element) continue;
        Record r;
        r.line = lineOf(text, child.offset_debug());
        r.tag = child.name();
        for (pugi::xml_attribute a : child.attributes())
            r.attrs.emplace_back(a.name(), a.value());
        out.push_back(std::move(r));
        collectXml(child, text, out);
    }
}

// Builds one font from one list of records. run() moves the font out at the end, so a Parser
// serves for a single run.
class Parser {
  public:
    Parser(std::string_view name, Log& log) : name_(name), log_(log) {}

    std::optional<BmFont> run(const std::vector<Record>& records) {
        // All records are applied before any check, so their order does not matter: a glyph may
        // come before the page or the common line it depends on.
        for (const auto& r : records)
            apply(r);
        if (!sawCommon_) return refuse("no 'common' line");
        if (font_.lineHeight <= 0) return refuse("lineHeight must be positive");
        if (font_.scaleW <= 0 || font_.scaleH <= 0 || font_.scaleW > kMaxPageSide ||
            font_.scaleH > kMaxPageSide)
            return refuse("scaleW/scaleH out of range");
        if (font_.pages.empty() ||
            std::all_of(font_.pages.begin(), font_.pages.end(), [](auto& p) { return p.empty(); }))
            return refuse("no page picture");
        // This needs the final page sizes and page list, and has to come before buildIndex(),
        // since removing glyphs shifts the positions it stores.
        dropBadGlyphs();
        // A font without glyphs is still returned, with a warning only.
        if (font_.glyphs.empty()) problem(0, "no usable glyph");
        if (dropped_ > kMaxDiagnostics)
            log_.warn("bmfont ", name_, ": ", dropped_ - kMaxDiagnostics, " more problems");
        font_.buildIndex();
        return std::move(font_);
    }

  private:
    std::nullopt_t refuse(const std::string& why) {
        log_.error("bmfont ", name_, ": ", why, "; font not loaded");
        return std::nullopt;
    }

    // Counts every problem but prints the first 12. With 15 problems, run() adds a closing message
    // about 3 more.
    void problem(int line, const std::string& what) {
        if (++dropped_ > kMaxDiagnostics) return;
        if (line > 0)
            log_.warn("bmfont ", name_, " line ", line, ": ", what);
        else
            log_.warn("bmfont ", name_, ": ", what);
    }

    bool number(const Record& r, const std::string& key, const std::string& v, int& out) {
        const char* b = v.data();
        const char* e = v.data() + v.size();
        auto [p, ec] = std::from_chars(b, e, out);
        // The whole value has to be an int: an empty value, "1.5", "+3" and "12px" are all
        // reported, as is a number too large for int.
        if (ec != std::errc() || p != e) {
            problem(r.line, "bad number '" + v + "' for " + key);
            return false;
        }
        return true;
    }

    // Fills `out` from left to right and stops at the first bad part, so earlier entries stay set.
    // With n = 4, "1,2" stores two numbers and reports the shortage; numbers beyond n are ignored.
    void numberList(const Record& r, const std::string& key, const std::string& v, int* out,
                    std::size_t n) {
        std::size_t start = 0;
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t comma = v.find(',', start);
            std::string part = v.substr(start, comma == std::string::npos ? comma : comma - start);
            if (!number(r, key, part, out[k])) return;
            if (comma == std::string::npos) {
                if (k + 1 < n) problem(r.line, key + " needs " + std::to_string(n) + " numbers");
                return;
            }
            start = comma + 1;
        }
    }

    void apply(const Record& r) {
        if (r.tag == "info") return info(r);
        if (r.tag == "common") return common(r);
        if (r.tag == "page") return page(r);
        if (r.tag == "char") return glyph(r);
        if (r.tag == "kerning") return kerning(r);
        // These only wrap or count other records. The lists grow from the records themselves, so
        // the stated counts are not needed.
        if (r.tag == "chars" || r.tag == "kernings" || r.tag == "pages" || r.tag == "font") return;
        problem(r.line, "unknown line '" + r.tag + "'");
    }

    void info(const Record& r) {
        // Flags go through this temporary, and the font's bool changes only when the number
        // parsed.
        int flag = 0;
        for (auto& [k, v] : r.attrs) {
            if (k == "face")
                font_.face = v;
            else if (k == "size")
                number(r, k, v, font_.size);
            else if (k == "bold" && number(r, k, v, flag))
                font_.bold = flag != 0;
            else if (k == "italic" && number(r, k, v, flag))
                font_.italic = flag != 0;
            else if (k == "unicode" && number(r, k, v, flag))
                font_.unicode = flag != 0;
            else if (k == "padding")
                numberList(r, k, v, font_.padding, 4);
            else if (k == "spacing")
                numberList(r, k, v, font_.spacing, 2);
            else if (k == "outline")
                number(r, k, v, font_.outline);
        }
    }

    void common(const Record& r) {
        // Set even when the attributes are bad or absent; run() then judges the resulting values.
        sawCommon_ = true;
        for (auto& [k, v] : r.attrs) {
            if (k == "lineHeight")
                number(r, k, v, font_.lineHeight);
            else if (k == "base")
                number(r, k, v, font_.base);
            else if (k == "scaleW")
                number(r, k, v, font_.scaleW);
            else if (k == "scaleH")
                number(r, k, v, font_.scaleH);
            else if (k == "pages")
                number(r, k, v, font_.pageCount);
        }
    }

    void page(const Record& r) {
        // Starts out of range, so a page without an id is refused below.
        int id = -1;
        std::string file;
        for (auto& [k, v] : r.attrs) {
            if (k == "id")
                number(r, k, v, id);
            else if (k == "file")
                file = v;
        }
        if (id < 0 || id >= kMaxPages) return problem(r.line, "page id out of range");
        if (file.empty()) return problem(r.line, "page without a file");
        // Pages may come in any order. Ids that were skipped stay as empty names, and glyphs that
        // refer to them are dropped later. A repeated id replaces the earlier file.
        if (std::size_t(id) >= font_.pages.size()) font_.pages.resize(std::size_t(id) + 1);
        font_.pages[std::size_t(id)] = file;
    }

    void glyph(const Record& r) {
        BmFontGlyph g;
        bool hasId = false;
        for (auto& [k, v] : r.attrs) {
            // Picks the field for the key. Unknown keys give null and are ignored.
            int* field = k == "id"         ? &g.id
                         : k == "x"        ? &g.x
                         : k == "y"        ? &g.y
                         : k == "width"    ? &g.width
                         : k == "height"   ? &g.height
                         : k == "xoffset"  ? &g.xoffset
                         : k == "yoffset"  ? &g.yoffset
                         : k == "xadvance" ? &g.xadvance
                         : k == "page"     ? &g.page
                         : k == "chnl"     ? &g.channel
                                           : nullptr;
            // One bad number gives up the whole glyph rather than drawing it from a wrong
            // rectangle. It counts as two problems: the number and the skipped glyph.
            if (field && !number(r, k, v, *field)) return problem(r.line, "glyph skipped");
            hasId = hasId || k == "id";
        }
        if (!hasId) return problem(r.line, "glyph without an id");
        if (font_.glyphs.size() >= kMaxGlyphs) return problem(r.line, "too many glyphs");
        // Kept in step with `glyphs`, one entry for each, so that dropBadGlyphs() can name the
        // source line.
        glyphLines_.push_back(r.line);
        font_.glyphs.push_back(g);
    }

    void kerning(const Record& r) {
        BmFontKerning k;
        for (auto& [key, v] : r.attrs) {
            if (key == "first")
                number(r, key, v, k.first);
            else if (key == "second")
                number(r, key, v, k.second);
            else if (key == "amount")
                number(r, key, v, k.amount);
        }
        // Pairs are not compared with the glyph list, so one for an absent glyph stays in the
        // font.
        font_.kernings.push_back(k);
    }

    // Glyphs that would read outside their page or repeat an id are left out.
    void dropBadGlyphs() {
        std::vector<BmFontGlyph> kept;
        std::unordered_map<int, bool> seen;
        for (std::size_t i = 0; i < font_.glyphs.size(); ++i) {
            const BmFontGlyph& g = font_.glyphs[i];
            int line = glyphLines_[i];
            std::string id = "glyph " + std::to_string(g.id) + ": ";
            // The rectangle test subtracts the size from the page side instead of adding it to the
            // position, which cannot overflow once the size is known not to be negative. On a page
            // 256 wide, a glyph 10 wide fits up to x = 246, so x = 250 is dropped.
            if (g.id < 0 || g.id > 0x10FFFF) {
                problem(line, id + "not a code point");
            } else if (g.width < 0 || g.height < 0 || g.x < 0 || g.y < 0 ||
                       g.x > font_.scaleW - g.width || g.y > font_.scaleH - g.height) {
                problem(line, id + "rectangle outside the page");
            } else if (g.page < 0 || std::size_t(g.page) >= font_.pages.size() ||
                       font_.pages[std::size_t(g.page)].empty()) {
                problem(line, id + "unknown page " + std::to_string(g.page));
            } else if (seen[g.id]) {
                problem(line, id + "defined twice; the first one is kept");
            } else {
                // Only kept glyphs are marked, so a bad glyph does not block a later good one with
                // the same id.
                seen[g.id] = true;
                kept.push_back(g);
            }
        }
        font_.glyphs = std::move(kept);
    }

    std::string name_;
    Log& log_;
    BmFont font_;
    std::vector<int> glyphLines_;
    bool sawCommon_ = false;
    // Counts all problems reported, not just dropped glyphs.
    int dropped_ = 0;
};

// Decides by the first character that is not white space. Empty text counts as not XML and is
// later refused for having no common line.
bool looksLikeXml(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\r\n");
    return i != std::string_view::npos && text[i] == '<';
}

}  // namespace

std::optional<BmFont> parseBmFont(std::string_view text, std::string_view name, Log& log) {
    // A UTF-8 byte order mark would otherwise hide the opening '<' or become part of the first
    // tag.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.substr(0, 3) == "BMF") {
        log.error("bmfont ", name, ": binary descriptions are not read; save it as text or XML");
        return std::nullopt;
    }
    std::vector<Record> records;
    if (looksLikeXml(text)) {
        pugi::xml_document doc;
        auto result = doc.load_buffer(text.data(), text.size());
        if (!result) {
            log.error("bmfont ", name, " line ", lineOf(text, result.offset), ": ",
                      result.description(), "; font not loaded");
            return std::nullopt;
        }
        // The records copy names and values into their own strings, so they outlast the document,
        // which ends with this block.
        collectXml(doc, text, records);
    } else {
        records = textRecords(text);
    }
    return Parser(name, log).run(records);
}

}  // namespace engine
