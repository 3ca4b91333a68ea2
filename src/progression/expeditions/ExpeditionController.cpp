/*
 * Carries an expedition from offer to reward. RefreshExpedition rolls the offers, StartExpedition
 * copies one into the savegame, Update notices when it is due, and CompleteExpedition pays out and
 * rolls new offers. The expedition itself lives in the savegame and only state_ is kept here, so
 * LoadCurrentState works the state out again from the saved start time and duration. State changes
 * go through OnExpeditionStateChange, which is how the dialogs follow along. Starting, boosting
 * and completing each write the savegame as their last step.
 */
#include "progression/expeditions/ExpeditionController.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ChestType.h"
#include "data/DataManager.h"
#include "data/ItemType.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/expeditions/ExpeditionRoll.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "shell/GameComponents.h"
#include "shell/GameController.h"

namespace dv {
namespace {

// Indexed by rarity, so the order must follow the rarity numbers; the names go into the analytics
// events.
constexpr std::array<std::string_view, EXPEDITION_RARITY_COUNT> kRarityNames{"Common", "Rare", "Epic",
                                                                             "Legendary"};

SavegameData& Saved() {
    return DataManager::Instance().SavegameData();
}

std::string_view RarityName(int rarity) {
    return rarity >= 0 && rarity < EXPEDITION_RARITY_COUNT ? kRarityNames[static_cast<size_t>(rarity)] : "?";
}

void Analytics(std::string_view event, int rarity) {
    GameController* game = GameController::Instance();
    if (game && game->AnalyticController)
        game->AnalyticController->LogEvent(event, "rarity", RarityName(rarity));
}

}  // namespace

DV_REGISTER_COMPONENT(ExpeditionController);
DV_GAME_COMPONENT(ExpeditionController);

ExpeditionController* ExpeditionController::Current() {
    GameController* game = GameController::Instance();
    return game ? game->ExpeditionController.Get() : nullptr;
}

Ticks ExpeditionController::Now() {
    return GameServices::Current().clock.NowTicks();
}

void ExpeditionController::Save(const char* what) {
    DataManager::Instance().Savegame();
    log::Info("expedition: {}, saved", what);
}

const std::optional<ExpeditionSavegame>& ExpeditionController::CurrentExpedition() const {
    return Saved().CurrentExpedition;
}

Ticks ExpeditionController::DueTime(const ExpeditionSavegame& expedition) {
    return AddTicks(expedition.StartTime, TicksFromSeconds(static_cast<double>(expedition.Duration)));
}

bool ExpeditionController::IsDue(const ExpeditionSavegame& expedition, Ticks now) {
    return now > DueTime(expedition);
}

const ExpeditionEntity::Param* ExpeditionController::Row(int rarity) {
    // The table holds pointers, so Find gives a pointer to one, or null for a rarity it does not
    // have.
    const ExpeditionEntity::Param* const* row =
        DataManager::Instance().Tables().ExpeditionDictionary.Find(rarity);
    return row ? *row : nullptr;
}

bool ExpeditionController::ExpeditionRefreshAvailable() {
    const Ticks refreshed = Saved().ExpeditionRefreshTime;
    // Compares local calendar dates, not a span of 24 hours: after a refresh at 23:50 the next is
    // available at midnight.
    return refreshed == 0 || LocalDateOf(refreshed) != LocalDateOf(Now());
}

Ticks ExpeditionController::BoostAvailableIn() {
    const Ticks last = Saved().ExpeditionLastBoostTime;
    if (last == 0) return 0;
    const Ticks left = SubtractTicks(AddTicks(last, kBoostCooldown), Now());
    // Available only once strictly past the cooldown: at its very end one tick is left.
    return left >= 0 ? left + 1 : 0;
}

bool ExpeditionController::ExpeditionBoostAvailable() {
    return BoostAvailableIn() == 0;
}

void ExpeditionController::Start() {
    const auto& offer = Saved().ExpeditionChooseList;
    // An empty saved offer would leave nothing to start until the next day's refresh.
    if (!offer || offer->empty()) RefreshExpedition(true);
    LoadCurrentState();
}

void ExpeditionController::LoadCurrentState() {
    SavegameData& save = Saved();
    const std::optional<ExpeditionSavegame>& current = save.CurrentExpedition;
    if (current && current->Duration > 0 && !current->ItemID.empty() && current->StartTime != 0) {
        // An expedition that ran out while the game was closed goes straight to Completed.
        state_ = IsDue(*current, Now()) ? ExpeditionState::Completed : ExpeditionState::InProgress;
    } else {
        // The warning has to come before the reset, since current refers to the saved value
        // itself.
        if (current) log::Warn("expedition: the saved one has no duration, rewards or start; dropped");
        state_ = ExpeditionState::Idle;
        save.CurrentExpedition.reset();
    }
    OnExpeditionStateChange.Invoke();
}

void ExpeditionController::SetExpeditionState(ExpeditionState state) {
    state_ = state;
    // Cleared before the listeners are told, so they find no expedition when they read it. For the
    // other states the caller must have the saved expedition in place first, as StartExpedition
    // does.
    if (state == ExpeditionState::Idle) Saved().CurrentExpedition.reset();
    OnExpeditionStateChange.Invoke();
}

void ExpeditionController::Update() {
    if (state_ != ExpeditionState::InProgress) return;
    const std::optional<ExpeditionSavegame>& current = Saved().CurrentExpedition;
    if (!current) {
        SetExpeditionState(ExpeditionState::Idle);
        return;
    }
    if (IsDue(*current, Now())) SetExpeditionState(ExpeditionState::Completed);
}

double ExpeditionController::NextFrameNeeded(double) {
    const std::optional<ExpeditionSavegame>& current = Saved().CurrentExpedition;
    if (state_ != ExpeditionState::InProgress || !current) return kNoFrameNeeded;
    // Due once strictly past the end.
    return GameServices::Current().clock.TimeAtWall(AddTicks(DueTime(*current), 1));
}

void ExpeditionController::RefreshExpedition(bool createFirstTime) {
    SavegameData& save = Saved();
    Random& random = GameServices::Current().random;
    const Ticks now = Now();
    const int n = ExpeditionRoll::OfferSize(save.ExpeditionLastTime, now, random);
    std::vector<ExpeditionSavegame> offer;
    for (int i = 0; i < n; ++i) {
        const ExpeditionEntity::Param* row =
            Row(static_cast<int>(ExpeditionRoll::RarityFromDraw(random.Value())));
        // A rarity without a table row is skipped, so the offer can be shorter than n or even
        // empty, which Start checks for.
        if (row) offer.push_back(ExpeditionRoll::CreateExpedition(*row, random));
    }
    save.ExpeditionChooseList = std::move(offer);
    // Filling the offer from Start leaves the refresh time alone, so it does not use up the day's
    // refresh; the refresh after a completed expedition does set it.
    if (!createFirstTime) save.ExpeditionRefreshTime = now;
}

bool ExpeditionController::StartExpedition(size_t index) {
    SavegameData& save = Saved();
    if (state_ != ExpeditionState::Idle || !save.ExpeditionChooseList ||
        index >= save.ExpeditionChooseList->size())
        return false;
    ExpeditionSavegame started = (*save.ExpeditionChooseList)[index];
    // LoadCurrentState drops a saved expedition without duration or rewards, so one must not be
    // started that way. The row is needed at the end to work out the super cash.
    if (started.Duration <= 0 || started.ItemID.empty() || !Row(started.Rarity)) return false;
    const Ticks now = Now();
    started.StartTime = now;
    save.CurrentExpedition = started;
    // Starting sets off the boost cooldown too, so the first boost has to wait kBoostCooldown from
    // here.
    save.ExpeditionLastBoostTime = now;
    SetExpeditionState(ExpeditionState::InProgress);
    Analytics("expedition_start", started.Rarity);
    Save("started");
    return true;
}

bool ExpeditionController::BoostExpeditionTime(Ticks ticks) {
    SavegameData& save = Saved();
    if (state_ != ExpeditionState::InProgress || !save.CurrentExpedition || ticks <= 0 ||
        !ExpeditionBoostAvailable())
        return false;
    // Shortens by moving the start back and leaves Duration whole: two hours begun at 10:00 end at
    // 12:00, and after a half-hour boost they count from 9:30 and end at 11:30. If the new end is
    // already past, the next Update completes the expedition.
    save.CurrentExpedition->StartTime = SubtractTicks(save.CurrentExpedition->StartTime, ticks);
    save.ExpeditionLastBoostTime = Now();
    OnBoostExpeditionTime.Invoke(ticks);
    Save("boosted");
    return true;
}

bool ExpeditionController::CompleteExpedition() {
    SavegameData& save = Saved();
    if (state_ != ExpeditionState::Completed || !save.CurrentExpedition) return false;
    // A copy, because SetExpeditionState clears the saved one below and the rarity is still needed
    // for the analytics event.
    const ExpeditionSavegame done = *save.CurrentExpedition;
    const ExpeditionEntity::Param* row = Row(done.Rarity);
    Random& random = GameServices::Current().random;
    IdAmounts items;
    double superCash = 0;
    const DataTables& tables = DataManager::Instance().Tables();
    std::vector<const ItemsEntity::Param*> chests;
    for (int id : done.ItemID) {
        const ItemsEntity::Param* const* item = tables.ItemDictionary.Find(id);
        if (id == kExpeditionSuperCashId) {
            // Each such entry draws its own amount and the sum is credited once; without a row it
            // adds nothing.
            if (row) superCash += ExpeditionRoll::SuperCashReward(*row, random);
        } else if (item && (*item)->ItemType == static_cast<int>(ItemType::AddChest)) {
            // Chests are opened from the chest button, never used from the shop: they go
            // to the chests, where an inventory entry would be used up for nothing.
            chests.push_back(*item);
        } else {
            items.emplace_back(id, 1);
        }
    }
    // Set before RefreshExpedition, which passes this time to OfferSize, so the new offer is sized
    // from this completion.
    save.ExpeditionLastTime = Now();
    // Credited, cleared and written in one step: a restart finds either the
    // expedition still waiting to be collected or the rewards, never both.
    for (const ItemsEntity::Param* chest : chests)
        AddChest(static_cast<ChestType>(chest->ChestType), chest->ChestNumber, true);
    AddMultiItem(items, superCash);
    // From here on a second call returns false, so the same rewards are not credited twice.
    SetExpeditionState(ExpeditionState::Idle);
    RefreshExpedition(false);
    Analytics("expedition_complete", done.Rarity);
    Save("completed");
    return true;
}

}  // namespace dv
