/*
 * Plays the game by itself for a set stretch of simulated time, feeding pointer actions into the
 * same input queue the application reads. On each Step() the finger's due actions go out first,
 * then the end of the run and the progress log are checked, and only an idle finger lets Think()
 * choose something new. Think() offers the turn to the moves in list order and stops at the first
 * that takes it. NextStepNeeded() mirrors those conditions, so a change to the timing in one needs
 * the same change in the other.
 */
#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <limits>

#include "autoplay/MineView.h"
#include "autoplay/moves/AdvertBoost.h"
#include "autoplay/moves/AgreeToPrivacy.h"
#include "autoplay/moves/BreakRock.h"
#include "autoplay/moves/BuyBestUpgrade.h"
#include "autoplay/moves/BoostAllMines.h"
#include "autoplay/moves/BuyContinent.h"
#include "autoplay/moves/BuyNextMine.h"
#include "autoplay/moves/ClaimDailyReward.h"
#include "autoplay/moves/CloseDialog.h"
#include "autoplay/moves/CollectIdleCash.h"
#include "autoplay/moves/HireInManagerDialog.h"
#include "autoplay/moves/HireManagers.h"
#include "autoplay/moves/RunExpedition.h"
#include "autoplay/moves/ShopForBoost.h"
#include "autoplay/moves/LevelUpInDialog.h"
#include "autoplay/moves/OpenChests.h"
#include "autoplay/moves/PlayNewestMine.h"
#include "autoplay/moves/PrestigeOldMine.h"
#include "autoplay/moves/Research.h"
#include "autoplay/moves/TakeIncomeDouble.h"
#include "autoplay/moves/TakeOffer.h"
#include "autoplay/moves/TapIdleStations.h"
#include "autoplay/moves/WatchAdvert.h"
#include "data/DataManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "mine/MineController.h"

namespace dv {

AutoplayBot::AutoplayBot(Application& app, AutoplaySettings settings)
    : app_(app),
      settings_(settings),
      screen_(app.GetWorld(), app.Textures()),
      context_(app.GetWorld(), screen_, finger_) {
    // In order of urgency: what is in the way first, then what pays, then the taps that keep ore moving.
    moves_.push_back(std::make_unique<AgreeToPrivacy>());
    // The position in this list is the priority: when HireManagers and BuyBestUpgrade could both
    // act, the earlier HireManagers gets the turn and the other waits for a later one.
    moves_.push_back(std::make_unique<WatchAdvert>());
    moves_.push_back(std::make_unique<TakeOffer>());
    moves_.push_back(std::make_unique<AdvertBoost>());
    moves_.push_back(std::make_unique<OpenChests>());
    moves_.push_back(std::make_unique<TakeIncomeDouble>());
    moves_.push_back(std::make_unique<RunExpedition>());
    moves_.push_back(std::make_unique<ShopForBoost>());
    moves_.push_back(std::make_unique<LevelUpInDialog>());
    moves_.push_back(std::make_unique<HireInManagerDialog>());
    moves_.push_back(std::make_unique<PrestigeOldMine>());
    moves_.push_back(std::make_unique<ClaimDailyReward>());
    // Before the map's own moves, the last of which leaves the map when nothing else is to be done there.
    moves_.push_back(std::make_unique<Research>());
    moves_.push_back(std::make_unique<CloseDialog>());
    moves_.push_back(std::make_unique<BuyContinent>());
    moves_.push_back(std::make_unique<BuyNextMine>());
    moves_.push_back(std::make_unique<CollectIdleCash>());
    moves_.push_back(std::make_unique<BoostAllMines>());
    moves_.push_back(std::make_unique<PlayNewestMine>());
    moves_.push_back(std::make_unique<BreakRock>());
    moves_.push_back(std::make_unique<HireManagers>());
    moves_.push_back(std::make_unique<BuyBestUpgrade>());
    moves_.push_back(std::make_unique<TapIdleStations>());
}

void AutoplayBot::Step() {
    if (done_) return;
    const double now = app_.SimulatedSeconds();
    for (const PointerAction& action : finger_.Step(now)) app_.GetInput().Enqueue(action);
    if (now >= settings_.playSeconds) {
        done_ = true;
        Log(now);
        // Empty if no progress was ever read; otherwise the latest reading, which may be older
        // than now when no mine is in play at the end.
        if (last_) log::Info("{}", last_->Summary());
        // As a player closing the game: the quit hooks save on the way out.
        app_.Quit();
        return;
    }
    if (now >= nextLog_) Log(now);
    if (finger_.Busy() || now < nextThink_ || now < context_.WaitUntil()) return;
    // The wait until the next look depends on the result: kThinkSeconds after a move acted or on
    // an alert, kIdleThinkSeconds when nothing was found to do.
    nextThink_ = now + (Think(now) ? kThinkSeconds : kIdleThinkSeconds);
}

// In simulated seconds; a result at or before now means a step is already due. With nextThink_ 12,
// a wait until 15, nextLog_ 30 and playSeconds 600, the answer is 15: thinking needs both of its
// times to pass, while the log and the end count on their own. Infinity means there is nothing
// left to do.
double AutoplayBot::NextStepNeeded() const {
    if (done_) return std::numeric_limits<double>::infinity();
    if (finger_.Busy()) return app_.SimulatedSeconds();
    return std::min({std::max(nextThink_, context_.WaitUntil()), nextLog_, settings_.playSeconds});
}

bool AutoplayBot::Think(double now) {
    // The context and the screen are brought up to date before the first Try(), since the moves
    // decide from them.
    context_.Begin(now, mine_view::InPlay(app_.GetWorld()));
    screen_.Look();
    for (const auto& move : moves_)
        if (move->Try(context_)) return true;
    return context_.Alert();
}

void AutoplayBot::Log(double now) {
    MineController* mine = mine_view::InPlay(app_.GetWorld());
    // Returning before nextLog_ is moved keeps the log due, so the first step with a mine in play
    // writes it.
    if (!mine || !DataManager::Exists()) return;
    nextLog_ = now + settings_.logEverySeconds;
    last_ = Progress::Read(mine->Model(), DataManager::Instance().CurrentMineSavegame(), now);
    log::Info("{}", last_->LogLine());
}

}  // namespace dv
