// The world map over a booted mine with the shipped tables: a mine bought in
// order and in its continent's cash, a continent refused until the one before
// it is complete and then bought with its first mine, the way back into the
// mine on screen without a reload, and nothing of the map left on the shared
// lists once it is closed.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "progression/prestige/DialogPrestige.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/SideBarPrestige.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// Data/Mine: the second mine of a continent costs 5e16 of its cash.
constexpr double kSecondMinePrice = 5e16;

// `owned` mines in order, the last one on screen; `cash` in every continent.
auto SavedMines(int owned, double cash) {
    return [owned, cash](MemoryPreferenceStore& store) {
        SavegameData save;
        for (int order = 0; order < owned; ++order) {
            MineSavegame mine;
            mine.ContinentIndex = order / MINES_PER_CONTINENT;
            mine.MineIndex = order % MINES_PER_CONTINENT;
            mine.CorridorLevel = {1, 1};
            mine.ElevatorLevel = 1;
            mine.GroundLevel = 1;
            save.Mines.push_back(mine);
        }
        save.CurrentMine = save.CurrentMineUnlocked = owned - 1;
        save.CurrentContinentUnlocked = (owned - 1) / MINES_PER_CONTINENT;
        for (ContinentSavegame& continent : save.Continents) continent.Cash = cash;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

struct MapStage {
    MapStage(int owned, double cash) : stage(SavedMines(owned, cash)) {
        stage.BootIntoMine();
        stage.GetWorld().LoadSceneAdditive(SCENE::WORLDMAP);
        stage.Frame();
        map = stage.GetWorld().FindObjectOfType<WorldMapController>();
    }
    AreaInMap& Area(int id) { return *map->GetAreaById(id); }
    double Cash(int continent) { return stage.Data().CashByContinent(continent); }
    // Frames until the mine scene stands again after a move through the loading scene.
    void WaitForMine() {
        for (int i = 0; i < 600 && !(stage.ActiveScene() == "Mine" &&
                                     stage.GetWorld().FindObjectOfType<MineController>());
             ++i)
            stage.Frame();
    }
    ShellStage stage;
    WorldMapController* map = nullptr;
};

TEST(WorldMap, ANewGameShowsItsMineTheNextForSaleAndTheRestHidden) {
    MapStage m(1, 0);
    ASSERT_NE(m.map, nullptr);
    EXPECT_EQ(m.Area(0).State(), AreaState::Owned);
    EXPECT_EQ(m.Area(1).State(), AreaState::ForSale);
    EXPECT_TRUE(m.Area(1).ImgLock->ActiveSelf());
    EXPECT_DOUBLE_EQ(m.Area(1).MinePrice(), kSecondMinePrice);
    EXPECT_NE(m.Area(1).LabelPrice->Text().find(NumberFormatter::MinifyFormat(kSecondMinePrice)),
              std::string::npos)
        << m.Area(1).LabelPrice->Text();
    for (int id = 2; id < 5; ++id) EXPECT_TRUE(m.Area(id).LabelUnknow->GetGameObject().ActiveSelf()) << id;
    for (int id = 5; id < 15; ++id) EXPECT_FALSE(m.Area(id).GetGameObject().ActiveSelf()) << id;
    EXPECT_TRUE(m.map->ButtonBuySand->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(m.map->ButtonBuySakura->GetGameObject().ActiveInHierarchy());
}

TEST(WorldMap, ABoughtContinentsPriceBoxIsGoneAndItsMinesShow) {
    MapStage m(6, 0);
    EXPECT_FALSE(m.map->ButtonBuySand->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m.map->ButtonBuySakura->GetGameObject().ActiveSelf());
    EXPECT_EQ(m.Area(5).State(), AreaState::Owned);
    EXPECT_EQ(m.Area(6).State(), AreaState::ForSale);
    EXPECT_TRUE(m.Area(6).GetGameObject().ActiveSelf());
    EXPECT_FALSE(m.Area(10).GetGameObject().ActiveSelf());
}

TEST(WorldMap, TheNextMineIsBoughtInItsCashAndSavedWithThePayment) {
    MapStage m(1, kSecondMinePrice);
    m.map->OnClickArea(1);
    // Written in the same step: the move to the new mine saves first.
    const auto stored = m.stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Mines.size(), 2u);
    EXPECT_EQ(stored->CurrentMineUnlocked, 1);
    EXPECT_DOUBLE_EQ(stored->Continents[ContinentType::Grass].Cash, 0);
    m.WaitForMine();
    EXPECT_EQ(m.stage.Save().CurrentMine, 1);
}

TEST(WorldMap, AMineTheCashDoesNotCoverStaysForSale) {
    MapStage m(1, kSecondMinePrice / 2);
    m.map->OnClickArea(1);
    EXPECT_EQ(m.stage.Save().Mines.size(), 1u);
    EXPECT_DOUBLE_EQ(m.Cash(0), kSecondMinePrice / 2);
    EXPECT_NE(m.stage.Game().ToastController->Text().find("不足"), std::string::npos);
    // Hidden ones and owned ones are not for sale at all.
    m.map->OnClickArea(3);
    EXPECT_EQ(m.stage.Save().Mines.size(), 1u);
}

TEST(WorldMap, AContinentWaitsForThePreviousOneAndComesWithItsFirstMine) {
    struct Case {
        const char* name;
        int owned, continent;
        bool bought;
        const char* toast;
    };
    const Case cases[] = {
        {"Sand with a Grass mine missing", 4, 1, false, "先解锁草地所有地图！"},
        {"Sand with Grass complete", 5, 1, true, ""},
        {"Sakura with a Sand mine missing", 9, 2, false, "先解锁沙漠所有地图！"},
        {"Sakura with Sand complete", 10, 2, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double price = c.continent == 1 ? 2.45e36 : 2.25e37;
        MapStage m(c.owned, price);
        m.map->BuyContinent(c.continent);
        const SavegameData& save = m.stage.Save();
        EXPECT_EQ(save.CurrentContinentUnlocked, c.bought ? c.continent : c.continent - 1);
        EXPECT_EQ(save.Mines.size(), static_cast<size_t>(c.owned + (c.bought ? 1 : 0)));
        // Paid once, in the cash of the continent before; the new continent's cash untouched.
        EXPECT_DOUBLE_EQ(m.Cash(c.continent - 1), c.bought ? 0 : price);
        EXPECT_DOUBLE_EQ(m.Cash(c.continent), price);
        if (!c.bought) {
            EXPECT_EQ(m.stage.Game().ToastController->Text(), c.toast);
            continue;
        }
        EXPECT_EQ(save.Mines.back().ContinentIndex, c.continent);
        EXPECT_EQ(save.Mines.back().MineIndex, 0);
        m.WaitForMine();
        EXPECT_EQ(m.stage.Save().CurrentMine, c.owned);
    }
}

TEST(WorldMap, EnteringTheMineOnScreenOnlyClosesTheMapAndLeavesNothingBehind) {
    MapStage m(2, 0);
    auto* mine = m.stage.GetWorld().FindObjectOfType<MineController>();
    const size_t listeners = m.stage.Game().OnGlobalCashChangeCallback.LiveCount();
    m.map->OnClickArea(1);
    ASSERT_TRUE(m.Area(1).ButtonEnter->GetGameObject().ActiveSelf());
    // What the enter button runs; a click made outside a frame would unload the button under its own call.
    m.map->goToSelectedMine();
    m.stage.Frame();
    EXPECT_EQ(m.stage.GetWorld().GetScene(SCENE::WORLDMAP), nullptr);
    EXPECT_EQ(m.stage.GetWorld().FindObjectOfType<MineController>(), mine) << "no reload";
    EXPECT_EQ(m.stage.Game().OnGlobalCashChangeCallback.LiveCount(), listeners - 1);
    EXPECT_EQ(m.stage.Game().WorldMapController.Get(), nullptr);
}

TEST(WorldMap, ThePrestigeBarListsEveryOwnedMineAndOpensItsPrestige) {
    MapStage m(3, 0);
    auto* bar = m.stage.GetWorld().FindObjectOfType<SideBarPrestige>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShow());
    bar->ButtonOpen->Click();
    ASSERT_TRUE(bar->IsShow());
    ASSERT_EQ(bar->Rows().size(), 3u);
    for (const auto& row : bar->Rows()) EXPECT_TRUE(row->ActiveSelf());
    // Mine 1's starting factor is 3 (Data/Mine), with nothing else raising it.
    EXPECT_EQ(bar->Rows()[1]->FindChild("IncomeText")->GetComponent<RichTextLabel>()->Text(),
              NumberFormatter::MinifyIncomeFactor(3) + "x");
    bar->Rows()[1]->GetComponent<Button>()->Click();
    auto* dialog = m.stage.Game().DialogController->Get<DialogPrestige>(DialogId::DialogPrestige);
    ASSERT_TRUE(dialog && dialog->isShowing());
    EXPECT_EQ(dialog->MineOrder(), 1);
    bar->ButtonClose->Click();
    EXPECT_FALSE(bar->IsShow());
}

}  // namespace
}  // namespace dv::test
