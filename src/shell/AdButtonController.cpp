/*
 * Drives an advert button from its cooldown. A press goes through OnClickShowAdButton to the
 * adverts manager, and a watched advert comes back to Rewarded, which records it in the cooldown
 * and runs the callbacks. Update asks the cooldown on its frames whether the button rests, and
 * writes label, icons and tint to match. captionText_ holds the wording for an available button,
 * so the countdown can overwrite the label without losing it.
 */
#include "shell/AdButtonController.h"

#include "data/NumberFormatter.h"
#include "data/names/DataText.h"
#include "engine/Languages.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "shell/GameController.h"
#include "services/GameServices.h"

namespace dv {

namespace {

constexpr Color kDisabledTint{0.75f, 0.75f, 0.75f, 0.75f};
constexpr Color kEnabledTint{1, 1, 1, 1};

Ticks Now() {
    // A gallery sheet draws advert buttons without the game's services: no clock, no rest either.
    return GameServices::Installed() ? GameServices::Current().clock.NowTicks() : 0;
}

}  // namespace

void AdButtonController::Describe(PropertyTable<AdButtonController>& t) {
    t.Add("AdID", &AdButtonController::AdID);
}

void AdButtonController::Awake() {
    GameObject& self = GetGameObject();
    button_ = self.GetComponent<Button>();
    label_ = self.GetComponentInChildren<RichTextLabel>(true);
    playIcon_ = self.FindChild("PlayIcon");
    noVideoIcon_ = self.FindChild("PlayIconNoVideoAvailable");
    if (noVideoIcon_) noVideoIcon_->SetActive(false);
    if (label_ && !label_->Key().empty())
        caption_ = [key = label_->Key()] {
            // Looked up at each call, so the caption follows the language; a key with no text
            // shows as itself.
            const std::string* text = Languages::Find(key);
            return text ? *text : key;
        };
    // Without a key, the label's present text is kept as a fixed caption.
    captionText_ = caption_ ? caption_() : text();
    // OnClickCallback is read at the press, not here, so an owner may set it after Awake.
    if (button_) button_->AddListener(this, [this] { OnClickShowAdButton(OnClickCallback); });
}

void AdButtonController::OnClickShowAdButton(std::function<void()> callbackVoid) {
    GameController* game = GetGameController();
    if (!game || !game->AdsManager) return;
    // Bound to this button: if it is gone when the answer comes, so is the reward.
    game->AdsManager->ShowAd(
        this, [this, callbackVoid] { Rewarded(callbackVoid); }, AdID);
}

void AdButtonController::Rewarded(const std::function<void()>& callbackVoid) {
    // The cooldown changes before OnAdChange runs, so an owner copying it into a save gets the
    // state that includes this advert. The button's action and the game-wide callback follow.
    cooldown.OnWatched(Now());
    if (OnAdChange) OnAdChange();
    if (callbackVoid) callbackVoid();
    if (GameController* game = GetGameController()) game->OnAdvertWatchedCallback.Invoke();
}

void AdButtonController::Update() {
    int64_t remaining = 0;
    switch (cooldown.Update(Now(), remaining)) {
        case AdCooldown::Step::Resting:
            // The countdown replaces the caption here; captionText_ stays untouched and returns
            // once the rest is over.
            SetButtonEnable(false);
            setText(std::string(Text(DATA_TEXT::ADS::NEXT_VIDEO)) + "\n" +
                    NumberFormatter::FormatTimeString(remaining, false));
            return;
        case AdCooldown::Step::RestEnded:
            // The owner is told first, then the button becomes available in this same frame.
            if (OnAdChange) OnAdChange();
            break;
        case AdCooldown::Step::Available:
            break;
    }
    setText(captionText_);
    SetButtonEnable(true);
    if (noVideoIcon_ && noVideoIcon_->ActiveSelf()) {
        Transform& t = noVideoIcon_->GetTransform();
        const auto frames = static_cast<float>(GameServices::Current().clock.FramesThisStep());
        t.SetLocalRotation(std::fmod(t.LocalRotation() - 8 * frames, 360.f));
    }
}

// While it rests the label counts down whenever a frame is drawn; the rest's end changes what it offers.
double AdButtonController::NextFrameNeeded(double) {
    // An end time of 0 means that no rest is running.
    if (cooldown.CurrentAdEndTime == 0) return kNoFrameNeeded;
    return GameServices::Current().clock.TimeAtWall(cooldown.CurrentAdEndTime);
}

void AdButtonController::SetButtonEnable(bool enable) {
    // The two icons are swapped only when both exist, so a template with just one keeps it as it
    // is.
    if (playIcon_ && noVideoIcon_) {
        playIcon_->SetActive(enable);
        noVideoIcon_->SetActive(!enable);
    }
    if (!button_) return;
    button_->SetInteractable(enable);
    if (Image* image = button_->TargetGraphic()) image->SetColor(enable ? kEnabledTint : kDisabledTint);
}

std::string AdButtonController::text() const {
    return label_ ? label_->Text() : std::string();
}

void AdButtonController::setText(std::string value) {
    if (label_) label_->SetText(std::move(value));
}

void AdButtonController::SetCaption(std::function<std::string()> caption) {
    caption_ = std::move(caption);
    // Written to the label at once; if the button is resting, the next Update puts the countdown
    // back. An empty function leaves an empty caption.
    captionText_ = caption_ ? caption_() : std::string();
    setText(captionText_);
}

void AdButtonController::OnLanguageChanged() {
    // A caption without a function, taken from a label with no key, stays as it was in any
    // language.
    if (caption_) captionText_ = caption_();
    // A resting button shows its countdown, which its next frame writes anew.
    if (cooldown.CurrentAdEndTime == 0) setText(captionText_);
}

DV_REGISTER_COMPONENT(AdButtonController);

}  // namespace dv
