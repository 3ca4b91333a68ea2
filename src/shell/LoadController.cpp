/*
 * Runs the loading screen from its first frame to the load of the mine scene. Start picks a tip,
 * wires the buttons and reads the stored agreement, which decides between going straight on and
 * showing the panel. Both that path and the agree button end in StartMine, where one flag lets a
 * single delayed load through. Update only turns the spinner and has no part in that flow.
 */
#include "shell/LoadController.h"

#include "data/PlayerPrefKeys.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/OptionalActive.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/AudioController.h"
#include "shell/GameController.h"
#include "services/GameServices.h"

namespace dv {

void LoadController::Describe(PropertyTable<LoadController>& t) {
    t.Add("TipText", &LoadController::TipText)
        .Add("UserData", &LoadController::UserData)
        .Add("UserPrivacyBox", &LoadController::UserPrivacyBox)
        .Add("UserAgreementBox", &LoadController::UserAgreementBox)
        .Add("Hint", &LoadController::Hint)
        .Add("PrivacyBut", &LoadController::PrivacyBut)
        .Add("AgreementBut", &LoadController::AgreementBut)
        .Add("UserPrivacyClose", &LoadController::UserPrivacyClose)
        .Add("UserAgreementClose", &LoadController::UserAgreementClose)
        .Add("StartGameBut", &LoadController::StartGameBut)
        .Add("UnableGameBut", &LoadController::UnableGameBut)
        .Add("IsOkBut", &LoadController::IsOkBut)
        .Add("loadingCircle", &LoadController::loadingCircle)
        .Add("speed", &LoadController::speed);
}

void LoadController::Start() {
    GameServices& services = GameServices::Current();
    // Without a central game object ads_ stays empty, which is why each use of it is checked
    // first.
    if (GameController* game = GetGameController()) ads_ = game->AdsManager;
    const auto& tips = DATA_TEXT::TIPS_TEXT;
    if (TipText) TipText->SetTextKey(tips[services.random.Range(0, static_cast<int>(tips.size()))]);
    BindButtons();
    // The default 0 makes a missing entry count as not agreed, so a first start takes the panel
    // branch.
    if (services.preferences.GetInt(PLAYER_PEF::DISPLAY, 0) == 1) {
        if (ads_) ads_->requestPermission();
        SetActive(UserData, false);
        StartMine();
    } else {
        SetActive(UserData, true);
    }
}

void LoadController::BindButtons() {
    // The table holds pointers to the handles, so a button that is not bound can be skipped in the
    // loop. Each listener copies its method pointer, because the table is gone once this method
    // returns.
    const std::pair<Handle<Button>*, void (LoadController::*)()> bindings[] = {
        {&PrivacyBut, &LoadController::OnPrivacyBut},
        {&UserPrivacyClose, &LoadController::OnUserPrivacyClose},
        {&AgreementBut, &LoadController::OnAgreementBut},
        {&UserAgreementClose, &LoadController::OnUserAgreementClose},
        {&StartGameBut, &LoadController::OnStartGameBut},
        {&UnableGameBut, &LoadController::OnUnableGameBut},
        {&IsOkBut, &LoadController::OnIsOkBut},
    };
    for (const auto& [button, handler] : bindings)
        if (*button) (*button)->AddListener(this, [this, handler = handler] { (this->*handler)(); });
}

void LoadController::Update() {
    if (!loadingCircle) return;
    Transform& circle = loadingCircle->GetTransform();
    // The remainder keeps the angle within one turn however long the screen stays up. At speed
    // 240, a frame of 0.5 s adds 120 degrees, so 350 becomes 470 and is stored as 110.
    circle.SetLocalRotation(
        std::fmod(circle.LocalRotation() + speed * static_cast<float>(GetWorld().DeltaTime()), 360.f));
}

void LoadController::Alert() {
    GameController* game = GetGameController();
    if (game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ALERT);
}

void LoadController::OnPrivacyBut() {
    Alert();
    SetActive(UserPrivacyBox, true);
}

void LoadController::OnUserPrivacyClose() {
    Alert();
    SetActive(UserPrivacyBox, false);
}

void LoadController::OnAgreementBut() {
    Alert();
    SetActive(UserAgreementBox, true);
}

void LoadController::OnUserAgreementClose() {
    Alert();
    SetActive(UserAgreementBox, false);
}

void LoadController::OnStartGameBut() {
    // Taps during the wait before the load stop here, so the agreement is sent once and the sound
    // is not repeated.
    if (startingMine_) return;
    if (ads_) ads_->SendUserAgree();
    // This is the value Start tests for; with it stored, a later start skips the panel.
    GameServices::Current().preferences.SetInt(PLAYER_PEF::DISPLAY, 1);
    Alert();
    StartMine();
}

// The panel and the hint take turns: refusing swaps to the hint, and OnIsOkBut swaps back, so the
// agreement has to be faced again.
void LoadController::OnUnableGameBut() {
    SetActive(UserData, false);
    SetActive(Hint, true);
}

void LoadController::OnIsOkBut() {
    SetActive(UserData, true);
    SetActive(Hint, false);
}

void LoadController::StartMine() {
    if (startingMine_) return;
    // Set before the routine is started and not cleared again, so a further call cannot queue a
    // second scene load.
    startingMine_ = true;
    Scheduler::Of(GetWorld()).Start(*this, LoadMineAfterWait());
}

Routine LoadController::LoadMineAfterWait() {
    co_await WaitSeconds(1);
    GetWorld().LoadScene(SCENE::MINE);
}

DV_REGISTER_COMPONENT(LoadController);

}  // namespace dv
