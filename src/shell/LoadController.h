#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "shell/BaseController.h"

namespace dv {

class AdsManager;
class Button;
class GameObject;
class RichTextLabel;

// The loading screen: a tip, a spinner, and on first start the privacy and
// user-agreement panel, which only agreeing leaves. Once the player has
// agreed ("display" = 1) the mine opens a second later.
class LoadController : public BaseController {
public:
    static void Describe(PropertyTable<LoadController>& t);

    // What the seven buttons do (a tap and Click() run these).
    void OnPrivacyBut();
    void OnUserPrivacyClose();
    void OnAgreementBut();
    void OnUserAgreementClose();
    void OnStartGameBut();
    void OnUnableGameBut();
    void OnIsOkBut();

    bool StartingMine() const { return startingMine_; }

    Handle<RichTextLabel> TipText;
    Handle<GameObject> UserData;
    Handle<GameObject> UserPrivacyBox;
    Handle<GameObject> UserAgreementBox;
    Handle<GameObject> Hint;
    Handle<Button> PrivacyBut;
    Handle<Button> AgreementBut;
    Handle<Button> UserPrivacyClose;
    Handle<Button> UserAgreementClose;
    Handle<Button> StartGameBut;
    Handle<Button> UnableGameBut;
    Handle<Button> IsOkBut;
    Handle<GameObject> loadingCircle;
    float speed = 240;  // degrees per second, counter-clockwise; negative turns clockwise
    // Where the two full texts are shown, filled from the text assets.
    Handle<RichTextLabel> PrivacyText;
    Handle<RichTextLabel> AgreementText;

protected:
    void Start() override;
    void Update() override;
    // The circle's turn is only shown, and follows the time passed.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }

private:
    void Alert();
    void BindButtons();
    // Runs once, however often the player taps while the panel is still up.
    void StartMine();
    Routine LoadMineAfterWait();

    Handle<dv::AdsManager> ads_;
    bool startingMine_ = false;
};

}  // namespace dv
