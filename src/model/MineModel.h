#pragma once

#include <map>
#include <memory>

#include "model/CorridorTotalExtractionCalculator.h"
#include "model/ElevatorTotalExtractionCalculator.h"
#include "model/GroundTotalExtractionCalculator.h"
#include "model/MineRecord.h"
#include "model/ProductionData.h"
#include "model/SavedMineRecord.h"
#include "model/StatsIncreaseModel.h"

namespace dv {

// One mine's stations, built from its saved record, and its idle income rate.
class MineModel {
public:
    MineModel(int mineOrder, IMineRecord& record, const ProductionData& data);
    // Over the mine's record in the saved game (`Mines[mineOrder]`).
    MineModel(int mineOrder, SavegameData& savegame, const ProductionData& data);
    MineModel(const MineModel&) = delete;
    MineModel& operator=(const MineModel&) = delete;

    int MineOrder() const { return mineOrder_; }
    IMineRecord& MineSavegame() const { return record_; }

    StatsIncreaseModel& GetStatsIncreaseModel() { return statsIncreaseModel_; }
    const StatsIncreaseModel& GetStatsIncreaseModel() const { return statsIncreaseModel_; }
    ElevatorModel& Elevator() { return elevator_; }
    const ElevatorModel& Elevator() const { return elevator_; }
    GroundModel& Ground() { return ground_; }
    const GroundModel& Ground() const { return ground_; }

    // The shaft model of `tier`, made on first request.
    CorridorModel& GetCorridorModel(int tier);
    const CorridorTotalExtractionCalculator::CorridorModels& CorridorModels() const {
        return corridorModels_;
    }

    // Shafts the player has bought.
    int NumberActiveCorridor() const;

    const CorridorTotalExtractionCalculator& CorridorCalculator() const { return corridorCalculator_; }
    const ElevatorTotalExtractionCalculator& ElevatorCalculator() const { return elevatorCalculator_; }
    const GroundTotalExtractionCalculator& GroundCalculator() const { return groundCalculator_; }

    // A tenth of the slowest managed stage, written to the record; 0 unless the
    // shafts, the elevator and the warehouse all have managers. Run after every
    // level change, manager change and factor recomputation.
    double UpdateIdleCash();

private:
    MineModel(int mineOrder, std::unique_ptr<IMineRecord> ownedRecord, const ProductionData& data);

    std::unique_ptr<IMineRecord> ownedRecord_;
    int mineOrder_;
    IMineRecord& record_;
    const ProductionData& data_;
    StatsIncreaseModel statsIncreaseModel_;
    ElevatorModel elevator_;
    GroundModel ground_;
    CorridorTotalExtractionCalculator::CorridorModels corridorModels_;
    CorridorTotalExtractionCalculator corridorCalculator_;
    ElevatorTotalExtractionCalculator elevatorCalculator_;
    GroundTotalExtractionCalculator groundCalculator_;
};

}  // namespace dv
