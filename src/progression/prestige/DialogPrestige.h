#pragma once

#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "model/PrestigeStep.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class CoinController;
class RichTextLabel;

// Restarts one mine with one prestige more: shows the mine's factor now and
// after, the super cash it brings and the price in the mine's continent cash,
// and on the player's word pays, restarts the mine and goes to it.
//
// The mine is entered before the reward pop-up shows: a mine scene left
// standing while the pop-up waited would run on the record just replaced.
class DialogPrestige : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogPrestige>& t);

    Handle<RichTextLabel> TitleText;
    Handle<RichTextLabel> RestartMineText;
    Handle<RichTextLabel> CurrentFactor;
    Handle<RichTextLabel> NextFactor;
    Handle<RichTextLabel> SuperCashReward;
    Handle<RichTextLabel> CashIcon;
    Handle<RichTextLabel> CashIconText;
    Handle<CoinController> PrestigeCost;
    Handle<Button> PrestigeButton;

    // The dialog for the mine of `mineOrder`; a toast instead when it has no
    // prestige left. Answers the dialog shown, or null.
    static DialogPrestige* Open(int mineOrder);

    void Init(int continentId, int mineId);
    void OnClickPrestige();

    int ContinentID() const { return continentId_; }
    int MineID() const { return mineId_; }
    int MineOrder() const;
    const std::optional<PrestigeStep>& Step() const { return step_; }
    // The same check as the payment's, so the colour never disagrees with it.
    bool Affordable() const;

protected:
    void Awake() override;
    void Update() override;
    // The price's colour is only shown: a frame that is drawn runs the pass.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    void ShowTexts();
    void ShowPendingReward(const std::string& scene);
    static Routine ShowRewardNextFrame(Handle<DialogPrestige> self, double reward);

    int continentId_ = 0;
    int mineId_ = 0;
    std::optional<PrestigeStep> step_;
    // The super cash of a prestige whose pop-up waits for the restarted mine's scene.
    double pendingReward_ = 0;
};

}  // namespace dv
