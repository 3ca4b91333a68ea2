#pragma once

#include <utility>
#include <vector>

#include "engine/Ticks.h"
#include "mine/boosts/BoostFactor.h"
#include "shell/BaseController.h"

namespace dv {

// Income boosts, a component of the central game object alive in every scene. The factors are worked out
// from the saved end times and the frame's one reading of "now", so every reader of one frame (a delivery,
// the panel, a dialog) sees the same boosts whatever order they run in. Each frame it banks the idle
// extra of the boosts that have ended and forgets them.
class BoostController : public BaseController {
public:
    // The current mine's advert boost, the running items and the permanent doubling, this frame.
    BoostFactors Factors() const;
    double TotalBoostFactor() const { return Factors().Total(); }
    bool HaveBoost() const { return Factors().HaveBoost(); }
    Ticks MinRemainTime() const { return Factors().MinRemain(); }
    bool IsInAdBoostTime() const { return Factors().adRemain > 0; }
    Ticks CurrentAdRemainTime() const { return Factors().adRemain; }
    double CurrentIAPItemBoostFactor() const { return Factors().iap; }

    struct ItemRemain {
        double multiple;
        Ticks remain;
    };
    // The running item boosts, smallest multiple first.
    std::vector<ItemRemain> BoostItemRemainTime() const;

    // The laboratory's advert factor and spans (seconds).
    static double AdCurrentx2BoostFactor();
    static double AdBoostx2SingleDuration();
    static double AdBoostx2MaxDuration();

    // One more watched advert on that mine's boost, from the later of its saved end and now, never more
    // than the cap ahead. Mines the player does not own are left alone.
    void MineAdBoostx2(int mineOrder);

    // The idle extra that the boosts still running earned that mine since its last earning; what the
    // ended ones earned is already in its `IdleBonusCashGain`.
    double RunningIdleBoostExtra(int mineOrder) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    double NextFrameNeeded(double now) override;
};

}  // namespace dv
