#pragma once

#include <cstdint>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Ticks.h"
#include "engine/Tween.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;
struct MineSavegame;

// The idle cash offered on coming back to a mine. The plain amount is paid (and the game saved) the
// moment the offer shows, so no kill or pause can lose it; until the player closes the offer or its
// advert is watched it stays pending in the mine's record and is shown again on the next start. The
// advert pays only what the plain amount left out, once.
class DialogIdleCash : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogIdleCash>& t);

    Handle<RichTextLabel> TextCash;
    Handle<RichTextLabel> TextIdleTime;
    Handle<RichTextLabel> TextContent;
    Handle<RichTextLabel> CashTypeIcon;
    Handle<RichTextLabel> ChestCollectText;
    Handle<RichTextLabel> TextBonusCash;
    Handle<Image> Background;
    Handle<Button> ButtonCollect;
    Handle<Button> ButtonCollect2;
    // What the advert would pay on top, as shown: the whole offer.
    double idleCash = 0;

    // How far the extra's display rises, and in how long, as it fades.
    static constexpr float kBonusRise = 300;
    static constexpr double kBonusSeconds = 3;

    // Makes or brings back the offer of mine `mineOrder` (the current mine) and shows it: the mine
    // scene's start and the app's return call this. `runningExtra` is the idle extra of the boosts still
    // running. False when there is nothing to offer.
    static bool ShowIdleCashGain(int mineOrder, Ticks now, double runningExtra);

    // The offer on screen: the time text, the amount and the extra earned under boosts.
    void OnShow(int64_t seconds, double cash, double bonus);
    // Any close: the offer is settled (it was paid when shown) unless its advert is still awaited, in
    // which case it only leaves the screen and comes back on the next start or return.
    void OnHide() override;
    // The advert was watched: the extra is paid and the offer closes.
    void CollectWithAdvert();
    // The chests for the days away, handed out with the offer.
    void GiveDailyChests();

    // The mine whose offer is on screen; -1 before the first.
    int OfferMineOrder() const { return mineOrder_; }
    bool AwaitingAdvert() const { return advertMineOrder_ >= 0; }

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    void ShowIdleTime();
    MineSavegame* MineAt(int order) const;
    MineSavegame* OfferMine() const { return MineAt(mineOrder_); }
    void Fly(Button* from);
    void ShowBonus(double bonus);

    int mineOrder_ = -1;
    int64_t shownSeconds_ = 0;  // the time away the offer is for
    // The mine whose offer an advert was asked for, until its answer; -1 when none is awaited. Kept apart
    // from the offer on screen: a late answer pays the offer it was watched for, never a newer one.
    int advertMineOrder_ = -1;
    float bonusStartY_ = 0;
    bool bonusStartTaken_ = false;
    Tween bonusRise_;
    Tween bonusFade_;
};

}  // namespace dv
