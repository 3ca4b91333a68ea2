/*
 * Offers an unbought shaft for super cash beside its cash button. AddTo builds the button and Init
 * ties it to the mine; from then on changes in idle cash or super cash run CheckButtonSuperCash,
 * which works out the price afresh, shows or hides the button and lays out the pair. A tap runs
 * the same check before spending, then has the mine give the shaft.
 */
#include "mine/stations/ShaftSuperCashButton.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/MineController.h"
#include "mine/MineLayout.h"
#include "shell/GameController.h"

namespace dv {
namespace {

// Side by side, the two buttons share the row; alone, the cash button stands in its middle.
constexpr float kPairOffset = 1.9f;
constexpr float kPairScale = 0.8f;
const Color kAffordable = Color::FromBytes(255, 255, 255);
const Color kShort = Color::FromBytes(255, 150, 140);

}  // namespace

// The price grows with how many seconds of idle income the cash price equals. A ratio of 1000
// gives about 234.4 after the power, 21.1 after the factor, so 21 before the lower bound applies.
// The negated test also turns away a NaN income.
std::optional<double> ShaftSuperCashButton::Price(double cashPrice, double continentIdlePerSecond) {
    if (!(continentIdlePerSecond > 0) || !std::isfinite(cashPrice)) return std::nullopt;
    // The exponent is the game's single-precision 0.79.
    const double p =
        std::max(kMinPrice,
                 std::floor(std::pow(cashPrice / continentIdlePerSecond, static_cast<double>(0.79f)) * 0.09));
    // A tiny income can make the division overflow to infinity; that, like a price at the upper
    // limit, means no offer.
    if (!std::isfinite(p) || p >= kMaxPrice) return std::nullopt;
    return p;
}

ShaftSuperCashButton& ShaftSuperCashButton::AddTo(GameObject& initGroup, GameObject& cashButton,
                                                  MineController& mine, int tier, int order) {
    GameObject& object = MineLayout::AddSprite(
        initGroup, "ButtonNewShaftSuperCash", "Images/Gameplay/Shaft/buy_supercash",
        cashButton.GetTransform().LocalPosition().x, cashButton.GetTransform().LocalPosition().y, order);
    RichTextLabel& price = MineLayout::AddPlateText(object, "Price", order + 1);
    auto* button = object.AddComponent<ShaftSuperCashButton>();
    button->Init(mine, tier, price, cashButton);
    return *button;
}

void ShaftSuperCashButton::Init(MineController& mine, int tier, RichTextLabel& price,
                                GameObject& cashButton) {
    mine_ = &mine;
    tier_ = tier;
    label_ = &price;
    cashButton_ = &cashButton;
    // Taken before the first check moves the cash button. Positions are worked out from this
    // stored x, so repeated checks do not push the buttons further apart.
    cashButtonX_ = cashButton.GetTransform().LocalPosition().x;
    mine.OnUpdateIdleCash.Add(this, [this] { CheckButtonSuperCash(); });
    CheckButtonSuperCash();
}

void ShaftSuperCashButton::Start() {
    if (GameController* game = GetGameController())
        game->OnMineSuperCashChangeCallback.Add(this, [this] { CheckButtonSuperCash(); });
    CheckButtonSuperCash();
}

void ShaftSuperCashButton::CheckButtonSuperCash() {
    MineController* mine = mine_.Get();
    if (!mine) return;
    const CorridorLevelController* shaft = mine->Column().Shaft(tier_);
    DataManager& data = DataManager::Instance();
    // Cleared first, so a shaft that is missing, already active or without idle income in the mine
    // leaves no old price behind.
    price_.reset();
    if (shaft && !shaft->IsActiveMine() && data.CurrentMineSavegame().IdleCash > 0)
        price_ = Price(mine->ShaftPrice(tier_), data.TotalIdleCash());
    GetGameObject().SetActive(price_.has_value());
    if (GameObject* cash = cashButton_.Get()) {
        Vector3 p = cash->GetTransform().LocalPosition();
        // With a home x of 0 the cash button goes to -1.9 and this one to 1.9, both at 0.8 scale;
        // without an offer the cash button returns to 0 at full size.
        p.x = price_ ? cashButtonX_ - kPairOffset : cashButtonX_;
        cash->GetTransform().SetLocalPosition(p);
        cash->GetTransform().SetLocalScale(price_ ? kPairScale : 1.f);
    }
    if (!price_) return;
    Vector3 own = GetTransform().LocalPosition();
    own.x = cashButtonX_ + kPairOffset;
    GetTransform().SetLocalPosition(own);
    GetTransform().SetLocalScale(kPairScale);
    if (RichTextLabel* label = label_.Get()) {
        label->SetText(NumberFormatter::MinifyFormat(*price_));
        // Too little super cash changes just the colour; the button stays on show and a tap still
        // reaches UseSuperCash.
        label->SetColor(CheckEnoughSuperCash(*price_) ? kAffordable : kShort);
    }
}

void ShaftSuperCashButton::OnPointerClick(const PointerEvent&) {
    // Brings the price up to date before it is charged, and may withdraw the offer, in which case
    // the tap does nothing.
    CheckButtonSuperCash();
    if (!price_) return;
    // The callback holds a handle and the tier by value instead of this button, so it does not
    // depend on the button still existing, and it does nothing if the mine is gone.
    Handle<MineController> mine = mine_;
    const int tier = tier_;
    UseSuperCash(*price_, SpendSuperCashType::UnlockMineShaft, [mine, tier] {
        if (MineController* m = mine.Get()) m->GiveShaft(tier);
    });
}

DV_REGISTER_COMPONENT(ShaftSuperCashButton);

}  // namespace dv
