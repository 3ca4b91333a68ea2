#pragma once

#include "data/TableRows.h"

// The level tables of the three stations and the mine-factor table, built
// from the curves of Balance.h.
namespace dv::tablegen {

MineFactorsEntity MakeMineFactors();
CorridorEntity MakeCorridor();
ElevatorEntity MakeElevator();
WarehouseEntity MakeWarehouse();

}  // namespace dv::tablegen
