#pragma once

#include "data/TableRows.h"

// The level tables of the three stations and the mine-factor table, built
// from the curves of Balance.h.
namespace dv::tablegen {

MineFactorsEntity MakeMineFactors();
CorridorEntity MakeCorridor();
ElevatorEntity MakeElevator();
WarehouseEntity MakeWarehouse();

// The figures the curves aim at, shared with the pacing estimate.
double ShaftLength(int level);
double ShaftRate(const CorridorEntity::Param& row);  // ore per second of one shaft
double ElevatorRate(const ElevatorEntity::Param& row, int shafts);
double WarehouseRate(const WarehouseEntity::Param& row);

}  // namespace dv::tablegen
