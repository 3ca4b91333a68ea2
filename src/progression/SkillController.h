#pragma once

#include "shell/BaseController.h"

namespace dv {

// Research-laboratory bonuses. A component of the central game object; the laboratory's skill tree
// (issue 20) fills them, so until then they stay at 0 and the adverts pay their base multiple.
class SkillController : public BaseController {
public:
    // The advert multiples without any skill.
    static constexpr double kBaseAdvertFactor = 2;
    // Percentage sums of the skills bought.
    double Adx2IdleCashFactor = 0;
    double AdBoostx2Factor = 0;
    double AdSingleBoostx2Duration = 0;
    double AdMaxBoostx2Duration = 0;
    // Taken off every prestige price, in percent.
    double PrestigeCostReduction = 0;

    // What an advert multiplies the idle offer by.
    double AdCurrentx2IdleCashFactor() const { return (Adx2IdleCashFactor / 100 + 1) * kBaseAdvertFactor; }
    // The advert boost's income multiple.
    double AdCurrentx2BoostFactor() const { return (AdBoostx2Factor / 100 + 1) * kBaseAdvertFactor; }
};

}  // namespace dv
