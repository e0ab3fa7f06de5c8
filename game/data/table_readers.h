#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

// The six reader components. Each loads its table into the world's index the first time one of
// them runs; the lookups are class-wide and work without an instance.

class GameTIshi : public engine::Component {  // "Data/GameTip"
  public:
    void start() override;
    static std::string getInfo(engine::World& world, std::int32_t gameID);
    static GameTIshi* instance(engine::World& world);
};

class otherInfo : public engine::Component {  // "Data/OtherInfo"
  public:
    void awake() override;
    static std::string getInfo(engine::World& world, std::int32_t gameID);
    static otherInfo* instance(engine::World& world);
};

class readTipData : public engine::Component {  // "Data/config"
  public:
    void start() override;
    static std::string getInfo(engine::World& world, std::int32_t gameID, std::int32_t Page);
    static readTipData* instance(engine::World& world);
};

class readItemData : public engine::Component {  // "Data/itemPro"
  public:
    void start() override;
    static std::string getInfo(engine::World& world, const std::string& itemID);
    static readItemData* instance(engine::World& world);
};

class seleInfos : public engine::Component {  // "Data/seleInfo"
  public:
    void start() override;
    static std::optional<std::vector<std::string>> getTalkList(engine::World& world,
                                                               std::int32_t time);
};

class talkInfos : public engine::Component {  // "Data/talkInfo"
  public:
    void start() override;
    static std::optional<std::vector<std::string>> getTalkList(engine::World& world,
                                                               std::int32_t time);
};

}  // namespace game
