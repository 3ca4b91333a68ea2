// The mine scene as the game opens it: built from the saved mine, selling shafts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ManagedMine.h"
#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/Scene.h"
#include "data/names/Tags.h"
#include "effects/EffectLayer.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Image.h"
#include "mine/MineController.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/ShaftBuyButton.h"
#include "model/CorridorModel.h"
#include "model/MineModel.h"
#include "shell/ReceiveEffect.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// The mine scene must be booted before this is called. EXPECT is used because gtest's ASSERT
// macros cannot stand in a function that returns a value.
MineController& Mine(ShellStage& stage) {
    auto* mine = stage.GetWorld().FindObjectOfType<MineController>();
    EXPECT_NE(mine, nullptr);
    return *mine;
}

// A save with `bought` shafts at level 1 (the first at 2, which puts the second on sale) and the
// elevator and warehouse shown.
auto SavedMine(int bought, int firstLevel = 2) {
    // Both numbers are captured by value, since the lambda runs in the stage's constructor, after
    // this function has returned.
    return [bought, firstLevel](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        // Only bought shafts are listed, with no 0 for the one on offer: SavedMine(4) stores {2,
        // 1, 1, 1} and SavedMine(0) an empty list, hence the check before the first entry is
        // touched.
        save.Mines[0].CorridorLevel.assign(static_cast<size_t>(bought), 1);
        if (bought > 0) save.Mines[0].CorridorLevel[0] = firstLevel;
        save.Mines[0].ElevatorLevel = bought > 0 ? 1 : 0;
        save.Mines[0].GroundLevel = bought > 0 ? 1 : 0;
        save.Continents[ContinentType::Grass].Cash = 1e6;
        // Stored as JSON under the key the game loads its save from, so the boot takes the same
        // path as for a returning player.
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

// Past the fifth shaft a tier rock stands where the next shaft would be.
TEST(MineScene, BuildsTheSavedShaftsAndOffersTheNext) {
    struct Case {
        int bought;
        int shafts;
        bool stationsShown;
    };
    // One shaft more than bought stands in the column while there is one to sell: 0 gives 1, 1
    // gives 2 and 4 gives 5. With 5 bought it stays at 5.
    for (const Case c : {Case{0, 1, false}, Case{1, 2, true}, Case{4, 5, true}, Case{5, 5, true}}) {
        SCOPED_TRACE(c.bought);
        ShellStage stage(SavedMine(c.bought));
        stage.BootIntoMine();
        MineController& mine = Mine(stage);
        const auto& shafts = mine.Column().Shafts();
        ASSERT_EQ(shafts.size(), static_cast<size_t>(c.shafts));
        EXPECT_EQ(mine.Column().NumberActiveCorridor(), c.bought);
        for (size_t i = 0; i < shafts.size(); ++i) {
            const int tier = static_cast<int>(i) + 1;
            SCOPED_TRACE(tier);
            EXPECT_EQ(shafts[i]->Tier(), tier);
            // Shafts go down in steps of 3.3 from -0.89: tier 2 is at -4.19 and tier 5 at -14.09.
            EXPECT_FLOAT_EQ(shafts[i]->GetTransform().LocalPosition().y, -(tier - 1) * 3.3f - 0.89f);
            // Exactly one of the two groups is active: InitGroup on the shaft still for sale,
            // MineGroup on a bought one.
            EXPECT_EQ(shafts[i]->GetGameObject().FindChild("InitGroup")->ActiveSelf(), tier > c.bought);
            EXPECT_EQ(shafts[i]->GetGameObject().FindChild("MineGroup")->ActiveSelf(), tier <= c.bought);
        }
        EXPECT_EQ(mine.Elevator().GetGameObject().ActiveSelf(), c.stationsShown);
        // Compares addresses: the scene must work on the game's own model, not on a copy of it.
        EXPECT_EQ(&mine.Model(), stage.Game().MineModels[0].get());
        // A price exists just when an unbought shaft stands in the column, so with 5 bought there
        // is none.
        EXPECT_EQ(mine.NextPurchaseCashPrice().has_value(), c.shafts > c.bought);
    }
}

// Every mine scene starts one of the two music loops; seeds that draw either side pick each.
TEST(MineScene, StartsOneOfTheTwoMusicLoops) {
    std::set<std::string> played;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        ShellStage stage(SavedMine(1));
        // The seed has to be in place before the boot, because the loop is drawn while the mine
        // scene starts.
        stage.random = Random{seed};
        stage.BootIntoMine();
        played.insert(stage.audio.CurrentMusic());
    }
    // Comparing whole sets fails both when one loop never came up and when something else was
    // played.
    EXPECT_EQ(played, (std::set<std::string>{std::string(DATA_RESOURCES::AUDIO::BACKGROUND_1),
                                             std::string(DATA_RESOURCES::AUDIO::BACKGROUND_2)}));
}

// The purchase is in the saved game the moment the cash is spent.
TEST(MineScene, BuyingAShaftWritesItAtOnceAndRefreshesTheIdleRate) {
    ShellStage stage(SavedMine(1));
    stage.BootIntoMine();
    MineController& mine = Mine(stage);
    int idleUpdates = 0;
    // Subscribed after the boot, so updates sent while the scene was being built are not counted.
    mine.OnUpdateIdleCash.AddUnowned([&] { ++idleUpdates; });
    const double price = mine.ShaftPrice(2);
    ASSERT_GT(price, 0);
    // Read before the purchase, as the check below needs the amount from which the price was
    // taken.
    const double cash = stage.Data().GrassCash();

    ASSERT_TRUE(mine.BuyShaft(2));
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash - price);
    // Asserted before indexing: SavedMine(1) stored a single entry, so the second may exist only
    // through the purchase.
    ASSERT_GE(stage.Save().Mines[0].CorridorLevel.size(), 2u);
    EXPECT_EQ(stage.Save().Mines[0].CorridorLevel[1], 1);
    EXPECT_EQ(mine.Model().NumberActiveCorridor(), 2);
    EXPECT_EQ(mine.Column().NumberActiveCorridor(), 2);
    // Two bought and the third now on offer.
    EXPECT_EQ(mine.Column().Shafts().size(), 3u);
    EXPECT_EQ(idleUpdates, 1);
}

// Every case starts with shaft 1 bought and shaft 2 on sale. A refused purchase must leave the
// cash, the column and the saved levels as they were.
TEST(MineScene, AShaftIsSoldOnlyInTurnAndOnlyForEnoughCash) {
    struct Case {
        const char* name;
        double cash;
        int tier;
    };
    const Case cases[] = {
        {"too little cash", 0, 2},
        {"already bought", 1e6, 1},
        {"not yet on offer", 1e6, 3},
        {"no such shaft", 1e6, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellStage stage(SavedMine(1));
        stage.BootIntoMine();
        // Replaces the million from the save after the boot, so the refusal has to come from the
        // cash at hand.
        stage.Data().SetGrassCash(c.cash);
        MineController& mine = Mine(stage);
        EXPECT_FALSE(mine.BuyShaft(c.tier));
        EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), c.cash);
        EXPECT_EQ(mine.Column().NumberActiveCorridor(), 1);
        EXPECT_EQ(stage.Save().Mines[0].CorridorLevel[0], 2) << "untouched";
        // An entry for the shaft on offer is allowed, but a third one would mean that something
        // was sold.
        EXPECT_LE(stage.Save().Mines[0].CorridorLevel.size(), 2u);
    }
}

// The first load in a box shows the elevator, its first unload the
// warehouse, and each raises a saved level of 0 to 1.
TEST(MineScene, TheFirstOreShowsTheElevatorAndThenTheWarehouse) {
    // With nothing bought, the elevator and warehouse levels are both saved as 0.
    ShellStage stage(SavedMine(0));
    stage.BootIntoMine();
    MineController& mine = Mine(stage);
    ASSERT_TRUE(mine.BuyShaft(1));
    CorridorLevelController& shaft = *mine.Column().Shaft(1);
    // The finished load is reported by hand instead of running frames until the digger gets there.
    shaft.OnWorkerComplete(*shaft.Workers()[0], 5);
    EXPECT_TRUE(mine.Elevator().GetGameObject().ActiveSelf());
    EXPECT_EQ(stage.Save().Mines[0].ElevatorLevel, 1);
    // Checked between the two steps: ore in the box must not bring out the warehouse before the
    // elevator has delivered.
    EXPECT_EQ(stage.Save().Mines[0].GroundLevel, 0);
    mine.Elevator().CompleteCollect(5);
    EXPECT_EQ(stage.Save().Mines[0].GroundLevel, 1);
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

// Also finds a label whose object is inactive, as the idle one is at first. The mine must be
// booted, and a label of that name must exist under TopMenu, as nothing here is checked for null.
const RichTextLabel& TopLabel(ShellStage& stage, const char* name) {
    GameObject* label = stage.GetWorld().Find("Canvas")->FindChild("TopMenu")->FindChild(name);
    return *label->GetComponent<RichTextLabel>();
}

// The cash label follows every currency operation; the idle label waits for idle income.
TEST(MineScene, TheTopMenuShowsTheContinentCashAsItChanges) {
    ShellStage stage(SavedMine(1));
    stage.BootIntoMine();
    EXPECT_EQ(TopLabel(stage, "TextCash").Text(), "1M");
    EXPECT_FALSE(TopLabel(stage, "TextIdleCash").GetGameObject().ActiveSelf());
    MineController& mine = Mine(stage);
    // Twice the price leaves one price over after the purchase, so the label has a real amount to
    // show.
    stage.Data().SetGrassCash(mine.ShaftPrice(2) * 2);
    ASSERT_TRUE(mine.BuyShaft(2));
    EXPECT_EQ(TopLabel(stage, "TextCash").Text(), NumberFormatter::MinifyFormat(stage.Data().GrassCash()));
    // Guards against a label that was never refreshed since the boot.
    EXPECT_NE(TopLabel(stage, "TextCash").Text(), "1M");
    EXPECT_EQ(TopLabel(stage, "TextSuperCash").Text(), "0");
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

// Rewards earned in the mine show on its effect layer, over any dialog, and their coins fly to the
// counters of the mine's top bar.
TEST(MineScene, RewardsShowOnTheEffectLayerAndFlyToTheTopBar) {
    struct Case {
        int continent;
    };
    for (const Case c : {Case{0}, Case{2}}) {
        SCOPED_TRACE(c.continent);
        ShellStage stage([&](MemoryPreferenceStore& store) {
            SavegameData save;
            // Five mines to a continent: continent 2 gives 11 mines, and the last, at index 10, is
            // also the current one. Continent 0 gives a single mine at index 0.
            save.Mines.resize(static_cast<size_t>(c.continent * 5 + 1));
            MineSavegame& mine = save.Mines.back();
            mine.ContinentIndex = c.continent;
            mine.CorridorLevel = {1};
            save.CurrentMine = c.continent * 5;
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
        });
        stage.BootIntoMine();
        World& world = stage.GetWorld();
        GameObject* layer = world.FindWithTag(TAG::EFFECT);
        ASSERT_NE(layer, nullptr);
        EXPECT_NE(layer->GetComponent<EffectLayer>(), nullptr);
        EXPECT_EQ(layer->GetComponent<EffectLayer>(), EffectLayer::Of(world));
        // Each continent has its own cash tag, so the counter must carry the one of the current
        // mine's continent.
        GameObject* cash = world.FindWithTag(TAG::CASH_ICON[static_cast<size_t>(c.continent)]);
        ASSERT_NE(cash, nullptr);
        EXPECT_EQ(cash->Name(), "CashTypeIcon");
        ASSERT_NE(world.FindWithTag(TAG::SUPER_CASH_ICON), nullptr);

        ReceiveEffect* popUp = Mine(stage).CreateReceiveEffectSuperCash("获取", 50);
        ASSERT_NE(popUp, nullptr) << "the mine pays rewards, so it shows them";
        EXPECT_EQ(popUp->GetGameObject().Parent(), layer);
        EXPECT_EQ(popUp->Flight()->Target(), world.FindWithTag(TAG::SUPER_CASH_ICON));
        for (auto* image : popUp->GetGameObject().GetComponentsInChildren<Image>(true))
            EXPECT_GE(image->SortingOrder(), EffectLayer::kSortingOrder) << "over the dialogs";
        // The guard time and the show time together, with half a second to spare; by then the
        // effect must have removed itself.
        stage.Run(ReceiveEffect::kTapGuardSeconds + ReceiveEffect::kShowSeconds + 0.5);
        EXPECT_TRUE(layer->GetComponentsInChildren<ReceiveEffect>(true).empty());
    }
}

// The world map shown over the mine pays rewards on its own layer and flies their coins to its own
// counters; the mine takes both back when the map goes.
TEST(MineScene, TheWorldMapOverTheMineShowsTheRewardsUntilItGoes) {
    ShellStage stage(SavedMine(1));
    stage.BootIntoMine();
    World& world = stage.GetWorld();
    // Kept to compare with later: the same object has to be the answer again once the map is gone.
    EffectLayer* mineLayer = EffectLayer::Of(world);
    ASSERT_NE(mineLayer, nullptr);

    // Loaded additively, so the mine and its layer stay in the world underneath.
    world.LoadSceneAdditive(SCENE::WORLDMAP);
    stage.Frame();
    EffectLayer* mapLayer = EffectLayer::Of(world);
    ASSERT_NE(mapLayer, nullptr);
    EXPECT_NE(mapLayer, mineLayer);
    EXPECT_EQ(mapLayer->GetGameObject().Root()->Name(), "WorldMapCanvas");
    ASSERT_NE(world.FindWithTag(TAG::CASH_ICON[0]), nullptr);
    // The names tell the two counters apart, as both scenes use the same tag: TextCash is the
    // map's and CashTypeIcon the mine's.
    EXPECT_EQ(world.FindWithTag(TAG::CASH_ICON[0])->Name(), "TextCash");
    EXPECT_EQ(world.FindWithTag(TAG::SUPER_CASH_ICON), nullptr) << "the mine's counter is under the map";

    world.UnloadScene(SCENE::WORLDMAP);
    stage.Frame();
    // The very same layer as before, not a new one.
    EXPECT_EQ(EffectLayer::Of(world), mineLayer);
    ASSERT_NE(world.FindWithTag(TAG::CASH_ICON[0]), nullptr);
    EXPECT_EQ(world.FindWithTag(TAG::CASH_ICON[0])->Name(), "CashTypeIcon");
    EXPECT_NE(world.FindWithTag(TAG::SUPER_CASH_ICON), nullptr);
}

// The second shaft is sold once the first has been upgraded, or once the first mine earns while idle.
TEST(MineScene, TheSecondShaftWaitsForTheFirstToBeUpgradedOrToEarnIdle) {
    {
        // The first shaft is at level 1 here, where the helper's default of 2 would already put
        // the second on sale.
        ShellStage stage(SavedMine(1, 1));
        stage.BootIntoMine();
        MineController& mine = Mine(stage);
        EXPECT_EQ(mine.Column().Shafts().size(), 1u) << "one shaft at level 1: nothing on sale yet";
        EXPECT_FALSE(mine.NextPurchaseCashPrice().has_value());
        // Refused in spite of the million in cash, because the shaft is not on offer.
        EXPECT_FALSE(mine.BuyShaft(2));
        // One level up, from 1 to 2. No frame runs before the next check, so the offer has to
        // appear within the call.
        mine.Column().Shaft(1)->LevelUp(1);
        ASSERT_EQ(mine.Column().Shafts().size(), 2u) << "upgraded: the second is on sale";
        EXPECT_FALSE(mine.Column().Shaft(2)->IsActiveMine());
        EXPECT_TRUE(mine.BuyShaft(2));
        EXPECT_EQ(mine.Column().Shafts().size(), 3u);
    }
    {
        ShellStage stage([](MemoryPreferenceStore& store) {
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(ManagedMineSave()));
        });
        stage.BootIntoMine();
        MineController& mine = Mine(stage);
        // These two assertions hold the case to its point: the first shaft is still at level 1, so
        // only the idle income can have put the second on sale.
        ASSERT_GT(stage.Save().Mines[0].IdleCash, 0);
        ASSERT_EQ(stage.Save().Mines[0].CorridorLevel[0], 1);
        EXPECT_EQ(mine.Column().Shafts().size(), 2u) << "the first mine earns while idle";
    }
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

// The shaft on sale glows while the cash covers its price.
TEST(MineScene, TheShaftOnSaleGlowsWhileItsPriceIsThere) {
    ShellStage stage(SavedMine(1));
    stage.BootIntoMine();
    MineController& mine = Mine(stage);
    auto* button = mine.Column().Shaft(2)->GetGameObject().Find("InitGroup/ButtonNewShaft");
    ASSERT_NE(button, nullptr);
    auto* buy = button->GetComponent<ShaftBuyButton>();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->Flashing()) << "a million covers it";
    // Spends all but half the price: with cash C and price P, C - P/2 goes and P/2 stays, which is
    // too little.
    mine.UseCash(stage.Data().GrassCash() - mine.ShaftPrice(2) / 2);
    EXPECT_FALSE(buy->Flashing());
    // Brings the cash to one and a half times the price. No frame is run after either change, so
    // the button must follow the cash at once.
    mine.AddCash(mine.ShaftPrice(2));
    EXPECT_TRUE(buy->Flashing());
}

}  // namespace
}  // namespace dv::test
