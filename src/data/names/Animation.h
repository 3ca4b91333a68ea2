#pragma once

#include <array>
#include <string_view>

#include "data/ContinentType.h"

// Names of animations and skins inside the skeleton rigs; the rigs under
// assets/Skeletons must carry every one of them.
namespace dv::ANIMATION {

// Common to several rigs.
inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view ANIMATION = "animation";
inline constexpr std::string_view EXPLODE = "explode";

// Mine-shaft digger.
inline constexpr std::string_view WALK = "walk";
inline constexpr std::string_view DIG = "dig";
inline constexpr std::string_view SMASH = "smash";
inline constexpr std::string_view DRILL = "drill";
inline constexpr std::string_view WALK_BAG = "walk_bag";
inline constexpr std::string_view T_IDLE_WALK = "T_idle_walk";
inline constexpr std::string_view T_WALK_DIG = "T_walk_dig";
inline constexpr std::string_view T_BAG_IDLE = "T_bag_idle";

// Managers and the elevator operator.
inline constexpr std::string_view WAVE = "wave";
inline constexpr std::string_view JUN_AURA_IDLE = "jun_aura_idle";
inline constexpr std::string_view JUN_AURA_WAVE = "jun_aura_wave";
inline constexpr std::string_view SEN_AURA_IDLE = "sen_aura_idle";
inline constexpr std::string_view SEN_AURA_WAVE = "sen_aura_wave";
inline constexpr std::string_view EXE_AURA_IDLE = "exe_aura_idle";
inline constexpr std::string_view EXE_AURA_WAVE = "exe_aura_wave";
// By manager rarity - 1.
inline constexpr std::array<std::string_view, 3> MANAGER_AURA_IDLE{JUN_AURA_IDLE, SEN_AURA_IDLE,
                                                                   EXE_AURA_IDLE};
inline constexpr std::array<std::string_view, 3> MANAGER_AURA_WAVE{JUN_AURA_WAVE, SEN_AURA_WAVE,
                                                                   EXE_AURA_WAVE};
inline constexpr std::array<std::string_view, 3> MANAGER_SKIN{"1_junior", "2_senior", "3_executive"};

// Warehouse transporter, by card rarity.
inline constexpr std::string_view IDLE_RARE = "idle_rare";
inline constexpr std::string_view IDLE_EPIC = "idle_epic";
inline constexpr std::string_view IDLE_LEGENDARY = "idle_legendary";
inline constexpr std::string_view WALK_RARE = "walk_rare";
inline constexpr std::string_view WALK_EPIC = "walk_epic";
inline constexpr std::string_view WALK_LEGENDARY = "walk_legendary";

// Elevator head at the surface, by continent; the Sand and Sakura rigs name
// their one animation differently.
inline constexpr std::string_view MATERIAL_OUT_SAND = "material out";
inline constexpr std::string_view MATERIAL_OUT_SAKURA = "material_out";
inline constexpr std::array<std::string_view, CONTINENT_COUNT> ELEVATOR_HEAD{ANIMATION, MATERIAL_OUT_SAND,
                                                                             MATERIAL_OUT_SAKURA};
// The skin the Grass and Sand elevator heads start with.
inline constexpr std::string_view DEFAULT_SKIN = "default";

// Squirrel.
inline constexpr std::string_view FORWARD = "forward";
inline constexpr std::string_view BACKWARD = "backward";

// Worker skin by card id mod 10.
inline constexpr std::array<std::string_view, 10> WORKER_SKIN{
    "common1", "common2", "common3", "common4", "rare1", "rare2", "rare3", "epic1", "epic2", "legendary"};

// Ore skin by continent, then mine index. "obidian" and "r9" are the names the
// ore rigs use, not the resource sprite names.
inline constexpr PerMine<std::string_view> RESOURCE_SKIN{{
    {"coal", "gold", "ruby", "diamond", "emerald"},
    {"sunstone", "amber", "platinum", "obidian", "r9"},
    {"moonstone", "crystal", "jade", "blue_gem", "pink_fire_gem"},
}};

}  // namespace dv::ANIMATION
