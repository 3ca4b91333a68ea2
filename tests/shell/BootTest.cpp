// The way from the boot scene to the first mine, and the privacy panel on the way.
#include <gtest/gtest.h>

#include "data/names/Const.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "services/LocalNotificationController.h"
#include "shell/CashFlyEffect.h"
#include "shell/DialogController.h"
#include "shell/LoadController.h"
#include "shell/LoadingController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// Call this only while the Load scene is open. It uses EXPECT because an ASSERT cannot leave a
// function that returns a value.
LoadController& Loader(ShellStage& stage) {
    auto* loader = stage.GetWorld().FindObjectOfType<LoadController>();
    EXPECT_NE(loader, nullptr);
    return *loader;
}

// An empty handle counts as hidden, so a panel that was not found cannot pass for a shown one.
bool Shown(const Handle<GameObject>& object) {
    return object && object->ActiveSelf();
}

TEST(Boot, FirstStartAsksForConsentAndOpensTheMineASecondAfterIt) {
    ShellStage stage;
    int mineLoads = 0;
    // Added before Boot so that the very first load is counted; the comparison adds 1 for Mine and
    // 0 for other scenes.
    stage.GetWorld().SceneLoaded().AddUnowned([&](const std::string& name) { mineLoads += name == "Mine"; });
    stage.Boot();
    stage.Run(0.5);
    ASSERT_EQ(stage.ActiveScene(), "Load");
    LoadController& loader = Loader(stage);
    EXPECT_TRUE(Shown(loader.UserData));
    EXPECT_FALSE(Shown(loader.Hint));

    // Refusing swaps the panel for the hint, and confirming the hint brings the panel back, so
    // neither button leads into the game.
    loader.UnableGameBut->Click();
    EXPECT_FALSE(Shown(loader.UserData));
    EXPECT_TRUE(Shown(loader.Hint));
    loader.IsOkBut->Click();
    EXPECT_TRUE(Shown(loader.UserData));
    EXPECT_FALSE(Shown(loader.Hint));
    // Waiting does not get past the panel.
    stage.Run(5);
    EXPECT_EQ(stage.ActiveScene(), "Load");
    // Nothing is stored until the player agrees, so quitting here would ask again on the next
    // start.
    EXPECT_FALSE(stage.store.HasKey(PLAYER_PEF::DISPLAY));

    loader.PrivacyBut->Click();
    EXPECT_TRUE(Shown(loader.UserPrivacyBox));
    loader.UserPrivacyClose->Click();
    EXPECT_FALSE(Shown(loader.UserPrivacyBox));

    loader.StartGameBut->Click();
    EXPECT_EQ(stage.store.GetInt(PLAYER_PEF::DISPLAY), 1);
    // 0.9 and then 1.1 seconds after the click lie on both sides of the one-second wait.
    stage.Run(0.9);
    EXPECT_EQ(stage.ActiveScene(), "Load");
    stage.Run(0.2);
    EXPECT_EQ(stage.ActiveScene(), "Mine");
    // Two more seconds would show a second load if the wait started one twice.
    stage.Run(2);
    EXPECT_EQ(mineLoads, 1);
}

TEST(Boot, NextStartSkipsThePanel) {
    // The preference is written by the constructor's hook, before Boot reads it.
    ShellStage stage([](PreferenceStore& store) { store.SetInt(PLAYER_PEF::DISPLAY, 1); });
    stage.Boot();
    stage.Run(0.2);
    ASSERT_EQ(stage.ActiveScene(), "Load");
    EXPECT_FALSE(Shown(Loader(stage).UserData));
    EXPECT_FALSE(Shown(Loader(stage).Hint));
    stage.Run(1);
    EXPECT_EQ(stage.ActiveScene(), "Mine");
}

TEST(Boot, TheCentralObjectIsMadeOnceAndOutlivesTheSceneLoads) {
    ShellStage stage;
    stage.BootIntoMine();
    ASSERT_EQ(stage.ActiveScene(), "Mine");
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(stage.GetWorld().FindObjectOfType<GameController>(true), game);
    // Living in the persistent scene is what keeps it through the scene changes below.
    EXPECT_EQ(game->GetGameObject().GetScene(), &stage.GetWorld().PersistentScene());
    // Every owned component was found, the inactive overlays included.
    EXPECT_TRUE(game->DialogController && game->AudioController && game->ToastController &&
                game->LoadingController && game->LocalNotificationController && game->AdsManager &&
                game->AnalyticController && game->CashFlyEffect);
    EXPECT_EQ(game->MineModels.size(), stage.Save().Mines.size());

    // Going to a mine passes through Load again: it is open after 0.1 seconds, Mine after 1.2, and
    // the instance is still the same.
    game->GoToMine(0);
    stage.Run(0.1);
    EXPECT_EQ(stage.ActiveScene(), "Load");
    stage.Run(1.1);
    EXPECT_EQ(stage.ActiveScene(), "Mine");
    EXPECT_EQ(GameController::Instance(), game);
}

TEST(Boot, ScreenConstantsFollowTheScreen) {
    ShellStage stage;
    stage.services.screenPixelWidth = 1080;
    stage.services.screenPixelHeight = 2400;
    stage.Boot();
    EXPECT_FLOAT_EQ(CONST::Screen.SCREEN_PIXEL_HEIGHT, 2400);
    // 1080 / 2400 is 0.45. The 24 below equals 2400 / 100, and 864 equals 1920 * 0.45.
    EXPECT_FLOAT_EQ(CONST::Screen.SCREEN_ASPECT, 0.45f);
    EXPECT_FLOAT_EQ(CONST::Screen.SCREEN_HEIGHT, 24.f);
    EXPECT_FLOAT_EQ(CONST::Screen.CANVAS_WIDTH, 864.f);
    // The constants are global, so they are put back for the tests that run after this one.
    CONST::Screen = {};
}

}  // namespace
}  // namespace dv::test
