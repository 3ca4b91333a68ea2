#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Ticks.h"
#include "engine/Tween.h"
#include "progression/expeditions/ExpeditionState.h"
#include "shell/BaseDialog.h"

namespace dv {

class BackgroundExpedition;
class Button;
class ExpeditionComponent;
class GameObject;
class RichTextLabel;
struct ExpeditionSavegame;

// The expedition dialog: the moving road picture, and either the running or
// completed expedition's card or the button that opens the offer.
class Expedition : public BaseDialog {
public:
    static void Describe(PropertyTable<Expedition>& t);

    Handle<RichTextLabel> TitleText;
    Handle<Button> ButtonInfo;
    Handle<Button> ButtonSelect;
    Handle<GameObject> SelectGroup;
    Handle<GameObject> CurrentSlot;
    Handle<BackgroundExpedition> BackgroundPicture;
    // "-30m" rising over the card after a boost.
    Handle<RichTextLabel> BoostText;

    // How long the boost text takes to rise and fade.
    static constexpr double TweenDuration = 3;
    static constexpr float kBoostRise = 200;

    static Expedition* Open();

    void OnShow() override;
    // The card of a running or completed expedition, or the choose button when none is given.
    void ShowExpedition(ExpeditionState state, const ExpeditionSavegame* current);
    ExpeditionComponent* Card() const;

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    void ShowState();
    void PlayBoost(Ticks ticks);

    Handle<ExpeditionComponent> card_;
    Tween boostTween_;
    float boostRestY_ = 0;
};

}  // namespace dv
