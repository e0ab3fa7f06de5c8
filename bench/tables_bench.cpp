// Loading the six text tables against a bare XML parse of the same files: the difference is the
// cost of the indexes. Each table has 5,000 rows, shaped like the bundled ones.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/xml.h"
#include "game/data/game_tables.h"

namespace {

// Data rows per table; the header row comes on top.
constexpr int kRows = 5000;
const char* const kCountries[] = {"中国", "日本", "USA"};

// The text goes in as it is, so callers must pass none that contains an ampersand or a less-than
// sign.
std::string cell(const std::string& text) {
    return "    <Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>\n";
}

// Builds the spreadsheet XML in one string: a worksheet with one table, a Row for each inner
// vector and a Cell for each string. Rows may differ in length.
std::string workbook(const std::vector<std::vector<std::string>>& rows) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
        " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
        " <Worksheet ss:Name=\"Sheet1\">\n  <Table>\n";
    for (const auto& row : rows) {
        xml += "   <Row>\n";
        for (const auto& text : row)
            xml += cell(text);
        xml += "   </Row>\n";
    }
    return xml + "  </Table>\n </Worksheet>\n</Workbook>\n";
}

// The number makes neighboring rows differ, and the Chinese ending adds multi-byte UTF-8 to the
// parse.
std::string line(int i) {
    return "The tide came in at " + std::to_string(i) + " o'clock and the lamp went out 海鸥岬";
}

// Row i of each table; the header is added by the caller.
std::vector<std::string> rowOf(game::TableId table, int i) {
    // Three rows in a row share an id, one per country: rows 0 to 2 have id 0, rows 3 to 5 id 1.
    // The last id, 1666, has only rows 4998 and 4999 and so lacks the third country.
    const std::string country = kCountries[i % 3];
    const std::string id = std::to_string(i / 3);
    switch (table) {
        case game::TableId::GameTip:
        case game::TableId::OtherInfo:
            return {country, id, line(i)};
        case game::TableId::Config:
            // Two numbers form the key here: row 1234 gets 4 and 11, from 1234 / 300 and 411 %
            // 100. A block of 300 rows holds 100 ids in three countries, so no key repeats. The
            // third country is written 美国 in this table, not USA.
            return {i % 3 == 2 ? "美国" : country, std::to_string(i / 300),
                    std::to_string(i / 3 % 100), line(i)};
        case game::TableId::ItemPro:
            // Keyed by a name that is unique to the row, with no country column.
            return {"item" + std::to_string(i), "钥匙", line(i), "鍵"};
        case game::TableId::SeleInfo:
            return {country,           id, "0|" + line(i), "0|" + line(i + 1), "0|" + line(i + 2),
                    "0|" + line(i + 3)};
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value outside the enum.
        case game::TableId::TalkInfo:
            break;
    }
    return {country,
            id,
            "8|" + line(i),
            "3|" + line(i + 1),
            "2|" + line(i + 2),
            "3|" + line(i + 3),
            "8|" + line(i + 4)};
}

// Built on the first call and shared from then on. Callers fetch it before their timed loop, so
// that generating the text is not measured.
const std::map<std::string, std::string>& generatedTables() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> out;
        for (const game::TableId table : game::kAllTables) {
            std::vector<std::vector<std::string>> rows{{"key", "id", "text", "more"}};
            for (int i = 0; i < kRows; ++i)
                rows.push_back(rowOf(table, i));
            // The key is the path the loader asks its provider for; the providers look it up with
            // at(), which throws on an unknown path.
            out[std::string(game::tablePath(table))] = workbook(rows);
        }
        return out;
    }();
    return texts;
}

std::int64_t totalBytes() {
    std::int64_t bytes = 0;
    for (const auto& [path, text] : generatedTables())
        bytes += static_cast<std::int64_t>(text.size());
    return bytes;
}

void BM_LoadSixTables(benchmark::State& state) {
    const auto& texts = generatedTables();
    const game::TableTextProvider provider = [&](const std::string& path) {
        return std::optional<std::string>(texts.at(path));
    };
    for (auto _ : state) {
        engine::Log log;
        log.setEcho(false);
        // New tables in each iteration, so that a load never finds data from the one before.
        // Making and destroying them is part of the measured time.
        game::GameTables tables(log, [] { return game::SystemLanguage::English; });
        tables.load(provider);
        benchmark::DoNotOptimize(tables.tips().idCount());
        // Any record in the log turns the result into an error, so that a load that complained
        // about its input is not reported as a valid timing.
        if (!log.records().empty()) state.SkipWithError(log.records().front().text.c_str());
    }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_LoadSixTables)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseSixTables(benchmark::State& state) {
    const auto& texts = generatedTables();
    for (auto _ : state) {
        for (const auto& [path, text] : texts) {
            // The loader gets its texts by value, so the baseline copies them too.
            const std::string copy = text;
            // One document per file, so the time includes freeing its tree.
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_buffer(copy.data(), copy.size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_PugixmlParseSixTables)->Unit(benchmark::kMillisecond);

// The same parse through the engine's entry point, which adds the depth cap.
void BM_ParseXmlSixTables(benchmark::State& state) {
    const auto& texts = generatedTables();
    engine::Log log;
    for (auto _ : state) {
        for (const auto& [path, text] : texts) {
            // Copied as in the plain pugixml run, so that the gap between the two is the cost of
            // parseXml itself.
            const std::string copy = text;
            pugi::xml_document doc;
            benchmark::DoNotOptimize(engine::parseXml(copy, doc, log, path));
        }
    }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_ParseXmlSixTables)->Unit(benchmark::kMillisecond);

void BM_TipLookup(benchmark::State& state) {
    const auto& texts = generatedTables();
    engine::Log log;
    log.setEcho(false);
    // Loaded once, outside the loop; only the lookups are timed.
    game::GameTables tables(log, [] { return game::SystemLanguage::Japanese; });
    tables.load(
        [&](const std::string& path) { return std::optional<std::string>(texts.at(path)); });
    std::int32_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables.tips().getInfo(id));
        // Walks the ids 0 to 1665 and starts again. Id 1666, whose rows are incomplete, is left
        // out.
        id = (id + 1) % (kRows / 3);
    }
}
BENCHMARK(BM_TipLookup);

}  // namespace
