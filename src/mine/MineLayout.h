#pragma once

#include <string_view>

namespace dv {

class GameObject;
class RichTextLabel;

// Where the pieces of the mine scene stand, in world units. The shaft column
// hangs below the surface line; the elevator runs down its left side.
namespace MineLayout {

inline constexpr float kSurfaceY = 0.76f;         // top of the first shaft's band
inline constexpr float kElevatorX = -4.4f;        // the elevator shaft and cabin
inline constexpr float kCabinRestY = 1.19f;       // first stop (tier 1) is 2.08 lower
inline constexpr float kCableTopY = 4.6f;         // the cable leaves the elevator head's pulley
inline constexpr float kBoxX = -2.9f;             // a shaft's storage box
inline constexpr float kDiggerHomeX = -1.8f;      // diggers start beside the box
inline constexpr float kWarehouseX = 3.0f;        // the warehouse building
inline constexpr float kTransporterHomeX = 1.0f;  // transporters wait at the warehouse door
inline constexpr float kGroundWalkY = 2.55f;      // transporters walk along the grass
inline constexpr float kHalfScreenHeight = 9.6f;
inline constexpr float kShaftBandHalf = 1.65f;
inline constexpr int kMaxTiers = 30;

// A child showing a picture, at a local position, drawn in `order`.
GameObject& AddSprite(GameObject& parent, std::string_view name, std::string_view sprite, float x, float y,
                      int order);

// Text on a plate (a buy plate's price, a shaft's number): light bold text with the dark outline
// that keeps it readable on the plate's green, blue or wood.
RichTextLabel& AddPlateText(GameObject& plate, std::string_view name, int order);

}  // namespace MineLayout
}  // namespace dv
