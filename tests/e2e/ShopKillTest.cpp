// A boost bought in the item shop across a killed game: the binary is killed
// with SIGKILL once the price is taken, before the boost is started, and
// again once both were written. After either, the saved game has the super
// cash or the running boost, never neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShopButton = "Canvas/TopMenu/ButtonShop";
constexpr const char* kBuyButton =
    "GameController/DialogController/DialogShop/Content/ScrollView/Content/ShopBoostContent/"
    "DialogShopItem[0]/ButtonBuy";
constexpr const char* kConfirmButton =
    "GameController/DialogController/DialogConfirmPurchase/Content/ButtonConfirm";
// Data/Item: the shop's first item, an hour of x2 for 20 super cash.
constexpr double kPrice = 20;
constexpr double kStartSuperCash = 100;

class ShopKill : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("shop_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "script.json")
            << R"({"events": [{"at": 2, "tap": ")" << kShopButton << R"("}, {"at": 3, "tap": ")" << kBuyButton
            << R"("}, {"at": 4, "tap": ")" << kConfirmButton << R"("}]})";
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteStart() const {
        SavegameData save;
        save.Mines.resize(1);
        // Two shafts: the shop button shows from the second.
        save.Mines[0].CorridorLevel = {10, 10};
        save.SuperCash = kStartSuperCash;
        FilePreferenceStore store(dir.string());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }

    SavegameData Saved() const {
        const FilePreferenceStore store(dir.string());
        return ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    }

    std::string KillWhen(const std::string& marker) const {
        return test::KillWhen(dir.string(), (dir / "script.json").string(), marker);
    }

    // The super cash untouched and no boost, or both paid and running.
    void ExpectCashOrBoost(const std::string& log) const {
        const SavegameData saved = Saved();
        const bool running = saved.BoostMultipleEndTime.Contains(2);
        if (running)
            EXPECT_DOUBLE_EQ(saved.SuperCash, kStartSuperCash - kPrice) << log;
        else
            EXPECT_DOUBLE_EQ(saved.SuperCash, kStartSuperCash) << log;
        EXPECT_FALSE(saved.Inventory.Contains(10)) << "bought to be used, not kept\n" << log;
    }

    fs::path dir;
};

TEST_F(ShopKill, KilledAsTheBoostIsPaidForThenAfterItWasWritten) {
    WriteStart();
    ExpectCashOrBoost(KillWhen("shop: paid for item 10"));
    WriteStart();
    const std::string written = KillWhen("shop: item 10 bought and used, saved");
    ASSERT_NE(written.find("bought and used"), std::string::npos) << written;
    ExpectCashOrBoost(written);
    EXPECT_TRUE(Saved().BoostMultipleEndTime.Contains(2)) << written;
}

}  // namespace
}  // namespace dv::test
