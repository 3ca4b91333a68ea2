// The prestige dialog in a booted game over the shipped tables: the price with
// the laboratory's reduction (never below nothing), the colour from the same
// check as the payment, the last row's toast, and a prestige of the mine on
// screen, which leaves the scene before the reward shows.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/Utils.h"
#include "data/names/Tags.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "model/MineModel.h"
#include "progression/SkillController.h"
#include "progression/prestige/DialogPrestige.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"
#include "shell/ReceiveEffect.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// Data/Mine: the first prestige of mine number 0 costs 1e20 and brings factor 2 and 50 super cash.
constexpr double kFirstCost = 1e20;
constexpr double kFirstSuperCash = 50;

auto SavedMine(double cash, int prestigeCount = 0) {
    return [cash, prestigeCount](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        MineSavegame& mine = save.Mines[0];
        mine.CorridorLevel = {40, 30, 20};
        mine.ElevatorLevel = 25;
        mine.GroundLevel = 25;
        mine.PrestigeCount = prestigeCount;
        mine.CorridorManagerDictionary.Set(0, ManagerSavegame{21, "", 0, 0});
        mine.CorridorCurrentManager.Set(1, 0);
        mine.CorridorManagerOrder = 1;
        save.Continents[ContinentType::Grass].Cash = cash;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

struct PrestigeStage {
    explicit PrestigeStage(double cash, int prestigeCount = 0) : stage(SavedMine(cash, prestigeCount)) {
        stage.BootIntoMine();
    }
    DialogPrestige* Dialog() {
        return stage.Game().DialogController->Get<DialogPrestige>(DialogId::DialogPrestige);
    }
    ShellStage stage;
};

TEST(DialogPrestige, ThePriceTakesTheReductionOffButNeverPaysThePlayer) {
    struct Case {
        double reduction;
        double charged;
    };
    const Case cases[] = {{0, kFirstCost}, {50, kFirstCost / 2}, {100, 0}, {150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduction);
        constexpr double kCash = 3e20;
        PrestigeStage p(kCash);
        p.stage.Game().SkillController->PrestigeCostReduction = c.reduction;
        DialogPrestige* dialog = DialogPrestige::Open(0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_DOUBLE_EQ(dialog->PrestigeCost->Cash(), c.charged);
        dialog->OnClickPrestige();
        EXPECT_DOUBLE_EQ(p.stage.Save().Continents[ContinentType::Grass].Cash, kCash - c.charged);
        EXPECT_EQ(p.stage.Save().Mines.at(0).PrestigeCount, 1);
    }
}

TEST(DialogPrestige, TheColourFollowsThePaymentsOwnCheckEvenAtEqualCash) {
    struct Case {
        double cash;
        bool affordable;
    };
    const Case cases[] = {{kFirstCost * 0.999, false}, {kFirstCost, true}, {kFirstCost * 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        PrestigeStage p(c.cash);
        DialogPrestige* dialog = DialogPrestige::Open(0);
        ASSERT_NE(dialog, nullptr);
        p.stage.Frame();
        EXPECT_EQ(dialog->Affordable(), c.affordable);
        EXPECT_EQ(dialog->PrestigeCost->Label()->GetColor(), Utils::ColorEnable(c.affordable));
        dialog->OnClickPrestige();
        EXPECT_EQ(p.stage.Save().Mines.at(0).PrestigeCount, c.affordable ? 1 : 0)
            << "paid exactly when shown payable";
    }
}

TEST(DialogPrestige, ShowsTheFactorNowAndAfterAndTheReward) {
    PrestigeStage p(0);
    DialogPrestige* dialog = DialogPrestige::Open(0);
    ASSERT_NE(dialog, nullptr);
    const double now = p.stage.Game().MineModels.at(0)->GetStatsIncreaseModel().MineTotalFactor();
    // Factor 1 → 2 at the first prestige: twice whatever else raises the mine now.
    EXPECT_NE(dialog->CurrentFactor->Text().find(NumberFormatter::MinifyIncomeFactor(now) + "x"),
              std::string::npos);
    EXPECT_NE(dialog->NextFactor->Text().find(NumberFormatter::MinifyIncomeFactor(2 * now) + "x"),
              std::string::npos);
    EXPECT_NE(dialog->SuperCashReward->Text().find("50"), std::string::npos);
    EXPECT_EQ(dialog->RestartMineText->Text(), "重新启动煤矿");
}

TEST(DialogPrestige, PastTheLastRowOnlyAToast) {
    PrestigeStage p(1e90, 10);
    EXPECT_EQ(DialogPrestige::Open(0), nullptr);
    EXPECT_FALSE(p.Dialog() && p.Dialog()->isShowing());
    EXPECT_EQ(p.stage.Game().ToastController->Text(), "更多声望等级即将到来！");
}

TEST(DialogPrestige, TheMineOnScreenIsLeftBeforeTheRewardShows) {
    PrestigeStage p(kFirstCost);
    // A layer for pop-ups that outlives the scenes: a pop-up shown too early would find it too.
    GameObject* effects = p.stage.GetWorld().CreateObject("Effects");
    effects->SetTag(std::string(TAG::EFFECT));
    p.stage.GetWorld().DontDestroyOnLoad(effects);
    const double superCash = p.stage.Data().SuperCash();
    DialogPrestige* dialog = DialogPrestige::Open(0);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClickPrestige();
    EXPECT_FALSE(dialog->isShowing());
    // Paid, credited, restarted and written in one step.
    const std::optional<SavegameData> stored = p.stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Mines.at(0).PrestigeCount, 1);
    EXPECT_TRUE(stored->Mines.at(0).CorridorManagerDictionary.empty());
    EXPECT_DOUBLE_EQ(stored->Continents[ContinentType::Grass].Cash, 0);
    EXPECT_DOUBLE_EQ(p.stage.Data().SuperCash(), superCash + kFirstSuperCash);
    EXPECT_EQ(p.stage.GetWorld().FindObjectOfType<ReceiveEffect>(), nullptr)
        << "no reward over the old scene";

    for (int i = 0; i < 600 && !(p.stage.ActiveScene() == "Mine" &&
                                 p.stage.GetWorld().FindObjectOfType<MineController>());
         ++i)
        p.stage.Frame();
    ASSERT_EQ(p.stage.ActiveScene(), "Mine");
    p.stage.Frame();
    EXPECT_NE(p.stage.GetWorld().FindObjectOfType<ReceiveEffect>(), nullptr);
    // The new scene runs on the new record: one shaft on offer, nothing bought.
    EXPECT_EQ(p.stage.GetWorld().FindObjectOfType<MineController>()->Column().NumberActiveCorridor(), 0);
    EXPECT_DOUBLE_EQ(p.stage.Game().MineModels.at(0)->GetStatsIncreaseModel().PrestigeIncreaseFactor, 2);
}

}  // namespace
}  // namespace dv::test
