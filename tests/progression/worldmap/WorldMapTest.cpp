// The world map over a booted mine with the shipped tables: a mine bought in
// order and in its continent's cash, a continent refused until the one before
// it is complete and then bought with its first mine, the way back into the
// mine on screen without a reload, nothing of the map left on the shared
// lists once it is closed, the feature buttons and their refusals, and the
// two side bars: sliding in and out, collecting a continent's idle cash after
// an advert and boosting all its mines after one.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "mine/MineController.h"
#include "progression/prestige/DialogPrestige.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/SideBarCollect.h"
#include "progression/worldmap/SideBarPrestige.h"
#include "progression/worldmap/SideBarSlide.h"
#include "progression/worldmap/WorldMapController.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/AdButtonController.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// Data/Mine: the second mine of a continent costs 5e16 of its cash.
constexpr double kSecondMinePrice = 5e16;

// `owned` mines in order, the last one (or `current`) on screen; `cash` in every continent.
auto SavedMines(int owned, double cash, int current = -1) {
    return [owned, cash, current](MemoryPreferenceStore& store) {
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
        save.CurrentMineUnlocked = owned - 1;
        save.CurrentMine = current < 0 ? owned - 1 : current;
        save.CurrentContinentUnlocked = (owned - 1) / MINES_PER_CONTINENT;
        for (ContinentSavegame& continent : save.Continents) continent.Cash = cash;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

struct MapStage {
    MapStage(int owned, double cash, int current = -1) : stage(SavedMines(owned, cash, current)) {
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

// Each continent's rows under a line with its name, shown once the continent is owned; each row
// says which cash its idle income is in.
TEST(WorldMap, ThePrestigeBarHeadsEachOwnedContinentsRowsWithItsLine) {
    struct Case {
        int owned;
        bool sandLine, sakuraLine;
    };
    for (const Case c : {Case{3, false, false}, Case{7, true, false}, Case{12, true, true}}) {
        SCOPED_TRACE(c.owned);
        MapStage m(c.owned, 0);
        auto* bar = m.stage.GetWorld().FindObjectOfType<SideBarPrestige>();
        bar->ButtonOpen->Click();
        ASSERT_EQ(bar->Rows().size(), static_cast<size_t>(c.owned));
        GameObject& sand = *bar->SeperatorCash;
        GameObject& sakura = *bar->SeperatorSandCash;
        EXPECT_EQ(sand.ActiveSelf(), c.sandLine);
        EXPECT_EQ(sakura.ActiveSelf(), c.sakuraLine);
        // In the list: the fifth Grass row, the Sand line, the first Sand row; likewise for Sakura.
        if (c.sandLine) {
            EXPECT_EQ(sand.SiblingIndex(), bar->Rows()[4]->SiblingIndex() + 1);
            EXPECT_EQ(bar->Rows()[5]->SiblingIndex(), sand.SiblingIndex() + 1);
            EXPECT_NE(sand.FindChild("Name")->GetComponent<RichTextLabel>()->Text().find("沙漠"),
                      std::string::npos);
        }
        if (c.sakuraLine) {
            EXPECT_EQ(sakura.SiblingIndex(), bar->Rows()[9]->SiblingIndex() + 1);
            EXPECT_EQ(bar->Rows()[10]->SiblingIndex(), sakura.SiblingIndex() + 1);
        }
        const auto caption = [&](int order) {
            return bar->Rows()[static_cast<size_t>(order)]
                ->FindChild("IdleCashTypeText")
                ->GetComponent<RichTextLabel>()
                ->Text();
        };
        EXPECT_EQ(caption(0), "每秒获得金币");
        if (c.owned > 5) EXPECT_EQ(caption(5), "每秒获得砂币");
        if (c.owned > 10) EXPECT_EQ(caption(10), "每秒获得樱花币");
    }
}

TEST(WorldMap, TheFeatureButtonsShowWithTheirDialogsAndRefuseUntilUnlocked) {
    struct Case {
        const char* name;
        bool unlockedWorkshop, unlockedExpedition;
        const char* workshopToast;
        const char* expeditionToast;
    };
    const Case cases[] = {
        {"neither unlocked", false, false, "解锁10个矿井解锁车间！", "解锁金矿开启探险！"},
        {"both unlocked", true, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapStage m(2, 0);
        // A button waits for its dialog, as the mine's menu does.
        EXPECT_EQ(m.map->ButtonResearchLab->GetGameObject().ActiveSelf(),
                  DialogController::IsAvailable(DialogId::ResearchLaboratory));
        EXPECT_EQ(m.map->ButtonWorkshop->GetGameObject().ActiveSelf(),
                  DialogController::IsAvailable(DialogId::WorkShop));
        EXPECT_EQ(m.map->ButtonExpedition->GetGameObject().ActiveSelf(),
                  DialogController::IsAvailable(DialogId::Expedition));
        m.stage.Save().UnlockedWorkshop = c.unlockedWorkshop;
        m.stage.Save().UnlockedExpedition = c.unlockedExpedition;
        ToastController& toast = *m.stage.Game().ToastController;
        toast.StartToast("");
        m.map->OnClickWorkshop();
        EXPECT_EQ(toast.Text(), c.workshopToast);
        toast.StartToast("");
        m.map->OnClickExpedition();
        EXPECT_EQ(toast.Text(), c.expeditionToast);
        m.map->ButtonEventMine->Click();
        EXPECT_EQ(toast.Text(), "即将开放");
    }
}

// Two Grass mines and one Sand mine idle for `away`; the Sand one is on screen.
struct IdleMapStage : MapStage {
    static constexpr Ticks kAway = 100 * kTicksPerSecond;
    explicit IdleMapStage(bool incomeX2 = false) : MapStage(7, 0, 5) {
        SavegameData& save = stage.Save();
        save.IAPHavePurchaseIncomeX2 = incomeX2;
        const Ticks now = stage.clock.NowTicks();
        for (size_t order = 0; order < save.Mines.size(); ++order) {
            save.Mines[order].IdleCash = static_cast<double>(order + 1);
            save.Mines[order].MineLastTimeVisit = now - kAway;
            save.Mines[order].IdleBonusCashGain = order == 1 ? 50 : 0;
        }
        bar = stage.GetWorld().FindObjectOfType<SideBarCollect>();
        auto made = std::make_unique<FakeAdsBridge>(stage.Game().AdsManager->Answers());
        bridge = made.get();
        stage.Game().AdsManager->SetBridge(std::move(made));
    }
    // A press on the advert button, then the bridge's answer on the next frame.
    void WatchAdvert(AdButtonController* button) {
        ASSERT_NE(button, nullptr);
        button->GetGameObject().GetComponent<Button>()->Click();
        bridge->Deliver();
        stage.Frame();
    }
    SideBarCollect* bar = nullptr;
    FakeAdsBridge* bridge = nullptr;
};

TEST(WorldMap, TheCollectBarSumsEveryContinentButTheMineOnScreen) {
    struct Case {
        const char* name;
        bool incomeX2;
        double grass, sand;
    };
    // Grass: mines 0..4 at 1..5 per second for 100 s, 50 banked on mine 1; Sand: mine 6 (7/s),
    // mine 5 being on screen. The doubling doubles what accrued, not what was banked.
    const Case cases[] = {
        {"without the doubling", false, 1500 + 50, 700},
        {"with the doubling", true, 3000 + 50, 1400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleMapStage m(c.incomeX2);
        ASSERT_NE(m.bar, nullptr);
        m.map->OnOpenSideBarCollect();
        m.stage.Frame();
        EXPECT_DOUBLE_EQ(m.bar->Total(0), c.grass);
        EXPECT_DOUBLE_EQ(m.bar->Total(1), c.sand);
        EXPECT_DOUBLE_EQ(m.bar->Total(2), 0);
        ASSERT_EQ(m.bar->Rows().size(), 7u);
        EXPECT_EQ(m.bar->Rows()[5]->FindChild("CoinText")->GetComponent<RichTextLabel>()->Text(), "当前矿");
        // Sakura is not owned: no footer for it.
        EXPECT_FALSE(m.bar->FooterSakuraCash->ActiveSelf());
        EXPECT_TRUE(m.bar->FooterSandCash->ActiveSelf());
    }
}

TEST(WorldMap, CollectingAContinentPaysTwiceItsTotalAfterTheAdvertAndRestartsOnlyItsOtherMines) {
    IdleMapStage m;
    m.map->OnOpenSideBarCollect();
    m.stage.Frame();
    const Ticks screenVisit = m.stage.Save().Mines[5].MineLastTimeVisit;
    const double grassBefore = m.Cash(0);
    AdButtonController* collect = m.bar->CollectButton(1);
    EXPECT_EQ(collect->Caption(), "Collect x2");
    m.WatchAdvert(collect);
    // Sand: only mine 6 (7/s for 100 s), twice; the mine on screen keeps its own clock.
    EXPECT_DOUBLE_EQ(m.Cash(1), 1400);
    EXPECT_DOUBLE_EQ(m.Cash(0), grassBefore);
    const SavegameData& save = m.stage.Save();
    EXPECT_EQ(save.Mines[5].MineLastTimeVisit, screenVisit);
    EXPECT_GT(save.Mines[6].MineLastTimeVisit, screenVisit);
    EXPECT_LT(save.Mines[0].MineLastTimeVisit, save.Mines[6].MineLastTimeVisit) << "Grass untouched";
    EXPECT_DOUBLE_EQ(m.bar->Total(1), 0);
    // Saved at once with the cash it paid.
    const auto stored = m.stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->Continents[ContinentType::Sand].Cash, 1400);
    EXPECT_EQ(stored->Mines[6].MineLastTimeVisit, save.Mines[6].MineLastTimeVisit);
}

TEST(WorldMap, BoostingAContinentBoostsEachOfItsMinesTheOneOnScreenToo) {
    IdleMapStage m;
    m.map->OnOpenSideBarCollect();
    m.stage.Frame();
    m.WatchAdvert(m.bar->BoostButton(1));
    const SavegameData& save = m.stage.Save();
    const Ticks now = m.stage.clock.NowTicks();
    for (int order : {5, 6})
        EXPECT_GT(save.Mines[static_cast<size_t>(order)].MineBoostx2EndTime, now) << order;
    for (int order = 0; order < 5; ++order)
        EXPECT_LE(save.Mines[static_cast<size_t>(order)].MineBoostx2EndTime, now) << order;
    EXPECT_NE(m.bar->Rows()[6]->FindChild("BoostText")->GetComponent<RichTextLabel>()->Text().find("增强: "),
              std::string::npos);
}

TEST(WorldMap, ABarSlidesInWithItsTabAndOutOnATapBesideIt) {
    MapStage m(2, 0);
    auto* bar = m.stage.GetWorld().FindObjectOfType<SideBarCollect>();
    auto* prestige = m.stage.GetWorld().FindObjectOfType<SideBarPrestige>();
    RectTransform& rect = *bar->GetGameObject().GetComponent<RectTransform>();
    const float resting = rect.AnchoredPosition().x;
    bar->ButtonOpen->Click();
    EXPECT_TRUE(bar->IsShow());
    EXPECT_TRUE(m.map->SideBarClickout->GetGameObject().ActiveSelf());
    m.stage.Run(0.1);
    EXPECT_GT(std::abs(rect.AnchoredPosition().x - resting), 1) << "moving";
    m.stage.Run(0.2);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, bar->EndX);
    // The other bar takes its place.
    prestige->ButtonOpen->Click();
    EXPECT_FALSE(bar->IsShow());
    EXPECT_TRUE(prestige->IsShow());
    m.map->SideBarClickout->Click();
    m.stage.Run(0.3);
    EXPECT_FALSE(prestige->IsShow());
    EXPECT_FALSE(m.map->SideBarClickout->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, resting);
}

// Unwatched, a bar steps every frame of its slide, so what a tap finds after it
// is laid out where the bar stands; open and still, it asks for nothing more
// than the map does with both bars closed.
TEST(WorldMap, ABarAsksForFramesOnlyWhileItSlides) {
    for (const bool collect : {true, false}) {
        SCOPED_TRACE(collect ? "collect" : "prestige");
        MapStage m(2, 0);
        World& world = m.stage.GetWorld();
        auto* collectBar = world.FindObjectOfType<SideBarCollect>();
        auto* prestigeBar = world.FindObjectOfType<SideBarPrestige>();
        Button& open = collect ? *collectBar->ButtonOpen : *prestigeBar->ButtonOpen;
        GameObject& bar = collect ? collectBar->GetGameObject() : prestigeBar->GetGameObject();
        const float endX = collect ? collectBar->EndX : prestigeBar->EndX;
        const auto stepsOver = [&](double seconds) {
            const uint64_t before = world.FrameCount();
            m.stage.RunUnwatched(seconds);
            return world.FrameCount() - before;
        };
        const uint64_t closed = stepsOver(10);
        open.Click();
        const uint64_t sliding = stepsOver(SideBarSlide::kTweenTime);
        EXPECT_GE(sliding, static_cast<uint64_t>(SideBarSlide::kTweenTime * 60) - 1);
        EXPECT_FLOAT_EQ(bar.GetComponent<RectTransform>()->AnchoredPosition().x, endX);
        // The steps of ten seconds differ by the phase of the scenery's own wakes; every frame would be 600.
        EXPECT_LT(stepsOver(10), 2 * closed) << "closed " << closed;
    }
}

}  // namespace
}  // namespace dv::test
