// The laboratory dialog in a booted game over the shipped tree: unlocking it, buying through the
// detail panel only what the rules allow (checked before a point is charged), the reset for super
// cash returning every point with the open panel drawn again.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "effects/EffectLayer.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "model/MineModel.h"
#include "progression/lab/DialogResetSkill.h"
#include "progression/lab/ResearchLaboratory.h"
#include "progression/lab/SkillPoint.h"
#include "progression/lab/SkillPointDetail.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/CoinController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/GameController.h"
#include "shell/ReceiveEffect.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// The Grass tree: 0 the root (2 points), 1 every mine +5 % (2 points for its first level), 2 under 1.
constexpr int kRoot = 0, kAllMines = 1, kUnder = 2;

// Boots the game into the mine, then writes the laboratory flag and the Grass points straight into
// the save before OnShow, so the dialog opens on those values. The net worth gets the same number
// as the points because a reset restores the net worth: 10 points bought down to 6 come back as
// 10.
struct LabStage {
    explicit LabStage(bool unlocked = true, int points = 10) {
        stage.BootIntoMine();
        Save().UnlockedLaboratory = unlocked;
        Save().Continents[ContinentType::Grass].SkillPoint = points;
        Save().Continents[ContinentType::Grass].SkillPointNetworth = points;
        lab = stage.Game().DialogController->Get<ResearchLaboratory>(DialogId::ResearchLaboratory);
        lab->OnShow();
        stage.Frame();
    }
    SavegameData& Save() { return stage.Save(); }
    int Points() { return Save().Continents[ContinentType::Grass].SkillPoint; }
    // Tells whether the button is there, not whether it can be pressed. With too few points it is
    // shown but not interactable, so a test about the price has to look at Interactable() as well.
    bool ButtonShown() { return lab->Detail->ButtonUpgrade->GetGameObject().ActiveSelf(); }
    // Selects a node as a player's tap would. UpgradeSkill takes no id and acts on the node
    // selected last, so each purchase in these tests needs its Tap first.
    void Tap(int id) {
        lab->ShowDetail(id);
        stage.Frame();
    }
    ShellStage stage;
    // Borrowed from the game's dialog controller, so it is good only as long as the stage above
    // it.
    ResearchLaboratory* lab = nullptr;
};

TEST(ResearchLaboratory, LockedItSellsNothing) {
    // The default 10 points would cover the root's 2, so the lock alone is the reason for the
    // refusal.
    LabStage s(false);
    s.Tap(kRoot);
    EXPECT_FALSE(s.ButtonShown());
    // Called directly although the button is hidden: the purchase itself has to refuse, whatever
    // the panel shows.
    s.lab->UpgradeSkill();
    EXPECT_EQ(s.Points(), 10);
    EXPECT_TRUE(s.Save().SkillSaveGame.empty());
    EXPECT_TRUE(s.lab->LockGroup->ActiveSelf());
}

TEST(ResearchLaboratory, UnlocksOnceForGrassCash) {
    struct Case {
        double cash;
        bool unlocked;
    };
    // The price is 2.3e18: the first case falls short, the second pays it exactly and ends at 0,
    // the third keeps 2.7e18. Each case boots its own stage, since an unlock stays in the save.
    for (const Case& c : {Case{2.2e18, false}, Case{2.3e18, true}, Case{5e18, true}}) {
        SCOPED_TRACE(c.cash);
        LabStage s(false);
        s.Save().Continents[ContinentType::Grass].Cash = c.cash;
        s.lab->OnClickUnlock();
        EXPECT_EQ(s.Save().UnlockedLaboratory, c.unlocked);
        EXPECT_DOUBLE_EQ(s.Save().Continents[ContinentType::Grass].Cash,
                         c.unlocked ? c.cash - 2.3e18 : c.cash);
        EXPECT_EQ(s.lab->LockGroup->ActiveSelf(), !c.unlocked);
        // A second tap charges nothing more.
        s.lab->OnClickUnlock();
        // Only the 5e18 case could pay twice, and a second charge would leave 4e17 instead of
        // 2.7e18. The other two have too little left to show the difference.
        EXPECT_DOUBLE_EQ(s.Save().Continents[ContinentType::Grass].Cash,
                         c.unlocked ? c.cash - 2.3e18 : c.cash);
    }
}

TEST(ResearchLaboratory, BuysAlongTheTreeAndTheIncomeFollows) {
    LabStage s;
    s.Tap(kAllMines);
    EXPECT_FALSE(s.ButtonShown()) << "its parent is not bought";
    s.lab->UpgradeSkill();
    EXPECT_EQ(s.Points(), 10);

    s.Tap(kRoot);
    ASSERT_TRUE(s.ButtonShown());
    s.lab->UpgradeSkill();
    EXPECT_EQ(s.Points(), 8);
    EXPECT_EQ(*s.Save().SkillSaveGame.Find(kRoot), 1);
    // No tap or frame comes between the purchase and this check, so UpgradeSkill has to redraw the
    // panel by itself.
    EXPECT_FALSE(s.ButtonShown()) << "the root has one level";

    s.Tap(kAllMines);
    ASSERT_TRUE(s.ButtonShown());
    s.lab->UpgradeSkill();
    EXPECT_EQ(s.Points(), 6);
    // The node's 5 % reaches the mine's model as the factor 1 + 5 / 100. The tolerance absorbs the
    // rounding of the floating-point sum.
    EXPECT_NEAR(s.stage.Game().MineModels[0]->GetStatsIncreaseModel().MineSkillIncreaseFactor, 1.05, 1e-12);
    EXPECT_TRUE(s.lab->Node(kUnder)->focus->ActiveSelf()) << "its child can be bought now";
}

TEST(ResearchLaboratory, TooFewPointsChargeNothing) {
    // One point against the root's price of 2.
    LabStage s(true, 1);
    s.Tap(kRoot);
    // The tree's rules allow the root, so the button stays in view. Only the price fails, and that
    // turns off its interaction instead.
    ASSERT_TRUE(s.ButtonShown());
    EXPECT_FALSE(s.lab->Detail->ButtonUpgrade->Interactable());
    s.lab->UpgradeSkill();
    EXPECT_EQ(s.Points(), 1);
    EXPECT_TRUE(s.Save().SkillSaveGame.empty());
    EXPECT_NE(
        s.stage.Game().ToastController->Text().find(std::string(dv::Text(DATA_TEXT::NOT_ENOUGH_SKILL_POINT))),
        std::string::npos);
}

TEST(ResearchLaboratory, AResetReturnsEveryPointAndRedrawsTheOpenPanel) {
    LabStage s;
    // A count other than zero, so that a reset which cleared it would be noticed below.
    s.Save().Continents[ContinentType::Grass].SkillPointBuyCash = 3;
    // The order matters: the second node is refused until the root is bought. Each costs 2, which
    // takes the points from 10 to 6.
    for (int id : {kRoot, kAllMines}) {
        s.Tap(id);
        s.lab->UpgradeSkill();
    }
    s.Tap(kUnder);
    // The node can be bought at this moment, so the missing button after the reset is the reset's
    // doing.
    ASSERT_TRUE(s.ButtonShown());
    // The reset costs 400, so 50 must be left.
    s.Save().SuperCash = 450;

    // This only opens the question. The super cash is taken and the points returned in
    // OnClickConfirm.
    s.lab->OnClickReset();
    auto* reset = s.stage.Game().DialogController->Get<DialogResetSkill>(DialogId::DialogResetSkill);
    ASSERT_TRUE(reset->isShowing());
    reset->OnClickConfirm();
    s.stage.Frame();

    EXPECT_DOUBLE_EQ(s.Save().SuperCash, 50);
    EXPECT_TRUE(s.Save().SkillSaveGame.empty());
    EXPECT_EQ(s.Points(), 10);
    EXPECT_EQ(s.Save().Continents[ContinentType::Grass].SkillPointBuyCash, 3);
    // The mine's model has to follow the reset too, not just the save: the factor falls from 1.05
    // back to 1.
    EXPECT_NEAR(s.stage.Game().MineModels[0]->GetStatsIncreaseModel().MineSkillIncreaseFactor, 1.0, 1e-12);
    // The panel still open on the node whose parent is gone: no button, and a tap pays nothing.
    EXPECT_EQ(s.lab->Selected(), kUnder);
    EXPECT_FALSE(s.ButtonShown());
    s.lab->UpgradeSkill();
    EXPECT_EQ(s.Points(), 10);
    // Read after the refused purchase, so it also shows that the refusal did not replace the
    // reset's message.
    EXPECT_EQ(s.stage.Game().ToastController->Text(),
              std::string(dv::Text(DATA_TEXT::LABORATORY::RESET_TOAST)));
}

TEST(ResearchLaboratory, AResetWithoutTheSuperCashOnlyOffersMore) {
    LabStage s;
    s.Tap(kRoot);
    s.lab->UpgradeSkill();
    // One short of the price of 400.
    s.Save().SuperCash = 399;
    s.lab->OnClickReset();
    s.stage.Game().DialogController->Get<DialogResetSkill>(DialogId::DialogResetSkill)->OnClickConfirm();
    // Neither half of the exchange may happen alone: the cash stays and so does the bought level.
    EXPECT_DOUBLE_EQ(s.Save().SuperCash, 399);
    EXPECT_EQ(*s.Save().SkillSaveGame.Find(kRoot), 1);
    EXPECT_TRUE(s.stage.Game().DialogController->Get(DialogId::DialogNotEnoughSuperCash)->isShowing());
}

TEST(ResearchLaboratory, ATreeOfAContinentNotOwnedStaysShut) {
    LabStage s;
    // Path 1 belongs to Sand, where this save holds no points yet. The request is ignored and the
    // dialog stays on path 0.
    s.lab->ShowPath(1);
    EXPECT_EQ(s.lab->Path(), 0);
    // Points of that kind open it.
    s.Save().Continents[ContinentType::Sand].SkillPoint = 1;
    s.lab->ShowPath(1);
    s.stage.Frame();
    EXPECT_EQ(s.lab->Path(), 1);
    // Node() knows only the nodes of the path on display: 100 belongs to path 1, and the root of
    // path 0 is no longer found.
    EXPECT_NE(s.lab->Node(100), nullptr);
    EXPECT_EQ(s.lab->Node(kRoot), nullptr);
}

TEST(ResearchLaboratory, OpensFromTheWorldMapAndUnlocksThere) {
    // A bare ShellStage, because LabStage would show the laboratory itself and here the map's
    // button has to do it.
    ShellStage stage;
    stage.BootIntoMine();
    stage.Save().Continents[ContinentType::Grass].Cash = 3e18;
    stage.GetWorld().LoadSceneAdditive(SCENE::WORLDMAP);
    stage.Frame();
    auto* map = stage.GetWorld().FindObjectOfType<WorldMapController>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->ButtonResearchLab->GetGameObject().ActiveSelf());
    map->ButtonResearchLab->Click();
    stage.Frame();
    auto* lab = stage.Game().DialogController->Get<ResearchLaboratory>(DialogId::ResearchLaboratory);
    ASSERT_TRUE(lab->isShowing());
    EXPECT_TRUE(lab->LockGroup->ActiveSelf());
    lab->ButtonUnlock->Click();
    EXPECT_TRUE(stage.Save().UnlockedLaboratory);
    EXPECT_DOUBLE_EQ(stage.Save().Continents[ContinentType::Grass].Cash, 3e18 - 2.3e18);
    // The reward shows on the map's own effect layer, over the laboratory.
    stage.Frame();
    EffectLayer* layer = EffectLayer::Of(stage.GetWorld());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetGameObject().GetScene(), map->GetGameObject().GetScene()) << "the map's layer";
    auto* popUp = layer->GetGameObject().GetComponentInChildren<ReceiveEffect>();
    ASSERT_NE(popUp, nullptr);
    // Asks the whole hierarchy, since a pop-up under a hidden parent would still have its own flag
    // set and yet not be seen.
    EXPECT_TRUE(popUp->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace dv::test
