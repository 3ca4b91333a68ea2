// Writes a saved game that opens a chosen mine with a chosen number of bought
// shafts, for looking at (and taking pictures of) mines deep into play without
// playing to them. The privacy consent is stored as given, so the game opens
// straight into the mine.
//
//   minesave DATA_DIR [--mine M] [--shafts N] [--level L] [--cash C] [--super-cash S] [--rock R]
//            [--managers K] [--chests N] [--cards L]
//
// M is the mine's order, 0–14 (five per continent: 0 Grass, 5 Sand, 10 Sakura);
// every mine before it is bought too, as the map would have required. When the
// last shaft has a tier rock below it (5, 10, …, 25), R says how far that rock
// is: 0 not paid for (the default), 1 paid and waiting for ten minutes, 2 ready
// to break, 3 broken (the next shaft is on offer). K of the first shafts get
// a manager (the first one every shaft is offered), for pictures of manager lists.
// N chests of each kind are held (the workshop open); L gives every worker card
// a level from 1 to L with a legendary, an epic and a rare card active.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/ContinentType.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "data/names/MiscParams.h"
#include "engine/Clock.h"
#include "engine/FilePreferenceStore.h"

namespace {

int Usage() {
    std::fputs(
        "usage: minesave DATA_DIR [--mine 0-14] [--shafts 0-30] [--level L] [--cash C] [--super-cash S] "
        "[--rock 0-3] [--managers K] [--chests N] [--cards L]\n",
        stderr);
    return 2;
}

// Whole numbers within [lo, hi] only: a typo must not write a save the game would repair.
bool ParseInt(std::string_view text, long lo, long hi, long& out) {
    char* end = nullptr;
    const std::string s(text);
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// A finite amount within [0, hi]; cash deep into the game runs far past any integer type.
bool ParseAmount(std::string_view text, double hi, double& out) {
    char* end = nullptr;
    const std::string s(text);
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A flag where the folder belongs (minesave --help) is a slip, not a folder to write a save into.
    if (argc < 2 || argv[1][0] == '-') return Usage();
    const std::filesystem::path dir = argv[1];
    long mine = 0, shafts = 1, level = 1, rock = 0, managers = 0, chests = 0, cards = 0;
    double cash = 1000, superCash = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i], value = argv[i + 1];
        const bool ok = flag == "--mine"         ? ParseInt(value, 0, 14, mine)
                        : flag == "--shafts"     ? ParseInt(value, 0, 30, shafts)
                        : flag == "--level"      ? ParseInt(value, 1, 800, level)
                        : flag == "--cash"       ? ParseAmount(value, 1e200, cash)
                        : flag == "--super-cash" ? ParseAmount(value, 1e15, superCash)
                        : flag == "--rock"       ? ParseInt(value, 0, 3, rock)
                        : flag == "--managers"   ? ParseInt(value, 0, 30, managers)
                        : flag == "--chests"     ? ParseInt(value, 0, 99, chests)
                        : flag == "--cards"      ? ParseInt(value, 0, 10, cards)
                                                 : false;
        if (!ok) return Usage();
    }
    if (argc % 2 != 0) return Usage();

    dv::SavegameData save;
    for (long m = 0; m <= mine; ++m) {
        dv::MineSavegame record;
        record.ContinentIndex = static_cast<int>(m / dv::MINES_PER_CONTINENT);
        record.MineIndex = static_cast<int>(m % dv::MINES_PER_CONTINENT);
        record.CorridorLevel = {0};
        save.Mines.push_back(record);
    }
    dv::MineSavegame& current = save.Mines.back();
    current.CorridorLevel.assign(static_cast<size_t>(shafts), static_cast<int>(level));
    const bool rockBelow = dv::MISC_PARAMS::MILE_STONE_DELAY_TIME[static_cast<size_t>(shafts % 30)] >= 1;
    // A standing rock is saved as the game saves it: no entry yet for the shaft behind it.
    if (shafts < 30 && (!rockBelow || rock == 3)) current.CorridorLevel.push_back(0);
    if (rockBelow && (rock == 1 || rock == 2)) {
        current.MileStoneUnlockState = static_cast<int>(rock);
        if (rock == 1)
            current.MileStoneStartTime = dv::SystemClock::SystemNowTicks() - 600 * dv::kTicksPerSecond;
    }
    // The shaft manager every new player is offered first.
    constexpr int kFirstShaftManager = 21;
    for (long tier = 1; tier <= std::min(managers, shafts); ++tier) {
        const int order = static_cast<int>(tier - 1);
        current.CorridorManagerDictionary.Set(order, {kFirstShaftManager, "", order, 0});
        current.CorridorCurrentManager.Set(static_cast<int>(tier), order);
        current.CorridorManagerOrder = order + 1;
    }
    current.ElevatorLevel = shafts > 0 ? static_cast<int>(level) : 0;
    current.GroundLevel = shafts > 0 ? static_cast<int>(level) : 0;
    save.CurrentMine = static_cast<int>(mine);
    save.CurrentMineUnlocked = static_cast<int>(mine);
    save.CurrentContinentUnlocked = save.CurrentContinent();
    for (dv::ContinentSavegame& continent : save.Continents) continent.Cash = cash;
    save.SuperCash = superCash;
    // Chests of every kind and the workshop open, for the chest dialog; the
    // first chest is then the tutorial's.
    if (chests > 0) {
        save.UnlockedWorkshop = true;
        for (int type = 0; type < 4; ++type) save.ChestSavegames.Set(type, static_cast<int>(chests));
    }
    // Every card at a level of its own from 1 to L (10 at most, the commons' last level), and a
    // legendary, an epic and a rare card active: a mine worked by the card skins.
    if (cards > 0) {
        save.CollectibleSavegames = {};
        for (int id = 0; id < 30; ++id)
            save.CollectibleSavegames.Set(id, {id, static_cast<int>(1 + (id * 7) % cards), id % 3});
        save.CurrentActiveCorridorCard = 9;
        save.CurrentActiveGroundCard = 17;
        save.CurrentActiveElevatorCard = 25;
    }

    std::filesystem::create_directories(dir);
    dv::FilePreferenceStore store(dir);
    store.SetString(dv::PLAYER_PEF::SAVE_GAME_DATA, dv::WriteSavegameJson(save));
    store.SetInt(dv::PLAYER_PEF::DISPLAY, 1);
    if (!store.LastWriteSucceeded()) {
        fmt::print(stderr, "minesave: could not write to {}\n", dir.string());
        return 1;
    }
    fmt::print("minesave: mine {} with {} shafts at level {} in {}\n", mine, shafts, level, dir.string());
    return 0;
}
