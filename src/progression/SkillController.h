#pragma once

#include "shell/BaseController.h"

namespace dv {

// Research-laboratory bonuses. A component of the central game object; the laboratory comes later.
class SkillController : public BaseController {
public:
    // The idle-cash advert's multiple without any skill.
    static constexpr double kBaseAdvertFactor = 2;
    // Percentage sum of the idle-cash advert skills bought.
    double Adx2IdleCashFactor = 0;
    // What an advert multiplies the idle offer by.
    double AdCurrentx2IdleCashFactor() const { return (Adx2IdleCashFactor / 100 + 1) * kBaseAdvertFactor; }
};

}  // namespace dv
