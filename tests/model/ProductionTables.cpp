/*
 * Turns a set of curves into filled data tables and derives from them the ProductionData that
 * model tests run on. Shaft rows come per tier and level, elevator and warehouse rows per level,
 * and small mine-factor and manager tables follow. The curves are read only here, so a test must
 * replace one before construction to change a number.
 */
#include "ProductionTables.h"

namespace dv::test {

ProductionTables::ProductionTables(const ProductionCurves& c, int tiers) {
    for (int tier = 1; tier <= tiers; ++tier) {
        for (int level = 1; level <= 800; ++level) {
            const bool big = c.corridorBig(level);
            tables.CorridorEntity.Params.push_back(
                {tier, level, c.corridorCost(tier, level), c.corridorWorkers(tier, level),
                 c.corridorGain(tier, level), c.corridorCapacity(tier, level), c.corridorWalk(tier, level),
                 big, big ? double(level) : 0.0});
        }
    }
    for (int level = 1; level <= 2400; ++level) {
        const bool big = c.elevatorBig(level);
        tables.ElevatorEntity.Params.push_back({level, c.elevatorCost(level), c.elevatorSpeed(level),
                                                c.elevatorCapacity(level), c.elevatorLoading(level), big,
                                                big ? double(level) : 0.0});
        const bool bigGround = c.warehouseBig(level);
        tables.WarehouseEntity.Params.push_back(
            {level, c.warehouseCost(level), c.warehouseWorkers(level), c.warehouseCapacity(level),
             c.warehouseWalk(level), c.warehouseLoading(level), bigGround, bigGround ? double(level) : 0.0});
    }
    for (int mine = 0; mine < 5; ++mine) {
        // Mine 2 at prestige 1 gets cost 1000, factor 4 and super cash 10; at prestige 0 the cost
        // is 0 for each mine.
        for (int prestige = 0; prestige < 3; ++prestige) {
            // Each prestige step costs and pays more than the one before, as the tables must.
            tables.MineFactorsEntity.Params.push_back(
                {prestige, mine, 1000.0 * prestige, 1.0 + mine + prestige, 10.0 * prestige});
        }
    }
    // Rows in reverse id order: strengths must be found by ManagerID, not by position.
    for (int id = 47; id >= 0; --id) {
        DataTables::ManagerRow row;
        row.ManagerID = id;
        // Three neighbouring ids share an effect and differ in rarity: 21, 22 and 23 get effect 8
        // with rarities 1, 2 and 3.
        row.EffectID = id / 3 + 1;
        row.RarityID = id % 3 + 1;
        row.ValueX = 1.5;
        if (id == GainManager || id == WalkManager || id == GroundCapacityManager) row.ValueX = 2.0;
        if (id == CorridorCostManager || id == ElevatorCostManager) row.ValueX = 0.8;
        tables.ManagerEntity.Params.push_back(row);
    }

    // Indexing waits for the last row, and ProductionData is built after it from the finished
    // tables.
    tables.BuildIndexes();
    data = std::make_unique<ProductionData>(tables);
}

}  // namespace dv::test
