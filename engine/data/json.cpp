/*
 * Parses JSON text in two passes and narrows JSON numbers to float. parseJson() first runs
 * DepthProbe over the text through the library's event interface, and builds the document only if
 * the nesting is within the cap. Syntax errors are left to the second pass, whose exception
 * becomes a log line.
 */
#include "engine/data/json.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {
// Counts nesting without building anything; stops at the first level past the cap.
struct DepthProbe : nlohmann::json_sax<nlohmann::json> {
    int depth = 0, maxDepth;
    bool tooDeep = false;
    explicit DepthProbe(int cap) : maxDepth(cap) {}
    bool push() {
        // With a cap of 2, "[[[" sets tooDeep at the third bracket, and the false returned makes
        // the parser stop there.
        if (++depth > maxDepth) tooDeep = true;
        return !tooDeep;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return push(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return push(); }
    bool end_array() override { return --depth, true; }
    // Ends the probe quietly; the second pass meets the same error and reports it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};
}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, Log& log, const std::string& what,
                                        int maxDepth) {
    DepthProbe probe(maxDepth);
    // The result is not used, because false can mean either bad syntax or too much depth; tooDeep
    // tells them apart.
    nlohmann::json::sax_parse(text.begin(), text.end(), &probe);
    if (probe.tooDeep) {
        log.error(what, ": JSON nested deeper than ", maxDepth, " levels; ignored");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        log.error(what, ": bad JSON: ", e.what());
        return std::nullopt;
    }
}

std::optional<float> jsonFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // Has to come before the cast, since converting a double outside float's range is undefined.
    // 1e39 is a valid double but is refused here.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(d);
}

}  // namespace engine
