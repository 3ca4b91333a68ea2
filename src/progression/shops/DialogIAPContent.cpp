/*
 * Offers a lasting doubling of income in return for watching an advert. Awake prepares the advert
 * button and creates the stars once; each showing then picks between offer and owned state and
 * sets the stars twinkling, and hiding stops them. The advert button's callback closes the dialog,
 * records the unlock, saves it and only then reports it to the rest of the game. Ownership is read
 * from the save each time and not stored here.
 */
#include "progression/shops/DialogIAPContent.h"

#include <string>

#include "data/DataManager.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/OptionalActive.h"
#include "engine/Random.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "shell/AdButtonController.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::SHOP;

// One way, from smallest to full size; a whole twinkle takes 1.8 seconds.
constexpr double kTwinkleSeconds = 0.9;
constexpr float kStarSmallest = 0.35f;

}  // namespace

void DialogIAPContent::Describe(PropertyTable<DialogIAPContent>& t) {
    using D = DialogIAPContent;
    t.Add("TitleText", &D::TitleText)
        .Add("TextContent", &D::TextContent)
        .Add("ButtonOffer", &D::ButtonOffer)
        .Add("StarGroup", &D::StarGroup)
        .Add("OwnedGroup", &D::OwnedGroup);
}

DV_REGISTER_COMPONENT(DialogIAPContent);

bool DialogIAPContent::Owned() {
    return DataManager::Instance().SavegameData().IAPCheckHavePurchaseIncomeX2();
}

void DialogIAPContent::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
    if (ButtonOffer) {
        GameObject& object = ButtonOffer->GetGameObject();
        advert_ = object.GetComponent<AdButtonController>();
        // The template may already carry the advert component; adding one only when it is absent
        // avoids two on the same button.
        if (!advert_) advert_ = object.AddComponent<AdButtonController>();
        advert_->AdID = std::string(AD_PLACEMENT::ActivePromoteGainDouble);
        advert_->OnClickCallback = [this] { UnlockWithAdvert(); };
        advert_->SetCaption(DATA_TEXT::DIALOG_PURCHASE::WATCH_AD);
    }
    GameObject* group = StarGroup.Get();
    // Without a star group no stars are made, and Twinkle stops early for the same reason.
    if (!group) return;
    for (int i = 0; i < kStars; ++i)
        if (GameObject* star = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::STAR_UI_EFFECT, group))
            stars_.emplace_back(star);
}

void DialogIAPContent::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(TEXT::X2_OFFER_TITLE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(TEXT::X2_OFFER_TITLE));
    if (TextContent) TextContent->SetTextKey(TEXT::X2_OFFER_LINE);
}

void DialogIAPContent::OnShow() {
    BaseDialog::OnShow();
    ShowState();
    Twinkle();
}

void DialogIAPContent::OnHide() {
    // The stars rest while nobody sees them, so a hidden dialog costs no frames.
    for (Tween& tween : twinkles_) tween.Kill(false);
    twinkles_.clear();
    BaseDialog::OnHide();
}

// Exactly one of the two is active, so the advert cannot be started from here once the doubling is
// owned.
void DialogIAPContent::ShowState() {
    const bool owned = Owned();
    SetActive(ButtonOffer, !owned);
    SetActive(OwnedGroup, owned);
}

void DialogIAPContent::Twinkle() {
    GameObject* group = StarGroup.Get();
    auto* box = group ? group->GetComponent<RectTransform>() : nullptr;
    if (!box) return;
    // A dialog shown twice without being hidden would otherwise leave two endless tweens scaling
    // each star.
    for (Tween& tween : twinkles_) tween.Kill(false);
    twinkles_.clear();
    Random& random = GameServices::Current().random;
    const Vector2 size = box->SizeDelta();
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    for (const Handle<GameObject>& star : stars_) {
        if (!star) continue;
        // Each showing scatters the stars anew, up to half the group's size to either side: a
        // width of 200 gives x from -100 to 100.
        if (auto* rect = star->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(
                {random.Between(-size.x / 2, size.x / 2), random.Between(-size.y / 2, size.y / 2)});
        // The scale is reset before the tween starts, because the yoyo swings between the starting
        // size and 1, and a killed tween may have left the star at any size in between.
        star->GetTransform().SetLocalScale(kStarSmallest);
        // The random delay of up to 0.9 seconds keeps the stars from pulsing in step.
        twinkles_.push_back(scheduler.Scale(*star, Vector2{1, 1}, kTwinkleSeconds)
                                .SetDelay(random.Between(0, 1) * kTwinkleSeconds)
                                .SetLoops(-1, LoopType::Yoyo));
    }
}

void DialogIAPContent::UnlockWithAdvert() {
    OnHide();
    // The dialog closes in either case, but a doubling already owned is not unlocked, saved or
    // logged a second time.
    if (Owned()) return;
    DataManager::Instance().SavegameData().UnlockIncomeX2();
    // Written at once: an advert's reward must not hang on the next pause.
    DataManager::Instance().Savegame();
    log::Info("shop: income doubled for good, saved");
    GameController* game = GetGameController();
    // The unlock is already saved by now; without a game only the event, the toast and the refresh
    // of the labels are left out.
    if (!game) return;
    if (game->AnalyticController) game->AnalyticController->LogEvent("watch_ad", "type", "x2_cash_income");
    if (game->ToastController) game->ToastController->StartToast(std::string(Text(TEXT::X2_INCOME_TOAST)));
    // Every label that shows an income reads the doubling again.
    game->InvokeOnCashChangeCallback();
}

}  // namespace dv
