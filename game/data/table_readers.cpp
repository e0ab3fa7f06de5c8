/*
 * Components that load their spreadsheet table when they awake or start, with lookups that forward
 * to the tables of the world passed in. Four of them also record themselves in that world's
 * ReaderInstances. The lookups do not consult that record, so what they depend on is a loaded
 * table and not a particular component.
 */
#include "game/data/table_readers.h"

#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/data/world_tables.h"

namespace game {

namespace {
// The class-wide `instance` fields of the four readers that record theirs.
struct ReaderInstances {
    engine::Ref<GameTIshi> tips;
    engine::Ref<otherInfo> other;
    engine::Ref<readTipData> walkthrough;
    engine::Ref<readItemData> items;
};
// Kept through the world passed in and not in a C++ static, so callers need the right world to
// find a reader.
ReaderInstances& instances(engine::World& w) {
    return w.classState<ReaderInstances>();
}
}  // namespace

void GameTIshi::start() {
    // The record is overwritten without a check, so the last reader of this type to start is the
    // one instance() returns.
    instances(world()).tips = this;
    loadWorldTable(world(), TableId::GameTip);
}
std::string GameTIshi::getInfo(engine::World& w, std::int32_t gameID) {
    return worldTables(w).tips().getInfo(gameID);
}
GameTIshi* GameTIshi::instance(engine::World& w) {
    return instances(w).tips.get();
}

// Loads in awake, unlike the other readers here, which load in start.
void otherInfo::awake() {
    instances(world()).other = this;
    loadWorldTable(world(), TableId::OtherInfo);
}
std::string otherInfo::getInfo(engine::World& w, std::int32_t gameID) {
    return worldTables(w).otherInfo().getInfo(gameID);
}
otherInfo* otherInfo::instance(engine::World& w) {
    return instances(w).other.get();
}

void readTipData::start() {
    instances(world()).walkthrough = this;
    loadWorldTable(world(), TableId::Config);
}
std::string readTipData::getInfo(engine::World& w, std::int32_t gameID, std::int32_t Page) {
    return worldTables(w).walkthrough().getInfo(gameID, Page);
}
readTipData* readTipData::instance(engine::World& w) {
    return instances(w).walkthrough.get();
}

void readItemData::start() {
    instances(world()).items = this;
    loadWorldTable(world(), TableId::ItemPro);
}
// Items are looked up by a string id, passed on unchanged, where the other readers take numbers.
std::string readItemData::getInfo(engine::World& w, const std::string& itemID) {
    return worldTables(w).items().getInfo(itemID);
}
readItemData* readItemData::instance(engine::World& w) {
    return instances(w).items.get();
}

void seleInfos::start() {
    loadWorldTable(world(), TableId::SeleInfo);
}
// No value means that no row matched; a matching row without texts gives an empty vector, so
// callers must tell the two apart.
std::optional<std::vector<std::string>> seleInfos::getTalkList(engine::World& w,
                                                               std::int32_t time) {
    return worldTables(w).choices().getTalkList(time);
}

void talkInfos::start() {
    GameManager::GetInstance(world());  // the dialogue reader brings up the game core first
    loadWorldTable(world(), TableId::TalkInfo);
}
// Dialogue ids are kept as written, so a row with the id "007" is not found under 7, while the
// choice table would find it.
std::optional<std::vector<std::string>> talkInfos::getTalkList(engine::World& w,
                                                               std::int32_t time) {
    return worldTables(w).talks().getTalkList(time);
}

}  // namespace game
