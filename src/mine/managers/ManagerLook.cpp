/*
 * Paints a manager's rarity, picture and name onto widgets that the caller passes in. Everything
 * is keyed on the rarity number: ShowManagerLook turns a null row into -1, so an empty seat and a
 * rarity outside the tables take the same fallback through KnownRarity. No state is kept between
 * calls, and a null widget is skipped on its own without stopping the others.
 */
#include "mine/managers/ManagerLook.h"

#include <array>

#include "data/DataUtils.h"
#include "data/Utils.h"
#include "data/names/Colors.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Image.h"

namespace dv {
namespace {

// Indexed by rarity minus one, and its size is the upper bound in KnownRarity. A further colour
// here needs a further entry in the mark, name and text colour tables too, since the same index
// reads them.
constexpr std::array<Color, 3> kFrameColors{
    Utils::GetColorFromHex("#9BB0C1"), Utils::GetColorFromHex("#4EA3F0"), Utils::GetColorFromHex("#B36BEB")};
constexpr Color kEmptyFrame = Utils::GetColorFromHex("#C9B89A");

bool KnownRarity(int rarityID) {
    return rarityID >= 1 && rarityID <= static_cast<int>(kFrameColors.size());
}

}  // namespace

Color ManagerFrameColor(int rarityID) {
    return KnownRarity(rarityID) ? kFrameColors[static_cast<size_t>(rarityID - 1)] : kEmptyFrame;
}

std::string_view ManagerRarityText(int rarityID) {
    return KnownRarity(rarityID) ? Text(DATA_TEXT::MANAGER_RARITY[static_cast<size_t>(rarityID - 1)])
                                 : std::string_view{};
}

void ShowManagerPicture(Image* image, std::string_view sprite) {
    if (!image) return;
    const bool drawn = !sprite.empty() && Resources::Exists(sprite);
    image->SetSprite(std::string(sprite));
    // A missing picture is made fully transparent instead of being deactivated, and WHITE brings
    // it back once a sprite exists.
    image->SetColor(drawn ? Utils::WHITE : Color{0, 0, 0, 0});
}

void ShowManagerLook(ManagerArea area, const ManagerEntity::Param* row, Image* frame, Image* avatar,
                     RichTextLabel* rarity) {
    const int rarityID = row ? row->RarityID : -1;
    if (frame) frame->SetColor(ManagerFrameColor(rarityID));
    // The frame's colour has a shape beside it, for players who do not tell the colours apart.
    if (GameObject* mark = frame ? frame->GetGameObject().FindChild("RarityMark") : nullptr) {
        // Hidden for an empty seat, or the mark of the manager shown before would stay on the
        // frame.
        mark->SetActive(KnownRarity(rarityID));
        if (auto* image = mark->GetComponent<Image>(); image && KnownRarity(rarityID))
            image->SetSprite(
                std::string(DATA_RESOURCES::IMAGE::RARITY_MARK[static_cast<size_t>(rarityID - 1)]));
    }
    if (avatar) {
        // Until a picture is drawn for it the frame alone shows the manager.
        ShowManagerPicture(avatar, DataUtils::GetAvatarSprite(area, rarityID));
    }
    if (!rarity) return;
    if (KnownRarity(rarityID)) {
        rarity->SetTextKey(DATA_TEXT::MANAGER_RARITY[static_cast<size_t>(rarityID - 1)]);
        rarity->SetColor(COLOR::COLOR_MANAGER_RARITY[static_cast<size_t>(rarityID - 1)]);
    } else {
        rarity->SetTextKey(DATA_TEXT::MANAGER_DIALOG::NONE_ASSIGNED);
        rarity->SetColor(Utils::WHITE);
    }
}

}  // namespace dv
