#pragma once

#include "data/ManagerArea.h"
#include "shell/DialogId.h"

namespace dv {

class DialogManager;

// The registry entry of a station kind's manager dialog; None gives the shaft's.
DialogId ManagerDialogId(ManagerArea area);

// Opens the manager dialog of one station: the elevator, the warehouse, or for
// Corridor the shaft of `tier` (from 1; ignored for the other two). This is
// what a tap on a station's manager slot does. The answer is the dialog shown,
// or null without a central game object or without the dialog's template.
//
// Whenever the dialog changes a station's manager it runs the central game
// object's OnManagerAssignmentChangeCallback with (area, tier); a skill button
// tapped in the dialog runs OnManagerSkillStartCallback the same way.
DialogManager* OpenManagerDialog(ManagerArea area, int tier = 0);

}  // namespace dv
