// Leveling the mine's stations: from code, and as the player does it, by
// tapping a station's level badge and the buy button of the dialog it opens.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/RenderTarget.h"
#include "engine/RichTextLabel.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/ui/UiLayout.h"
#include "mine/MineController.h"
#include "mine/stations/LevelTextController.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// A save with one shaft, the elevator and the warehouse at level 1.
auto SavedMine(double cash) {
    return [cash](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        save.Mines[0].CorridorLevel = {1};
        save.Mines[0].ElevatorLevel = 1;
        save.Mines[0].GroundLevel = 1;
        save.Continents[ContinentType::Grass].Cash = cash;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

MineController& Mine(ShellStage& stage) {
    auto* mine = stage.GetWorld().FindObjectOfType<MineController>();
    EXPECT_NE(mine, nullptr);
    return *mine;
}

struct StationCase {
    const char* name;
    std::function<StationController&(MineController&)> station;
    std::function<int(const MineSavegame&)> savedLevel;
    // The worker count the station's model asks for, and the workers in play; none for the elevator.
    std::function<std::pair<int, int>(MineController&)> workers;
};

const StationCase kStations[] = {
    {"shaft", [](MineController& m) -> StationController& { return *m.Column().Shaft(1); },
     [](const MineSavegame& s) { return s.CorridorLevel.at(0); },
     [](MineController& m) {
         CorridorLevelController& shaft = *m.Column().Shaft(1);
         return std::pair{shaft.Model().NumberOfWorkersStat().Value(),
                          static_cast<int>(shaft.Workers().size())};
     }},
    {"elevator", [](MineController& m) -> StationController& { return m.Elevator(); },
     [](const MineSavegame& s) { return s.ElevatorLevel; }, nullptr},
    {"warehouse", [](MineController& m) -> StationController& { return m.Ground(); },
     [](const MineSavegame& s) { return s.GroundLevel; },
     [](MineController& m) {
         return std::pair{m.Ground().Model().NumberOfWorkersStat().Value(),
                          static_cast<int>(m.Ground().Workers().size())};
     }},
};

struct Levels {
    int level, max, nextBig;
    double nextReward;
};
Levels ReadLevels(StationController& station) {
    return std::visit(
        [](auto* m) {
            return Levels{m->Level(), m->MaxLevel(), m->NextBigUpgradeLevel(), m->NextSuperCashGain()};
        },
        station.UpgradeModel());
}

// Up to the level before a big one no super cash is paid; reaching it pays its
// reward; a request past the maximum stops there and pays nothing more after.
TEST(StationLevelUp, RaisesTheSavedLevelPaysBigLevelsOnlyAndStopsAtTheMaximum) {
    for (const StationCase& c : kStations) {
        SCOPED_TRACE(c.name);
        ShellStage stage(SavedMine(0));
        stage.BootIntoMine();
        MineController& mine = Mine(stage);
        StationController& station = c.station(mine);
        const Levels start = ReadLevels(station);
        ASSERT_EQ(start.level, 1);
        ASSERT_GT(start.nextBig, 2);
        ASSERT_GT(start.nextReward, 0);
        const double superCash = stage.Save().SuperCash;

        station.LevelUp(start.nextBig - 2);
        EXPECT_EQ(ReadLevels(station).level, start.nextBig - 1);
        EXPECT_EQ(c.savedLevel(stage.Save().Mines[0]), start.nextBig - 1);
        EXPECT_DOUBLE_EQ(stage.Save().SuperCash, superCash);

        station.LevelUp(1);
        EXPECT_EQ(c.savedLevel(stage.Save().Mines[0]), start.nextBig);
        EXPECT_DOUBLE_EQ(stage.Save().SuperCash, superCash + start.nextReward);
        if (c.workers) {
            const auto [wanted, inPlay] = c.workers(mine);
            EXPECT_EQ(inPlay, std::max(1, wanted));
        }

        station.LevelUp(INT_MAX);
        EXPECT_EQ(ReadLevels(station).level, start.max);
        EXPECT_EQ(c.savedLevel(stage.Save().Mines[0]), start.max);
        const double atMax = stage.Save().SuperCash;
        EXPECT_GT(atMax, superCash + start.nextReward);  // the big levels on the way paid too
        station.LevelUp(1);
        EXPECT_EQ(ReadLevels(station).level, start.max);
        EXPECT_DOUBLE_EQ(stage.Save().SuperCash, atMax);
    }
}

TEST(LevelBadge, ShowsOneArrowPerStepOfAffordableLevels) {
    ShellStage stage(SavedMine(0));
    stage.BootIntoMine();
    auto* badge = stage.GetWorld().Find("Corridors/CorridorLevel/MineGroup/LevelBadge");
    ASSERT_NE(badge, nullptr);
    LevelTextController& levelText = *badge->GetComponent<LevelTextController>();
    struct Case {
        int levels, arrows;
    };
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{49, 2},
                         Case{50, 3}, Case{400, 3}}) {
        levelText.SetUpgradableByLevel(c.levels);
        EXPECT_EQ(levelText.ShownArrows(), c.arrows) << c.levels;
    }
}

// The badge follows the wallet and the station without being asked.
TEST(LevelBadge, FollowsTheCashAndTheLevel) {
    ShellStage stage(SavedMine(0));
    stage.BootIntoMine();
    MineController& mine = Mine(stage);
    GameObject* badge = stage.GetWorld().Find("Elevator/LevelBadge");
    ASSERT_NE(badge, nullptr);
    const LevelTextController& levelText = *badge->GetComponent<LevelTextController>();
    const auto label = [badge] { return badge->FindChild("Text")->GetComponent<RichTextLabel>()->Text(); };
    EXPECT_EQ(levelText.ShownArrows(), 0);
    EXPECT_EQ(label(), "等级\n1");

    mine.AddCash(mine.Elevator().Model().UpgradeCost());
    EXPECT_EQ(levelText.ShownArrows(), 1);
    mine.Elevator().LevelUp(4);
    EXPECT_EQ(label(), "等级\n5");
}

// The badges ask for each station's first level-up: the elevator's and the warehouse's from the start,
// the first shaft's once the cash buys a level; the first level-up puts each out for good.
TEST(LevelBadge, GlowsUntilTheFirstLevelUp) {
    ShellStage stage(SavedMine(0));
    stage.BootIntoMine();
    MineController& mine = Mine(stage);
    const auto flashing = [&stage](const char* path) {
        GameObject* badge = stage.GetWorld().Find(path);
        EXPECT_NE(badge, nullptr) << path;
        return badge && badge->GetComponent<LevelTextController>()->Flashing();
    };
    const char* shaft = "Corridors/CorridorLevel/MineGroup/LevelBadge";
    EXPECT_TRUE(flashing("Elevator/LevelBadge"));
    EXPECT_TRUE(flashing("Ground/LevelBadge"));
    EXPECT_FALSE(flashing(shaft)) << "no cash for a level yet";

    mine.AddCash(mine.Column().Shaft(1)->Model().CorridorUpgradeCostStat().Value());
    EXPECT_TRUE(flashing(shaft));
    mine.Column().Shaft(1)->LevelUp(1);
    mine.Elevator().LevelUp(1);
    EXPECT_FALSE(flashing(shaft));
    EXPECT_FALSE(flashing("Elevator/LevelBadge"));
    EXPECT_TRUE(flashing("Ground/LevelBadge"));
    mine.AddCash(1e9);
    EXPECT_FALSE(flashing(shaft)) << "past level 1 the cash does not light it again";
}

// A pointer on the game's own input and hit test, as the application wires it.
class TapStage : public ::testing::Test {
protected:
    TapStage() {
        stage.GetWorld().AddFrameHook(FramePhase::Input, [this](double) { input.BeginFrame(); });
        stage.GetWorld().AddFrameHook(FramePhase::Render,
                                      [this](double) { LayOutCanvases(stage.GetWorld()); });
        stage.BootIntoMine();
    }

    void Tap(const std::string& path) {
        GameObject* object = stage.GetWorld().Find(path);
        ASSERT_NE(object, nullptr) << path;
        CameraView view;
        if (auto* camera = stage.GetWorld().FindObjectOfType<Camera>()) view = camera->View();
        LayOutCanvases(stage.GetWorld());
        const auto at = DrawList::ScreenPointOf(*object, textures, view);
        ASSERT_TRUE(at.has_value()) << path;
        input.Enqueue({PointerAction::Kind::Down, *at});
        stage.Frame();
        input.Enqueue({PointerAction::Kind::Up, *at});
        stage.Frame();
    }

    SdlSystem sdl{true};
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};
    ShellStage stage{SavedMine(1e6)};
    Input input{[this] { return DrawList::Collect(stage.GetWorld(), textures); }};
};

TEST_F(TapStage, TheBadgeOpensItsStationsDialogWhoseBuyButtonPaysTheShownPrice) {
    MineController& mine = Mine(stage);
    auto* badge = stage.GetWorld().Find("Corridors/CorridorLevel/MineGroup/LevelBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_GE(badge->GetComponent<LevelTextController>()->ShownArrows(), 1);  // the cash buys levels

    Tap(badge->Path());
    auto* dialog = stage.Game().DialogController->Get<DialogUpgrade>(DialogId::DialogUpgradeCorridor);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isShowing());
    const UpgradeState shown = dialog->CurrentState();
    EXPECT_EQ(shown.area, ManagerArea::Corridor);
    EXPECT_EQ(shown.level, 1);
    ASSERT_EQ(shown.offer.levels, 1);
    ASSERT_GT(shown.offer.price, 0);
    stage.Run(0.5);  // the dialog's opening tween

    const double cash = stage.Data().GrassCash();
    GameObject* buy = dialog->GetGameObject().Find("Content/ButtonLevelUp");
    ASSERT_NE(buy, nullptr);
    Tap(buy->Path());
    EXPECT_EQ(mine.Column().Shaft(1)->Model().Level(), 2);
    EXPECT_EQ(stage.Save().Mines[0].CorridorLevel.at(0), 2);
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash - shown.offer.price);
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

// The arrows bob 0.07 up from their place and back, 0.65 s each way, for as long as the badge is up.
TEST(LevelBadge, TheArrowsBobForEver) {
    ShellStage stage(SavedMine(0));
    stage.BootIntoMine();
    GameObject* arrows = stage.GetWorld().Find("Corridors/CorridorLevel/MineGroup/LevelBadge/ArrowUpGroup");
    ASSERT_NE(arrows, nullptr);
    for (const double later : {0.0, 30.0}) {
        SCOPED_TRACE(later);
        stage.Run(later);
        float low = 1e9f, high = -1e9f;
        // One whole period, frame by frame.
        for (int frame = 0; frame < 78; ++frame) {
            stage.Frame();
            const float y = arrows->GetTransform().LocalPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // Frames sample the extremes at most one frame's travel away.
        EXPECT_NEAR(low, 0, 0.003);
        EXPECT_NEAR(high, LevelTextController::kArrowRise, 0.003);
    }
}

}  // namespace
}  // namespace dv::test
