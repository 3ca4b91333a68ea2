// The currency, item, chest and card operations: what they change in the
// saved game, which change callbacks they run in which order, and what they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/names/DataResources.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "data/names/DataText.h"
#include "model/MineModel.h"
#include "shell/GameController.h"
#include "shell/RewardStage.h"

namespace dv::test {
namespace {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

// These tests drive the wallet operations of a BaseController on a RewardStage and read the
// outcome back from the save, the recorded callbacks, the toast, the pop-ups and the flying coins.
// A stage is built anew wherever a case changes the save, so amounts do not carry over from one
// case to the next. Continents are passed as numbers (0 Grass, 1 Sand, 2 Sakura) but index the
// save through ContinentType. The mine factor and coin type helpers are static and read shared
// game data, so one test sets up a DataManager by hand and must destroy it again.
constexpr int kBoostX2Hour = 10;      // IncomeFactor, x2 for 3600 s
constexpr int kBoostX4Hour = 14;      // IncomeFactor, x4 for 3600 s
constexpr int kInstantCashHour = 30;  // InstantCash, 3600 s of income
constexpr int kCardCommon = 1;        // starts at level 0; parts 2, 3, 4, … per level, MaxLevel 10
// A tick is 100 ns. One hour is 36,000,000,000 ticks, which does not fit in 32 bits, so the
// constant is 64-bit and widens the products it takes part in.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Every change-callback list, each recording its name when it runs.
struct Recorder {
    // The callbacks keep this recorder's address, so it must stay where it was built and the lists
    // must not run after it is gone. Declare it after the stage: it then hears only what follows
    // the set-up.
    explicit Recorder(GameController& game) {
        // The inner lambda copies the name, because the parameter is gone once add returns while
        // the callback lives on in the list.
        auto add = [this](CallbackList<>& list, std::string name) {
            list.AddUnowned([this, name] { calls.push_back(name); });
        };
        // Each label goes to a list of its own, so the order of these lines has no effect on the
        // recorded order; that comes only from the order in which an operation runs the lists.
        add(game.OnMineCashChangeCallback, "MineCash");
        add(game.OnGlobalCashChangeCallback, "GlobalCash");
        add(game.OnMineSuperCashChangeCallback, "MineSuperCash");
        add(game.OnGlobalSuperCashChangeCallback, "GlobalSuperCash");
        add(game.OnItemChangeCallback, "Item");
        add(game.OnSkillpointChangeCallback, "Skillpoint");
        add(game.OnWorkshopChangeCallback, "Workshop");
        add(game.OnMineWorkshopChangeCallback, "MineWorkshop");
        add(game.OnChestChangeCallback, "Chest");
        add(game.OnMineChestChangeCallback, "MineChest");
    }
    // One sequence for all the lists together, repeats included, so a test can compare order and
    // number of runs at once.
    std::vector<std::string> calls;
};

// The whole sequence is compared, so a missing, extra, repeated or swapped run fails. Views of the
// mine are told before the global ones.
TEST(Currency, EachOperationRunsItsCallbackListsInOrder) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(BaseController&)> run;
        Calls expected;
    };
    // UseCash counts on a new save owning at least 5 cash, since a refused payment runs no list.
    // UseSuperCashSuccess takes 0 and an empty confirmation here and still has to run both of its
    // lists.
    const std::vector<Case> cases{
        {"AddCash", [](BaseController& w) { w.AddCash(5); }, {"MineCash", "GlobalCash"}},
        {"UseCash", [](BaseController& w) { w.UseCash(5); }, {"MineCash", "GlobalCash"}},
        {"AddSuperCash", [](BaseController& w) { w.AddSuperCash(5); }, {"MineSuperCash", "GlobalSuperCash"}},
        {"UseSuperCashSuccess",
         [](BaseController& w) { w.UseSuperCashSuccess(0, {}); },
         {"MineSuperCash", "GlobalSuperCash"}},
        {"AddChest",
         [](BaseController& w) { w.AddChest(ChestType::Epic, 1, false); },
         {"Chest", "MineChest"}},
        {"UseChest",
         [](BaseController& w) {
             // A chest must be owned before it can be used, so the expected calls hold the pair
             // from adding followed by the same pair from using.
             w.AddChest(ChestType::Epic, 1, false);
             w.UseChest(ChestType::Epic);
         },
         {"Chest", "MineChest", "Chest", "MineChest"}},
        {"AddPartsFromChest",
         [](BaseController& w) {
             // One part is short of the two that the first level costs: the lists run even when no
             // level is gained.
             w.AddPartsFromChest({{kCardCommon, 1}});
         },
         {"Workshop", "MineWorkshop"}},
        {"AddSkillPoint", [](BaseController& w) { w.AddSkillPoint(1, 0, false); }, {"Skillpoint"}},
        {"UseSkillPoint",
         [](BaseController& w) {
             // The point is earned first so that the use succeeds; each of the two operations adds
             // one Skillpoint call.
             w.AddSkillPoint(1, 0, false);
             w.UseSkillPoint(1, 0);
         },
         {"Skillpoint", "Skillpoint"}},
        // Crediting quietly runs nothing; the pop-up form tells the item views.
        {"AddItem quietly", [](BaseController& w) { w.AddItem(kBoostX2Hour, false, 1); }, {}},
        {"AddItem shown", [](BaseController& w) { w.AddItem(kBoostX2Hour, true, 1); }, {"Item"}},
        {"UseItem",
         [](BaseController& w) {
             // Added quietly, the item records nothing, so the single expected Item call comes
             // from UseItem.
             w.AddItem(kBoostX2Hour, false, 1);
             w.UseItem(kBoostX2Hour);
         },
         {"Item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardStage stage;
        Recorder recorder(stage.Game());
        c.run(stage.Wallet());
        EXPECT_EQ(recorder.calls, c.expected);
    }
}

// A list has to read its length again as it runs and survive growing meanwhile. A loop over a
// length fixed at the start would miss "new mine" in the first pass.
TEST(Currency, ACallbackMayAppendToTheListsWhileTheyRun) {
    RewardStage stage;
    GameController& game = stage.Game();
    std::vector<std::string> calls;
    bool appended = false;
    // A mine view that makes a global view while the mine list runs: the
    // global list has not started yet, so the new view hears this change.
    game.OnMineCashChangeCallback.AddUnowned([&] {
        calls.push_back("mine");
        // Without this flag the second AddCash would append another pair and record six calls
        // instead of four.
        if (appended) return;
        appended = true;
        game.OnGlobalCashChangeCallback.AddUnowned([&] { calls.push_back("new global"); });
        // One appending to its own running list is reached in the same pass.
        game.OnMineCashChangeCallback.AddUnowned([&] { calls.push_back("new mine"); });
    });
    // Registered before any cash moves, so it stands ahead of the view that the mine callback
    // appends later.
    game.OnGlobalCashChangeCallback.AddUnowned([&] { calls.push_back("global"); });

    stage.Wallet().AddCash(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"mine", "new mine", "global", "new global"}));
    calls.clear();
    stage.Wallet().AddCash(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"mine", "new mine", "global", "new global"}));
}

TEST(Currency, CashIsKeptPerContinentWithItsNetWorth) {
    RewardStage stage;
    SavegameData& save = stage.Save();
    // Writing Cash directly leaves CashNetworth at 0. That is why Sand later shows 65 cash (40 +
    // 25) but a net worth of only 25.
    save.Continents[ContinentType::Grass].Cash = 100;
    save.Continents[ContinentType::Sand].Cash = 40;
    BaseController& wallet = stage.Wallet();

    wallet.AddCash(25, 1);
    EXPECT_EQ(save.Continents[ContinentType::Sand].Cash, 65);
    EXPECT_EQ(save.Continents[ContinentType::Sand].CashNetworth, 25);
    EXPECT_EQ(save.Continents[ContinentType::Grass].Cash, 100);

    // Exactly the price is enough; spending lowers cash, never the net worth.
    EXPECT_TRUE(wallet.CheckEnoughCash(65, 1));
    // Prices are compared as fractions, without rounding: 65 does not pay for 65.5.
    EXPECT_FALSE(wallet.CheckEnoughCash(65.5, 1));
    EXPECT_TRUE(wallet.UseCash(65, 1));
    EXPECT_EQ(save.Continents[ContinentType::Sand].Cash, 0);
    EXPECT_EQ(save.Continents[ContinentType::Sand].CashNetworth, 25);

    // The continent defaults to the current one (Grass here).
    wallet.AddCash(1);
    EXPECT_EQ(save.Continents[ContinentType::Grass].Cash, 101);
    EXPECT_EQ(save.Continents[ContinentType::Grass].CashNetworth, 1);
}

TEST(Currency, SpendingMoreThanOwnedIsRefusedWithAToastNamingTheCash) {
    struct Case {
        int continent;
        std::string toast;
    };
    // The texts are compared exactly, including the space at the end. Raw strings spare escaping
    // the quotes inside the sprite tag.
    const std::vector<Case> cases{
        {0, R"(<sprite="sprites1" name="button_coin">金币不足 )"},
        {1, R"(<sprite="sprites1" name="sand_cash">砂币不足 )"},
        {2, R"(<sprite="sprites1" name="sakura_cash">樱花币不足 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.continent);
        RewardStage stage;
        Recorder recorder(stage.Game());
        const double before = stage.Data().CashByContinent(c.continent);
        // One more than is owned, whatever amount a new save starts with. The refusal must leave
        // the cash whole and run no callback, as nothing changed.
        EXPECT_FALSE(stage.Wallet().UseCash(before + 1, c.continent));
        EXPECT_EQ(stage.Data().CashByContinent(c.continent), before);
        EXPECT_EQ(stage.ToastText(), c.toast);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST(Currency, AmountsThatAreNotFiniteOrNegativeNeverReachTheSave) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN is false in every ordered comparison, so a test such as amount > cash alone would let it
    // through. A negative amount would turn adding into taking and paying into earning.
    for (double bad : {nan, inf, -inf, -5.0}) {
        SCOPED_TRACE(bad);
        RewardStage stage;
        // A copy, not a reference: the values from before the calls must not follow the save. If
        // NaN did get in, the comparisons below would fail too, since NaN equals nothing.
        const SavegameData before = stage.Save();
        BaseController& wallet = stage.Wallet();
        wallet.AddCash(bad);
        wallet.AddCash(bad, 2);
        EXPECT_FALSE(wallet.UseCash(bad));
        wallet.AddSuperCash(bad);
        wallet.UseSuperCashSuccess(bad, {});
        const SavegameData& after = stage.Save();
        EXPECT_EQ(after.Continents[ContinentType::Grass].Cash, before.Continents[ContinentType::Grass].Cash);
        EXPECT_EQ(after.Continents[ContinentType::Sakura].Cash,
                  before.Continents[ContinentType::Sakura].Cash);
        EXPECT_EQ(after.Continents[ContinentType::Grass].CashNetworth,
                  before.Continents[ContinentType::Grass].CashNetworth);
        EXPECT_EQ(after.SuperCash, before.SuperCash);
        EXPECT_EQ(after.SuperCashNetworth, before.SuperCashNetworth);
        EXPECT_TRUE(stage.Data().Savegame());
    }
    // A sum past the largest double stays the largest double.
    RewardStage stage;
    // The largest double added to itself overflows to infinity, so the sum has to be capped before
    // it is stored.
    stage.Wallet().AddCash(std::numeric_limits<double>::max());
    stage.Wallet().AddCash(std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(stage.Data().GrassCash()));
    EXPECT_TRUE(stage.Data().Savegame());
}

TEST(Currency, SuperCashNeedsTheWholeAmount) {
    RewardStage stage;
    BaseController& wallet = stage.Wallet();
    // A new save starts with no super cash, so 30 is both the balance and the net worth. Paying 12
    // leaves 18 to spend and the net worth at 30.
    wallet.AddSuperCash(30);
    EXPECT_EQ(stage.Save().SuperCashNetworth, 30);
    EXPECT_TRUE(wallet.CheckEnoughSuperCash(30));
    EXPECT_FALSE(wallet.CheckEnoughSuperCash(30.01));
    bool confirmed = false;
    // The confirmation runs before UseSuperCashSuccess returns; it captures a local by reference
    // and is checked on the next line.
    wallet.UseSuperCashSuccess(12, [&] { confirmed = true; });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(stage.Save().SuperCash, 18);
    EXPECT_EQ(stage.Save().SuperCashNetworth, 30);
}

TEST(Currency, SkillPointsStopAtTheContinentsMaximum) {
    struct Case {
        const char* name;
        int networth, add;
        int gained;  // also the net worth's rise
        int coins;   // flying toward the skill-point icon
    };
    // The gain is the smaller of the gift and the room left, and never below 0; at most 20 coins
    // fly. With a maximum of 100, a net worth of 95 leaves room for 5 of 10 points. At 120 the
    // room is -20, which must count as 0 and not take points away.
    const std::vector<Case> cases{
        {"room for all", 0, 10, 10, 10},
        {"more than twenty fly as twenty", 0, 50, 50, 20},
        {"only the room left", 95, 10, 5, 5},
        // Nothing gained, nothing flies (the default number of coins would pretend a gain).
        {"tree full", 100, 10, 0, 0},
        {"tree smaller than earned", 120, 10, 0, 0},
        {"a negative gift takes nothing", 50, -10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sand's maximum is set to 100 in this test's tables, so the cases do not depend on the
        // size of the shipped skill tree.
        DataTables tables = ShippedTables();
        tables.MaxSkillPoint[ContinentType::Sand] = 100;
        RewardStage stage(RewardStage::kAllIcons, std::move(tables));
        stage.Save().Continents[ContinentType::Sand].SkillPointNetworth = c.networth;
        // The points to spend start at 7, apart from the net worth: the limit is measured on what
        // was earned, not on what is left.
        stage.Save().Continents[ContinentType::Sand].SkillPoint = 7;
        stage.Wallet().AddSkillPoint(c.add, 1, false);
        EXPECT_EQ(stage.Save().Continents[ContinentType::Sand].SkillPoint, 7 + c.gained);
        EXPECT_EQ(stage.Save().Continents[ContinentType::Sand].SkillPointNetworth,
                  std::max(c.networth, c.networth + c.gained));
        EXPECT_EQ(stage.Coins(), c.coins);
        if (c.coins > 0) {
            // No Sand skill icon on this screen: the coins go to Sand's cash icon.
            EXPECT_EQ(stage.Game().CashFlyEffect->Target(), stage.Tagged(TAG::CASH_ICON[1]));
        }
    }
}

TEST(Currency, UsingSkillPointsNeedsEnoughAndToastsOtherwise) {
    RewardStage stage;
    stage.Save().Continents[ContinentType::Sakura].SkillPoint = 3;
    // Four asked and three owned: the request is refused as a whole, not filled in part.
    EXPECT_FALSE(stage.Wallet().UseSkillPoint(4, 2));
    EXPECT_EQ(stage.Save().Continents[ContinentType::Sakura].SkillPoint, 3);
    // The sprite follows the text here, while in the cash toast it comes first.
    EXPECT_EQ(stage.ToastText(),
              std::string(Text(DATA_TEXT::NOT_ENOUGH_SKILL_POINT)) + std::string(SPRITES::SKILL_POINT[2]));
    EXPECT_TRUE(stage.Wallet().UseSkillPoint(3, 2));
    EXPECT_EQ(stage.Save().Continents[ContinentType::Sakura].SkillPoint, 0);
}

TEST(Currency, ABoostItemUsedWhileItsBoostRunsExtendsTheEndTime) {
    RewardStage stage;
    BaseController& wallet = stage.Wallet();
    SavegameData& save = stage.Save();
    // Two of the x2 item, one to start the boost and one to extend it, and a single x4 to show
    // that multipliers do not share an end time.
    wallet.AddItem(kBoostX2Hour, false, 2);
    wallet.AddItem(kBoostX4Hour, false, 1);
    const Ticks first = stage.clock.NowTicks();
    ASSERT_TRUE(wallet.UseItem(kBoostX2Hour));
    stage.Run(100);
    ASSERT_TRUE(wallet.UseItem(kBoostX2Hour));
    // Boosts are kept by multiplier. The second use leaves the start time of the running boost
    // alone.
    EXPECT_EQ(save.BoostMultipleStartTime.At(2.0), first);
    // The second hour is added to the old end, not to the present time: first + 3600 s + 3600 s,
    // however much of the boost has already run.
    EXPECT_EQ(save.BoostMultipleEndTime.At(2.0), first + 2 * 3600 * kTicksPerSecond);
    // The last one leaves the inventory; another multiplier runs on its own.
    EXPECT_FALSE(save.Inventory.Contains(kBoostX2Hour));
    EXPECT_FALSE(wallet.UseItem(kBoostX2Hour));
    ASSERT_TRUE(wallet.UseItem(kBoostX4Hour));
    EXPECT_EQ(save.BoostMultipleEndTime.At(4.0), stage.clock.NowTicks() + 3600 * kTicksPerSecond);
    EXPECT_EQ(save.BoostMultipleEndTime.At(2.0), first + 2 * 3600 * kTicksPerSecond);
}

TEST(Currency, AnItemAtCountZeroOrLessIsRefusedAndGrantsNothing) {
    for (int stored : {0, -1}) {
        SCOPED_TRACE(stored);
        RewardStage stage;
        SavegameData& save = stage.Save();
        // The entries are written straight into the save, since such counts are what a stored game
        // may hold.
        save.Inventory.Set(kBoostX2Hour, stored);
        save.Inventory.Set(kInstantCashHour, stored);
        const double cash = save.Continents[ContinentType::Grass].Cash;
        Recorder recorder(stage.Game());
        EXPECT_FALSE(stage.Wallet().UseItem(kBoostX2Hour));
        EXPECT_FALSE(stage.Wallet().UseItem(kInstantCashHour));
        // Not even an entry for the multiplier may appear, as an entry would count as a boost that
        // was started.
        EXPECT_TRUE(save.BoostMultipleEndTime.empty());
        EXPECT_EQ(save.Continents[ContinentType::Grass].Cash, cash);
        // The refused use also removes the empty entry, yet tells no view and opens no pop-up.
        EXPECT_FALSE(save.Inventory.Contains(kBoostX2Hour));
        EXPECT_FALSE(save.Inventory.Contains(kInstantCashHour));
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_TRUE(stage.PopUps().empty());
    }
    // Showing a reward already credited makes no empty entry to use later.
    RewardStage stage;
    stage.Wallet().AddItem(kBoostX2Hour, true, 0);
    EXPECT_FALSE(stage.Save().Inventory.Contains(kBoostX2Hour));
    EXPECT_EQ(stage.PopUps().size(), 1u);
}

TEST(Currency, InstantCashPaysTheContinentsIdleRateTimesTenPerSecond) {
    for (bool incomeX2 : {false, true}) {
        SCOPED_TRACE(incomeX2);
        RewardStage stage;
        SavegameData& save = stage.Save();
        save.Mines[0].IdleCash = 50;  // below the floor of 100 per second
        save.IAPHavePurchaseIncomeX2 = incomeX2;
        const double before = save.Continents[ContinentType::Grass].Cash;
        stage.Wallet().AddItem(kInstantCashHour, false, 1);
        ASSERT_TRUE(stage.Wallet().UseItem(kInstantCashHour));
        // The idle rate of 50 is raised to the floor of 100, then 100 x 10 x 3600 s = 3,600,000;
        // the purchased income x2 doubles it to 7,200,000. Without the floor the first amount
        // would be 1,800,000.
        const double paid = incomeX2 ? 7'200'000 : 3'600'000;
        EXPECT_EQ(save.Continents[ContinentType::Grass].Cash, before + paid);
        EXPECT_EQ(save.Continents[ContinentType::Grass].CashNetworth, paid);
        // The pop-up shows the amount paid, not the item's hour.
        ASSERT_EQ(stage.PopUps().size(), 1u);
        EXPECT_EQ(stage.PopUps()[0]->Value()->Cash(), paid);
    }
}

TEST(Currency, CardPartsRaiseLevelsAndKeepTheRest) {
    struct Case {
        const char* name;
        int level, parts;  // before
        int add;
        int wantLevel, wantParts;
    };
    // Level n costs n + 2 parts. Seven parts pay 2 + 3 for two levels and leave 2, short of the 4
    // for the third. Reaching level 10 takes 2 + 3 + … + 11 = 65, so of 200 parts the other 135
    // are dropped instead of being stored.
    const std::vector<Case> cases{
        {"not enough for a level", 0, 0, 1, 0, 1},
        {"stored parts count", 0, 1, 1, 1, 0},
        {"two levels and a remainder", 0, 0, 7, 2, 2},
        {"past the maximum is dropped", 0, 0, 200, 10, 0},
        {"at the maximum nothing changes", 10, 0, 5, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardStage stage;
        // A reference into the save, made before the parts are added, so the checks below read the
        // same entry that the wallet changes.
        CollectibleSavegame& card = stage.Save().CollectibleSavegames.GetOrAdd(kCardCommon);
        card.Level = c.level;
        card.Parts = c.parts;
        stage.Wallet().AddPartsFromChest({{kCardCommon, c.add}});
        EXPECT_EQ(card.Level, c.wantLevel);
        EXPECT_EQ(card.Parts, c.wantParts);
    }
}

TEST(Currency, ChestsAreCountedByKindAndFlyToTheChestIcon) {
    RewardStage stage;
    BaseController& wallet = stage.Wallet();
    SavegameData& save = stage.Save();
    wallet.AddChest(ChestType::Rare, 3, true);
    // Chests are stored under the number of their kind: 1 is Rare and 2 is Epic.
    EXPECT_EQ(save.ChestSavegames.At(1), 3);
    EXPECT_EQ(stage.Coins(), 3);
    EXPECT_EQ(stage.Game().CashFlyEffect->Target(), stage.Tagged(TAG::CHEST_ICON));
    wallet.AddChest(ChestType::Legendary, 25, true);
    // Coins() adds up over flights. Of 25 chests only 10 fly, so the total is 13, while 3 chests
    // flew as 3.
    EXPECT_EQ(stage.Coins(), 3 + 10);

    // No chest, no flight and no entry.
    wallet.AddChest(ChestType::Epic, 0, true);
    EXPECT_FALSE(save.ChestSavegames.Contains(2));
    EXPECT_EQ(stage.Coins(), 13);

    EXPECT_TRUE(wallet.UseChest(ChestType::Rare));
    EXPECT_EQ(save.ChestSavegames.At(1), 2);
    EXPECT_FALSE(wallet.UseChest(ChestType::Epic));
    // An entry with count 0 is refused just like a missing one.
    save.ChestSavegames.Set(2, 0);
    EXPECT_FALSE(wallet.UseChest(ChestType::Epic));
}

TEST(Currency, AMinesFactorAtAnotherPrestigeScalesByTheTablesRatio) {
    RewardStage stage;
    // Mine 0 (coal) has the prestige factors 1, 2, 4, 8, … in the shipped table.
    stage.Save().Mines[0].PrestigeCount = 1;
    // The live factor at prestige 1 already contains the table's 2, so another prestige is reached
    // by ratio: for count 3, 8 / 2 = 4 times, and for count 0, 1 / 2.
    const double now = stage.Game().MineModels[0]->GetStatsIncreaseModel().MineTotalFactor();
    EXPECT_EQ(BaseController::GetMineFactor(0), now);
    EXPECT_EQ(BaseController::GetMineFactor(0, 1), now);
    EXPECT_EQ(BaseController::GetMineFactor(0, 3), now * 4);
    EXPECT_EQ(BaseController::GetMineFactor(0, 0), now / 2);
    // A prestige count the table does not have, or a mine not owned, changes nothing.
    EXPECT_EQ(BaseController::GetMineFactor(0, 999), now);
    // A mine that is not owned gives 1, which leaves a product unchanged.
    EXPECT_EQ(BaseController::GetMineFactor(14, 1), 1);
}

// A gallery sheet runs no game: a mine's factor is then its prestige step's own, from the table.
TEST(Currency, WithoutTheGamesMineModelsAMinesFactorIsItsPrestigeStepsOwn) {
    // The DataManager is shared by the whole process, so one left over from another test would
    // stand in the way of the one created here.
    ASSERT_FALSE(DataManager::Exists());
    MemoryPreferenceStore store;
    DataManager& data =
        DataManager::Create(store, DataTables::Load(DEEPVEIN_TEST_ASSETS), [] { return int64_t{0}; });
    // One mine only: mine 0 is owned and mine 14 is not.
    data.SavegameData().Mines.resize(1);
    data.SavegameData().Mines[0].PrestigeCount = 1;
    // Step 1 of the table is 2 and step 2 is 4. Count 999 has no step, so the mine's own count of
    // 1 decides and gives 2 again.
    EXPECT_EQ(BaseController::GetMineFactor(0), 2);
    EXPECT_EQ(BaseController::GetMineFactor(0, 2), 4);
    EXPECT_EQ(BaseController::GetMineFactor(0, 999), 2);
    EXPECT_EQ(BaseController::GetMineFactor(14, 1), 1);
    // Destroyed while the store it was created with is still alive, and so that the next test can
    // create its own.
    DataManager::Destroy();
}

TEST(Currency, TheDailyRewardComesOnceACalendarDay) {
    RewardStage stage;
    const Ticks now = stage.clock.NowTicks();
    struct Case {
        const char* name;
        int64_t last;
        bool available;
    };
    // A last time of 0 stands for never. Yesterday's case lies exactly 86,400 s back, on the
    // previous date at any time of day the stage's clock may show.
    const std::vector<Case> cases{
        {"never collected", 0, true},
        {"collected just now", now, false},
        {"collected yesterday", now - 86'400 * kTicksPerSecond, true},
    };
    for (const Case& c : cases) {
        stage.Save().DailyRewardLastTime = c.last;
        EXPECT_EQ(BaseController::DailyRewardAvailable(), c.available) << c.name;
    }
}

TEST(Currency, CoinTypesByContinentAndChest) {
    using B = BaseController;
    EXPECT_EQ(B::GetCoinType(0), CoinType::Cash);
    EXPECT_EQ(B::GetCoinType(1), CoinType::SandCash);
    EXPECT_EQ(B::GetCoinType(2), CoinType::SakuraCash);
    // A continent number out of range, such as 7 here or -1 below, falls back to Grass.
    EXPECT_EQ(B::GetCoinType(7), CoinType::Cash);
    EXPECT_EQ(B::GetSkillCoinType(1), CoinType::SkillPointSand);
    EXPECT_EQ(B::GetSkillCoinType(-1), CoinType::SkillPointGrass);
    EXPECT_EQ(B::GetCoinType(ChestType::Tutorial), CoinType::ChestNormal);
    EXPECT_EQ(B::GetCoinType(ChestType::Legendary), CoinType::ChestLegendary);
    // Five mines to a continent: 2 x 5 + 4 = 14.
    EXPECT_EQ(B::MineOrder(2, 4), 14);
    // And back: the continent of a cash or skill-point type, none for the rest.
    for (ContinentType continent : CONTINENTS) {
        EXPECT_EQ(CashContinent(B::GetCoinType(static_cast<int>(continent))), continent);
        EXPECT_EQ(SkillPointContinent(B::GetSkillCoinType(static_cast<int>(continent))), continent);
    }
    EXPECT_EQ(CashContinent(CoinType::SkillPointSand), std::nullopt);
    EXPECT_EQ(SkillPointContinent(CoinType::SandCash), std::nullopt);
    EXPECT_EQ(CashContinent(CoinType::SuperCash), std::nullopt);

    // The calls above need no game; the ones below read the current mine from the save and so need
    // a stage. MineOrder(1, 3) is 8, a Sand mine.
    RewardStage stage;
    stage.Save().CurrentMine = B::MineOrder(1, 3);
    EXPECT_EQ(B::CurrentCoinType(), CoinType::SandCash);
    EXPECT_EQ(B::CurrentResourceSprite(), SPRITES::OBSIDIAN);
    // The step lies at 48 hours, 172,800 s: one second less shows a single sprite, the full time
    // shows three.
    EXPECT_EQ(B::CoinStringByInstantTime(172'799), std::string(SPRITES::SAND_CASH));
    EXPECT_EQ(
        B::CoinStringByInstantTime(172'800),
        std::string(SPRITES::SAND_CASH) + std::string(SPRITES::SAND_CASH) + std::string(SPRITES::SAND_CASH));
}

}  // namespace
}  // namespace dv::test
