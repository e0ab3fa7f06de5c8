/*
 * Loads XML text into a pugixml document and reports how that went. parseXmlDetailed() parses
 * first, turns an error offset into a line and column for the log, and then measures the depth of
 * whatever tree was built. DepthProbe does the measuring and ends the walk at the first node past
 * the limit.
 */
#include "engine/data/xml.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

TextPosition positionOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition pos;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else {
            ++pos.column;
        }
    }
    return pos;
}

// pugixml's own walk is iterative and runs inside the library, which keeps the check cheap.
class DepthProbe : public pugi::xml_tree_walker {
  public:
    explicit DepthProbe(int limit) : limit_(limit) {}

    bool for_each(pugi::xml_node&) override {
        // depth() is 0 for the root's children, hence the + 1. Text nodes count too:
        // "<a><b>t</b></a>" has depth 3.
        deepest_ = std::max(deepest_, depth() + 1);
        return deepest_ <= limit_;
    }

    int deepest() const { return deepest_; }

  private:
    int limit_;
    int deepest_ = 0;
};

}  // namespace

int xmlDepth(const pugi::xml_node& root, int limit) {
    DepthProbe probe(limit);
    // traverse() is not const, so it is called on a copy of the node, which is only a handle to
    // the same tree.
    pugi::xml_node(root).traverse(probe);
    return std::min(probe.deepest(), limit + 1);
}

XmlParseOutcome parseXmlDetailed(std::string_view text, pugi::xml_document& doc, Log& log,
                                 const std::string& what, int maxDepth) {
    XmlParseOutcome outcome;
    pugi::xml_parse_result result;
    try {
        result =
            doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    } catch (const std::exception& e) {
        // No partial tree is kept on this path, unlike a syntax error below.
        doc.reset();
        log.error(what, ": XML could not be read (", e.what(), ")");
        outcome.status = XmlParseOutcome::Status::Malformed;
        return outcome;
    }
    if (!result) {
        outcome.status = XmlParseOutcome::Status::Malformed;
        outcome.errorOffset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
        const TextPosition pos = positionOf(text, outcome.errorOffset);
        log.error(what, ": not well-formed XML: ", result.description(), " at offset ",
                  outcome.errorOffset, " (line ", pos.line, ", column ", pos.column, ")");
    }
    // Also runs on the part kept from a malformed document, since callers may walk that too.
    // TooDeep then replaces Malformed, and the offset goes back to 0.
    if (maxDepth != kNoDepthCap && xmlDepth(doc, maxDepth) > maxDepth) {
        doc.reset();
        log.error(what, ": XML nested deeper than ", maxDepth, " levels; document rejected");
        outcome.status = XmlParseOutcome::Status::TooDeep;
        outcome.errorOffset = 0;
    }
    return outcome;
}

// On false, doc may still hold a partial tree; callers that must tell malformed from too deep need
// the detailed form.
bool parseXml(std::string_view text, pugi::xml_document& doc, Log& log, const std::string& what,
              int maxDepth) {
    return parseXmlDetailed(text, doc, log, what, maxDepth).ok();
}

}  // namespace engine
