#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace game {

// A line of the case notes: each time it is enabled its own text becomes the miscellaneous text
// `knownId` once what it watches is established, else `unknownId` (an id of 0 leaves the line
// empty). It watches the event `eventName`, or with `pageIndex` set, that whole evidence page.
class showEventText : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    bool established();

    std::string eventName;
    std::int32_t pageIndex = 0;
    std::int32_t knownId = 0;
    std::int32_t unknownId = 0;
};

}  // namespace game
