/*
 * Passes a tap on the button to its manager slot, and does nothing once the slot is gone.
 */
#include "mine/ManagerSkillButton.h"

#include "mine/BaseManagerController.h"

namespace dv {

void ManagerSkillButton::Init(BaseManagerController& slot) {
    slot_ = &slot;
}

void ManagerSkillButton::OnPointerClick(const PointerEvent&) {
    if (BaseManagerController* slot = slot_.Get()) slot->ClickStartEffect();
}

}  // namespace dv
