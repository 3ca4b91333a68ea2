#pragma once

#include <vector>

#include "data/TutorialType.h"
#include "engine/TextKey.h"

namespace dv {

// What the guide says before a step's arrow shows; nothing for the steps that
// only point.
std::vector<TextKey> TutorialLines(TutorialType type);

}  // namespace dv
