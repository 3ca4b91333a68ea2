/*
 * Simulates the chests that a number of players find over some days and averages what their best
 * cards are worth. For each player the saved cards are reset, a list of chests is drawn, and the
 * contents are added through the game's own levelling rule, which writes to the DataManager's
 * saved game. The best card per station is then looked up and its factor read from that same saved
 * game, so the chests must all be opened before the cards are judged. All players draw from one
 * seeded generator, which makes a run repeatable.
 */
#include "CardHaul.h"

#include <algorithm>
#include <unistd.h>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/ManagerArea.h"
#include "data/names/MiscParams.h"
#include "engine/FilePreferenceStore.h"
#include "engine/Random.h"
#include "progression/chests/ChestRolls.h"
#include "progression/workshop/CardWorth.h"
#include "shell/BaseController.h"

namespace dv::economy {

namespace {

// Lists the chests in the order in which they are opened. The leading Normal chest matters to
// HaulAfter, which gives the first Normal chest the tutorial contents.
std::vector<ChestType> ChestsFound(int days, int advertsPerDay, Random& random) {
    std::vector<ChestType> chests{ChestType::Normal};  // the workshop's
    const auto& ladder = MISC_PARAMS::CHEST_WATCH_AD_RECEIVE_CHANCE;
    for (int day = 0; day < days; ++day) {
        chests.push_back(ChestRolls::GenerateChest(random));
        // The chance depends on the chests already won that day, so it starts over each morning. A
        // failed advert does not move it, and from the second win on the third entry of the ladder
        // stays in use.
        int won = 0;
        for (int advert = 0; advert < advertsPerDay; ++advert)
            if (ladder[static_cast<size_t>(std::min(won, 2))] > random.Value()) {
                chests.push_back(ChestRolls::GenerateChest(random));
                ++won;
            }
    }
    return chests;
}

// Returns -1 when no card of the area has a worth above zero. On a tie the earlier row stays,
// because the comparison is strict.
int BestCard(ManagerArea area, const DataTables& tables) {
    int best = -1;
    double worth = 0;
    for (const auto& row : tables.CollectiblesEntity.Params)
        if (row.CollectibleType == static_cast<int>(area) && CardWorth(row.CollectibleID, 0) > worth) {
            best = row.CollectibleID;
            worth = CardWorth(row.CollectibleID, 0);
        }
    return best;
}

// Falls back to the neutral factor 1 when the player does not own the card or the tables have no
// entry for its level, so a station without a card neither gains nor loses.
double Factor(int card, const DataTables& tables) {
    const CollectibleSavegame* saved = DataManager::Instance().SavegameData().CollectibleSavegames.Find(card);
    const auto* levels = tables.CollectibleLevelsDictionary.Find(card);
    const auto* const* level = saved && levels ? levels->Find(saved->Level) : nullptr;
    return level ? (*level)->ProductionFactor : 1;
}

}  // namespace

CardHaul HaulAfter(const std::filesystem::path& assets, int days, int advertsPerDay, int players, uint64_t seed) {
    // The levelling rule reads the saved game, so a data manager holds one (in a folder of its own).
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("economy-cards-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    FilePreferenceStore store(folder);
    if (!DataManager::Exists()) DataManager::Create(store, DataTables::Load(assets), [] { return int64_t{0}; });
    DataManager& data = DataManager::Instance();
    const DataTables& tables = data.Tables();
    // A copy, not a reference: it is put back before each player, so that no one inherits cards,
    // and once more at the end.
    const auto fresh = data.SavegameData().CollectibleSavegames;

    // The zeros are needed because the struct's own defaults are 1 for the factors, which would
    // add 1 to each sum.
    CardHaul sum{0, 0, 0, 0, 0, 0};
    Random random(seed);
    for (int p = 0; p < players; ++p) {
        data.SavegameData().CollectibleSavegames = fresh;
        const std::vector<ChestType> chests = ChestsFound(days, advertsPerDay, random);
        bool tutorial = true;
        for (ChestType chest : chests) {
            const ChestRolls::Contents contents =
                tutorial && chest == ChestType::Normal
                    ? ChestRolls::GenerateTutorialChest(tables)
                    : ChestRolls::GenerateParts(tables, static_cast<int>(chest), random);
            tutorial = tutorial && chest != ChestType::Normal;
            for (const auto& [id, parts] : contents) BaseController::AddCollectibleParts(id, parts);
        }
        const int corridor = BestCard(ManagerArea::Corridor, tables);
        const int ground = BestCard(ManagerArea::Ground, tables);
        const int elevator = BestCard(ManagerArea::Elevator, tables);
        const double fc = Factor(corridor, tables), fg = Factor(ground, tables), fe = Factor(elevator, tables);
        const double bonus = CardIncomeBonus(corridor, 0) * CardIncomeBonus(ground, 0) * CardIncomeBonus(elevator, 0);
        sum.chests += static_cast<double>(chests.size());
        sum.corridor += fc;
        sum.ground += fg;
        sum.elevator += fe;
        sum.bonus += bonus;
        // The slowest station is taken per player, before averaging. Two players with factors 1,
        // 3, 3 and 3, 1, 3 both earn at 1, while the smallest of their averages would be 2.
        sum.income += std::min({fc, fg, fe}) * bonus;
    }
    data.SavegameData().CollectibleSavegames = fresh;
    std::filesystem::remove_all(folder);
    const double n = players;
    return {sum.chests / n, sum.corridor / n, sum.ground / n, sum.elevator / n, sum.bonus / n, sum.income / n};
}

}  // namespace dv::economy
