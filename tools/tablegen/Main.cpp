// Writes the balancing tables to assets/Data from the curves in Balance.h.
//
//   tablegen [DATA_FOLDER]     write the fourteen CSV files (default: the source tree's assets/Data)
//
// tools/economy plays the written tables with the game's model to check the pacing.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "ContentTables.h"
#include "StationTables.h"
#include "data/DataTables.h"
#include "data/TableCsv.h"
#include "data/TableError.h"

namespace {

// Fills a table at a time into one DataTables and returns it. The order matters in two places: the
// collectible levels are computed from CollectiblesEntity, so that table must already be filled,
// and BuildIndexes has to run after the last assignment so that it sees the complete tables.
dv::DataTables Generate() {
    using namespace dv::tablegen;
    dv::DataTables t;
    t.MineFactorsEntity = MakeMineFactors();
    t.CorridorEntity = MakeCorridor();
    t.ElevatorEntity = MakeElevator();
    t.WarehouseEntity = MakeWarehouse();
    t.ManagerEntity = MakeManagers();
    t.ManagerEffectEntity = MakeManagerEffects();
    t.ItemsEntity = MakeItems();
    t.DailyRewardEntity = MakeDailyRewards();
    t.SkillEntity = MakeSkills();
    t.CollectiblesEntity = MakeCollectibles();
    t.CollectibleProductionFactorsEntity = MakeCollectibleLevels(t.CollectiblesEntity);
    t.CollectiblePartsChestsEntity = MakeChests();
    t.CollectiblePartsLootTablesEntity = MakeLootTables();
    t.ExpeditionEntity = MakeExpeditions();
    // The same rules the game applies at start-up.
    t.BuildIndexes();
    return t;
}

template <class Entity>
void Write(const std::filesystem::path& folder, const Entity& table) {
    std::filesystem::path path = folder / (std::string(dv::TableName<Entity>()) + ".csv");
    // Binary mode keeps line endings the same on every platform, since text mode on Windows would
    // turn each newline into two characters. Truncating drops the old contents, so a shorter table
    // leaves no stale rows at the end.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << dv::FormatTable(table);
    // A failed open shows up here too: the stream stays in its failed state and the insertion
    // above writes nothing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Generation comes before any disk access, so an exception in it leaves the existing CSV
        // files untouched. Once writing has begun there is no rollback: if the fifth table fails,
        // the first four are already replaced.
        dv::DataTables t = Generate();
        std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1])
                                                : std::filesystem::path(DEEPVEIN_SOURCE_ASSETS) / "Data";
        std::filesystem::create_directories(folder);
        Write(folder, t.MineFactorsEntity);
        Write(folder, t.CorridorEntity);
        Write(folder, t.ElevatorEntity);
        Write(folder, t.WarehouseEntity);
        Write(folder, t.ManagerEntity);
        Write(folder, t.ManagerEffectEntity);
        Write(folder, t.ItemsEntity);
        Write(folder, t.DailyRewardEntity);
        Write(folder, t.SkillEntity);
        Write(folder, t.CollectiblesEntity);
        Write(folder, t.CollectibleProductionFactorsEntity);
        Write(folder, t.CollectiblePartsChestsEntity);
        Write(folder, t.CollectiblePartsLootTablesEntity);
        Write(folder, t.ExpeditionEntity);
        std::cout << fmt::format("wrote 14 tables to {}\n", folder.string());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tablegen: " << e.what() << "\n";
        return 1;
    }
}
