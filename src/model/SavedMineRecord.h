#pragma once

#include "data/SavegameData.h"
#include "model/MineRecord.h"

namespace dv {

// A mine model's view of its record in the saved game, looked up in the list of
// mines on every call so that a record replaced by a prestige is seen at once.
// Manager assignments count only when the assigned buy order is still hired.
class SavedMineRecord final : public IMineRecord {
public:
    SavedMineRecord(SavegameData& savegame, int mineOrder) : savegame_(savegame), mineOrder_(mineOrder) {}

    int MineIndex() const override { return Record().MineIndex; }
    int PrestigeCount() const override { return Record().PrestigeCount; }
    int ElevatorLevel() const override { return Record().ElevatorLevel; }
    int GroundLevel() const override { return Record().GroundLevel; }
    const std::vector<int>& CorridorLevel() const override { return Record().CorridorLevel; }
    bool HasElevatorManager() const override { return Record().ElevatorManagerSavegame() != nullptr; }
    bool HasGroundManager() const override { return Record().GroundManagerSavegame() != nullptr; }
    bool HasCorridorManager(int tier) const override { return Record().GetCorridorSavegame(tier) != nullptr; }
    void SetIdleCash(double cashPerSecond) override { Record().IdleCash = cashPerSecond; }

private:
    MineSavegame& Record() const { return savegame_.Mines.at(mineOrder_); }

    SavegameData& savegame_;
    int mineOrder_;
};

}  // namespace dv
