#pragma once

namespace dv {

class GameObject;
class IUpgradeStation;
class MineController;
struct MineSavegame;

// When the mine's views start the guidance's steps, and where each step's
// arrow points: the mine calls these at the moments the steps belong to, and
// the tutorial ignores a step that is finished or already showing.
namespace MineTutorial {

// The first shaft is on offer: its buy button.
void OfferFirstShaft(GameObject& buyButton);
// A shaft shows bought (at load or just bought): while no ore has reached the
// elevator yet and no manager runs it, its first digger.
void ShaftShown(MineController& mine, int tier);
// The elevator shows: while the warehouse has seen no ore and no manager runs
// the elevator, its operator.
void ElevatorShown(MineController& mine);
// The warehouse shows: while the first shaft is not upgraded and no manager runs
// the warehouse, its first transporter.
void WarehouseShown(MineController& mine);
// The cash changed: in the first mine, the first shaft's badge once its first
// upgrade is affordable, and its manager slot once a first manager is.
void CashChanged(MineController& mine);
// The upgrade dialog shows `station` at `price` for the chosen levels: a new player's
// first shaft at level 1 with the price covered gets the arrow on the level-up
// button. Answers whether it did, so that closing the dialog can tell the player
// what comes next (UpgradeDialogClosed).
bool UpgradeDialogShown(const IUpgradeStation& station, double price, GameObject* levelUpButton);
void UpgradeDialogClosed(bool pointedAtLevelUp);
// The manager dialog shows for a shaft: before the first shaft manager, with its price covered,
// the arrow on the hire button.
void ManagerDialogShown(GameObject* hireButton);
// The menu shows for this many bought shafts: a new player's shop button at the
// second shaft (which brings a boost to try) and the boost button at the fourth.
void MenuShown(GameObject* shopButton, GameObject* boostButton, int activeShafts);

}  // namespace MineTutorial
}  // namespace dv
