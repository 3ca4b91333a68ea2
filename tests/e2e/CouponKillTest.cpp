// A coupon redeemed through the game binary against the real service on a
// local port: the game is killed with SIGKILL the moment the service's answer
// is handled, started again on the same data folder, and the code typed
// again. The reward is paid once, the code is never sent a second time.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"
#include "services/LocalServers.h"

namespace dv::test {
namespace {

constexpr const char* kAccepted = "coupon: accepted and saved";
constexpr double kStartSuperCash = 40;
constexpr double kReward = 600;

class CouponKill : public testing::Test {
protected:
    void SetUp() override {
        dir = ScratchDir("coupon-kill");
        SavegameData save;
        save.Mines.resize(1);
        save.Mines[0].CorridorLevel = {1};
        save.Mines[0].ElevatorLevel = 1;
        save.Mines[0].GroundLevel = 1;
        save.SuperCash = kStartSuperCash;
        FilePreferenceStore store(Data());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
        // The player opens the settings, then the coupon row, types the code in capitals and sends it.
        std::ofstream(Script()) << R"({"events": [
            {"at": 2.0, "tap": "Canvas/TopMenu/ButtonSetting"},
            {"at": 3.0, "tap": "GameController/DialogController/DialogSetting/Content/Rows/List/ItemCoupon/ButtonMain"},
            {"at": 4.0, "tap": "GameController/DialogController/DialogCoupon/Content/InputField"},
            {"at": 4.5, "type": "WELCOME"},
            {"at": 5.0, "tap": "GameController/DialogController/DialogCoupon/Content/ButtonSendCoupon"}]})";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Data() const { return (dir / "data").string(); }
    std::string Script() const { return (dir / "script.json").string(); }
    SavegameData Saved() const {
        return ReadSavegameJson(FilePreferenceStore(Data()).GetString(PLAYER_PEF::SAVE_GAME_DATA));
    }
    std::vector<std::string> Args(const std::string& base, const char* quitAfter) const {
        return {"--headless", "--speed",  "4",      "--quit-after", quitAfter, "--data-dir",
                Data(),       "--script", Script(), "--api-base",   base};
    }

    fs::path dir;
};

TEST_F(CouponKill, TheRewardIsPaidOnceAcrossAKillRightAfterTheAnswer) {
    RealService service;
    service.Store().AddCoupon("welcome", kReward, 10);

    const GameChild child = SpawnGame(Args(service.Base(), "30"));
    ASSERT_GE(child.pid, 0);
    const std::string log = ReadUntil(child.stderrFd, kAccepted);
    kill(child.pid, SIGKILL);
    ASSERT_EQ(WaitGame(child), -SIGKILL) << "the game ended before the answer:\n" << log;
    ASSERT_NE(log.find(kAccepted), std::string::npos) << log;
    EXPECT_EQ(service.Store().UsesLeft("welcome"), 9);
    EXPECT_EQ(Saved().CouponSubmitList, std::vector<std::string>{"welcome"});
    EXPECT_EQ(Saved().SuperCash, kStartSuperCash + kReward);

    // Again on the same folder: refused by the game itself, nothing sent, nothing paid.
    const GameRun again = RunGame(Args(service.Base(), "7"));
    EXPECT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(again.errors.find(kAccepted), std::string::npos);
    EXPECT_EQ(service.Store().UsesLeft("welcome"), 9);
    EXPECT_EQ(Saved().SuperCash, kStartSuperCash + kReward);
}

}  // namespace
}  // namespace dv::test
