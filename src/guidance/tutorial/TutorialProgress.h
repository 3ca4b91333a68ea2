#pragma once

#include <bitset>

#include "data/TutorialType.h"

namespace dv {

struct SavegameData;

using TutorialSteps = std::bitset<TUTORIAL_COUNT>;

// The steps a saved game shows done, by what they lead to: the first shaft
// bought, the elevator and the warehouse reached by ore, cash earned, the first
// upgrade, the first shaft manager hired, the gift boost used, the advert boost
// taken, the first chest opened. The finished steps themselves are not saved, so a player who comes back
// mid-tutorial is met where the world stands, not at the first step again; one
// who owns a second mine has long done them all. `giftItem` is the boost handed
// out with the second shaft (TutorialGiftItem).
TutorialSteps FinishedTutorials(const SavegameData& save, int giftItem);

}  // namespace dv
