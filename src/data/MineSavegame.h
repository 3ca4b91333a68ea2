#pragma once

#include <cstdint>
#include <vector>

#include "data/ManagerSavegame.h"
#include "data/OrderedMap.h"

namespace dv {

// The saved progress of one bought mine. Members are written in this order.
struct MineSavegame {
    int ContinentIndex = 0;
    int MineIndex = 0;
    int PrestigeCount = 0;
    double IdleCash = 0;
    double IdleBonusCashGain = 0;
    int64_t MineLastTimeVisit = 0;
    // A last visit that lay in the future when the game started and was moved
    // back to the device's clock (src/data/SavegameClock.h); 0 = none. Should
    // the clock come back to it, the hours before it were already paid.
    int64_t MineLastTimeVisitAhead = 0;
    int64_t MineBoostx2EndTime = 0;
    // When the running advert boost began; 0 = not known (saves from before it was kept), and the idle
    // extra then counts the boost from the last earning.
    int64_t MineBoostx2StartTime = 0;
    // The idle offer shown and paid plain but whose advert extra is still to come, so a resume neither
    // pays it twice nor replaces it with a new offer; 0 = none.
    double PendingIdleOffer = 0;
    // The time away that pending offer pays for, shown again with it.
    int64_t PendingIdleSeconds = 0;
    int MileStoneUnlockState = 0;
    int64_t MileStoneStartTime = 0;
    int AdMileStoneCount = 0;
    int64_t AdMileStoneEndTime = 0;
    int ElevatorLevel = 0;
    int GroundLevel = 0;
    std::vector<int> CorridorLevel;
    int CorridorManagerOrder = 0;
    int ElevatorManagerOrder = 0;
    int GroundManagerOrder = 0;
    int ElevatorCurrentManager = -1;
    int GroundCurrentManager = -1;
    OrderedMap<int, int> CorridorCurrentManager;
    OrderedMap<int, ManagerSavegame> CorridorManagerDictionary;
    OrderedMap<int, ManagerSavegame> ElevatorManagerDictionary;
    OrderedMap<int, ManagerSavegame> GroundManagerDictionary;

    int MineOrder() const;

    // Idle cash owed for the time since `MineLastTimeVisit`, at most 30 days of it.
    double CurrentIdleCash(int64_t nowTicks, bool incomeX2) const;

    // Null when no manager is assigned or the assigned buy order is gone.
    ManagerSavegame* ElevatorManagerSavegame();
    ManagerSavegame* GroundManagerSavegame();
    void SetElevatorManagerSavegame(const ManagerSavegame* manager);
    void SetGroundManagerSavegame(const ManagerSavegame* manager);

    ManagerSavegame* GetCorridorSavegame(int tier);
    // Where a shaft's entries were found last, for a caller that asks every frame.
    struct CorridorSavegameHint {
        std::size_t assignment = SIZE_MAX;
        std::size_t record = SIZE_MAX;
    };
    ManagerSavegame* GetCorridorSavegame(int tier, CorridorSavegameHint& hint);
    void SetCorridorSavegame(int tier, int buyOrder);
    void RemoveCorridorSavegame(int tier);

    friend bool operator==(const MineSavegame&, const MineSavegame&) = default;
};

}  // namespace dv
