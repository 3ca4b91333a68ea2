/*
 * Holds compile-time views over string literals, which stay valid for the whole run and can be
 * stored without copying.
 */
#pragma once

#include <string_view>

// The advert placements, each a decimal text passed to the advert bridge.
namespace dv::AD_PLACEMENT {

// The values are all different, so a placement can be told from its text alone; keep a new one
// distinct too.
inline constexpr std::string_view ActiveOffLine = "10004416";
inline constexpr std::string_view ActivePromoteGainDouble = "10004417";
inline constexpr std::string_view ActiveHallXianjin = "10004418";
inline constexpr std::string_view ActiveMinerUnlock = "10004419";
inline constexpr std::string_view ActiveInvester = "10004420";
inline constexpr std::string_view ActiveManagerSell = "10004421";
inline constexpr std::string_view ActiveGainDouble = "10004422";
inline constexpr std::string_view ActiveChestShop = "10004423";
inline constexpr std::string_view ActiveGoldShop = "10004424";
inline constexpr std::string_view ActiveMinerTimeReduceUnlock = "10004425";

}  // namespace dv::AD_PLACEMENT
