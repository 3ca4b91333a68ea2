#pragma once

#include <array>
#include <string_view>

#include "data/ContinentType.h"

// Object tags the scenes carry and the reward effects look for.
namespace dv::TAG {

// The layer reward pop-ups and flying coins are put under.
inline constexpr std::string_view EFFECT = "effect";
inline constexpr std::string_view SUPER_CASH_ICON = "supercashicon";
// Cash icons by continent, and the one any scene may carry instead.
inline constexpr std::array<std::string_view, CONTINENT_COUNT> CASH_ICON{"grasscashicon", "sandcashicon",
                                                                         "sakuracashicon"};
inline constexpr std::string_view ANY_CASH_ICON = "cashicon";
// Skill-point icons by continent.
inline constexpr std::array<std::string_view, CONTINENT_COUNT> SKILL_ICON{
    "grass_skill_icon", "sand_skill_icon", "sakura_skill_icon"};
inline constexpr std::string_view CHEST_ICON = "chest_icon";

}  // namespace dv::TAG
