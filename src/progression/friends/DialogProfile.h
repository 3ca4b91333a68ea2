#pragma once

#include <array>
#include <string>

#include "data/PlayerProfile.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class GameObject;
class InputField;
class RichTextLabel;

// What friends see of the player: a name of their own and one of the game's
// portraits. Saving writes both into the settings and sends them to the web
// service at once (only while friends can be had: a service and sharing on).
class DialogProfile : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogProfile>& t);

    Handle<RichTextLabel> TitleText;
    Handle<dv::InputField> InputName;
    // Its children Avatar0… are the portraits, in the order of PlayerProfile::kAvatars.
    Handle<GameObject> Avatars;
    // The ring around the chosen portrait.
    Handle<GameObject> Chosen;
    Handle<Button> ButtonSave;

    void OnShow() override;
    void Choose(size_t avatar);
    // Keeps a name that can be shared (else says why and keeps the dialog up).
    void OnClickSave();
    // The portrait chosen on the dialog, not yet saved; empty for none.
    const std::string& ChosenAvatar() const { return chosen_; }

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    void ShowChosen();

    std::string chosen_;
};

}  // namespace dv
