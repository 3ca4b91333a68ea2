/*
 * Shows how much advert boost time the current mine has left and wires the button that adds more.
 * Awake sets what stays fixed, OnShow binds the button to the mine of that moment, and Update
 * redraws the countdown and both bars from the saved end time. A watched advert goes through
 * OnAdvertWatched to the boost controller, which is handed the mine's index; the dialog does not
 * write the end time itself and reads it anew on each Update.
 */
#include "mine/boosts/Dialogx2AdBoost.h"

#include <string>

#include "data/DataManager.h"
#include "data/MineName.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Image.h"
#include "mine/boosts/BoostController.h"
#include "mine/boosts/BoostFactor.h"
#include "shell/AdButtonController.h"
#include "services/AnalyticController.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "services/GameServices.h"

namespace dv {

namespace {

namespace TEXT = DATA_TEXT::BOOST;

void SetFill(Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

}  // namespace

void Dialogx2AdBoost::Describe(PropertyTable<Dialogx2AdBoost>& t) {
    using D = Dialogx2AdBoost;
    t.Add("TitleText", &D::TitleText)
        .Add("ButtonWatchAd", &D::ButtonWatchAd)
        .Add("ImageFillBar", &D::ImageFillBar)
        .Add("ImageFillBarAlpha", &D::ImageFillBarAlpha)
        .Add("TextRemainTime", &D::TextRemainTime)
        .Add("MineTypeIcon", &D::MineTypeIcon)
        .Add("TextContent", &D::TextContent);
}

DV_REGISTER_COMPONENT(Dialogx2AdBoost);

Ticks Dialogx2AdBoost::MineBoostx2EndTime() {
    SavegameData& save = DataManager::Instance().SavegameData();
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. An
    // index outside the list reads as no boost.
    if (save.CurrentMine < 0 || static_cast<size_t>(save.CurrentMine) >= save.Mines.size()) return 0;
    return save.Mines[static_cast<size_t>(save.CurrentMine)].MineBoostx2EndTime;
}

void Dialogx2AdBoost::Awake() {
    BaseDialog::Awake();
    if (TitleText) TitleText->SetTextKey(TEXT::X2_AD_TITLE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(TEXT::X2_AD_TITLE));
    if (AdButtonController* button = ButtonWatchAd.Get()) {
        button->AdID = AD_PLACEMENT::ActiveGainDouble;
        button->SetCaption(DATA_TEXT::DIALOG_PURCHASE::WATCH_AD);
    }
    ResetView();
}

void Dialogx2AdBoost::OnShow() {
    BaseDialog::OnShow();
    // The mine is taken now: the answer may come after the player has moved on.
    const int mineOrder = DataManager::Instance().SavegameData().CurrentMine;
    // Assigning replaces the callback of the previous showing, so a watched advert counts for the
    // mine last shown.
    if (AdButtonController* button = ButtonWatchAd.Get())
        button->OnClickCallback = [this, mineOrder] { OnAdvertWatched(mineOrder); };
    if (MineTypeIcon) MineTypeIcon->SetText(CurrentResourceSprite());
    ShowContent();
    Update();
}

void Dialogx2AdBoost::OnLanguageChanged() {
    // A hidden dialog needs no rewrite: OnShow builds the text again when it opens.
    if (isShowing()) ShowContent();
}

void Dialogx2AdBoost::ShowContent() {
    if (!TextContent) return;
    const SavegameData& save = DataManager::Instance().SavegameData();
    TextContent->SetText(
        FormatText(TEXT::X2_AD_CONTENT, MineName(save.CurrentContinent(), save.CurrentMineIndex()),
                   NumberFormatter::MinifyIncomeFactor(BoostController::AdCurrentx2BoostFactor()),
                   NumberFormatter::FormatTimeString(BoostController::AdBoostx2SingleDuration(), false)));
}

void Dialogx2AdBoost::ResetView() {
    if (TextRemainTime) TextRemainTime->GetGameObject().SetActive(false);
    SetFill(ImageFillBar.Get(), 0);
    SetFill(ImageFillBarAlpha.Get(), 0);
}

void Dialogx2AdBoost::Update() {
    const Ticks end = MineBoostx2EndTime();
    if (end == 0) {
        ResetView();
        return;
    }
    const Ticks remain = end - GameServices::Current().clock.NowTicks();
    const double maxSeconds = BoostController::AdBoostx2MaxDuration();
    // A saved end may lie in the past, so a remainder of zero or less is shown like no boost at
    // all.
    if (remain <= 0) {
        ResetView();
        return;
    }
    if (TextRemainTime) {
        TextRemainTime->GetGameObject().SetActive(true);
        TextRemainTime->SetText(NumberFormatter::FormatTimeString(remain / kTicksPerSecond, true));
    }
    SetFill(ImageFillBar.Get(), BoostFill(remain, maxSeconds));
    // The second bar adds one advert's span to the time left: with 8 h left, 4 h an advert and a
    // 32 h cap, the bars stand at 0.25 and 0.375. BoostFill clamps, so with 30 h left this bar is
    // just full, not 34/32.
    SetFill(ImageFillBarAlpha.Get(),
            BoostFill(remain + TicksFromSeconds(BoostController::AdBoostx2SingleDuration()), maxSeconds));
}

void Dialogx2AdBoost::OnAdvertWatched(int mineOrder) {
    GameController* game = GetGameController();
    if (!game) return;
    // Logging is optional: without an analytics controller the boost is still passed on.
    if (game->AnalyticController) game->AnalyticController->LogEvent("watch_ad", "type", "boost_x2_mine");
    if (game->BoostController) game->BoostController->MineAdBoostx2(mineOrder);
}

}  // namespace dv
