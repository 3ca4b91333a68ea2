#pragma once

#include "data/DataTables.h"
#include "model/CorridorImporter.h"
#include "model/ElevatorImporter.h"
#include "model/ManagerEffectImporters.h"
#include "model/WarehouseImporter.h"

namespace dv {

// The table importers every mine model reads, built once over the loaded tables
// and shared by all mines (they hold no state of their own).
class ProductionData {
public:
    explicit ProductionData(const DataTables& tables)
        : Corridor(tables),
          Elevator(tables),
          Warehouse(tables),
          CorridorEffects(tables),
          ElevatorEffects(tables),
          WarehouseEffects(tables),
          tables_(tables) {}
    ProductionData(const ProductionData&) = delete;
    ProductionData& operator=(const ProductionData&) = delete;

    CorridorImporter Corridor;
    ElevatorImporter Elevator;
    WarehouseImporter Warehouse;
    CorridorManagerEffectImporter CorridorEffects;
    ElevatorManagerEffectImporter ElevatorEffects;
    WarehouseManagerEffectImporter WarehouseEffects;

    // The income factor of mine `mineNumber` (0..4 within its continent) after
    // `prestigeCount` prestiges; a missing row is a broken asset set and throws.
    double MineFactor(int mineNumber, int prestigeCount) const {
        return tables_.MineFactorsEntityParams.At(mineNumber).At(prestigeCount)->Factor;
    }

private:
    const DataTables& tables_;
};

}  // namespace dv
