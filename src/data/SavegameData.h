#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/CollectibleSavegame.h"
#include "data/ContinentType.h"
#include "data/ExpeditionSavegame.h"
#include "data/ManagerArea.h"
#include "data/MineSavegame.h"
#include "data/OrderedMap.h"

namespace dv {

// What the saved game holds for one continent.
struct ContinentSavegame {
    double Cash = 10;
    double CashNetworth = 0;     // all cash of the continent ever earned
    int SkillPoint = 0;          // unspent
    int SkillPointBuyCash = 0;   // bought with cash
    int SkillPointNetworth = 0;  // ever received

    friend bool operator==(const ContinentSavegame&, const ContinentSavegame&) = default;
};

// The whole progress of a player, written as one JSON document. Members are
// written in this order (but for the continents'); the functions below are
// derived and never written.
struct SavegameData {
    double SavegameVersion = 0;
    double LastLoginTime = 0;
    double PlayTime = 0;  // seconds the game has run, in game time
    int CurrentMine = 0;
    int CurrentMineUnlocked = 0;
    int CurrentContinentUnlocked = 0;
    int CurrentShaftUnlocked = 0;
    // Each continent's cash and skill points. The document keeps them flat,
    // under their own names, one kind for every continent before the next,
    // with super cash among them (SavegameJson.cpp).
    ContinentArray<ContinentSavegame> Continents;
    double SuperCash = 0;
    double SuperCashNetworth = 0;
    bool UnlockedLaboratory = false;
    bool UnlockedWorkshop = false;
    bool UnlockedExpedition = false;
    std::vector<MineSavegame> Mines;  // filled at load: never empty afterwards
    OrderedMap<int, int> Inventory;
    OrderedMap<double, int64_t> BoostMultipleEndTime;
    OrderedMap<double, int64_t> BoostMultipleStartTime;
    std::vector<std::string> CouponSubmitList;
    int DailyRewardCycleCount = 0;
    int64_t DailyRewardLastTime = 0;
    int64_t ChestReceiveLastTime = 0;
    int ChestReceivedFromAdDaily = 0;
    OrderedMap<int, int64_t> LocalNotificationDictionary;
    bool IAPHavePurchaseIncomeX2 = false;
    std::vector<std::string> PurchasedIAPPackage;
    OrderedMap<int, int> SkillSaveGame;
    OrderedMap<int, CollectibleSavegame> CollectibleSavegames;  // filled at load
    bool HasOpenTutorialChest = false;
    OrderedMap<int, int> ChestSavegames;
    int CurrentActiveCorridorCard = 0;
    int CurrentActiveGroundCard = 10;
    int CurrentActiveElevatorCard = 20;
    int64_t ExpeditionRefreshTime = 0;
    int64_t ExpeditionLastTime = 0;
    int64_t ExpeditionLastBoostTime = 0;
    std::optional<std::vector<ExpeditionSavegame>> ExpeditionChooseList;
    std::optional<ExpeditionSavegame> CurrentExpedition;

    int CurrentContinent() const { return CurrentMine / MINES_PER_CONTINENT; }
    int CurrentMineIndex() const { return CurrentMine % MINES_PER_CONTINENT; }
    int CurrentMineUnlockedIndex() const { return CurrentMineUnlocked % MINES_PER_CONTINENT; }

    // Records the permanent doubling of income under its package id as well,
    // for saves that only carry the older flag; answers whether it is unlocked.
    bool IAPCheckHavePurchaseIncomeX2();
    // Unlocks the permanent doubling of income (once, however often called).
    void UnlockIncomeX2();

    int CurrentActiveWorkerCard(ManagerArea area) const;
    void SetActiveWorkerCard(int collectibleID, ManagerArea area);

    friend bool operator==(const SavegameData&, const SavegameData&) = default;
};

}  // namespace dv
