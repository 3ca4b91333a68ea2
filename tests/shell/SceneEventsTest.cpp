// The world map on top of the mine: whose camera shows, and that the mine still counts as the scene.
#include <gtest/gtest.h>

#include "shell/ShellStage.h"

namespace dv::test {
namespace {

TEST(WorldMapOnTop, TurnsTheMineCameraOffAndTheMineStaysTheActiveScene) {
    ShellStage stage;
    stage.GetWorld().RegisterScene("WorldMap", [](World&, Scene&) {});
    stage.BootIntoMine();
    FakeMineController& mine = AddFakeMineController(stage);

    stage.GetWorld().LoadSceneAdditive("WorldMap");
    EXPECT_FALSE(mine.cameraActive);
    EXPECT_EQ(stage.ActiveScene(), "Mine");
    stage.Save().SuperCash = 66;
    stage.GetWorld().ApplicationPause(true);
    EXPECT_EQ(stage.StoredSave()->SuperCash, 66);
    stage.GetWorld().ApplicationPause(false);

    stage.GetWorld().UnloadScene("WorldMap");
    EXPECT_TRUE(mine.cameraActive);
    EXPECT_EQ(stage.ActiveScene(), "Mine");
}

}  // namespace
}  // namespace dv::test
