/*
 * Passes a tap to the slot set by Init and ignores it while the handle yields none.
 */
#include "mine/managers/ManagerSkillButton.h"

#include "mine/managers/BaseManagerController.h"

namespace dv {

void ManagerSkillButton::Init(BaseManagerController& slot) {
    slot_ = &slot;
}

void ManagerSkillButton::OnPointerClick(const PointerEvent&) {
    if (BaseManagerController* slot = slot_.Get()) slot->ClickStartEffect();
}

}  // namespace dv
