#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Ticks.h"
#include "shell/BaseDialog.h"

namespace dv {

class AdButtonController;
class Button;
class GameObject;
class RichTextLabel;

// Shortens the running expedition: half an hour for free or an hour for an
// advert, once per half hour. Until the next boost is allowed the buttons
// give way to the time left.
class DialogExpeditionBoost : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogExpeditionBoost>& t);

    Handle<RichTextLabel> TitleText;
    Handle<GameObject> ButtonGroup;
    Handle<Button> ButtonBoost;
    Handle<RichTextLabel> ButtonBoostText;
    Handle<Button> ButtonBoostAd;
    Handle<RichTextLabel> TextCooldown;

    void OnShow() override;
    void OnClickBoost();
    // The advert was watched.
    void BoostWithAdvert();

protected:
    void Awake() override;
    void Update() override;
    // The time left is shown in whole seconds, and the buttons come back when it runs out.
    double NextFrameNeeded(double now) override;
    void OnLanguageChanged() override;

private:
    // The buttons, or the time until they come back.
    void ShowCooldown(Ticks left);
    void Boost(Ticks ticks, const char* kind);

    Handle<AdButtonController> advert_;
};

}  // namespace dv
