#pragma once

#include <string>

namespace engine {
class Log;
}

namespace app {

// The game carries texts for Simplified and Traditional Chinese, Japanese and English. Any other
// --lang tag is still used as the system language (so it gets the texts that language would get
// on a device) after a diagnostic that says so.
void checkLanguageOption(const std::string& tag, engine::Log& log);

}  // namespace app
