// Spending super cash through the confirmation and the not-enough dialogs.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemType.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/BaseController.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

// Each test gets its own booted stage and a bare BaseController to spend through. The dialogs are
// looked up in the stage's DialogController at each call, so a test reads the same dialogs that
// UseSuperCash opens.
class SuperCashPurchaseTest : public ::testing::Test {
protected:
    // Boot comes first and one frame runs before the wallet is made, so the Game() services and
    // dialogs are up by the time a test body spends anything.
    SuperCashPurchaseTest() {
        stage.Boot();
        stage.Frame();
        wallet = stage.GetWorld().CreateObject("Wallet")->AddComponent<BaseController>();
    }
    DialogController& Dialogs() { return *stage.Game().DialogController; }
    DialogConfirmPurchase& Confirm() {
        return *Dialogs().Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    }
    DialogNotEnoughSuperCash& NotEnough() {
        return *Dialogs().Get<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash);
    }
    // A null object counts as not shown, so an expectation of false also passes for an icon that
    // is absent.
    static bool Shown(const GameObject* o) { return o && o->ActiveSelf(); }
    template <class T>
    static bool Shown(const Handle<T>& c) {
        // A component has no active flag of its own here; the flag of its game object decides,
        // after the handle itself has been tested.
        return c && c->GetGameObject().ActiveSelf();
    }

    // The wallet lives in this stage's world and is held as a plain pointer, so it must not be
    // deleted by the fixture or used once the stage is gone.
    test::ShellStage stage;
    BaseController* wallet = nullptr;
};

// Runs the five kinds of purchase through one dialog in turn. As the dialog is reused, a row also
// proves that icons left on by the row before are switched off again.
TEST_F(SuperCashPurchaseTest, ConfirmingPaysOnceAndRunsTheActionOnce) {
    ItemsEntity::Param instant;
    instant.ItemType = static_cast<int>(ItemType::InstantCash);
    instant.InstantCashTime = 3600;
    ItemsEntity::Param boost;
    boost.ItemType = static_cast<int>(ItemType::IncomeFactor);
    boost.CompleteIncomeIncreaseFactor = 2;
    boost.ActiveTimeSeconds = 3600;
    const SkillPointOffer ten{"<sprite=\"sprites1\" name=\"skillpoint1\">", true};
    // One purchase and the parts of the dialog expected to be visible for it. A null item or skill
    // means that the kind is asked for without one; the pointers refer to the locals above, which
    // outlive the loop.
    struct Case {
        const char* name;
        SpendSuperCashType kind;
        const ItemsEntity::Param* item;
        const SkillPointOffer* skill;
        bool lock, description, cashIcon, skillIcon, x10, picture;
    };
    const Case cases[] = {
        {"shaft", SpendSuperCashType::UnlockMineShaft, nullptr, nullptr, false, false, false, false, false,
         true},
        {"rock", SpendSuperCashType::UnlockTierRock, nullptr, nullptr, true, false, false, false, false,
         true},
        {"instant cash", SpendSuperCashType::PurchaseBoostItem, &instant, nullptr, false, true, true, false,
         false, false},
        {"boost", SpendSuperCashType::PurchaseBoostItem, &boost, nullptr, false, true, false, false, false,
         true},
        {"skill points", SpendSuperCashType::PurchaseSkillPoint, nullptr, &ten, false, false, false, true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is reset on each pass, so the 380 checked below (500 - 120) holds for all
        // rows instead of sinking to 260 on the second.
        stage.Data().SetSuperCash(500);
        int runs = 0;
        wallet->UseSuperCash(
            120, c.kind, [&runs] { ++runs; }, c.item, c.skill);
        DialogConfirmPurchase& dialog = Confirm();
        // An assertion rather than an expectation, because the checks below read a dialog that has
        // been filled for this purchase.
        ASSERT_TRUE(dialog.isShowing());
        EXPECT_EQ(dialog.TitleText->Text(), "Confirm Purchase");
        EXPECT_EQ(Shown(dialog.PurchaseLockIcon.Get()), c.lock);
        EXPECT_EQ(Shown(dialog.TextDescription), c.description);
        EXPECT_EQ(Shown(dialog.CashIcon), c.cashIcon);
        EXPECT_EQ(Shown(dialog.SkillIcon), c.skillIcon);
        EXPECT_EQ(Shown(dialog.Skillx10Icon.Get()), c.x10);
        EXPECT_EQ(Shown(dialog.PurchaseIcon), c.picture);
        // Looks just for the price somewhere in the text, so the wording around it can change
        // without breaking the test.
        EXPECT_NE(dialog.TextConfirm->Text().find("120"), std::string::npos) << dialog.TextConfirm->Text();
        EXPECT_EQ(stage.Data().SuperCash(), 500) << "nothing is paid before the player confirms";

        // The first confirmation goes through the button and so proves its wiring as well; the
        // second calls the method directly, since the dialog is closed by then.
        dialog.ButtonConfirm->Click();
        dialog.Confirm();  // a second confirmation must not pay again
        EXPECT_FALSE(dialog.isShowing());
        EXPECT_EQ(stage.Data().SuperCash(), 380);
        EXPECT_EQ(runs, 1);
    }
}

// With this kind there is no question: 50 - 20 leaves 30 within the call itself, the action has
// already run, and no dialog is open.
TEST_F(SuperCashPurchaseTest, KindNonePaysAtOnce) {
    stage.Data().SetSuperCash(50);
    int runs = 0;
    wallet->UseSuperCash(20, SpendSuperCashType::None, [&runs] { ++runs; });
    EXPECT_EQ(stage.Data().SuperCash(), 30);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Dialogs().GetNumberActiveDialog(), 0);
}

// Uses a kind that normally asks for confirmation, with 10 in hand against a price of 20. The
// shortage has to be found before anything is paid or the action runs.
TEST_F(SuperCashPurchaseTest, AShortfallOpensTheNotEnoughDialogAndBuysNothing) {
    stage.Data().SetSuperCash(10);
    int runs = 0;
    wallet->UseSuperCash(20, SpendSuperCashType::UnlockMineShaft, [&runs] { ++runs; });
    DialogNotEnoughSuperCash& dialog = NotEnough();
    EXPECT_TRUE(dialog.isShowing());
    EXPECT_EQ(dialog.Title(), "现金不足");
    EXPECT_EQ(dialog.AdId(), AD_PLACEMENT::ActiveGoldShop);
    EXPECT_EQ(stage.Data().SuperCash(), 10);
    EXPECT_EQ(runs, 0);

    dialog.OnSetTitle(DATA_TEXT::MINE::GET_SUPER_CASH_TITLE);
    EXPECT_EQ(dialog.Title(), "获取现金");
    // Hiding and showing again must drop the title set above, otherwise one caller's title would
    // greet the next player who is short of cash.
    dialog.OnHide();
    dialog.OnShow();
    EXPECT_EQ(dialog.Title(), "现金不足") << "each showing starts from the shortfall title";
}

// The advert button asks the bridge for the caller's placement; only the watched advert pays, once.
TEST_F(SuperCashPurchaseTest, TheNotEnoughAdvertPaysTwoThousandOnceWatched) {
    // The fake is built on the manager's own answer channel. The reference is taken before the
    // move because the manager owns the bridge afterwards, and the test still needs it to deliver
    // answers.
    auto made = std::make_unique<test::FakeAdsBridge>(stage.Game().AdsManager->Answers());
    test::FakeAdsBridge& bridge = *made;
    stage.Game().AdsManager->SetBridge(std::move(made));
    stage.Data().SetSuperCash(10);
    DialogNotEnoughSuperCash& dialog = NotEnough();
    dialog.OnShow();
    // A placement other than the ActiveGoldShop that a shortfall opens with, so the recorded
    // request proves that the caller's id reached the bridge.
    dialog.OnSetADID(AD_PLACEMENT::ActiveMinerUnlock);
    dialog.ButtonWatchAd->Click();
    EXPECT_EQ(bridge.placements, std::vector<std::string>{std::string(AD_PLACEMENT::ActiveMinerUnlock)});
    // A frame passes without an answer, so a payment made merely for clicking would show up here.
    stage.Frame();
    EXPECT_EQ(stage.Data().SuperCash(), 10) << "nothing before the advert is watched";
    EXPECT_TRUE(dialog.isShowing());

    bridge.Deliver();
    // The answer is given a frame to take effect. The reward of 2000 on top of 10 gives 2010, and
    // the stored save is read after this single frame, which leaves no time for a later save to
    // hide a missing one.
    stage.Frame();
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_EQ(stage.Data().SuperCash(), 2010);
    EXPECT_EQ(stage.StoredSave()->SuperCash, 2010) << "written at once";
    bridge.Deliver();
    stage.Frame();
    EXPECT_EQ(stage.Data().SuperCash(), 2010) << "a second answer pays nothing";
}

// The balance covers the price of 80 when the question opens but has dropped to 30 when it is
// answered. Confirming must therefore compare again, and end in the not-enough dialog instead of a
// negative balance.
TEST_F(SuperCashPurchaseTest, SuperCashSpentWhileTheQuestionWasUpIsNotChargedAgain) {
    stage.Data().SetSuperCash(100);
    int runs = 0;
    wallet->UseSuperCash(80, SpendSuperCashType::UnlockTierRock, [&runs] { ++runs; });
    stage.Data().SetSuperCash(30);
    Confirm().Confirm();
    EXPECT_EQ(stage.Data().SuperCash(), 30);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(NotEnough().isShowing());
}

// Opens the dialog with texts, picture and scale given directly, without UseSuperCash, so no price
// or balance takes part and the button has just the caller's callback to run.
TEST_F(SuperCashPurchaseTest, TheCallersOwnQuestionShowsItsTexts) {
    DialogConfirmPurchase& dialog = Confirm();
    dialog.OnShow("Refresh", "top", "bottom", "Images/UI/Purchase/Shaft", 0.5f);
    EXPECT_EQ(dialog.TitleText->Text(), "Refresh");
    EXPECT_EQ(dialog.TextDescription->Text(), "top");
    EXPECT_EQ(dialog.TextConfirm->Text(), "bottom");
    EXPECT_FALSE(Shown(dialog.PurchaseLockIcon.Get()));
    EXPECT_FLOAT_EQ(dialog.PurchaseIcon->GetTransform().LocalScale().x, 0.5f);
    bool ran = false;
    dialog.OnClickConfirm = [&ran] { ran = true; };
    dialog.ButtonConfirm->Click();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace dv
