/*
 * Shows and sells one skill-point offer, fixed by Init as a continent, a pack size and a currency.
 * UpdateData derives the whole look from the save data, and it runs again after cash, skill point
 * and language changes. A tap checks the lock and the maximum, then takes the payment; both
 * currencies end in AddSkillPointSuccess, which grants the points.
 */
#include "progression/skillshop/DialogSkillShopItem.h"

#include <string>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/skillshop/SkillShopPrice.h"
#include "services/AudioController.h"
#include "shell/CoinController.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

// The at() call throws for an index outside the table, so callers pass continent_, which Init has
// already checked.
std::string PointIcon(int continent) {
    return std::string(DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT.at(static_cast<size_t>(continent)));
}

}  // namespace

void DialogSkillShopItem::Describe(PropertyTable<DialogSkillShopItem>& t) {
    using I = DialogSkillShopItem;
    t.Add("BuyCost", &I::BuyCost)
        .Add("ItemText", &I::ItemText)
        .Add("IconX10", &I::IconX10)
        .Add("IconLock", &I::IconLock)
        .Add("ButtonBuy", &I::ButtonBuy)
        .Add("ButtonCaption", &I::ButtonCaption)
        .Add("UnlockText", &I::UnlockText);
}

DV_REGISTER_COMPONENT(DialogSkillShopItem);

void DialogSkillShopItem::Awake() {
    if (ButtonBuy) ButtonBuy->AddListener(this, [this] { OnClickBuy(); });
    // Super cash changes are not listened for here; the shop dialog refreshes its rows on those.
    if (GameController* game = GetGameController()) {
        game->OnGlobalCashChangeCallback.Add(this, [this] { UpdateData(); });
        game->OnSkillpointChangeCallback.Add(this, [this] { UpdateData(); });
    }
}

void DialogSkillShopItem::Init(int continent, bool isBuyx10, bool buyWithSuperCash) {
    // An unknown continent falls back to 0, because continent_ later indexes the icon and name
    // tables.
    continent_ = IsContinent(continent) ? continent : 0;
    isBuyx10_ = isBuyx10;
    buyWithSuperCash_ = buyWithSuperCash;
    GetGameObject().SetName(std::string("SkillShopItem") + (buyWithSuperCash ? "SuperCash" : "Cash") +
                            std::to_string(continent_) + (isBuyx10 ? "x10" : "x1"));
    if (ItemText) ItemText->SetText(PointIcon(continent_));
    if (BuyCost) BuyCost->SetCoinType(buyWithSuperCash ? CoinType::SuperCash : GetCoinType(continent_));
    OnLanguageChanged();
    UpdateData();
}

void DialogSkillShopItem::OnLanguageChanged() {
    if (UnlockText)
        UnlockText->SetText(FormatText(DATA_TEXT::SKILL_SHOP::LOCKED, dv::Text(DATA_TEXT::CONTINENT::LIST.at(
                                                                          static_cast<size_t>(continent_)))));
    UpdateData();
}

// The save holds the furthest continent opened, so a value of 1 unlocks continents 0 and 1 but not
// 2.
bool DialogSkillShopItem::IsUnlocked() const {
    return DataManager::Instance().SavegameData().CurrentContinentUnlocked >= continent_;
}

bool DialogSkillShopItem::IsMaxSkillPoint() const {
    const DataManager& data = DataManager::Instance();
    // The pack's own point count goes into the check, so the single and the ten pack of a
    // continent are judged separately.
    return dv::IsMaxSkillPoint(data.SkillPointNetworthByContinent(continent_), Count(),
                               data.MaxSkillPointByContinent(continent_));
}

// The super cash price depends only on the pack size. The cash price depends on how many points of
// this continent were bought with cash so far, so points bought for super cash do not move it.
double DialogSkillShopItem::Price() const {
    if (buyWithSuperCash_) return SuperCashSkillPointCost(isBuyx10_);
    const int bought = DataManager::Instance().SkillPointFromCashByContinent(continent_);
    return isBuyx10_ ? Next10SkillPointCost(bought) : NextSkillPointCost(bought);
}

// There are three looks. A locked row shows the lock and its text, without button or price. An
// unlocked row at the maximum keeps a disabled button with the maximum caption and hides the
// price. Otherwise the button can be pressed and the price is shown.
void DialogSkillShopItem::UpdateData() {
    const bool unlocked = IsUnlocked();
    const bool max = IsMaxSkillPoint();
    if (IconLock) IconLock->SetActive(!unlocked);
    if (UnlockText) UnlockText->GetGameObject().SetActive(!unlocked);
    if (ItemText) ItemText->GetGameObject().SetActive(unlocked);
    if (IconX10) IconX10->SetActive(unlocked && isBuyx10_);
    if (ButtonBuy) {
        ButtonBuy->GetGameObject().SetActive(unlocked);
        ButtonBuy->SetInteractable(!max);
    }
    if (ButtonCaption)
        ButtonCaption->SetText(std::string(dv::Text(max ? DATA_TEXT::MAX : DATA_TEXT::SKILL_SHOP::BUY)));
    if (!BuyCost) return;
    BuyCost->GetGameObject().SetActive(unlocked && !max);
    BuyCost->SetMoney(Price());
    // The same checks the purchase makes, so the colour never disagrees with it.
    BuyCost->SetMoneyColor(buyWithSuperCash_ ? CheckEnoughSuperCash(Price())
                                             : CheckEnoughCash(Price(), continent_));
}

void DialogSkillShopItem::OnClickBuy() {
    if (!IsUnlocked()) return;
    // Checked again at the tap, before any payment, rather than relying on the button being
    // disabled.
    if (RefuseAtMax()) return;
    const double price = Price();
    if (buyWithSuperCash_) {
        const SkillPointOffer offer{PointIcon(continent_), isBuyx10_};
        // The confirmation can outlast this row, so the callbacks hold a handle and test it
        // instead of capturing this.
        Handle<DialogSkillShopItem> self(this);
        // Points can arrive while the confirmation is up (a daily reward, a chest): asked again
        // there, so super cash is never taken for points the path has no room left for.
        UseSuperCash(
            price, SpendSuperCashType::PurchaseSkillPoint,
            [self] {
                if (self) self->AddSkillPointSuccess();
            },
            nullptr, &offer, [self] { return self && !self->RefuseAtMax(); });
        // Nothing is granted here for super cash; the points come from the success callback.
        return;
    }
    // Cash needs no callback: the points are added at once, and only if UseCash reports that it
    // was paid.
    if (UseCash(price, continent_)) AddSkillPointSuccess();
}

// Returns true when the purchase must stop. The refusal holds even without a toast controller, and
// the row is redrawn to show the maximum.
bool DialogSkillShopItem::RefuseAtMax() {
    if (!IsMaxSkillPoint()) return false;
    if (GameController* game = GetGameController(); game && game->ToastController)
        game->ToastController->StartToast(
            FormatText(DATA_TEXT::SKILL_SHOP::MAXED_TOAST, PointIcon(continent_)));
    UpdateData();
    return true;
}

// Call only after payment has gone through, as nothing is checked or charged here.
void DialogSkillShopItem::AddSkillPointSuccess() {
    DataManager& data = DataManager::Instance();
    // Moves the cash price on before the points are added, so a refresh set off by AddSkillPoint
    // already reads the new price. With 4 points bought, a ten pack makes the count 14, and the
    // next single point is priced from 14.
    if (!buyWithSuperCash_)
        data.SetSkillPointFromCashByContinent(data.SkillPointFromCashByContinent(continent_) + Count(),
                                              continent_);
    GameObject* from = ButtonBuy ? &ButtonBuy->GetGameObject() : nullptr;
    AddSkillPoint(Count(), continent_, isBuyx10_, from);
    // Only the single point plays this sound here; for a ten pack the flag is handed to
    // AddSkillPoint.
    if (!isBuyx10_)
        if (GameController* game = GetGameController(); game && game->AudioController)
            game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_THUEQUANLYTHANHCONG);
    UpdateData();
}

}  // namespace dv
