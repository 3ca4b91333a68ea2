// The skill-point shop in a booted game: cash rows charging the growing price and counting the
// points bought for cash, super-cash rows through the confirmation, "MAX" rows selling nothing, and
// the super-shop button reaching the mine loaded at the tap.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/skillshop/DialogSkillShop.h"
#include "progression/skillshop/DialogSkillShopItem.h"
#include "shell/CoinController.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// Boots a whole game into a mine for each test, works the skill-point shop through its rows and
// reads the outcome from the save, the row's own widgets and the toast. ShopStage keeps the stage
// and the shop together; tests pick a row by continent, size and currency and write balances
// straight into the live save. A cash row buys on the tap itself, while a super-cash row opens a
// second dialog and buys on its Confirm. Where a test changes SkillPointNetworth by hand, it calls
// UpdateData before it reads or taps a row.
struct ShopStage {
    ShopStage() {
        stage.BootIntoMine();
        shop = stage.Game().DialogController->Get<DialogSkillShop>(DialogId::DialogSkillShop);
        shop->OnShow();
    }
    // Finds a row by what it sells, so tests other than the order test don't depend on positions.
    // The pointer is borrowed from the shop's list and is null when nothing matches, so ask only
    // for combinations the shop has.
    DialogSkillShopItem* Row(int continent, bool ten, bool superCash) {
        for (const auto& item : shop->Items())
            if (item->ContinentType() == continent && item->IsBuyx10() == ten &&
                item->BuyWithSuperCash() == superCash)
                return item.Get();
        return nullptr;
    }
    // A reference into the live save: what a test writes here is the balance the next tap sees.
    ContinentSavegame& Grass() { return stage.Save().Continents[ContinentType::Grass]; }
    // Read from the data tables, so the boundary cases below are set relative to the limit and
    // survive a change of its value.
    int Max() { return DataManager::Instance().MaxSkillPointByContinent(0); }
    ShellStage stage;
    DialogSkillShop* shop = nullptr;
};

TEST(DialogSkillShop, TwelveRowsInTheirOrder) {
    ShopStage s;
    ASSERT_EQ(s.shop->Items().size(), 12u);
    EXPECT_FALSE(s.shop->Items()[0]->IsBuyx10());
    EXPECT_TRUE(s.shop->Items()[0]->BuyWithSuperCash());
    EXPECT_FALSE(s.shop->Items()[1]->BuyWithSuperCash());
    EXPECT_EQ(s.shop->Items()[2]->ContinentType(), 1);
    EXPECT_TRUE(s.shop->Items()[6]->IsBuyx10());
    // Sand is not owned: its rows are locked and name it.
    DialogSkillShopItem* sand = s.Row(1, false, false);
    EXPECT_FALSE(sand->IsUnlocked());
    EXPECT_TRUE(sand->IconLock->ActiveSelf());
    EXPECT_EQ(sand->UnlockText->Text(),
              FormatText(DATA_TEXT::SKILL_SHOP::LOCKED, dv::Text(DATA_TEXT::CONTINENT::LIST[1])));
}

TEST(DialogSkillShop, CashRowsChargeTheGrowingPriceThatNeverFalls) {
    ShopStage s;
    // Enough for both purchases: 8.47e15 for the first point, then about 4.13e18 for the ten after
    // it.
    s.Grass().Cash = 1e20;
    DialogSkillShopItem* one = s.Row(0, false, false);
    one->OnClickBuy();
    EXPECT_DOUBLE_EQ(s.Grass().Cash, 1e20 - 8.47e15);
    EXPECT_EQ(s.Grass().SkillPoint, 1);
    EXPECT_EQ(s.Grass().SkillPointBuyCash, 1);
    // One point bought for cash moves the price one step of 1.7. The label is checked as well,
    // since the row must redraw after its own purchase.
    EXPECT_DOUBLE_EQ(one->Price(), 8.47e15 * 1.7);
    EXPECT_DOUBLE_EQ(one->BuyCost->Cash(), 8.47e15 * 1.7);

    DialogSkillShopItem* ten = s.Row(0, true, false);
    // Taken before the tap: buying raises the cash count from 1 to 11, after which the row quotes
    // the following ten points.
    const double tenPrice = ten->Price();
    ten->OnClickBuy();
    EXPECT_EQ(s.Grass().SkillPoint, 11);
    EXPECT_EQ(s.Grass().SkillPointBuyCash, 11);
    EXPECT_DOUBLE_EQ(s.Grass().Cash, 1e20 - 8.47e15 - tenPrice);
}

TEST(DialogSkillShop, ShortOfCashNothingIsBought) {
    ShopStage s;
    // Just under the first price of 8.47e15, so the refusal must leave the points, the count and
    // the balance as they were.
    s.Grass().Cash = 8e15;
    s.Row(0, false, false)->OnClickBuy();
    EXPECT_EQ(s.Grass().SkillPoint, 0);
    EXPECT_EQ(s.Grass().SkillPointBuyCash, 0);
    EXPECT_DOUBLE_EQ(s.Grass().Cash, 8e15);
}

TEST(DialogSkillShop, SuperCashRowsAskFirstAndLeaveTheCashPriceAlone) {
    ShopStage s;
    s.stage.Save().SuperCash = 2500;
    s.Row(0, true, true)->OnClickBuy();
    auto* confirm =
        s.stage.Game().DialogController->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    ASSERT_TRUE(confirm->isShowing());
    EXPECT_EQ(s.Grass().SkillPoint, 0) << "nothing before the player confirms";
    confirm->Confirm();
    EXPECT_DOUBLE_EQ(s.stage.Save().SuperCash, 500);
    EXPECT_EQ(s.Grass().SkillPoint, 10);
    // The cash price follows SkillPointBuyCash, so points paid for in super cash must not count
    // there; the cash row still asks the starting 8.47e15.
    EXPECT_EQ(s.Grass().SkillPointBuyCash, 0);
    EXPECT_DOUBLE_EQ(s.Row(0, false, false)->Price(), 8.47e15);
}

TEST(DialogSkillShop, RowsReadMaxBeforeThePathMaximumWouldBePassed) {
    ShopStage s;
    s.stage.Save().SuperCash = 1e6;
    // Ten more would end at maximum + 1, so that row is closed; a single point ends at maximum -
    // 8, so its row stays open.
    s.Grass().SkillPointNetworth = s.Max() - 9;
    s.shop->UpdateData();
    DialogSkillShopItem* ten = s.Row(0, true, true);
    DialogSkillShopItem* one = s.Row(0, false, true);
    EXPECT_TRUE(ten->IsMaxSkillPoint());
    EXPECT_EQ(ten->ButtonCaption->Text(), std::string(dv::Text(DATA_TEXT::MAX)));
    EXPECT_FALSE(ten->BuyCost->GetGameObject().ActiveSelf());
    EXPECT_FALSE(one->IsMaxSkillPoint());
    // The handler is called directly, so the refusal has to come from the purchase itself and not
    // just from the caption.
    ten->OnClickBuy();
    EXPECT_DOUBLE_EQ(s.stage.Save().SuperCash, 1e6);
    EXPECT_EQ(s.stage.Game().ToastController->Text(),
              FormatText(DATA_TEXT::SKILL_SHOP::MAXED_TOAST,
                         std::string(DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT[0])));

    // Ten more now land exactly on the maximum, which is still allowed.
    s.Grass().SkillPointNetworth = s.Max() - 10;
    s.shop->UpdateData();
    EXPECT_FALSE(ten->IsMaxSkillPoint());
}

// Points that arrive while the confirmation is up and leave the path no room for the purchase:
// confirming then charges nothing, rather than taking super cash for points that would be dropped.
TEST(DialogSkillShop, PointsArrivingWhileTheConfirmationIsUpAreNotPaidForTwice) {
    struct Case {
        const char* name;
        bool ten;
        int arriving;  // points received while the confirmation is up
        bool bought;
    };
    // Each case starts ten below the maximum, so the room at Confirm is 10 - arriving: with 1
    // arriving, nine are left and a ten-pack no longer fits; with 9 arriving, one is left and a
    // single point still does.
    const Case cases[] = {
        {"ten, room for ten left", true, 0, true},
        {"ten, room for nine left", true, 1, false},
        {"one, room for one left", false, 9, true},
        {"one, the path full", false, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopStage s;
        s.stage.Save().SuperCash = 5000;
        s.Grass().SkillPointNetworth = s.Max() - 10;
        s.shop->UpdateData();
        DialogSkillShopItem* row = s.Row(0, c.ten, true);
        row->OnClickBuy();
        auto* confirm =
            s.stage.Game().DialogController->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
        ASSERT_TRUE(confirm->isShowing());
        // Lands between the tap and Confirm, so the room found at the tap is out of date and must
        // be checked again.
        row->AddSkillPoint(c.arriving, 0, false);
        // Counted after the arrival, so the comparison below measures the purchase alone.
        const int points = s.Grass().SkillPoint;
        confirm->Confirm();
        const double price = c.ten ? 2000 : 200;
        EXPECT_DOUBLE_EQ(s.stage.Save().SuperCash, c.bought ? 5000 - price : 5000);
        EXPECT_EQ(s.Grass().SkillPoint, points + (c.bought ? (c.ten ? 10 : 1) : 0));
        EXPECT_LE(s.Grass().SkillPointNetworth, s.Max());
        if (!c.bought) {
            EXPECT_EQ(s.stage.Game().ToastController->Text(),
                      FormatText(DATA_TEXT::SKILL_SHOP::MAXED_TOAST,
                                 std::string(DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT[0])));
        }
    }
}

TEST(DialogSkillShop, TheSuperShopButtonAsksTheMineLoadedAtTheTap) {
    ShopStage s;
    // A mine loaded after the shop was made: the one asked is the new one.
    FakeMineController& mine = AddFakeMineController(s.stage);
    s.shop->ButtonOpenSuperShop->Click();
    // A mine remembered from when the shop was shown would leave this count at 0.
    EXPECT_EQ(mine.superShopShown, 1);
}

}  // namespace
}  // namespace dv::test
