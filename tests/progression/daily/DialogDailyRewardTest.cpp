// The daily reward dialog in a booted game: each collection hands out its day's reward by kind and
// moves the day views on; a second tap the same day, or a clock set back, gives nothing.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include <optional>

#include "engine/GameObject.h"
#include "engine/Ticks.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progression/daily/DialogDailyReward.h"
#include "progression/daily/DialogDailyRewardItem.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

constexpr Ticks kDay = 864'000'000'000;

struct DailyStage {
    DailyStage() {
        stage.BootIntoMine();
        dialog = stage.Game().DialogController->Get<DialogDailyReward>(DialogId::DialogDailyReward);
        dialog->OnShow();
    }
    void Collect() {
        dialog->OnShow();
        dialog->OnClickCollect();
    }
    // The device clock moved by `ticks`; the next frame reads it.
    void MoveClock(Ticks ticks) {
        stage.clock.SetWallTicks(stage.clock.NowTicks() + ticks);
        stage.Frame();
    }
    void NextDay() { MoveClock(kDay); }
    ShellStage stage;
    DialogDailyReward* dialog = nullptr;
};

TEST(DialogDailyReward, EachDayHandsOutItsReward) {
    DailyStage s;
    SavegameData& save = s.stage.Save();
    const double superCash = save.SuperCash;
    // Day 1 of the shipped cycle: 10 super cash.
    s.Collect();
    EXPECT_DOUBLE_EQ(save.SuperCash, superCash + 10);
    EXPECT_EQ(save.DailyRewardCycleCount, 1);
    EXPECT_FALSE(s.dialog->isShowing());

    // Again the same day: nothing.
    s.Collect();
    EXPECT_DOUBLE_EQ(save.SuperCash, superCash + 10);
    EXPECT_EQ(save.DailyRewardCycleCount, 1);
    EXPECT_FALSE(s.dialog->ButtonCollect->Interactable());

    // Day 2: a 2x boost of an hour, into the inventory.
    s.NextDay();
    s.Collect();
    EXPECT_EQ(save.Inventory.Find(10) ? *save.Inventory.Find(10) : 0, 1);

    // Day 3: a chest.
    s.NextDay();
    const int chests = save.ChestSavegames.Find(0) ? *save.ChestSavegames.Find(0) : 0;
    s.Collect();
    EXPECT_EQ(*save.ChestSavegames.Find(0), chests + 1);

    // Days 4 and 5: super cash, then a Grass skill point.
    s.NextDay();
    s.Collect();
    s.NextDay();
    s.Collect();
    EXPECT_EQ(save.Continents[ContinentType::Grass].SkillPoint, 1);
    EXPECT_EQ(save.DailyRewardCycleCount, 5);
}

TEST(DialogDailyReward, TheViewsMarkTheDaysCollectedAndTheDayToCollect) {
    DailyStage s;
    s.stage.Save().DailyRewardCycleCount = 9;
    s.dialog->UpdateData();
    const auto& items = s.dialog->DailyRewardItems();
    ASSERT_EQ(items.size(), 7u);
    // The second week shows: days 8 to 14, the 14th in the big frame.
    EXPECT_EQ(items[0]->Day(), 7);
    EXPECT_TRUE(items[1]->IconComplete->ActiveSelf());
    EXPECT_FALSE(items[2]->IconComplete->ActiveSelf());
    EXPECT_TRUE(items[6]->IsBigReward());
    EXPECT_FALSE(items[5]->IsBigReward());
}

TEST(DialogDailyReward, AClockSetBackGrantsNothingUntilTheDatePassesTheLastCollection) {
    DailyStage s;
    s.Collect();
    const int cycle = s.stage.Save().DailyRewardCycleCount;
    s.MoveClock(-kDay);
    s.Collect();
    EXPECT_EQ(s.stage.Save().DailyRewardCycleCount, cycle);
    s.MoveClock(2 * kDay);
    s.Collect();
    EXPECT_EQ(s.stage.Save().DailyRewardCycleCount, cycle + 1);
}

// Headless, nobody watching, the open dialog costs no frames of its own, yet
// its collect button lights on the frame the next local date begins, where a
// tap would find it.
TEST(DialogDailyReward, UnwatchedTheCollectButtonLightsAtMidnight) {
    DailyStage s;
    s.Collect();
    s.dialog->OnShow();
    s.stage.Frame();
    ASSERT_FALSE(s.dialog->ButtonCollect->Interactable());
    const Ticks now = s.stage.clock.NowTicks();
    const double midnight = s.stage.clock.Time() + SecondsFromTicks(NextLocalTime(now, 0) - now);
    std::optional<double> litAt;
    int steps = 0;
    s.stage.GetWorld().AddFrameHook(FramePhase::Render, [&](double) {
        ++steps;
        if (!litAt && s.dialog->ButtonCollect->Interactable()) litAt = s.stage.clock.Time();
    });
    s.stage.RunUnwatched(SecondsFromTicks(kDay));
    ASSERT_TRUE(litAt);
    EXPECT_GE(*litAt, midnight);
    EXPECT_LT(*litAt, midnight + 1.0 / 60);
    EXPECT_LT(steps, 24 * 3600 * 60 / 20);
}

}  // namespace
}  // namespace dv::test
