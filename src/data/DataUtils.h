#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/ManageEffectSprite.h"
#include "data/ManagerArea.h"

// Small lookups over the naming tables, keyed by table ids.
namespace dv::DataUtils {

// The icon kind of a manager effect id (1 to 16); any other id gives Capacity.
ManageEffectSprite GetManagerEffect(int effectID);

// The station a manager effect works on; None for the effects that belong to
// no station and for unknown ids.
ManagerArea GetManagerArea(int effectID);

// "矿井", "仓库" or "电梯"; the empty text for any other area.
std::string_view ManagerAreaText(ManagerArea area);

// The skill icon of an effect: the button icon while active, the grey one otherwise.
std::string_view GetSpriteEffect(int effectID, bool active);

// A manager's avatar. Rarity -1 is the empty seat; an area or rarity outside
// the tables gives the empty path.
std::string_view GetAvatarSprite(ManagerArea area, int rarityID);

// The shop picture of a boost item: "Images/UI/Shop/Boost/x<multiple>_<n>",
// n by duration (1: 5 min or 1 h, 2: 12 h or 1 day, 3: 1 or 2 weeks); another
// duration has no digit.
std::string GetItemBoostImage(int multiple, std::int64_t durationSeconds);

}  // namespace dv::DataUtils
