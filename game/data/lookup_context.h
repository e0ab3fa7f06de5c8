#pragma once

#include "engine/core/log.h"
#include "game/data/language.h"

namespace game {

// What every table lookup needs: where its diagnostics go and the device language of the moment.
struct LookupContext {
    engine::Log& log;
    LanguageSource language;

    SystemLanguage currentLanguage() const { return language ? language() : SystemLanguage::Other; }
};

}  // namespace game
