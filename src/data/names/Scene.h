#pragma once

#include <string_view>

namespace dv {

// Scene names.
namespace SCENE {
inline constexpr std::string_view INIT = "Init";
inline constexpr std::string_view LOAD = "Load";
inline constexpr std::string_view MINE = "Mine";
inline constexpr std::string_view WORLDMAP = "WorldMap";
}  // namespace SCENE

// Layout of the mine scene, in world units.
namespace SCENE_CONST {
inline constexpr float firstCorridorDistance = 2.08f;
inline constexpr float eachCorridorDistance = 3.3f;
inline constexpr float tierBackgroundStartY = 3.04f;
inline constexpr float corridorMaxDeltaX = 0.2f;
inline constexpr float corridorStartLength = 0.8f;
inline constexpr float corridorMaxLength = 1.6f;
inline constexpr float groundMaxDeltaX = 0.3f;
inline constexpr float groundLength = 3.5f;
}  // namespace SCENE_CONST

}  // namespace dv
