#pragma once

#include "autoplay/PurchaseChoice.h"

namespace dv {

class GameObject;
class MineController;
class World;

// Where the mine scene shows what the bot taps: level badges, the next
// shaft's buy button, the workers.
namespace mine_view {

// The mine scene's controller once it has built the mine, else null.
MineController* InPlay(World& world);
// What is on sale now, as the scene shows it.
PurchaseOffer Offer(const MineController& mine);
// The level badge that opens the upgrade dialog of the purchase's station.
GameObject* Badge(const MineController& mine, const Purchase& purchase);
// The buy button of the next shaft, while it shows.
GameObject* NewShaftButton(const MineController& mine);
GameObject* ElevatorOperator(const MineController& mine);

}  // namespace mine_view
}  // namespace dv
