/*
 * Answers questions about one mine's saved state: its overall number, its idle cash and which
 * manager works where. Assignments hold buy orders rather than records, so each lookup goes from
 * the station to a buy order and then to the dictionary of its area.
 */
#include "data/MineSavegame.h"

#include "data/ContinentType.h"
#include "data/IdleTime.h"

namespace dv {

int MineSavegame::MineOrder() const {
    return MineIndex + ContinentIndex * MINES_PER_CONTINENT;
}

double MineSavegame::CurrentIdleCash(int64_t nowTicks, bool incomeX2) const {
    // Without this, a zero stamp would count as a huge absence and pay the full capped time.
    if (MineLastTimeVisit == 0) return 0;
    const double seconds = static_cast<double>(IdleSeconds(MineLastTimeVisit, nowTicks));
    // The boost doubles only the timed part: 10 a second for 60 seconds with a bonus of 50 gives
    // 1250.
    return IdleCash * seconds * (incomeX2 ? 2 : 1) + IdleBonusCashGain;
}

namespace {

ManagerSavegame* Assigned(OrderedMap<int, ManagerSavegame>& managers, int buyOrder) {
    return buyOrder == -1 ? nullptr : managers.Find(buyOrder);
}

}  // namespace

ManagerSavegame* MineSavegame::ElevatorManagerSavegame() {
    return Assigned(ElevatorManagerDictionary, ElevatorCurrentManager);
}
ManagerSavegame* MineSavegame::GroundManagerSavegame() {
    return Assigned(GroundManagerDictionary, GroundCurrentManager);
}
void MineSavegame::SetElevatorManagerSavegame(const ManagerSavegame* manager) {
    ElevatorCurrentManager = manager ? manager->BuyOrder : -1;
}
void MineSavegame::SetGroundManagerSavegame(const ManagerSavegame* manager) {
    GroundCurrentManager = manager ? manager->BuyOrder : -1;
}

ManagerSavegame* MineSavegame::GetCorridorSavegame(int tier) {
    CorridorSavegameHint none;
    return GetCorridorSavegame(tier, none);
}
ManagerSavegame* MineSavegame::GetCorridorSavegame(int tier, CorridorSavegameHint& hint) {
    // Two steps, tier to buy order to record; a miss in either gives null.
    const int* buyOrder = CorridorCurrentManager.Find(tier, hint.assignment);
    return buyOrder ? CorridorManagerDictionary.Find(*buyOrder, hint.record) : nullptr;
}
void MineSavegame::SetCorridorSavegame(int tier, int buyOrder) {
    CorridorCurrentManager.Set(tier, buyOrder);
}
void MineSavegame::RemoveCorridorSavegame(int tier) {
    // Drops only the assignment; the manager's record stays in CorridorManagerDictionary.
    CorridorCurrentManager.Erase(tier);
}

}  // namespace dv
