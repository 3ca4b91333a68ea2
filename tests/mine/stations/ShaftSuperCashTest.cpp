// The super-cash price of an unbought shaft and its purchase.
#include <gtest/gtest.h>

#include "mine/stations/CorridorLevelController.h"
#include "mine/MineController.h"
#include "mine/stations/ShaftSuperCashButton.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// The price grows with the ratio of cash price to idle income. For 1e6 and 10 the ratio is 1e5,
// its 0.79th power is about 8912, and 0.09 of that gives 802.
TEST(ShaftSuperCash, ThePriceFollowsTheContinentsIdleIncome) {
    struct Case {
        double cashPrice;
        double idle;
        // Empty means that the shaft is not offered for super cash at all, which is different from
        // a price of 10, the lowest one.
        std::optional<double> price;
    };
    const Case cases[] = {
        {1e6, 10, 802},          // (1e5)^0.79 × 0.09
        {100, 10, 10},           // never below 10
        {1e3, 1e6, 10},          // a tiny ratio still costs 10
        {1e8, 1, std::nullopt},  // 188036: not offered from 10000 on
        {1e6, 0, std::nullopt},  // no idle income, no offer
        {1e6, -5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cashPrice << " / " << c.idle);
        EXPECT_EQ(ShaftSuperCashButton::Price(c.cashPrice, c.idle), c.price);
    }
}

// Two bought shafts, the first managed with the elevator and the warehouse,
// so the mine earns idle income; the third shaft is on offer.
auto ManagedMine(double superCash, bool managed = true) {
    // Both values are captured by copy, because the function runs only after ManagedMine has
    // returned, when the stage prepares its store.
    return [superCash, managed](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        MineSavegame& mine = save.Mines[0];
        // One entry per bought shaft, holding its level: two entries leave tier 3 as the next
        // shaft to buy.
        mine.CorridorLevel = {2, 1};
        mine.ElevatorLevel = 2;
        mine.GroundLevel = 2;
        if (managed) {
            mine.CorridorManagerDictionary.Set(0, {21, "NO.1", 0, 0});
            mine.SetCorridorSavegame(1, 0);
            // The manager is stored under 0 and the current-manager field then names that same 0.
            // The two must agree for the station to count as managed; the warehouse below follows
            // the same pattern.
            mine.ElevatorManagerDictionary.Set(0, {31, "NO.1", 0, 0});
            mine.ElevatorCurrentManager = 0;
            mine.GroundManagerDictionary.Set(0, {2, "NO.1", 0, 0});
            mine.GroundCurrentManager = 0;
        }
        save.SuperCash = superCash;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

struct SuperCashStage : ShellStage {
    template <class Prepare>
    explicit SuperCashStage(Prepare prepare) : ShellStage(prepare) {
        BootIntoMine();
    }
    MineController& Mine() { return *GetWorld().FindObjectOfType<MineController>(); }
    ShaftSuperCashButton& Button(int tier) {
        return *Mine()
                    .Column()
                    .Shaft(tier)
                    ->GetGameObject()
                    .Find("InitGroup/ButtonNewShaftSuperCash")
                    ->GetComponent<ShaftSuperCashButton>();
    }
    template <class T>
    T* Dialog(DialogId id) {
        return Game().DialogController->Get<T>(id);
    }
};

TEST(ShaftSuperCash, TheButtonShowsOnlyWhileTheMineEarnsIdleIncome) {
    for (const bool managed : {true, false}) {
        SCOPED_TRACE(managed);
        SuperCashStage stage(ManagedMine(1e6, managed));
        ShaftSuperCashButton& button = stage.Button(3);
        EXPECT_EQ(button.GetGameObject().ActiveSelf(), managed);
        if (!managed) continue;
        // Price gives an empty result without idle income, so this guard makes sure the comparison
        // below is between real prices.
        ASSERT_GT(stage.Save().Mines[0].IdleCash, 0);
        EXPECT_EQ(button.CurrentPrice(),
                  ShaftSuperCashButton::Price(stage.Mine().ShaftPrice(3), stage.Data().TotalIdleCash()));
    }
}

// Confirmed, the shaft is bought and saved the moment the super cash is spent.
TEST(ShaftSuperCash, APurchaseIsConfirmedThenPaidAndSavedAtOnce) {
    SuperCashStage stage(ManagedMine(1e6));
    ShaftSuperCashButton& button = stage.Button(3);
    ASSERT_TRUE(button.CurrentPrice());
    // Price and cash are copied before the click, since the purchase changes the wallet and ends
    // the offer.
    const double price = *button.CurrentPrice();
    const double cash = stage.Data().GrassCash();
    button.OnPointerClick({});
    auto* confirm = stage.Dialog<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->isShowing());
    EXPECT_EQ(stage.Save().SuperCash, 1e6) << "nothing is paid before the player confirms";
    ASSERT_TRUE(confirm->OnClickConfirm);
    // Calling the dialog's callback stands in for the player's press on the confirm button. The
    // checks follow with no frame in between, so payment, purchase and save must all happen inside
    // this call.
    confirm->OnClickConfirm();
    EXPECT_DOUBLE_EQ(stage.Save().SuperCash, 1e6 - price);
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash) << "the cash price is not charged as well";
    ASSERT_GE(stage.Save().Mines[0].CorridorLevel.size(), 3u);
    // Index 2 is tier 3, and a newly bought shaft starts at level 1.
    EXPECT_EQ(stage.Save().Mines[0].CorridorLevel[2], 1);
    EXPECT_TRUE(stage.Mine().Column().Shaft(3)->IsActiveMine());
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "a bought shaft offers nothing";
}

TEST(ShaftSuperCash, ShortOfSuperCashTheOfferOfMoreOpensInstead) {
    // No offer costs less than 10, so 5 super cash falls short whatever price the button shows.
    SuperCashStage stage(ManagedMine(5));
    ShaftSuperCashButton& button = stage.Button(3);
    ASSERT_TRUE(button.CurrentPrice());
    button.OnPointerClick({});
    auto* notEnough = stage.Dialog<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash);
    ASSERT_NE(notEnough, nullptr);
    EXPECT_TRUE(notEnough->isShowing());
    // A refused purchase must leave both the wallet and the shaft as they were.
    EXPECT_EQ(stage.Save().SuperCash, 5);
    EXPECT_FALSE(stage.Mine().Column().Shaft(3)->IsActiveMine());
}

}  // namespace
}  // namespace dv::test
