// Feeds arbitrary bytes to every table reader as the text of its file, then asks each table
// for a few entries. Any crash, hang or sanitizer report is a bug.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "game/data/game_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    game::SystemLanguage language = game::SystemLanguage::Chinese;
    game::GameTables tables(log, [&] { return language; });
    tables.load([&](const std::string&) { return std::optional<std::string>(text); });
    for (const game::SystemLanguage l : {game::SystemLanguage::Chinese,
                                         game::SystemLanguage::Japanese,
                                         game::SystemLanguage::French}) {
        language = l;
        for (std::int32_t id = 0; id < 4; ++id) {
            (void)tables.tips().getInfo(id);
            (void)tables.otherInfo().getInfo(id);
            (void)tables.walkthrough().getInfo(id, id);
            (void)tables.items().getInfo(std::to_string(id));
            (void)tables.choices().getTalkList(id);
            (void)tables.talks().getTalkList(id);
        }
    }
    return 0;
}
