/*
 * Composes one rich-text line from an icon and an amount, and rewrites it when either changes. The
 * text setters store their part and end in Redraw, which does nothing until Awake has found the
 * label, so earlier values wait for Start to draw them. AddCash, UseCash, UseAllCash and a
 * language change all go through SetMoney.
 */
#include "shell/CoinController.h"

#include <cmath>

#include <fmt/format.h>

#include "data/NumberFormatter.h"
#include "data/Utils.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

DV_REGISTER_COMPONENT(CoinController);

void CoinController::Describe(PropertyTable<CoinController>& t) {
    using C = CoinController;
    t.Add("hideWhenNoCash", &C::hideWhenNoCash_)
        .Add("coinType", &C::coinType_)
        .Add("showMoney", &C::showMoney_)
        .Add("showMoneyNumber", &C::showMoneyNumber_)
        .Add("tweenDuration", &C::tweenDuration_);
}

namespace {

// A type whose value lies past the sprite table gets the CASH sprite instead of an out-of-range
// read.
std::string_view SpriteOf(CoinType type) {
    const auto index = static_cast<size_t>(type);
    return index < DATA_RESOURCES::TEXT_SPRITE::SPRITE.size() ? DATA_RESOURCES::TEXT_SPRITE::SPRITE[index]
                                                              : DATA_RESOURCES::TEXT_SPRITE::CASH;
}

// The amount in its general form: whole amounts without a fraction, others in
// their shortest exact text.
std::string GeneralForm(double money) {
    // Below 1e15 a double holds whole numbers exactly, so 1500.0 prints as 1500; fractions, larger
    // amounts, infinities and NaN take the other format.
    if (std::isfinite(money) && std::abs(money) < 1e15 && money == std::floor(money))
        return fmt::format("{:.0f}", money);
    return fmt::format("{}", money);
}

}  // namespace

void CoinController::Awake() {
    label_ = GetGameObject().GetComponent<RichTextLabel>();
    typeText_ = std::string(SpriteOf(coinType_));
}

void CoinController::Start() {
    SetCoinType(coinType_);
    ApplyHideRule();
}

void CoinController::OnLanguageChanged() {
    SetMoney(cash_, minify_, showMoney_, postText_);
}

RichTextLabel* CoinController::Label() const {
    return label_.Get();
}

void CoinController::SetCoinType(CoinType type) {
    coinType_ = type;
    typeText_ = std::string(SpriteOf(type));
    Redraw();
}

void CoinController::SetMoney(double money, bool minify, bool showMoney, const std::string& postText) {
    showMoney_ = showMoney;
    cash_ = money;
    minify_ = minify;
    postText_ = postText;
    // Only the minified text raises a negative amount to 0; cash_ keeps the real value for the
    // hide rule and later additions.
    text_ = minify ? NumberFormatter::MinifyFormat(std::max(money, 0.0)) : GeneralForm(money);
    text_ += postText;
    ApplyHideRule();
    Redraw();
}

// loadableCash_ follows the changes made here, while a direct SetMoney leaves it alone. The amount
// is rewritten minified and without a postText.
void CoinController::AddCash(double amount) {
    cash_ += amount;
    loadableCash_ += amount;
    SetMoney(cash_, true, showMoney_);
}

void CoinController::UseCash(double amount) {
    AddCash(-amount);
}

void CoinController::UseAllCash() {
    UseCash(cash_);
}

void CoinController::SetMoneyColor(bool isWhite) {
    if (label_) label_->SetColor(Utils::ColorEnable(isWhite));
}

void CoinController::SetMoneyBonusColor(bool isBonus) {
    if (label_) label_->SetColor(Utils::ColorBonus(isBonus));
}

void CoinController::FlyUpAnimation(float positionY, bool destroyOnComplete) {
    // An earlier flight must end first, or two relative moves would add up and two fades would
    // compete for the alpha. This also turns a tinted label white.
    StopAnimation();
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    GameObject& self = GetGameObject();
    moveTween_ = scheduler.LocalMove(self, {0, positionY, 0}, tweenDuration_).SetRelative();
    if (destroyOnComplete) moveTween_.OnComplete(this, [this] { GetWorld().Destroy(&GetGameObject()); });
    if (label_) {
        Handle<RichTextLabel> label = label_;
        // Halfway through, 1.5 seconds into the default 3, a full alpha has only dropped to 1 -
        // 0.5 * 0.5 = 0.75.
        fadeTween_ = scheduler.To<float>(
            this, [label] { return label->GetColor().a; }, [label](const float& a) { label->SetAlpha(a); },
            0.f, tweenDuration_);
        // Clear for most of the rise, gone by its end: a linear fade is half gone before anyone reads it.
        fadeTween_.SetEase(Ease::InQuad);
    }
}

void CoinController::StopAnimation() {
    moveTween_.Kill();
    fadeTween_.Kill();
    if (label_) label_->SetColor(Utils::WHITE);
}

// Changes the shown text but not cash_, so the next SetMoney writes over it.
void CoinController::SetText(std::string text) {
    text_ = std::move(text);
    Redraw();
}

void CoinController::SetShowMoneyNumber(bool show) {
    showMoneyNumber_ = show;
    Redraw();
}

void CoinController::Redraw() {
    if (!label_) return;
    label_->SetText((showMoney_ ? typeText_ : std::string()) + " " +
                    (showMoneyNumber_ ? text_ : std::string()));
}

void CoinController::ApplyHideRule() {
    // Switches the whole object, not just its text; a later SetMoney above 0 brings it back.
    if (hideWhenNoCash_) GetGameObject().SetActive(cash_ > 0);
}

}  // namespace dv
