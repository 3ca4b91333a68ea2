#pragma once

#include <optional>

#include "data/ExpeditionSavegame.h"
#include "data/TableRows.h"
#include "engine/CallbackList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Ticks.h"
#include "progression/expeditions/ExpeditionState.h"
#include "shell/BaseController.h"

namespace dv {

// The expeditions' rules, a component of the central game object: the
// offered expeditions, the one running, its boosts and its rewards. Only
// wall-clock stamps are saved (when it started, when it was last boosted or
// completed); the state is worked out from them at start and checked every
// frame, so a restart or a clock that moves finds the expedition where the
// stamps put it, and the rewards are written in the same save that clears it.
class ExpeditionController : public BaseController {
public:
    // A boost waits this long after the start or the previous boost.
    static constexpr Ticks kBoostCooldown = 1800 * kTicksPerSecond;
    static constexpr Ticks kBoostFree = 1800 * kTicksPerSecond;
    static constexpr Ticks kBoostWithAd = 3600 * kTicksPerSecond;

    // The central object's expedition controller; null without one.
    static ExpeditionController* Current();

    ExpeditionState GetExpeditionState() const { return state_; }
    const std::optional<ExpeditionSavegame>& CurrentExpedition() const;
    // The wall-clock stamp after which the running expedition is complete.
    static Ticks DueTime(const ExpeditionSavegame& expedition);
    static bool IsDue(const ExpeditionSavegame& expedition, Ticks now);
    // The expedition table's row for a saved rarity; null for one the table does not know.
    static const ExpeditionEntity::Param* Row(int rarity);

    // These read the saved stamps and the clock alone.
    static bool ExpeditionRefreshAvailable();
    static bool ExpeditionBoostAvailable();
    // Ticks until the next boost is allowed; 0 when it is.
    static Ticks BoostAvailableIn();

    // Starts the offered expedition at `index`; refused while one runs.
    bool StartExpedition(size_t index);
    // Pays the rewards of a completed expedition and rolls a new offer.
    bool CompleteExpedition();
    // A new offer of 3 to 5; unless it is the first, the day's refresh is used up.
    void RefreshExpedition(bool createFirstTime);
    // Brings the running expedition's end `ticks` nearer; refused unless it
    // runs and the cooldown since the start or the last boost has passed.
    bool BoostExpeditionTime(Ticks ticks);
    void LoadCurrentState();

    CallbackList<> OnExpeditionStateChange;
    CallbackList<Ticks> OnBoostExpeditionTime;

protected:
    void Start() override;
    void Update() override;
    // The running expedition's due time; nothing else changes by itself.
    double NextFrameNeeded(double) override;

private:
    void SetExpeditionState(ExpeditionState state);
    static Ticks Now();
    static void Save(const char* what);

    ExpeditionState state_ = ExpeditionState::Idle;
};

}  // namespace dv
