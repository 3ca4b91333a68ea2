// The mine's menu: what progress unlocks, what a missing dialog keeps hidden,
// the camera jump buttons and the investor's rounds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/TableKeys.h"
#include "data/names/IapPackageId.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "mine/ScrollCamera.h"
#include "mine/menu/ButtonMenuHightlight.h"
#include "mine/menu/TopMenuController.h"
#include "progression/chests/DialogChestShop.h"
#include "progression/shops/DialogShop.h"
#include "progression/shops/DialogSuperShop.h"
#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

using B = TopMenuController::Button;

// A save of the first mine with `bought` shafts; `unlocked` later mines.
auto SavedMine(int bought, int unlocked = 0) {
    return [bought, unlocked](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(static_cast<size_t>(unlocked) + 1);
        save.Mines[0].CorridorLevel.assign(static_cast<size_t>(bought), 1);
        save.Mines[0].ElevatorLevel = bought > 0 ? 1 : 0;
        save.Mines[0].GroundLevel = bought > 0 ? 1 : 0;
        save.CurrentMineUnlocked = unlocked;
        save.Continents[ContinentType::Grass].Cash = 1e9;
        // Every offer pack bought, so no offer button is rolled for at random.
        save.PurchasedIAPPackage = {std::string(IAP_PACKAGE_ID::X2_CASH_INCOME),
                                    std::string(IAP_PACKAGE_ID::STARTER_1),
                                    std::string(IAP_PACKAGE_ID::GOLD_1)};
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

struct MenuStage : ShellStage {
    template <class Prepare>
    explicit MenuStage(Prepare prepare) : ShellStage(prepare) {
        BootIntoMine();
    }
    MineController& Mine() { return *GetWorld().FindObjectOfType<MineController>(); }
    TopMenuController& Menu() { return *GetWorld().FindObjectOfType<TopMenuController>(); }
    ScrollCamera& Camera() { return *GetWorld().Find("Main Camera")->GetComponent<ScrollCamera>(); }
    // Every dialog (and the world map) built, as the finished game has them.
    void AllDialogsBuilt() {
        Menu().SetAvailability([](std::string_view) { return true; });
    }
    std::set<B> Shown() {
        std::set<B> shown;
        for (size_t i = 0; i < TopMenuController::kButtons; ++i)
            if (Menu().IsShown(static_cast<B>(i))) shown.insert(static_cast<B>(i));
        return shown;
    }
    bool CameraGroupShown() {
        GameObject* up = Menu().CameraUp();
        return up && up->Parent()->ActiveSelf();
    }
};

const std::set<B> kFirstShaft{B::Setting, B::Friends};
const std::set<B> kSecondShaft{B::Setting, B::Friends, B::Boost, B::Worldmap, B::Mine, B::SuperShop, B::Shop};

TEST(TopMenu, ProgressUnlocksTheMenuButtons) {
    struct Case {
        const char* name;
        int bought;
        int unlocked;
        std::set<B> shown;
        bool cameraButtons;
    };
    // A player past the first mine also sees the prestige badge, the daily
    // reward (none taken yet) and the expeditions, unlocked with the second mine.
    std::set<B> later = kSecondShaft;
    later.insert({B::PrestigeGroup, B::DailyReward, B::Expedition});
    const Case cases[] = {
        {"a new player", 0, 0, {}, false},
        {"the first shaft", 1, 0, kFirstShaft, false},
        {"the second shaft", 2, 0, kSecondShaft, true},
        {"a second mine, not yet dug", 0, 1, later, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuStage stage(SavedMine(c.bought, c.unlocked));
        stage.AllDialogsBuilt();
        EXPECT_EQ(stage.Shown(), c.shown);
        EXPECT_EQ(stage.CameraGroupShown(), c.cameraButtons);
        EXPECT_EQ(stage.GetWorld().Find("Canvas")->FindChild("TopMenu")->FindChild("BottomBar")->ActiveSelf(),
                  c.shown.count(B::Shop) == 1)
            << "the bottom bar shows with its buttons";
    }
}

// A dialog the game does not carry yet keeps its button hidden; the day its
// template exists the button shows without any other change.
TEST(TopMenu, AButtonWaitsForItsDialog) {
    MenuStage stage(SavedMine(2));
    std::set<std::string> built;
    stage.Menu().SetAvailability(
        [&built](std::string_view resource) { return built.count(std::string(resource)) > 0; });
    EXPECT_TRUE(stage.Shown().empty());
    built.insert(TopMenuController::ButtonResource(B::Shop));
    stage.Menu().SetAvailability(
        [&built](std::string_view resource) { return built.count(std::string(resource)) > 0; });
    EXPECT_EQ(stage.Shown(), std::set<B>{B::Shop});
    // The shipped game: the only templates are the ones built so far.
    MenuStage shipped(SavedMine(2));
    for (B button : shipped.Shown())
        EXPECT_TRUE(Resources::Exists(TopMenuController::ButtonResource(button)))
            << TopMenuController::ButtonName(button);
}

TEST(TopMenu, BuyingShaftsUnlocksInTurnAndTheWorkshopOnce) {
    MenuStage stage(SavedMine(0));
    stage.AllDialogsBuilt();
    MineController& mine = stage.Mine();
    ASSERT_TRUE(mine.BuyShaft(1));
    EXPECT_EQ(stage.Shown(), kFirstShaft);
    EXPECT_FALSE(stage.Save().UnlockedWorkshop);
    mine.Column().Shaft(1)->LevelUp(1);  // which puts the second on sale
    ASSERT_TRUE(mine.BuyShaft(2));
    EXPECT_EQ(stage.Shown(), kSecondShaft);
    EXPECT_TRUE(stage.Save().UnlockedWorkshop);
    const int* chests = stage.Save().ChestSavegames.Find(static_cast<int>(ChestType::Normal));
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(*chests, 1);
    const auto boostItem = [&stage] {
        const ItemsEntity::Param* row = *stage.Data().Tables().BoostItemDictionary.At(2).Find(
            static_cast<int64_t>(ItemBoostDuration::Hour));
        const int* owned = stage.Save().Inventory.Find(row->ItemID);
        return owned ? *owned : 0;
    };
    EXPECT_EQ(boostItem(), 1) << "an hour of x2 for the second shaft";
    ASSERT_TRUE(mine.BuyShaft(3));
    EXPECT_EQ(*stage.Save().ChestSavegames.Find(static_cast<int>(ChestType::Normal)), 1)
        << "the free chest comes with the workshop, once";
    EXPECT_EQ(boostItem(), 1);
    EXPECT_EQ(stage.Save().CurrentShaftUnlocked, 3) << "the newest mine's depth is kept";
    EXPECT_FALSE(stage.Save().UnlockedExpedition) << "expeditions wait for a second mine";
}

TEST(TopMenu, TheInvestorComesRoundEvery10800Frames) {
    MenuStage stage(SavedMine(2));
    stage.AllDialogsBuilt();
    EXPECT_FALSE(stage.Menu().IsShown(B::Invester)) << "hidden when the scene opens";
    const auto framesUntilShown = [&stage] {
        int frames = 0;
        while (!stage.Menu().IsShown(B::Invester) && frames < 2 * TopMenuController::kInvestorFrames) {
            stage.Frame();
            ++frames;
        }
        return frames;
    };
    // The boot run has stepped the opened scene a few frames already.
    const int first = framesUntilShown();
    EXPECT_LE(first, TopMenuController::kInvestorFrames + 1);
    EXPECT_GT(first, TopMenuController::kInvestorFrames - 60);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        stage.Menu().Press(B::Invester);
        EXPECT_FALSE(stage.Menu().IsShown(B::Invester));
        // Counted from its last visit: at frame 10,800 he is not back yet, at 10,801 he is.
        EXPECT_EQ(framesUntilShown(), TopMenuController::kInvestorFrames + 1);
    }
}

// The super-shop button and the item shop's own lead to the chest shop, the item shop making way;
// the chest shop's leads on to the super-cash hub, whose entry brings the item shop back.
TEST(TopMenu, TheSuperShopButtonsLeadToTheChestShop) {
    MenuStage stage(SavedMine(2));
    DialogController& dialogs = *stage.Game().DialogController;
    auto* shop = dialogs.Get<DialogShop>(DialogId::DialogShop);
    auto* chests = dialogs.Get<DialogChestShop>(DialogId::DialogChestShop);
    auto* hub = dialogs.Get<DialogSuperShop>(DialogId::DialogSuperShop);
    ASSERT_TRUE(shop && chests && hub);

    stage.Menu().Press(B::SuperShop);
    EXPECT_TRUE(chests->isShowing());
    chests->OnHide();
    shop->OnShow();
    shop->ButtonOpenSuperShop->Click();
    EXPECT_FALSE(shop->isShowing());
    EXPECT_TRUE(chests->isShowing());
    chests->ButtonSuperShop->Click();
    EXPECT_FALSE(chests->isShowing());
    EXPECT_TRUE(hub->isShowing());
    hub->OnClickEntry(DialogId::DialogShop);
    EXPECT_FALSE(hub->isShowing());
    EXPECT_TRUE(shop->isShowing());
}

// Up shows below -5, down while the camera is more than 2 above the deepest
// bought shaft's height; the jumps glide there in half a second. The mine's
// name board shows only while the surface is in view, so it never covers a shaft.
TEST(TopMenu, TheCameraButtonsFollowTheCameraAndJump) {
    MenuStage stage(SavedMine(10, 1));
    ScrollCamera& camera = stage.Camera();
    TopMenuController& menu = stage.Menu();
    GameObject* sign = stage.GetWorld().Find("Canvas/TopMenu/MineNamePlate");
    GameObject* name = stage.GetWorld().Find("Canvas/TopMenu/MineNameText");
    ASSERT_TRUE(sign && name);
    const float deepest = MineController::GetPositionAtTier(10);
    struct Case {
        float y;
        bool up;
        bool down;
        bool sign;
    };
    for (const Case c : {Case{-0.44f, false, true, true}, Case{-4.9f, false, true, true},
                         Case{-5.1f, true, true, false}, Case{deepest + 2.1f, true, true, false},
                         Case{deepest + 1.9f, true, false, false}, Case{-0.44f, false, true, true}}) {
        SCOPED_TRACE(c.y);
        camera.GetTransform().SetLocalPosition({0, c.y});
        stage.Frame();
        EXPECT_EQ(menu.CameraUp()->ActiveSelf(), c.up);
        EXPECT_EQ(menu.CameraDown()->ActiveSelf(), c.down);
        EXPECT_EQ(sign->ActiveSelf(), c.sign);
        EXPECT_EQ(name->ActiveSelf(), c.sign);
    }
    menu.PressCameraUp();
    stage.Run(ScrollCamera::kJumpSeconds + 0.05);
    EXPECT_NEAR(camera.Height(), ScrollCamera::kBeginY, 1e-4);
    menu.PressCameraDown();
    stage.Run(ScrollCamera::kJumpSeconds / 2);
    EXPECT_LT(camera.Height(), ScrollCamera::kBeginY);
    EXPECT_GT(camera.Height(), deepest - 6) << "a glide, not a jump";
    stage.Run(ScrollCamera::kJumpSeconds / 2 + 0.05);
    EXPECT_NEAR(camera.Height(), deepest - 6, 1e-4);
}

// Dragging waits for a manager in the first mine, the jump buttons do not.
TEST(TopMenu, TheJumpButtonsWorkWhileDraggingIsNotAllowed) {
    struct Case {
        const char* name;
        int unlocked;
        bool dragging;
    };
    for (const Case c : {Case{"a later mine", 1, true}, Case{"the first mine, no manager yet", 0, false}}) {
        SCOPED_TRACE(c.name);
        MenuStage stage(SavedMine(2, c.unlocked));
        ScrollCamera& camera = stage.Camera();
        EXPECT_EQ(camera.IsActive, c.dragging);
        stage.Menu().PressCameraDown();
        stage.Run(ScrollCamera::kJumpSeconds + 0.05);
        EXPECT_NEAR(camera.Height(), MineController::GetPositionAtTier(2) - 6, 1e-4);
    }
}

// The halo behind a side button turns 2 degrees a frame while the button shows.
TEST(TopMenu, SideButtonHalosTurn) {
    MenuStage stage(SavedMine(2, 1));
    stage.AllDialogsBuilt();
    ASSERT_TRUE(stage.Menu().IsShown(B::DailyReward));
    GameObject* halo = stage.Menu().ButtonObject(B::DailyReward)->FindChild("Background");
    ASSERT_NE(halo, nullptr);
    const float before = halo->GetTransform().LocalRotation();
    stage.Run(0.5);  // 30 frames
    EXPECT_NEAR(std::fmod(halo->GetTransform().LocalRotation() - before + 360.f, 360.f),
                30 * ButtonMenuHightlight::kTurn, 1e-3);
}

// The prestige side button points at the first mine whose prestige the
// player can pay for now, in that mine's own continent's cash.
TEST(TopMenu, ThePrestigeButtonFindsTheFirstAffordableMine) {
    struct Case {
        const char* name;
        double grassCash;
        double sandCash;
        int firstMinePrestige;
        int order;
    };
    const Case cases[] = {
        {"the first mine's first prestige", 1e20, 0, 0, 0},
        {"just short of it", 9.9e19, 0, 0, -1},
        {"the first mine at its last prestige: the second mine's turn", 1e25, 0, 10, 1},
        {"another continent's cash does not pay", 0, 1e60, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuStage stage([&c](MemoryPreferenceStore& store) {
            SavegameData save;
            save.Mines.resize(2);
            save.Mines[0].CorridorLevel = {1, 1};
            save.Mines[0].PrestigeCount = c.firstMinePrestige;
            save.CurrentMineUnlocked = 1;
            save.Continents[ContinentType::Grass].Cash = c.grassCash;
            save.Continents[ContinentType::Sand].Cash = c.sandCash;
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
        });
        stage.AllDialogsBuilt();
        EXPECT_EQ(stage.Menu().PrestigeAvailableMineOrder(), c.order);
        EXPECT_EQ(stage.Menu().IsShown(B::PrestigeMine), c.order != -1);
    }
}

// The side buttons are checked again whenever a dialog closes.
TEST(TopMenu, ClosingADialogChecksTheSideButtonsAgain) {
    MenuStage stage(SavedMine(2, 1));
    stage.AllDialogsBuilt();
    stage.Data().SetGrassCash(0);
    stage.Menu().UpdateCheckButtonList();
    ASSERT_FALSE(stage.Menu().IsShown(B::PrestigeMine));
    stage.Data().SetGrassCash(1e21);
    stage.Frame();
    EXPECT_FALSE(stage.Menu().IsShown(B::PrestigeMine)) << "not while nothing asks";
    BaseDialog* dialog = stage.Game().DialogController->Get(DialogId::DialogConfirmPurchase);
    ASSERT_NE(dialog, nullptr);
    dialog->OnShow();
    stage.Frame();
    dialog->OnHide();
    stage.Frame();
    EXPECT_TRUE(stage.Menu().IsShown(B::PrestigeMine));
}

}  // namespace
}  // namespace dv::test
