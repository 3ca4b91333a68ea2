/*
 * Makes a shaft's buy button glow while the cash reaches the shaft's price, and turns a tap into a
 * purchase request to the mine. Init attaches the glow and subscribes to cash changes, each of
 * which compares cash and price again.
 */
#include "mine/stations/ShaftBuyButton.h"

#include "data/DataManager.h"
#include "effects/AttentionFlash.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "mine/MineController.h"
#include "shell/GameController.h"

namespace dv {

namespace {
// The glow is round and the plate wide: this size shows it around the plate's ends.
constexpr float kGlowScale = 2.2f;
}  // namespace

void ShaftBuyButton::Init(MineController& mine, int tier) {
    mine_ = &mine;
    tier_ = tier;
    GameObject& button = GetGameObject();
    const auto* plate = button.GetComponent<SpriteRenderer>();
    AttentionFlash::Look look;
    look.scale = kGlowScale;
    // One below the plate, so the glow lies behind it.
    look.sortingOrder = plate ? plate->SortingOrder() - 1 : 0;
    flash_ = &AttentionFlash::Attach(button, look);
    if (GameController* game = GameController::Instance())
        game->OnMineCashChangeCallback.Add(this, [this] { CheckUpgradable(); });
    // The callback reports changes, so the starting state needs its own check.
    CheckUpgradable();
}

void ShaftBuyButton::CheckUpgradable() {
    const MineController* mine = mine_.Get();
    AttentionFlash* flash = flash_.Get();
    if (!mine || !flash) return;
    flash->SetOn(DataManager::Instance().Cash() >= mine->ShaftPrice(tier_));
}

bool ShaftBuyButton::Flashing() const {
    const AttentionFlash* flash = flash_.Get();
    return flash && flash->IsOn();
}

void ShaftBuyButton::OnPointerClick(const PointerEvent&) {
    // The glow does not gate the tap: the request goes to the mine either way.
    if (MineController* mine = mine_.Get()) mine->BuyShaft(tier_);
}

}  // namespace dv
