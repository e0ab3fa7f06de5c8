#pragma once

#include <string>

namespace game {

// The walkthrough's saved keys. Mind the orders: page first for "opened", level first for "done".
inline std::string pageOpenKey(int level, int page) {
    return "Tips" + std::to_string(page) + "_" + std::to_string(level);
}
inline std::string pageDoneKey(int level, int page) {
    return "PageOpOver" + std::to_string(level) + "_" + std::to_string(page);
}
inline std::string boughtPagePositionKey(int level) {
    return "new_showPage_buy" + std::to_string(level);
}

}  // namespace game
