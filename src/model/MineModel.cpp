/*
 * Builds a mine's station models from its record and computes the idle income from three
 * calculators. Construction copies levels and manager flags into the models, whereas the number of
 * bought shafts is asked of the record each time it is needed. The idle rate flows back the other
 * way, from the calculators into the record.
 */
#include "model/MineModel.h"

#include <algorithm>

#include "data/names/MiscParams.h"

namespace dv {

MineModel::MineModel(int mineOrder, SavegameData& savegame, const ProductionData& data)
    : MineModel(mineOrder, std::make_unique<SavedMineRecord>(savegame, mineOrder), data) {}

MineModel::MineModel(int mineOrder, std::unique_ptr<IMineRecord> ownedRecord, const ProductionData& data)
    : MineModel(mineOrder, *ownedRecord, data) {
    // The delegated constructor has already bound record_ to this object. Moving the pointer
    // changes its owner but not its address, so the reference stays valid, and the model now keeps
    // the record alive.
    ownedRecord_ = std::move(ownedRecord);
}

MineModel::MineModel(int mineOrder, IMineRecord& record, const ProductionData& data)
    : mineOrder_(mineOrder),
      record_(record),
      data_(data),
      elevator_(statsIncreaseModel_, data.Elevator, data.ElevatorEffects),
      ground_(statsIncreaseModel_, data.Warehouse, data.Warehouse, data.WarehouseEffects),
      corridorCalculator_(corridorModels_),
      elevatorCalculator_(elevator_, [this] { return NumberActiveCorridor(); }),
      groundCalculator_(ground_) {
    statsIncreaseModel_.PrestigeIncreaseFactor = data.MineFactor(record.MineIndex(), record.PrestigeCount());
    // Levels a save holds outside the tables (an edited or damaged save) are
    // brought into range here, before any stat reads a row.
    elevator_.SetLevel(record.ElevatorLevel());
    ground_.SetLevel(record.GroundLevel());
    elevator_.SetManagerActive(record.HasElevatorManager());
    ground_.SetManagerActive(record.HasGroundManager());
    // A callback rather than a number, so a shaft bought later counts without the elevator being
    // told. It captures this, which holds because the model can't be copied or assigned.
    elevator_.SetCorridorCountSource([this] { return NumberActiveCorridor(); });

    const std::vector<int>& levels = record.CorridorLevel();
    // A save never holds more shafts than a mine column has.
    const int tiers = std::min(static_cast<int>(levels.size()), MISC_PARAMS::CORRIDOR_MAX_TIER);
    for (int i = 0; i < tiers; ++i) {
        // Requested before the level test, so a tier listed with level 0 gets a model too, but no
        // level or manager is set on it.
        CorridorModel& corridor = GetCorridorModel(i + 1);
        if (levels[i] > 0) {
            corridor.SetLevel(levels[i]);
            corridor.SetManagerActive(record.HasCorridorManager(i + 1));
        }
    }
}

CorridorModel& MineModel::GetCorridorModel(int tier) {
    auto& slot = corridorModels_[tier];
    // The lookup above inserts an empty slot for an unknown tier; it is filled once, and later
    // calls return the same model.
    if (!slot) {
        slot = std::make_unique<CorridorModel>(tier, statsIncreaseModel_, data_.Corridor, data_.Corridor,
                                               data_.CorridorEffects);
    }
    return *slot;
}

int MineModel::NumberActiveCorridor() const {
    const std::vector<int>& levels = record_.CorridorLevel();
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](int level) { return level > 0; }));
}

double MineModel::UpdateIdleCash() {
    const double corridor = corridorCalculator_.GetTotalExtration();
    const double elevator = elevatorCalculator_.GetTotalExtration();
    const double ground = groundCalculator_.GetTotalExtration();
    // Rates of 500, 300 and 800 leave 300 to be scaled: a faster stage can't make up for a slower
    // one.
    const double idleCash =
        std::min(corridor, std::min(elevator, ground)) * MISC_PARAMS::IDLE_CASH_GAIN_FACTOR;
    record_.SetIdleCash(idleCash);
    return idleCash;
}

}  // namespace dv
