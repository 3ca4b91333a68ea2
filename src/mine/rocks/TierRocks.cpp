/*
 * Places a marker for each rock in the column and moves a single lock onto whichever one is
 * pending. Build must run first, since it creates the markers, the lock and the effect that the
 * other methods use. Blocks then decides from the saved shaft list whether a rock stands in the
 * way and shows the lock on it. A tap on a ready rock comes back through OnBreak, which saves the
 * break and starts the animation that finally calls `openNextShaft_`.
 */
#include "mine/rocks/TierRocks.h"

#include <string>

#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "data/names/DataResources.h"
#include "data/names/MiscParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/MineLayout.h"
#include "mine/rocks/MileStoneLockController.h"
#include "mine/rocks/MineEffectController.h"
#include "mine/rocks/TierRockTimeline.h"
#include "mine/stations/CorridorController.h"
#include "progression/SkillController.h"
#include "shell/GameController.h"

namespace dv {

namespace {

namespace IMG = DATA_RESOURCES::IMAGE;

// The deep rocks (from the 20th shaft down) have their own picture.
int RockKind(int shafts) {
    return shafts < 20 ? 0 : 1;
}

// The tables' wait and price with the laboratory's reductions.
std::optional<TierRockTerms> LabRockTerms(int shafts) {
    const GameController* game = BaseController::GetGameController();
    const SkillController* lab = game ? game->SkillController.Get() : nullptr;
    // Without a game or laboratory the reductions are zero, so the table's full wait and price
    // apply.
    return RockTerms(shafts, lab ? lab->RockUnlockDurationReduction : 0,
                     lab ? lab->RockUnlockCostReduction : 0);
}

}  // namespace

float TierRocks::RockY(int shafts) {
    // The rock fills the blocked shaft's band, a little high so it meets the floor of the shaft above and
    // the column reads as closed.
    return CorridorController::ShaftY(shafts + 1) + 0.15f;
}

// Looked up afresh on each call rather than kept, as a stored pointer would dangle if the mines
// vector reallocated. Null when the order is out of range, so callers check it.
MineSavegame* TierRocks::Record() const {
    auto& mines = DataManager::Instance().SavegameData().Mines;
    if (mineOrder_ < 0 || static_cast<size_t>(mineOrder_) >= mines.size()) return nullptr;
    return &mines[static_cast<size_t>(mineOrder_)];
}

void TierRocks::Build(int mineOrder, int continent, std::function<void()> openNextShaft) {
    mineOrder_ = mineOrder;
    continent_ = continent;
    openNextShaft_ = std::move(openNextShaft);
    const MineSavegame* record = Record();
    const size_t saved = record ? record->CorridorLevel.size() : 0;
    for (int shafts = 0; shafts < MineLayout::kMaxTiers; ++shafts) {
        if (MISC_PARAMS::MILE_STONE_DELAY_TIME[static_cast<size_t>(shafts)] < 1) continue;
        GameObject& marker =
            MineLayout::AddSprite(GetGameObject(), "TierMileStone" + std::to_string(shafts),
                                  IMG::GAMEPLAY_CONTINENT_MILE_STONE(continent, RockKind(shafts), 0), 0,
                                  RockY(shafts), kMarkerOrder);
        // With 5 shafts saved the rock below shaft 5 still shows; once the list holds 6 it starts
        // hidden.
        marker.SetActive(saved <= static_cast<size_t>(shafts));
        // The pending rock itself is a button too: while it waits, a tap says so.
        marker.AddComponent<Button>()->AddListener(this, [this, shafts] {
            // Markers other than the pending one ignore the tap, because the lock holds the terms
            // of one rock at a time.
            if (pending_ == shafts && lock_) lock_->OnClickBreak();
        });
        markers_[shafts] = &marker;
    }

    GameObject* lock = GetWorld().CreateObject("MileStoneLock", &GetGameObject());
    lock_ = lock->AddComponent<MileStoneLockController>();
    lock_->Build(mineOrder, kLockOrder, [this] { OnBreak(); });
    lock->SetActive(false);

    effect_ = GetGameObject().AddComponent<MineEffectController>();
    effect_->Build(kEffectOrder);

    // A research bought while the lock shows changes its price and wait at once.
    if (GameController* game = GetGameController(); game && game->SkillController)
        game->SkillController->OnLabChangedCallback.Add(this, [this] {
            // OnBreak sets `pending_` to 0, so a research change during the break animation does
            // not bring the lock back.
            if (pending_ > 0 && lock_ && lock_->GetGameObject().ActiveSelf())
                if (const std::optional<TierRockTerms> terms = LabRockTerms(pending_))
                    lock_->ShowLock(*terms);
        });
}

// Dereferences the handle unchecked, so it may be called only after Build.
MileStoneLockController& TierRocks::Lock() const {
    return *lock_;
}

MineEffectController& TierRocks::Effect() const {
    return *effect_;
}

GameObject* TierRocks::Marker(int shafts) const {
    const auto it = markers_.find(shafts);
    return it == markers_.end() ? nullptr : it->second.Get();
}

bool TierRocks::Blocks(int shafts) {
    const MineSavegame* record = Record();
    GameObject* marker = Marker(shafts);
    // A list longer than `shafts` means this rock is already broken, even if its marker is still
    // playing the break.
    if (!record || !marker || record->CorridorLevel.size() > static_cast<size_t>(shafts)) return false;
    const std::optional<TierRockTerms> terms = LabRockTerms(shafts);
    if (!terms) return false;
    // Set together with the lock's terms, so taps on the marker and research changes act on the
    // rock being shown.
    pending_ = shafts;
    marker->SetActive(true);
    // Lock and marker share this object as parent, so the local position carries over unchanged.
    lock_->GetTransform().SetLocalPosition(marker->GetTransform().LocalPosition());
    lock_->ShowLock(*terms);
    return true;
}

// Breaking the rock below shaft 5 grows the saved list to 6 entries, the new one at level 0, and
// from then on Blocks(5) answers false. The size check keeps resize from cutting off shafts in a
// list that is already longer.
void TierRocks::OnBreak() {
    // Copied before the reset, because both the save and the animation still need the rock's
    // number.
    const int shafts = pending_;
    pending_ = 0;
    // Saved before anything plays: a save taken mid-effect keeps the rock broken.
    if (MineSavegame* record = Record();
        record && record->CorridorLevel.size() <= static_cast<size_t>(shafts))
        record->CorridorLevel.resize(static_cast<size_t>(shafts) + 1, 0);
    Scheduler::Of(GetWorld()).Start(*this, UnlockCompleteAnimation(shafts));
}

Routine TierRocks::UnlockCompleteAnimation(int shafts) {
    // Held as a handle and tested again after each wait, since the marker may be destroyed while
    // the routine is suspended.
    Handle<GameObject> marker = Marker(shafts);
    if (!marker) co_return;
    const Vector3 at = marker->GetTransform().LocalPosition();
    effect_->StartMilestoneEffect({at.x, at.y});
    const auto crack = [&](int stage) {
        if (auto* sprite = marker ? marker->GetComponent<SpriteRenderer>() : nullptr)
            sprite->SetSprite(IMG::GAMEPLAY_CONTINENT_MILE_STONE(continent_, RockKind(shafts), stage));
    };
    crack(1);
    // The two cracked pictures share the opening delay, 0.25 s each.
    co_await WaitSeconds(kOpenDelaySeconds / 2);
    crack(2);
    co_await WaitSeconds(kOpenDelaySeconds / 2);
    if (marker) marker->SetActive(false);
    // Called only after the marker is hidden, so the new shaft does not appear behind the rock.
    if (openNextShaft_) openNextShaft_();
    // The remaining 1.0 s brings the total to 1.5 s, well past the 0.8 s burst, so hiding the
    // effect cuts nothing short.
    co_await WaitSeconds(kEffectSeconds - kOpenDelaySeconds);
    effect_->HideMilestoneEffect();
}

DV_REGISTER_COMPONENT(TierRocks);

}  // namespace dv
