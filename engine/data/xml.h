#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/core/log.h"

namespace engine {

struct XmlParseOutcome {
    enum class Status { Ok, Malformed, TooDeep };
    Status status = Status::Ok;
    // Byte offset where a malformed document went wrong; 0 otherwise.
    std::size_t errorOffset = 0;

    bool ok() const { return status == Status::Ok; }
};

// For callers whose walks over the document are all iterative.
constexpr int kNoDepthCap = 0;

// Parses `text` into `doc`. A malformed document keeps the part of the tree read before the error,
// so callers can salvage it; a document nested deeper than `maxDepth` is emptied, since later
// walks over it must not be able to exhaust the stack (kNoDepthCap: not checked). Failures are
// logged naming `what`.
XmlParseOutcome parseXmlDetailed(std::string_view text, pugi::xml_document& doc, Log& log,
                                 const std::string& what, int maxDepth = 64);

bool parseXml(std::string_view text, pugi::xml_document& doc, Log& log, const std::string& what,
              int maxDepth = 64);

// Depth of the deepest node below `root` (its children are at depth 1), walking without recursion.
// Stops counting once `limit` is exceeded and returns limit + 1.
int xmlDepth(const pugi::xml_node& root, int limit);

}  // namespace engine
