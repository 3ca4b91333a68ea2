#pragma once

#include "engine/Vector.h"

namespace dv {

class GameObject;

// A child box of `size` whose centre is `centre`, measured from the parent
// box's bottom-left corner: the fixed layout the code-built screens use
// (gallery sheets, the advert break, developer aids), where a template
// would be more ceremony than the screen.
GameObject* CreateUiBox(GameObject& parent, const char* name, Vector2 centre, Vector2 size);

}  // namespace dv
