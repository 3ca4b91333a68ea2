/*
 * Runs the ring of backup slots against a store in memory, including a second SaveBackups that
 * reads what the first one wrote. Copies come back newest first, and a slot that cannot be read is
 * left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaveBackups.h"
#include "devtools/fakes/MemoryPreferenceStore.h"

namespace dv {
namespace {

constexpr Ticks kStart = 638712000000000000;

std::string Doc(int n) {
    return R"({"n": )" + std::to_string(n) + "}";
}

TEST(SaveBackups, KeepsTheTenNewestAndDropsTheOldest) {
    MemoryPreferenceStore store;
    SaveBackups backups(store);
    for (int n = 0; n < 12; ++n) ASSERT_TRUE(backups.Keep(Doc(n), kStart + n * SaveBackups::kEvery));
    std::vector<std::string> expected;
    // Twelve copies go into ten slots, so 0 and 1 are overwritten and 11 down to 2 remain.
    for (int n = 11; n >= 2; --n) expected.push_back(Doc(n));
    EXPECT_EQ(backups.NewestFirst(), expected);
    // A new start reads the same slots.
    EXPECT_EQ(SaveBackups(store).NewestFirst(), expected);
}

TEST(SaveBackups, ADamagedSlotCostsItsCopyAloneAndIsTheFirstReused) {
    MemoryPreferenceStore store;
    {
        SaveBackups backups(store);
        for (int n = 0; n < 3; ++n) backups.Keep(Doc(n), kStart + n);
    }
    // Slot 1 holds the copy kept second.
    store.SetString(SaveBackups::SlotKey(1), "kept 2 12x\n{}");
    SaveBackups backups(store);
    EXPECT_EQ(backups.NewestFirst(), (std::vector<std::string>{Doc(2), Doc(0)}));
    // The new copy takes the damaged slot, so neither of the readable ones is lost.
    backups.Keep(Doc(3), kStart + 3);
    EXPECT_EQ(backups.NewestFirst(), (std::vector<std::string>{Doc(3), Doc(2), Doc(0)}));
}

}  // namespace
}  // namespace dv
