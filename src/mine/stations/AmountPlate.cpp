/*
 * Makes a plate sprite with a coin label on a child object and keeps handles to both. Show stores
 * the amount and SetMasked the mask, and each applies the same rule, amount above 0 and not
 * masked, so they can be called in either order. A default-made plate has empty handles: it draws
 * nothing, reads as not visible and gives x 0.
 */
#include "mine/stations/AmountPlate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "mine/MineLayout.h"
#include "shell/CoinController.h"

namespace dv {

namespace {
constexpr float kFontSize = 0.36f;  // badge size on the canvas: small print never below 30 px
}

AmountPlate::AmountPlate(GameObject& parent, std::string_view name, CoinType coin, float x, float y,
                         int sortingOrder) {
    GameObject& plate =
        MineLayout::AddSprite(parent, name, "Images/Gameplay/Labels/money_plate", x, y, sortingOrder);
    plate.GetTransform().SetLocalScale(kScale);
    GameObject* text = parent.GetWorld().CreateObject("Amount", &plate);
    // Undo the plate's scale, so the text keeps its size.
    text->GetTransform().SetLocalScale(1.f / kScale);
    auto* label = text->AddComponent<RichTextLabel>();
    label->SetFontSize(kFontSize);
    label->SetBold(true);
    label->SetAlignment(TextAlign::Center);
    // One above the plate, so the text is not hidden behind it.
    label->SetSortingOrder(sortingOrder + 1);
    auto* coinLabel = text->AddComponent<CoinController>();
    coinLabel->SetCoinType(coin);
    plate_ = &plate;
    label_ = coinLabel;
    // Hidden until the first Show; shown_ starts at -1, so even Show(0) counts as a change.
    plate.SetActive(false);
}

void AmountPlate::Show(double amount) {
    GameObject* plate = plate_.Get();
    CoinController* label = label_.Get();
    // Leaves before shown_ is stored when a handle is empty, so an amount that was never drawn is
    // not remembered as drawn.
    if (!plate || !label || amount == shown_) return;
    shown_ = amount;
    plate->SetActive(amount > 0 && !masked_);
    label->SetMoney(amount);
}

void AmountPlate::SetMasked(bool masked) {
    if (masked == masked_) return;
    masked_ = masked;
    // Show skips an equal amount, so a changed mask is applied here from the stored one: with
    // shown_ at 5, unmasking brings the plate back at once.
    if (GameObject* plate = plate_.Get()) plate->SetActive(shown_ > 0 && !masked_);
}

float AmountPlate::WorldX() const {
    const GameObject* plate = plate_.Get();
    return plate ? plate->GetTransform().Position().x : 0.f;
}

void AmountPlate::MoveTo(float x, float y) {
    if (GameObject* plate = plate_.Get()) plate->GetTransform().SetLocalPosition({x, y});
}

CoinController* AmountPlate::Label() const {
    return label_.Get();
}

bool AmountPlate::Visible() const {
    const GameObject* plate = plate_.Get();
    return plate && plate->ActiveSelf();
}

}  // namespace dv
