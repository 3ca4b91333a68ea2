#pragma once

#include "engine/CallbackList.h"
#include "progression/lab/LabPercentages.h"
#include "shell/BaseController.h"

namespace dv {

// Research-laboratory bonuses. A component of the central game object: it turns
// the saved skill levels into the percentage sums other places read (rock,
// prestige, adverts, managers) and has the mines' income factors recomputed.
class SkillController : public BaseController, public LabPercentages {
public:
    // The advert multiples without any skill.
    static constexpr double kBaseAdvertFactor = 2;

    // What an advert multiplies the idle offer by.
    double AdCurrentx2IdleCashFactor() const { return (Adx2IdleCashFactor / 100 + 1) * kBaseAdvertFactor; }
    // The advert boost's income multiple.
    double AdCurrentx2BoostFactor() const { return (AdBoostx2Factor / 100 + 1) * kBaseAdvertFactor; }

    // Recomputes everything from the saved tree: after start and after every
    // purchase and reset.
    void OnSkillChanged();
    // After every recomputation, for views that show a laboratory-reduced price
    // or time (the tier rock's lock).
    CallbackList<> OnLabChangedCallback;

protected:
    void Awake() override;
};

}  // namespace dv
