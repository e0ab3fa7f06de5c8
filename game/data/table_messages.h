#pragma once

#include <string_view>

namespace game {

// Console texts of lookups that find nothing; content authors search the logs for them.
inline constexpr std::string_view kNoSuchGameId = "当前EXCEl里没有该游戏提示，请添加GameID--";
inline constexpr std::string_view kNoSuchCountry = "当前EXCEl里没有该国家提示，请添加Contury--";
inline constexpr std::string_view kNoSuchPage = "当前EXCEl里没有该页提示，请添加Page--";
inline constexpr std::string_view kNoSuchTalkId = "当前EXCEl里没有该对话id，请添加time--";

}  // namespace game
