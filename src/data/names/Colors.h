/*
 * Parses the rarity and disabled-button colours at compile time; a malformed text would still
 * compile, but as white.
 */
#pragma once

#include <array>

#include "data/Utils.h"

namespace dv::COLOR {

// By manager rarity - 1.
inline constexpr std::array<Color, 3> COLOR_MANAGER_RARITY{
    Utils::GetColorFromHex("#FF992B"), Utils::GetColorFromHex("#FF5044"), Utils::GetColorFromHex("#21C8FF")};
// The last pair is alpha: E2 is 226, so 226 / 255 gives about 0.89 opacity.
inline constexpr Color COLOR_BUTTON_DISABLE = Utils::GetColorFromHex("#A5A5A5E2");
// By card rarity.
inline constexpr std::array<Color, 4> COLOR_WORKER_RARITY{
    Utils::GetColorFromHex("#C8C8D5FF"), Utils::GetColorFromHex("#4DA2E3FF"),
    Utils::GetColorFromHex("#CB4EFFFF"), Utils::GetColorFromHex("#F19718FF")};

}  // namespace dv::COLOR
