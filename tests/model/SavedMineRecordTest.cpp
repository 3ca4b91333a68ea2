/*
 * Checks the record that reads and writes a mine inside the savegame, together with the model
 * built on it. Managers pass through two steps: a station's assignment names a buy order, and that
 * buy order must be found among the hired managers. The idle rate goes the other way, from the
 * model into the savegame.
 */
#include <gtest/gtest.h>

#include "ProductionTables.h"
#include "model/MineModel.h"
#include "model/SavedMineRecord.h"

namespace dv::test {
namespace {

class SavedMineRecordTest : public ModelTest {
protected:
    ProductionTables t;
    SavegameData savegame;

    SavedMineRecordTest() {
        MineSavegame mine;
        mine.CorridorLevel = {10, 20};
        mine.ElevatorLevel = 30;
        mine.GroundLevel = 30;
        // Hired managers are keyed by buy order from 0, assignments by tier from 1. Tier 1
        // therefore points to buy order 0 and tier 2 to buy order 1. The elevator and the
        // warehouse have their own dictionaries, so both can use key 0.
        mine.CorridorManagerDictionary.Set(0, ManagerSavegame{GainManager, "", 0, 0});
        mine.CorridorManagerDictionary.Set(1, ManagerSavegame{WalkManager, "", 1, 0});
        mine.CorridorCurrentManager.Set(1, 0);
        mine.CorridorCurrentManager.Set(2, 1);
        mine.ElevatorManagerDictionary.Set(0, ManagerSavegame{ElevatorSpeedManager, "", 0, 0});
        mine.ElevatorCurrentManager = 0;
        mine.GroundManagerDictionary.Set(0, ManagerSavegame{GroundCapacityManager, "", 0, 0});
        mine.GroundCurrentManager = 0;
        savegame.Mines.push_back(mine);
    }
};

TEST_F(SavedMineRecordTest, FullyManagedMineEarnsIdleCashIntoItsRecord) {
    MineModel mine(0, savegame, *t.data);
    EXPECT_TRUE(mine.GetCorridorModel(2).IsManagerActive());
    const double idle = mine.UpdateIdleCash();
    EXPECT_GT(idle, 0.0);
    EXPECT_EQ(savegame.Mines[0].IdleCash, idle);
}

// An assignment naming a buy order that is no longer hired (a sold manager, a
// damaged save) is no manager: the station neither runs alone nor earns idle cash.
TEST_F(SavedMineRecordTest, StaleAssignmentsCountAsNoManager) {
    struct Case {
        const char* name;
        void (*stale)(MineSavegame&);
    };
    const Case cases[] = {
        {"shafts", [](MineSavegame& m) { m.CorridorManagerDictionary = {}; }},
        {"elevator", [](MineSavegame& m) { m.ElevatorCurrentManager = 7; }},
        {"warehouse", [](MineSavegame& m) { m.GroundManagerDictionary.Erase(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, and the record must wrap that copy for the written idle
        // cash to be found there.
        SavegameData copy = savegame;
        c.stale(copy.Mines[0]);
        SavedMineRecord record(copy, 0);
        MineModel mine(0, record, *t.data);
        const bool shaftsManaged =
            mine.GetCorridorModel(1).IsManagerActive() || mine.GetCorridorModel(2).IsManagerActive();
        // Each case breaks one station only, so the check asks that the three are not managed
        // together; one missing stage is enough to make the idle rate 0.
        EXPECT_EQ(shaftsManaged && mine.Elevator().IsManagerActive() && mine.Ground().IsManagerActive(),
                  false);
        EXPECT_EQ(mine.UpdateIdleCash(), 0.0);
        EXPECT_EQ(copy.Mines[0].IdleCash, 0.0);
    }
}

TEST_F(SavedMineRecordTest, ReadsTheRecordAfreshAfterItIsReplaced) {
    SavedMineRecord record(savegame, 0);
    MineModel mine(0, record, *t.data);
    EXPECT_EQ(mine.NumberActiveCorridor(), 2);
    MineSavegame fresh;
    fresh.PrestigeCount = 1;
    savegame.Mines[0] = fresh;
    // The model was built with two shafts, yet the count is now 0: it is asked from the record at
    // each call.
    EXPECT_EQ(mine.NumberActiveCorridor(), 0);
    EXPECT_EQ(record.PrestigeCount(), 1);
}

}  // namespace
}  // namespace dv::test
