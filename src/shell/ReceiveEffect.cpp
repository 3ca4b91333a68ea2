/*
 * Shows one reward and then closes itself. Awake prepares the light, the parent layer and the coin
 * flight; one of the two Show methods then fills in the title, icon and amount and starts the
 * CloseLater routine. That routine or a tap ends in Hide, which shrinks the pop-up, destroys its
 * object and runs the callback last. startingEffect_ holds taps back at first, and isHiding_ lets
 * the closing run only once. Handles are tested before use, so a part the prefab leaves unset is
 * skipped.
 */
#include "shell/ReceiveEffect.h"

#include <utility>

#include "data/DataUtils.h"
#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/Tags.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AudioController.h"
#include "shell/CashFlyEffect.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(ReceiveEffect);

void ReceiveEffect::Describe(PropertyTable<ReceiveEffect>& t) {
    using R = ReceiveEffect;
    t.Add("bkgImage", &R::bkgImage_)
        .Add("group", &R::group_)
        .Add("labelGroup", &R::labelGroup_)
        .Add("groupAll", &R::groupAll_)
        .Add("Light", &R::light_)
        .Add("ImageIcon", &R::imageIcon_)
        .Add("TextTitle", &R::textTitle_)
        .Add("TextCashIcon", &R::textCashIcon_)
        .Add("Value", &R::value_);
}

namespace {

constexpr double kLightTurnSeconds = 5;
constexpr double kLabelBounceSeconds = 1;
constexpr float kLabelStartScale = 2;
constexpr double kIconGrowSeconds = 0.5;
// A factor on the final scale, not a scale itself: an icon that ends at 1.5 starts at 1.5 * 0.7 =
// 1.05.
constexpr float kIconStartFactor = 0.7f;
constexpr float kBoostIconScale = 1.5f;

CoinType SkillCoin(int skillPathID) {
    return BaseController::GetSkillCoinType(skillPathID);
}

}  // namespace

void ReceiveEffect::Awake() {
    World& world = GetWorld();
    GameObject& self = GetGameObject();
    Scheduler& scheduler = Scheduler::Of(world);
    // One full turn takes five seconds, which is 72 degrees a second.
    if (light_) scheduler.Rotate(*light_, -360.f, kLightTurnSeconds).SetRelative().SetLoops(-1);
    if (GameObject* layer = world.FindWithTag(TAG::EFFECT); layer && self.Parent() != layer)
        self.SetParent(layer);
    // The flight is made under this pop-up, once the pop-up has its final parent. If the prefab
    // can't be made, cashFly_ stays empty and FlyFromIcon does nothing.
    if (GameObject* fly = world.Instantiate(DATA_RESOURCES::PREFAB::CASH_FLY_EFF, &self))
        cashFly_ = fly->GetComponent<CashFlyEffect>();
    if (bkgImage_) bkgImage_->AddListener(this, [this] { OnClickClose(); });
}

// The start both Show methods share: sound, title, and the label group dropping from twice its
// size to normal with a bounce.
void ReceiveEffect::Begin(const std::string& title) {
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_TIENBAY);
    if (textTitle_) textTitle_->SetText(title);
    if (labelGroup_) {
        labelGroup_->GetTransform().SetLocalScale(kLabelStartScale);
        Scheduler::Of(GetWorld()).Scale(*labelGroup_, {1, 1}, kLabelBounceSeconds).SetEase(Ease::OutBounce);
    }
}

// coinType is read in here for the cash rewards, so a caller that wants another currency must set
// it before this call.
void ReceiveEffect::Show(const std::string& title, const ItemsEntity::Param& item,
                         std::function<void()> callback) {
    completeCallback_ = std::move(callback);
    Begin(title);
    // The table holds the type as a plain number. One that matches no case below leaves the icon
    // and amount untouched, but the pop-up still opens and closes as usual.
    const auto type = static_cast<ItemType>(item.ItemType);
    // These two rewards draw their icon as text in textCashIcon_, the others as a sprite in
    // imageIcon_; exactly one of the two objects is left active.
    const bool iconsAsText = type == ItemType::InstantCash || type == ItemType::AddSkillPoint;
    if (textCashIcon_) textCashIcon_->GetGameObject().SetActive(iconsAsText);
    if (imageIcon_) imageIcon_->GetGameObject().SetActive(!iconsAsText);

    float scale = 1;
    CoinController* value = value_.Get();
    switch (type) {
        case ItemType::AddSuperCash:
            if (value) {
                value->SetMoney(item.SuperCashAmount, false);
                value->SetCoinType(CoinType::SuperCash);
            }
            if (imageIcon_) imageIcon_->SetSprite(std::string(DATA_RESOURCES::IMAGE::PURCHASE_SUPER_CASH));
            FlyFromIcon(CoinType::SuperCash, ItemType::AddSuperCash);
            break;
        case ItemType::IncomeFactor:
            if (value) {
                value->SetCoinType(CoinType::Multi);
                // The amount reads as factor, separator, clock sprite and duration, in that order.
                value->SetText(NumberFormatter::MinifyIncomeFactor(item.CompleteIncomeIncreaseFactor) +
                               std::string(Text(DATA_TEXT::ITEM_DESCRIPTION::MULTIPLIER_BLANK)) +
                               std::string(DATA_RESOURCES::TEXT_SPRITE::CLOCK) +
                               NumberFormatter::FormatTimeString(item.ActiveTimeSeconds, false));
            }
            scale = kBoostIconScale;
            // The cast drops any fraction, so a factor of 2.5 would look up the picture for 2.
            if (imageIcon_)
                imageIcon_->SetSprite(DataUtils::GetItemBoostImage(
                    static_cast<int>(item.CompleteIncomeIncreaseFactor), item.ActiveTimeSeconds));
            break;
        case ItemType::InstantCash:
            // The amount shows the length of time, while the cash which that time is worth goes
            // into the icon's text below.
            if (value) {
                value->SetCoinType(coinType);
                value->SetText(NumberFormatter::FormatTimeString(item.InstantCashTime, false) +
                               std::string(Text(DATA_TEXT::PER_SECOND)));
            }
            if (textCashIcon_)
                textCashIcon_->SetText(CoinStringByInstantTime(static_cast<double>(item.InstantCashTime)));
            break;
        case ItemType::AddCashAmount:
            if (value) {
                value->SetCoinType(coinType);
                value->SetMoney(item.InstantCashAmount, true);
            }
            if (imageIcon_) imageIcon_->SetSprite(std::string(DATA_RESOURCES::IMAGE::PURCHASE_CASH));
            FlyFromIcon(coinType, ItemType::AddCashAmount);
            break;
        case ItemType::AddSkillPoint:
            if (value) {
                value->SetCoinType(SkillCoin(item.SkillPathID));
                value->SetText(std::to_string(item.SkillPointAmount));
            }
            if (textCashIcon_) {
                textCashIcon_->SetText(std::string(
                    DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT[Index(ContinentOrGrass(item.SkillPathID))]));
            }
            break;
        case ItemType::AddChest:
            break;
    }
    // Comes after the switch because the native size is taken from the sprite chosen there. With a
    // text icon it only scales the inactive image.
    GrowIcon(scale);
    // Raised before the routine starts, as CloseLater is what lowers it again.
    startingEffect_ = true;
    routine_ = Scheduler::Of(GetWorld()).Start(*this, CloseLater());
}

// Leaves completeCallback_ alone, so on a fresh pop-up Hide finds it empty and runs nothing.
void ReceiveEffect::Show(const std::string& title, const std::string& image, const std::string& valueText,
                         float scale) {
    Begin(title);
    if (value_) {
        // A name under the picture, not an amount: no currency's icon before it.
        value_->SetMoney(0, true, false);
        value_->SetText(valueText);
    }
    if (textCashIcon_) textCashIcon_->GetGameObject().SetActive(false);
    if (imageIcon_) {
        imageIcon_->GetGameObject().SetActive(true);
        imageIcon_->SetSprite(image);
    }
    GrowIcon(scale);
    startingEffect_ = true;
    routine_ = Scheduler::Of(GetWorld()).Start(*this, CloseLater());
}

// Resets the size to the sprite's own, then bounces from 70% of the scale up to all of it: 0.7 to
// 1 for a scale of 1.
void ReceiveEffect::GrowIcon(float scale) {
    if (!imageIcon_) return;
    imageIcon_->SetNativeSize();
    GameObject& icon = imageIcon_->GetGameObject();
    icon.GetTransform().SetLocalScale(scale * kIconStartFactor);
    Scheduler::Of(GetWorld()).Scale(icon, {scale, scale}, kIconGrowSeconds).SetEase(Ease::OutBounce);
}

void ReceiveEffect::FlyFromIcon(CoinType type, ItemType item) {
    if (cashFly_) cashFly_->StartEff(type, imageIcon_ ? &imageIcon_->GetGameObject() : nullptr, item, 0);
}

// One routine times both the tap guard and the automatic close, so stopping it after the guard
// cancels only the close.
Routine ReceiveEffect::CloseLater() {
    co_await WaitSeconds(kTapGuardSeconds);
    startingEffect_ = false;
    co_await WaitSeconds(kShowSeconds);
    Hide();
}

// A tap during the guard is dropped, not remembered. Past the guard, the pending close is stopped
// before hiding at once.
void ReceiveEffect::OnClickClose() {
    if (isHiding_ || startingEffect_) return;
    Scheduler::Of(GetWorld()).Stop(routine_);
    Hide();
}

// Public, and not held back by the tap guard. If it is called while CloseLater still waits, the
// routine's own later call returns at the isHiding_ test.
void ReceiveEffect::Hide() {
    if (isHiding_) return;
    isHiding_ = true;
    GameObject& shrinking = groupAll_ ? *groupAll_ : GetGameObject();
    Scheduler::Of(GetWorld()).Scale(shrinking, {0, 0}, kShrinkSeconds).OnComplete(this, [this] {
        // The callback is moved into a local because it has to outlive this component, which goes
        // with the object destroyed below. It runs after that, so a next pop-up it opens follows
        // this one's removal.
        std::function<void()> done = std::move(completeCallback_);
        completeCallback_ = nullptr;
        GetWorld().Destroy(&GetGameObject());
        if (done) done();
    });
}

}  // namespace dv
