#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/PointerTarget.h"

namespace dv {

class BaseManagerController;

// The skill button beside an assigned manager: a tap starts the skill.
class ManagerSkillButton : public Behaviour, public PointerTarget {
public:
    void Init(BaseManagerController& slot);
    void OnPointerClick(const PointerEvent&) override;

private:
    Handle<BaseManagerController> slot_;
};

}  // namespace dv
