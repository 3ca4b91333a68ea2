/*
 * Fills one reward slot of an expedition card from an item id. SetData looks the id up in the item
 * table, sets the visibility of every widget, and then writes the picture and texts that suit the
 * item's type. Because visibility is decided anew on each call, a reused slot does not keep
 * showing the text fields of its former item.
 */
#include "progression/expeditions/ExpeditionItemComponent.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/DataManager.h"
#include "data/DataUtils.h"
#include "data/ItemType.h"
#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Image.h"

namespace dv {
namespace {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

constexpr std::string_view kInstantCashPicture = "Images/UI/Shop/Boost/CoinGroup";
// By ChestType: the chests' icons, drawn on the icon grid.
constexpr std::array<std::string_view, 4> kChestPictures{
    "Images/UI/TextSprites/chest1", "Images/UI/TextSprites/chest2", "Images/UI/TextSprites/chest3",
    "Images/UI/TextSprites/chest4"};

}  // namespace

void ExpeditionItemComponent::Describe(PropertyTable<ExpeditionItemComponent>& t) {
    using C = ExpeditionItemComponent;
    t.Add("Icon", &C::Icon)
        .Add("TextLeft", &C::TextLeft)
        .Add("TextRight", &C::TextRight)
        .Add("TextMiddle", &C::TextMiddle)
        .Add("QuestionMark", &C::QuestionMark);
}

DV_REGISTER_COMPONENT(ExpeditionItemComponent);

void ExpeditionItemComponent::SetData(int itemId, const ExpeditionEntity::Param* row, bool revealed) {
    itemId_ = itemId;
    // Find yields a pointer to the stored row pointer, or null for an unknown id, hence the second
    // step to reach the row.
    const ItemsEntity::Param* const* found = DataManager::Instance().Tables().ItemDictionary.Find(itemId);
    const ItemsEntity::Param* item = found ? *found : nullptr;
    // Without an item the type is a mere filler: shown is then false, so the switch is not
    // reached.
    const auto type = item ? static_cast<ItemType>(item->ItemType) : ItemType::AddCashAmount;
    // An id the table does not know looks just like an unrevealed reward: question mark, no icon,
    // no text.
    const bool shown = revealed && item;
    SetActive(QuestionMark, !shown);
    SetActive(Icon, shown);
    // One centred text serves rewards with a single figure, while an income factor needs two, the
    // factor on the left and its duration on the right.
    const bool middle = shown && (type == ItemType::AddSuperCash || type == ItemType::InstantCash ||
                                  type == ItemType::AddChest);
    const bool sides = shown && type == ItemType::IncomeFactor;
    SetActive(TextMiddle, middle);
    SetActive(TextLeft, sides);
    SetActive(TextRight, sides);
    // Past this point item is not null, which the cases below rely on.
    if (!shown) return;

    switch (type) {
        case ItemType::AddSuperCash:
            if (Icon) Icon->SetSprite(std::string(DATA_RESOURCES::IMAGE::PURCHASE_SUPER_CASH));
            // The upper limit comes from the expedition's rarity row, not from the item; without a
            // row it reads as 0.
            if (TextMiddle)
                TextMiddle->SetText(std::string(Text(DATA_TEXT::EXPEDITION::UP_TO)) + " " +
                                    NumberFormatter::MinifyFormat(row ? row->SuperCashMax : 0) + " " +
                                    std::string(SPRITES::SUPER_CASH));
            break;
        case ItemType::IncomeFactor:
            // The picture is picked by the factor cut to a whole number, so 2.5 would pick as 2,
            // while the left text is given the uncut factor.
            if (Icon)
                Icon->SetSprite(DataUtils::GetItemBoostImage(
                    static_cast<int>(item->CompleteIncomeIncreaseFactor), item->ActiveTimeSeconds));
            if (TextLeft)
                TextLeft->SetText(NumberFormatter::MinifyIncomeFactor(item->CompleteIncomeIncreaseFactor) +
                                  std::string(Text(DATA_TEXT::ITEM_DESCRIPTION::MULTIPLIER)) +
                                  std::string(SPRITES::MULTI));
            if (TextRight)
                TextRight->SetText(std::string(SPRITES::CLOCK) +
                                   NumberFormatter::FormatTimeString(item->ActiveTimeSeconds, false));
            break;
        case ItemType::InstantCash:
            if (Icon) Icon->SetSprite(std::string(kInstantCashPicture));
            if (TextMiddle)
                TextMiddle->SetText(NumberFormatter::FormatTimeString(item->InstantCashTime, false) + " " +
                                    CurrentCashSprite());
            break;
        case ItemType::AddChest: {
            // Clamping before the cast keeps the index inside the four pictures: a type of 7 gives
            // the last one and -1 the first, where an unclamped -1 would become a huge index.
            const auto chest = static_cast<size_t>(std::clamp(item->ChestType, 0, 3));
            if (Icon) Icon->SetSprite(std::string(kChestPictures.at(chest)));
            if (TextMiddle) TextMiddle->SetText("x" + std::to_string(item->ChestNumber));
            break;
        }
        default:
            break;
    }
}

}  // namespace dv
