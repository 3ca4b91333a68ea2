/*
 * Lets the player edit a name and pick a portrait. Opening the dialog copies both from the
 * settings, a press on a tile changes only chosen_ and the ring, and nothing reaches the settings
 * until OnClickSave accepts the name. After that the friends controller is told, which reads the
 * new values back from the settings.
 */
#include "progression/friends/DialogProfile.h"

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "progression/friends/FriendsController.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::PROFILE;

// Null when the container or the child is absent; callers skip such a portrait.
GameObject* Tile(GameObject* avatars, size_t i) {
    return avatars ? avatars->Find("Avatar" + std::to_string(i)) : nullptr;
}

}  // namespace

void DialogProfile::Describe(PropertyTable<DialogProfile>& t) {
    using D = DialogProfile;
    t.Add("TitleText", &D::TitleText)
        .Add("InputName", &D::InputName)
        .Add("Avatars", &D::Avatars)
        .Add("Chosen", &D::Chosen)
        .Add("ButtonSave", &D::ButtonSave);
}

DV_REGISTER_COMPONENT(DialogProfile);

void DialogProfile::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
    if (ButtonSave) ButtonSave->AddListener(this, [this] { OnClickSave(); });
    // Each listener captures its own index by value, which ties tile i to entry i of kAvatars; a
    // tile without a Button simply gets no listener.
    for (size_t i = 0; i < PlayerProfile::kAvatars.size(); ++i)
        if (GameObject* tile = Tile(Avatars.Get(), i))
            if (auto* button = tile->GetComponent<Button>())
                button->AddListener(this, [this, i] { Choose(i); });
}

void DialogProfile::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(TEXT::TITLE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(TEXT::TITLE));
}

void DialogProfile::OnShow() {
    BaseDialog::OnShow();
    const SettingData& settings = DataManager::Instance().SettingData();
    if (InputName) InputName->SetText(settings.PlayerName());
    // Starts again from the saved portrait, so a choice left unsaved the last time is forgotten.
    chosen_ = settings.PlayerAvatar();
    ShowChosen();
}

void DialogProfile::Choose(size_t avatar) {
    if (avatar >= PlayerProfile::kAvatars.size()) return;
    chosen_ = std::string(PlayerProfile::kAvatars[avatar]);
    ShowChosen();
}

void DialogProfile::ShowChosen() {
    GameObject* ring = Chosen.Get();
    if (!ring) return;
    GameObject* tile = nullptr;
    for (size_t i = 0; i < PlayerProfile::kAvatars.size(); ++i)
        if (PlayerProfile::kAvatars[i] == chosen_) tile = Tile(Avatars.Get(), i);
    // With no portrait chosen, or one that is not in kAvatars, no tile is found and the ring is
    // hidden.
    ring->SetActive(tile != nullptr);
    auto* at = tile ? tile->GetComponent<RectTransform>() : nullptr;
    if (auto* rect = ring->GetComponent<RectTransform>(); rect && at)
        rect->SetAnchoredPosition(at->AnchoredPosition());
}

void DialogProfile::OnClickSave() {
    GameController* game = GetGameController();
    const auto toast = [game](TextKey key) {
        if (game && game->ToastController) game->ToastController->StartToast(std::string(Text(key)));
    };
    const std::optional<std::string> name = PlayerProfile::CleanName(InputName ? InputName->Text() : "");
    // A refused name leaves before any setting is written, so the portrait is not saved alone and
    // the dialog stays open for another try.
    if (!name) {
        toast(TEXT::BAD_NAME);
        return;
    }
    SettingData& settings = DataManager::Instance().SettingData();
    settings.SetPlayerName(*name);
    settings.SetPlayerAvatar(chosen_);
    log::Info("friends: profile saved");
    OnHide();
    toast(TEXT::SAVED);
    // Must follow both setters: ProfileChanged builds the player's entry from the settings, so an
    // earlier call would send the old name or portrait.
    if (game && game->FriendsController) game->FriendsController->ProfileChanged();
}

}  // namespace dv
