/*
 * Runs the prestige of one mine from offer to reward. Open refuses a mine without a further step,
 * otherwise shows the dialog and lets Init work out the step with its price; texts, price colour
 * and payment all read that stored step. A click pays, credits the super cash, restarts the mine
 * and goes to it, while the amount for the pop-up waits in a field. The scene-loaded event then
 * picks that amount up and shows the pop-up one frame later.
 */
#include "progression/prestige/DialogPrestige.h"

#include <fmt/format.h>

#include <string>

#include "data/DataManager.h"
#include "data/MineName.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progression/SkillController.h"
#include "shell/BackgroundDialog.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

std::string MineWord(int continent, int mine) {
    return std::string(Text(
        DATA_TEXT::MINES::CONTINENT_MINES.at(static_cast<size_t>(continent)).at(static_cast<size_t>(mine))));
}

// Without a game or a skill controller there is no reduction, and the price stays at its full
// height.
double CostReduction() {
    GameController* game = GameController::Instance();
    return game && game->SkillController ? game->SkillController->PrestigeCostReduction : 0;
}

std::string FactorText(double factor) {
    return std::string(DATA_RESOURCES::TEXT_SPRITE::MULTI) + " " +
           NumberFormatter::MinifyIncomeFactor(factor) + "x";
}

}  // namespace

void DialogPrestige::Describe(PropertyTable<DialogPrestige>& t) {
    using D = DialogPrestige;
    t.Add("TitleText", &D::TitleText)
        .Add("RestartMineText", &D::RestartMineText)
        .Add("CurrentFactor", &D::CurrentFactor)
        .Add("NextFactor", &D::NextFactor)
        .Add("SuperCashReward", &D::SuperCashReward)
        .Add("CashIcon", &D::CashIcon)
        .Add("CashIconText", &D::CashIconText)
        .Add("PrestigeCost", &D::PrestigeCost)
        .Add("PrestigeButton", &D::PrestigeButton);
}

DV_REGISTER_COMPONENT(DialogPrestige);

DialogPrestige* DialogPrestige::Open(int mineOrder) {
    const SavegameData& save = DataManager::Instance().SavegameData();
    GameController* game = GameController::Instance();
    if (!game || mineOrder < 0 || static_cast<size_t>(mineOrder) >= save.Mines.size()) return nullptr;
    const MineSavegame& mine = save.Mines[static_cast<size_t>(mineOrder)];
    // The reduction is passed as 0 because only the existence of a next step matters here; Init
    // computes the price with the real one.
    if (!NextPrestigeStep(DataManager::Instance().Tables().MineFactorsEntityParams, mine.MineIndex,
                          mine.PrestigeCount, 0)) {
        if (game->ToastController)
            game->ToastController->StartToast(std::string(Text(DATA_TEXT::MORE_PRESTIGE_COMING)));
        return nullptr;
    }
    auto* dialog = game->DialogController
                       ? game->DialogController->Get<DialogPrestige>(DialogId::DialogPrestige)
                       : nullptr;
    if (!dialog) return nullptr;
    dialog->OnShow();
    dialog->Init(mine.ContinentIndex, mine.MineIndex);
    return dialog;
}

void DialogPrestige::Awake() {
    BaseDialog::Awake();
    if (PrestigeButton) PrestigeButton->AddListener(this, [this] { OnClickPrestige(); });
    // Subscribed once in Awake, so the mine scene that loads after a click finds the listener in
    // place.
    GetWorld().SceneLoaded().Add(this, [this](const std::string& scene) { ShowPendingReward(scene); });
}

// Flattens continent and mine into the index used for save.Mines. If a continent had 5 mines, mine
// 3 of continent 2 would be 2 * 5 + 3 = 13.
int DialogPrestige::MineOrder() const {
    return continentId_ * MINES_PER_CONTINENT + mineId_;
}

void DialogPrestige::Init(int continentId, int mineId) {
    continentId_ = continentId;
    mineId_ = mineId;
    const SavegameData& save = DataManager::Instance().SavegameData();
    const auto order = static_cast<size_t>(MineOrder());
    // Cleared first, so an index outside the save leaves no step from an earlier mine behind. The
    // step must be settled before the texts are written, and Update runs at once to give the price
    // its colour without waiting for a frame.
    step_.reset();
    if (order < save.Mines.size())
        step_ = NextPrestigeStep(DataManager::Instance().Tables().MineFactorsEntityParams, mineId,
                                 save.Mines[order].PrestigeCount, CostReduction());
    ShowTexts();
    Update();
}

void DialogPrestige::ShowTexts() {
    const std::string word = MineWord(continentId_, mineId_);
    const std::string icon = ResourceSprite(continentId_, mineId_);
    const std::string title =
        FormatText(DATA_TEXT::DIALOG_PRESTIGE_TITLE,
                   icon + " " + word + std::string(Text(DATA_TEXT::PRESTIGE::MINE_SUFFIX)));
    if (TitleText) TitleText->SetText(title);
    if (BackgroundDialog* background = Background()) background->SetTitle(title);
    if (RestartMineText)
        RestartMineText->SetText(std::string(Text(DATA_TEXT::PRESTIGE::RESTART)) +
                                 MineName(continentId_, mineId_));
    if (CurrentFactor) CurrentFactor->SetText(FactorText(GetMineFactor(MineOrder(), -1)));
    // With no step the next factor and the reward go blank and the price shows 0.
    if (NextFactor)
        NextFactor->SetText(step_ ? FactorText(GetMineFactor(MineOrder(), step_->nextCount)) : "");
    if (SuperCashReward)
        SuperCashReward->SetText(step_ ? std::string(Text(DATA_TEXT::PRESTIGE::REWARD_PREFIX)) +
                                             std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                                             fmt::format("{}", step_->superCash)
                                       : "");
    if (CashIcon) CashIcon->SetText(CashSprite(continentId_));
    if (CashIconText)
        CashIconText->SetText(std::string(Text(DATA_TEXT::CASH::LIST.at(static_cast<size_t>(continentId_)))));
    if (PrestigeCost) {
        PrestigeCost->SetCoinType(GetCoinType(continentId_));
        PrestigeCost->SetMoney(step_ ? step_->cost : 0);
    }
}

void DialogPrestige::OnLanguageChanged() {
    // Before Init has found a step there is no mine to name; Init writes the texts itself later,
    // in the language then in use.
    if (step_) ShowTexts();
}

// False without a step, so a price of 0 does not look payable.
bool DialogPrestige::Affordable() const {
    return step_ && CheckEnoughCash(step_->cost, continentId_);
}

void DialogPrestige::Update() {
    if (PrestigeCost) PrestigeCost->SetMoneyColor(Affordable());
}

// The order of steps matters. The payment comes first, and if it fails nothing else is touched and
// the dialog stays open. The mine is restarted before GoToMine, which saves it.
void DialogPrestige::OnClickPrestige() {
    if (!step_) return;
    const int order = MineOrder();
    // A copy, because step_ is cleared below while the last log line still needs the values.
    const PrestigeStep step = *step_;
    log::Info("prestige: paying {} for mine {} to reach count {}", step.cost, order, step.nextCount);
    // The amount held, not the one the label shows rounded.
    if (!UseCash(step.cost, continentId_)) return;
    OnHide();
    AddSuperCash(step.superCash);
    GameController* game = GetGameController();
    if (!game) return;
    game->PrestigeMine(order);
    // Set before GoToMine, since the scene it loads is what triggers the pop-up. The super cash
    // itself was credited above; this is the amount to show.
    pendingReward_ = step.superCash;
    // A second click now returns at the top and cannot pay again for the same step.
    step_.reset();
    // Saves what was just paid together with the restarted record, then leaves the scene.
    game->GoToMine(order);
    log::Info("prestige: mine {} now at count {}, saved", order, step.nextCount);
}

void DialogPrestige::ShowPendingReward(const std::string& scene) {
    GameController* game = GetGameController();
    // Other scenes leave the amount waiting for the next mine scene.
    if (scene != SCENE::MINE || pendingReward_ <= 0 || !game) return;
    const double reward = pendingReward_;
    // Cleared before the routine starts, so a later load of the mine scene does not show the same
    // reward twice.
    pendingReward_ = 0;
    // The scene's effect layer is made as the mine scene starts; the central object runs the wait,
    // the hidden dialog does not.
    Scheduler::Of(GetWorld()).Start(*game, ShowRewardNextFrame(Handle<DialogPrestige>(this), reward));
}

// Static and given a handle, because the dialog may be gone when the routine resumes; it is then
// skipped. Both arguments are taken by value, so they live on in the routine across the wait.
Routine DialogPrestige::ShowRewardNextFrame(Handle<DialogPrestige> self, double reward) {
    co_await NextFrame{};
    if (self)
        self->CreateReceiveEffectSuperCash(std::string(Text(DATA_TEXT::PRESTIGE::REWARD_TITLE)), reward);
}

}  // namespace dv
