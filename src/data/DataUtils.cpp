/*
 * Turns manager effect ids, station areas, rarities and boost durations into icon kinds, captions
 * and image paths. Two parallel tables, read at effect id minus one, answer for the ids, and
 * GetSpriteEffect goes through GetManagerEffect to pick its picture. Input outside the tables gets
 * a fallback value or an empty text.
 */
#include "data/DataUtils.h"

#include <array>

#include "data/TableKeys.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"

namespace dv::DataUtils {

namespace {

using S = ManageEffectSprite;
// Index n holds the icon for id n + 1, so id 8 reads index 7, Mine. IsEffectId takes its upper
// bound from this array's size, so EFFECT_AREA must stay at least as long.
constexpr std::array<ManageEffectSprite, 16> EFFECT_SPRITE{
    S::Speed, S::Capacity, S::Cost,  S::Load,     S::Capacity, S::Capacity, S::Capacity, S::Mine,
    S::Speed, S::Cost,     S::Speed, S::Capacity, S::Load,     S::Capacity, S::Capacity, S::Cost,
};

using A = ManagerArea;
constexpr std::array<ManagerArea, 16> EFFECT_AREA{
    A::Ground,   A::None,     A::Ground,   A::Ground,   A::Ground,   A::None, A::None, A::Corridor,
    A::Corridor, A::Corridor, A::Elevator, A::Elevator, A::Elevator, A::None, A::None, A::Elevator,
};

bool IsEffectId(int effectID) {
    return effectID >= 1 && effectID <= static_cast<int>(EFFECT_SPRITE.size());
}

}  // namespace

ManageEffectSprite GetManagerEffect(int effectID) {
    return IsEffectId(effectID) ? EFFECT_SPRITE[effectID - 1] : ManageEffectSprite::Capacity;
}

ManagerArea GetManagerArea(int effectID) {
    return IsEffectId(effectID) ? EFFECT_AREA[effectID - 1] : ManagerArea::None;
}

std::string_view ManagerAreaText(ManagerArea area) {
    switch (area) {
        case ManagerArea::Corridor:
            return Text(DATA_TEXT::CORRIDOR);
        case ManagerArea::Ground:
            return Text(DATA_TEXT::GROUND);
        case ManagerArea::Elevator:
            return Text(DATA_TEXT::ELEVATOR);
        case ManagerArea::None:
            break;
    }
    return {};
}

std::string_view GetSpriteEffect(int effectID, bool active) {
    // The enum's number is the index into both picture lists, so their order must follow
    // ManageEffectSprite; an unknown id lands on index 0, Capacity.
    const auto at = static_cast<std::size_t>(GetManagerEffect(effectID));
    return active ? DATA_RESOURCES::IMAGE::BUTTON_SKILL[at]
                  : DATA_RESOURCES::IMAGE::DIALOG_MANAGER_SKILL_INACTIVE[at];
}

std::string_view GetAvatarSprite(ManagerArea area, int rarityID) {
    namespace IMAGE = DATA_RESOURCES::IMAGE;
    // Tested before the range check, which would otherwise answer -1 with the empty path; the area
    // plays no part here.
    if (rarityID == -1) return IMAGE::AVATAR_EMPTY;
    if (rarityID < 1 || rarityID > 3) return {};
    const auto at = static_cast<std::size_t>(rarityID - 1);
    switch (area) {
        case ManagerArea::Corridor:
            return IMAGE::AVATAR_CORRIDOR[at];
        case ManagerArea::Ground:
            return IMAGE::AVATAR_GROUND[at];
        case ManagerArea::Elevator:
            return IMAGE::AVATAR_ELEVATOR[at];
        case ManagerArea::None:
            break;
    }
    return {};
}

std::string GetItemBoostImage(int multiple, std::int64_t durationSeconds) {
    std::string path = "Images/UI/Shop/Boost/x";
    path += std::to_string(multiple);
    path += '_';
    using D = ItemBoostDuration;
    // Only an exact duration matches: multiple 2 for 12 hours ends in "x2_2", while an unlisted
    // duration leaves the path ending in "_".
    const auto is = [&](D d) { return durationSeconds == static_cast<std::int64_t>(d); };
    if (is(D::Minutex5) || is(D::Hour))
        path += '1';
    else if (is(D::Hourx12) || is(D::Day))
        path += '2';
    else if (is(D::Week) || is(D::Weekx2))
        path += '3';
    return path;
}

}  // namespace dv::DataUtils
