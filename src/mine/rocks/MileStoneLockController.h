#pragma once

#include <functional>

#include "engine/Handle.h"
#include "mine/rocks/TierRockTimeline.h"
#include "shell/BaseController.h"

namespace dv {

class AdButtonController;
class Button;
class GameObject;
class RichTextLabel;
class SpriteRenderer;
struct MineSavegame;

// The lock on the pending tier rock. The player pays the cash price, waits (two adverts per five minutes
// each take half the wait off, super cash skips the rest), then taps the rock to break it. The state and
// time stamps are the mine's record's, so the wait runs on while the game is closed; the lock only draws
// them. It writes the record of the mine it was built for, never whichever mine is current when an answer
// comes in.
class MileStoneLockController : public BaseController {
public:
    static constexpr int64_t kAdCooldownSeconds = 300;

    // Builds the view under this object, drawn from `sortingOrder` up. `onBreak` runs when a ready rock is
    // tapped; the lock is hidden by then.
    void Build(int mineOrder, int sortingOrder, std::function<void()> onBreak);
    // Shows the lock for a rock of these terms, in the state the record holds.
    void ShowLock(const TierRockTerms& terms);

    void OnClickBreak();
    // Runs once the advert was watched.
    void OnClickWatchAd();
    void OnClickUseSuperCash();

    UnlockState State() const;
    double RemainingSeconds() const;
    float BarFill() const;
    float SkipPrice() const;
    double Duration() const { return duration_; }
    double Price() const { return price_; }

    Handle<GameObject> InitGroup;
    Handle<GameObject> WaitGroup;
    Handle<RichTextLabel> CostText;
    Handle<RichTextLabel> TimeText;
    Handle<RichTextLabel> TimeRunText;
    Handle<RichTextLabel> UnlockedText;
    Handle<RichTextLabel> DeduceText;
    Handle<RichTextLabel> UnlockCost;
    Handle<RichTextLabel> SuperCashWaitCost;
    Handle<Button> ButtonBreak;
    Handle<Button> ButtonWatchAd;
    Handle<Button> ButtonUseSuperCash;
    Handle<SpriteRenderer> TimeBarFill;
    Handle<dv::AdButtonController> AdButtonController;

protected:
    void Update() override;
    double NextFrameNeeded(double now) override;
    void OnLanguageChanged() override;

private:
    void ShowTermTexts();
    MineSavegame* Record() const;
    void StartWaitUnlock(bool isLoad);
    void UnlockFinished();
    void ConfirmSkip(float shownPrice);
    // Copies the record's advert window into the advert button.
    void LoadAdWindow();
    void SetLock(bool locked);
    void ShowInitGroup(bool show);
    void ShowWait();
    void CheckUpgradable();
    void CheckSuperUpgradable(float price);
    static Ticks Now();

    int mineOrder_ = -1;
    double duration_ = 0;
    double price_ = 0;
    std::function<void()> onBreak_;
};

}  // namespace dv
