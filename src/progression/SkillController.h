#pragma once

#include "shell/BaseController.h"

namespace dv {

// Research-laboratory bonuses. A component of the central game object; the laboratory comes later, so
// the bonuses stay at 0 until its skills fill them.
class SkillController : public BaseController {
public:
    // Percentage sums of the skills bought.
    double AdBoostx2Factor = 0;
    double AdSingleBoostx2Duration = 0;
    double AdMaxBoostx2Duration = 0;

    // The advert boost's income multiple: 2 without the laboratory.
    double AdCurrentx2BoostFactor() const { return (AdBoostx2Factor / 100 + 1) * 2; }
};

}  // namespace dv
