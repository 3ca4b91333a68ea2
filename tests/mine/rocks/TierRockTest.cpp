// The tier rock below the fifth shaft as the player meets it: paid for, waited out (adverts and super
// cash shorten the wait), broken, and the next shaft offered; and its wait kept in the saved mine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/names/AdPlacement.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/rocks/MileStoneLockController.h"
#include "mine/MineController.h"
#include "mine/rocks/MineEffectController.h"
#include "mine/rocks/TierRocks.h"
#include "shell/AdButtonController.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/ShellStage.h"
#include "shell/TapInput.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

constexpr double kFirstRockPrice = 2.4e8;
constexpr double kFirstRockWait = 3600;

// A saved game whose mines have `bought` shafts each, the first rock in `state` begun `startedAgo` s
// before the stage's start (0: not begun), with cash for the rock and a little super cash.
struct SavedRock {
    int bought = 5;
    UnlockState state = UnlockState::Init;
    double startedAgo = 0;
    int mines = 1;
    int adverts = 0;
    std::vector<int> levels = {};  // the first mine's shafts, when given instead of `bought`

    std::string Json() const {
        MemoryPreferenceStore store;
        (*this)(store);
        return store.GetString(PLAYER_PEF::SAVE_GAME_DATA);
    }

    void operator()(MemoryPreferenceStore& store) const {
        SavegameData save;
        save.Mines.resize(static_cast<size_t>(mines));
        for (int m = 0; m < mines; ++m) {
            MineSavegame& mine = save.Mines[static_cast<size_t>(m)];
            mine.MineIndex = m;
            mine.CorridorLevel.assign(static_cast<size_t>(bought), 1);
            mine.ElevatorLevel = 1;
            mine.GroundLevel = 1;
        }
        MineSavegame& first = save.Mines[0];
        if (!levels.empty()) first.CorridorLevel = levels;
        first.MileStoneUnlockState = static_cast<int>(state);
        if (state == UnlockState::WatingForUnlock)
            first.MileStoneStartTime = kStageStart - TicksFromSeconds(startedAgo);
        first.AdMileStoneCount = adverts;
        save.Continents[ContinentType::Grass].Cash = 1e9;
        save.SuperCash = 100;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }
};

// The mine scene over a saved rock, with an advert bridge the test answers.
class RockStage : public ShellStage {
public:
    explicit RockStage(const SavedRock& saved = {}) : ShellStage(saved) { Open(); }
    // The game opened again on a saved game taken from another run, `later` seconds after it was saved.
    RockStage(const std::string& savedJson, double later)
        : ShellStage([&](MemoryPreferenceStore& s) { s.SetString(PLAYER_PEF::SAVE_GAME_DATA, savedJson); }) {
        clock.SetWallTicks(kStageStart + TicksFromSeconds(later));
        Open();
    }

    MineController& Mine() { return *GetWorld().FindObjectOfType<MineController>(); }
    TierRocks& Rocks() { return Mine().Rocks(); }
    MileStoneLockController& Lock() { return Rocks().Lock(); }
    MineSavegame& Record(int order = 0) { return Save().Mines.at(static_cast<size_t>(order)); }
    UnlockState State() { return static_cast<UnlockState>(Record().MileStoneUnlockState); }

    void TapBreak() { Lock().ButtonBreak->Click(); }
    void TapRock() { Rocks().Marker(5)->GetComponent<Button>()->Click(); }
    // Asks for an advert on the rock's button; `Deliver` is the player watching it to the end.
    void AskAdvert() { Lock().ButtonWatchAd->Click(); }
    void Deliver() {
        bridge->Deliver();
        Frame();
    }
    // Moves the device clock by `seconds` (a night away, or the player setting it back) and runs a frame.
    void MoveClock(double seconds) {
        clock.SetWallTicks(clock.NowTicks() + TicksFromSeconds(seconds));
        Frame();
    }

    DialogConfirmPurchase& Confirm() {
        return *Game().DialogController->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    }
    bool NotEnoughShown() {
        auto* d = Game().DialogController->Get<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash);
        return d && d->isShowing();
    }
    std::string StoredJson() const { return store.GetString(PLAYER_PEF::SAVE_GAME_DATA); }
    static bool Shown(const GameObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const Handle<GameObject>& o) { return Shown(o.Get()); }
    template <class T>
    static bool Shown(const Handle<T>& c) {
        return c && c->GetGameObject().ActiveInHierarchy();
    }

    FakeAdsBridge* bridge = nullptr;

private:
    void Open() {
        BootIntoMine();
        auto made = std::make_unique<FakeAdsBridge>(Game().AdsManager->Answers());
        bridge = made.get();
        Game().AdsManager->SetBridge(std::move(made));
    }
};

// Pay, wait, break: each step changes the saved state and the view, and the break makes room for shaft 6.
TEST(TierRock, PayWaitAndBreakOpensTheNextShaft) {
    RockStage stage;
    MileStoneLockController& lock = stage.Lock();
    GameObject* marker = stage.Rocks().Marker(5);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(RockStage::Shown(marker));
    EXPECT_FLOAT_EQ(lock.GetTransform().LocalPosition().y, TierRocks::RockY(5));
    EXPECT_EQ(stage.Mine().Column().Shafts().size(), 5u);
    EXPECT_TRUE(RockStage::Shown(lock.InitGroup));
    EXPECT_FALSE(RockStage::Shown(lock.WaitGroup));
    EXPECT_TRUE(RockStage::Shown(lock.UnlockCost));
    EXPECT_FALSE(RockStage::Shown(lock.UnlockedText));
    EXPECT_NE(lock.UnlockCost->Text().find("240M"), std::string::npos);
    EXPECT_EQ(lock.TimeText->Text(), "时间: 1小时");
    EXPECT_EQ(lock.DeduceText->Text(), "-30分钟");

    // Paying starts the wait now and asks the device to remind the player when it is over.
    const double cash = stage.Data().GrassCash();
    stage.TapBreak();
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash - kFirstRockPrice);
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    EXPECT_EQ(stage.Record().MileStoneStartTime, stage.clock.NowTicks());
    const auto reminders = stage.notifications.WithTitle(Text(DATA_TEXT::NOTIFICATION_BREAK_TIER_ROCK_TITLE));
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_NEAR(reminders[0].request.delaySeconds, kFirstRockWait, 1e-6);
    stage.Frame();
    EXPECT_FALSE(RockStage::Shown(lock.InitGroup));
    EXPECT_TRUE(RockStage::Shown(lock.WaitGroup));
    EXPECT_EQ(lock.TimeRunText->Text(), "59分 59秒 ");

    // Tapping the rock while waiting only tells the player to wait.
    EXPECT_FALSE(RockStage::Shown(lock.ButtonBreak));
    stage.TapRock();
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash - kFirstRockPrice);
    EXPECT_TRUE(stage.Game().ToastController->Showing());
    EXPECT_EQ(stage.Game().ToastController->Text(), Text(DATA_TEXT::TIER_ROCK::WAITING_TOAST));

    // The bar shrinks with the wait; one second before the end the rock still waits.
    stage.MoveClock(kFirstRockWait / 2);
    EXPECT_NEAR(lock.TimeBarFill->GetTransform().LocalScale().x, 0.5f, 0.01f);
    stage.MoveClock(kFirstRockWait / 2 - 1 - 2.0 / 60);
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    stage.MoveClock(1);
    EXPECT_EQ(stage.State(), UnlockState::UnlockFinished);
    EXPECT_EQ(stage.Record().MileStoneStartTime, 0);
    EXPECT_TRUE(RockStage::Shown(lock.InitGroup));
    EXPECT_TRUE(RockStage::Shown(lock.UnlockedText));
    EXPECT_FALSE(RockStage::Shown(lock.UnlockCost));
    EXPECT_EQ(stage.notifications.cancelled, std::vector<int64_t>{reminders[0].id});

    // Breaking is saved at once; the next shaft takes the rock's place when the burst has cleared it.
    stage.TapBreak();
    EXPECT_FALSE(RockStage::Shown(&lock.GetGameObject()));
    EXPECT_EQ(stage.State(), UnlockState::Init);
    EXPECT_EQ(stage.Record().CorridorLevel.size(), 6u);
    EXPECT_TRUE(stage.Rocks().Effect().IsPlaying());
    stage.Run(TierRocks::kOpenDelaySeconds + 0.1);
    EXPECT_FALSE(RockStage::Shown(marker));
    ASSERT_EQ(stage.Mine().Column().Shafts().size(), 6u);
    EXPECT_FALSE(stage.Mine().Column().Shaft(6)->IsActiveMine());
    stage.Run(TierRocks::kEffectSeconds);
    EXPECT_FALSE(stage.Rocks().Effect().IsPlaying());
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash - kFirstRockPrice);
    stage.Data().SetGrassCash(1e15);
    EXPECT_TRUE(stage.Mine().BuyShaft(6));
}

// The lock is played by tapping, as a player or the autoplay bot does: each button is what is drawn
// topmost where it shows, and the rock under them takes the taps that miss them.
TEST(TierRock, ItsButtonsTakeTheTaps) {
    RockStage stage;
    stage.Data().SetSuperCash(1000);
    TapInput finger(stage);
    GameObject* camera = stage.GetWorld().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    camera->GetTransform().SetLocalPosition({0, TierRocks::RockY(5)});
    const std::string lock = "TierRocks/MileStoneLock/";

    finger.Tap(lock + "InitGroup/ButtonBreak");
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    finger.Tap("TierRocks/TierMileStone5");
    EXPECT_EQ(stage.Game().ToastController->Text(), Text(DATA_TEXT::TIER_ROCK::WAITING_TOAST));
    finger.Tap(lock + "WaitGroup/ButtonWatchAd");
    stage.Deliver();
    EXPECT_LT(stage.Lock().RemainingSeconds(), kFirstRockWait / 2 + 1);
    finger.Tap(lock + "WaitGroup/ButtonUseSuperCash");
    ASSERT_TRUE(stage.Confirm().isShowing());
    stage.Confirm().Confirm();
    EXPECT_EQ(stage.State(), UnlockState::UnlockFinished);
    finger.Tap(lock + "InitGroup/ButtonBreak");
    EXPECT_EQ(stage.Record().CorridorLevel.size(), 6u);
}

TEST(TierRock, TooLittleCashLeavesTheRockUnpaid) {
    RockStage stage;
    stage.Data().SetGrassCash(kFirstRockPrice - 1);
    stage.TapBreak();
    EXPECT_EQ(stage.State(), UnlockState::Init);
    EXPECT_EQ(stage.Record().MileStoneStartTime, 0);
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), kFirstRockPrice - 1);
    EXPECT_TRUE(RockStage::Shown(stage.Lock().InitGroup));
}

// Which rock stands, and where, follows from the saved shafts alone: a rock counts as broken once the
// saved shaft list reaches past it.
TEST(TierRock, TheSavedShaftsSayWhichRocksStand) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        int lockAt;  // 0: no lock shown
        std::vector<int> standing;
    };
    const std::vector<int> ten(10, 1);
    std::vector<int> twelve(12, 1);
    twelve.push_back(0);
    const Case cases[] = {
        {"three shafts", {1, 1, 1, 0}, 0, {5, 10, 15, 20, 25}},
        {"the tenth bought, its rock whole", ten, 10, {10, 15, 20, 25}},
        {"twelve, the second rock broken", twelve, 0, {15, 20, 25}},
        {"all thirty", std::vector<int>(30, 1), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedRock saved;
        saved.levels = c.levels;
        RockStage reopened(saved.Json(), 0);
        TierRocks& rocks = reopened.Rocks();
        for (int shafts : {5, 10, 15, 20, 25}) {
            SCOPED_TRACE(shafts);
            const bool standing = std::find(c.standing.begin(), c.standing.end(), shafts) != c.standing.end();
            EXPECT_EQ(RockStage::Shown(rocks.Marker(shafts)), standing);
        }
        EXPECT_EQ(RockStage::Shown(&rocks.Lock().GetGameObject()), c.lockAt != 0);
        if (c.lockAt != 0) {
            EXPECT_FLOAT_EQ(rocks.Lock().GetTransform().LocalPosition().y, TierRocks::RockY(c.lockAt));
            EXPECT_EQ(reopened.Mine().Column().Shafts().size(), static_cast<size_t>(c.lockAt));
            EXPECT_FALSE(reopened.Mine().BuyShaft(c.lockAt + 1));
        }
    }
}

// The wait is in the saved mine as a start time, so it runs on while the game is closed, and a clock set
// back never makes it longer than the rock's own wait nor breaks the rock for free.
TEST(TierRock, TheWaitRunsOnWhileTheGameIsClosed) {
    struct Case {
        const char* name;
        double away;  // seconds between the save and the next start; negative: clock set back
        UnlockState state;
        double remaining;
    };
    const Case cases[] = {
        {"half the wait", 1800, UnlockState::WatingForUnlock, 1800},
        {"all of it", 3600, UnlockState::UnlockFinished, 0},
        {"forty days", 40 * 86400.0, UnlockState::UnlockFinished, 0},
        {"clock set back a day", -86400, UnlockState::WatingForUnlock, kFirstRockWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json;
        double paidAt = 0;
        {
            RockStage first;
            first.TapBreak();
            first.GetWorld().ApplicationPause(true);
            json = first.StoredJson();
            paidAt = SecondsFromTicks(first.clock.NowTicks() - kStageStart);
        }
        RockStage next(json, paidAt + c.away);
        next.Frame();
        EXPECT_EQ(next.State(), c.state);
        // The second start takes a little over a second to reach the mine.
        EXPECT_NEAR(next.Lock().RemainingSeconds(), c.remaining, 1.5);
        EXPECT_GE(next.Lock().BarFill(), 0.f);
        EXPECT_LE(next.Lock().BarFill(), 1.f);
        EXPECT_EQ(RockStage::Shown(next.Lock().WaitGroup), c.state == UnlockState::WatingForUnlock);
        EXPECT_EQ(RockStage::Shown(next.Lock().UnlockedText), c.state == UnlockState::UnlockFinished);
    }
}

// Setting the clock back during the wait holds the wait at full; it goes on once the clock is back.
TEST(TierRock, AClockSetBackNeverBreaksTheRock) {
    RockStage stage;
    stage.TapBreak();
    stage.MoveClock(600);
    stage.MoveClock(-86400);
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    EXPECT_DOUBLE_EQ(stage.Lock().RemainingSeconds(), kFirstRockWait);
    EXPECT_FLOAT_EQ(stage.Lock().BarFill(), 1.f);
    EXPECT_FLOAT_EQ(stage.Lock().SkipPrice(), RockSkipPrice(kFirstRockWait));
    stage.TapRock();
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    stage.MoveClock(86400);
    EXPECT_NEAR(stage.Lock().RemainingSeconds(), kFirstRockWait - 600, 0.5);
}

// Each watched advert takes half the wait off, so two finish the rock and clear the advert window.
TEST(TierRock, TwoAdvertsFinishTheWait) {
    RockStage stage;
    stage.TapBreak();
    stage.MoveClock(100);
    stage.AskAdvert();
    EXPECT_EQ(stage.bridge->placements,
              std::vector<std::string>{std::string(AD_PLACEMENT::ActiveMinerUnlock)});
    stage.Deliver();
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    EXPECT_NEAR(stage.Lock().RemainingSeconds(), kFirstRockWait / 2 - 100, 0.5);
    EXPECT_EQ(stage.Record().AdMileStoneCount, 1);
    const auto reminders = stage.notifications.WithTitle(Text(DATA_TEXT::NOTIFICATION_BREAK_TIER_ROCK_TITLE));
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_NEAR(reminders[1].request.delaySeconds, kFirstRockWait / 2 - 100, 0.5);

    stage.AskAdvert();
    stage.Deliver();
    EXPECT_EQ(stage.State(), UnlockState::UnlockFinished);
    EXPECT_EQ(stage.Record().MileStoneStartTime, 0);
    EXPECT_EQ(stage.Record().AdMileStoneCount, 0);
    EXPECT_EQ(stage.Record().AdMileStoneEndTime, 0);
}

// The advert count is the saved mine's: one watched before a restart makes the next one the last of its
// window, and the button rests five minutes.
TEST(TierRock, TheAdvertWindowIsKeptAcrossARestart) {
    RockStage stage(SavedRock{.state = UnlockState::WatingForUnlock, .startedAgo = 600, .adverts = 1});
    EXPECT_EQ(stage.Lock().AdButtonController->cooldown.CurrentAdCount, 1);
    stage.AskAdvert();
    stage.Deliver();
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
    EXPECT_EQ(stage.Record().AdMileStoneCount, 0);
    EXPECT_NEAR(SecondsFromTicks(stage.Record().AdMileStoneEndTime - stage.clock.NowTicks()),
                MileStoneLockController::kAdCooldownSeconds, 0.1);
    stage.Frame();
    EXPECT_FALSE(stage.Lock().ButtonWatchAd->Interactable());
    stage.MoveClock(MileStoneLockController::kAdCooldownSeconds);
    stage.Frame();
    EXPECT_TRUE(stage.Lock().ButtonWatchAd->Interactable());
    EXPECT_EQ(stage.Record().AdMileStoneEndTime, 0);
}

// An advert answer after the rock's lock is gone rewards nothing; one for the rock of a mine that is no
// longer the current one goes to that mine, not the current one.
TEST(TierRock, ALateAdvertAnswerNeverLandsOnTheWrongRock) {
    {
        RockStage stage;
        stage.TapBreak();
        const Ticks start = stage.Record().MileStoneStartTime;
        stage.AskAdvert();
        stage.GetWorld().Destroy(&stage.Rocks().GetGameObject());
        stage.Frame();
        stage.Deliver();
        EXPECT_EQ(stage.Record().MileStoneStartTime, start);
        EXPECT_EQ(stage.Record().AdMileStoneCount, 0);
    }
    {
        RockStage stage(SavedRock{.mines = 2});
        stage.TapBreak();
        stage.Record(1).MileStoneUnlockState = static_cast<int>(UnlockState::WatingForUnlock);
        stage.Record(1).MileStoneStartTime = stage.clock.NowTicks();
        const MineSavegame other = stage.Record(1);
        stage.AskAdvert();
        stage.Save().CurrentMine = 1;
        stage.Deliver();
        EXPECT_EQ(stage.Record(1), other);
        EXPECT_EQ(stage.Record(0).AdMileStoneCount, 1);
        EXPECT_NEAR(SecondsFromTicks(stage.clock.NowTicks() - stage.Record(0).MileStoneStartTime),
                    kFirstRockWait / 2, 0.5);
    }
}

// The skip is charged when the player confirms, and only if the rock is still waiting then.
TEST(TierRock, TheSuperCashSkipChargesOnlyWhileTheRockWaits) {
    struct Case {
        const char* name;
        void (*meanwhile)(RockStage&);
        bool charged;
        UnlockState state;
        bool notEnough;
    };
    const Case cases[] = {
        {"confirmed while waiting", [](RockStage&) {}, true, UnlockState::UnlockFinished, false},
        {"the wait ended", [](RockStage& s) { s.MoveClock(kFirstRockWait); }, false,
         UnlockState::UnlockFinished, false},
        {"two adverts ended it",
         [](RockStage& s) {
             s.AskAdvert();
             s.Deliver();
             s.AskAdvert();
             s.Deliver();
         },
         false, UnlockState::UnlockFinished, false},
        {"the super cash was spent", [](RockStage& s) { s.Data().SetSuperCash(5); }, false,
         UnlockState::WatingForUnlock, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RockStage stage;
        stage.TapBreak();
        stage.Frame();
        const float price = stage.Lock().SkipPrice();
        EXPECT_FLOAT_EQ(price, 58.f);
        EXPECT_NE(stage.Lock().SuperCashWaitCost->Text().find("58"), std::string::npos);
        stage.Lock().ButtonUseSuperCash->Click();
        ASSERT_TRUE(stage.Confirm().isShowing());
        c.meanwhile(stage);
        const double superCash = stage.Save().SuperCash;
        stage.Confirm().Confirm();
        EXPECT_DOUBLE_EQ(stage.Save().SuperCash, c.charged ? superCash - price : superCash);
        EXPECT_EQ(stage.State(), c.state);
        EXPECT_EQ(stage.NotEnoughShown(), c.notEnough);
    }
}

TEST(TierRock, TooLittleSuperCashOpensTheNotEnoughDialogInstead) {
    RockStage stage;
    stage.TapBreak();
    stage.Data().SetSuperCash(57);
    stage.Lock().ButtonUseSuperCash->Click();
    EXPECT_TRUE(stage.NotEnoughShown());
    EXPECT_FALSE(stage.Confirm().isShowing());
    EXPECT_DOUBLE_EQ(stage.Save().SuperCash, 57);
    EXPECT_EQ(stage.State(), UnlockState::WatingForUnlock);
}

}  // namespace
}  // namespace dv::test
