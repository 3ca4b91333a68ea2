// The item shop, the super-cash hub and the doubled-income offer in a booted
// game over the shipped tables: what a purchase costs and starts, what owned
// items show, and what the offer records.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/names/IapPackageId.h"
#include "effects/EffectLayer.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "mine/boosts/BoostController.h"
#include "progression/shops/DialogIAPContent.h"
#include "progression/shops/DialogShop.h"
#include "progression/shops/DialogShopItem.h"
#include "progression/shops/DialogSuperShop.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/ReceiveEffect.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// Data/Item: a one-hour x2 boost for 20 super cash, an hour of instant cash
// for 30, and a five-minute x2 boost the shop does not sell.
constexpr int kHourBoost = 10;
constexpr double kHourBoostCost = 20;
constexpr int kInstantHour = 30;
constexpr int kNotForSale = 18;

// Boots into the mine and puts a fake in place of the advert bridge, so a test decides when an
// advert counts as watched. Purchases go through the real dialogs, and their effects are read from
// the save.
class ShopTest : public testing::Test {
protected:
    ShopTest() {
        stage.BootIntoMine();
        // The fake is built on the manager's own Answers(), so what it delivers arrives where a
        // real bridge's answers would.
        auto made = std::make_unique<FakeAdsBridge>(stage.Game().AdsManager->Answers());
        // Taken before the move below, which hands the fake to the manager and leaves made empty.
        bridge = made.get();
        stage.Game().AdsManager->SetBridge(std::move(made));
    }
    DialogController& Dialogs() { return *stage.Game().DialogController; }
    // Fetches a dialog without showing it, so a test can check that one has stayed closed. Shop(),
    // by contrast, opens the dialog.
    template <class T>
    T& Dialog(DialogId id) {
        T* dialog = Dialogs().Get<T>(id);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Opens the shop on every call. Tests change the inventory first and call this afterwards, so
    // the rows are drawn from the new state.
    DialogShop& Shop() {
        DialogShop* shop = DialogShop::Open();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // The boosts are kept by their multiple, so all x2 boosts share one end time. A missing entry
    // gives 0, which the tests read as no boost.
    Ticks BoostEnd(double multiple) {
        const Ticks* end = stage.Save().BoostMultipleEndTime.Find(multiple);
        return end ? *end : 0;
    }
    static bool Shown(const GameObject& o) { return o.ActiveSelf(); }

    ShellStage stage;
    FakeAdsBridge* bridge = nullptr;
};

TEST_F(ShopTest, BuyingWithExactlyEnoughOneShortAndAfterTheAdvert) {
    struct Case {
        const char* name;
        double superCash;
        bool watchAdvertFirst;
        bool bought;
        double left;
    };
    // The price is 20. Exactly 20 leaves 0, and 19 is refused and stays 19. In the last case the
    // advert's super cash is added to the 19 before the 20 are taken.
    const Case cases[] = {
        {"exactly enough", kHourBoostCost, false, true, 0},
        {"one short", kHourBoostCost - 1, false, false, kHourBoostCost - 1},
        {"one short, then the advert", kHourBoostCost - 1, true, true,
         kHourBoostCost - 1 + DialogNotEnoughSuperCash::kAdvertSuperCash - kHourBoostCost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one stage. The boost of the first case would otherwise still run: the
        // second would not read 0, and the third would lengthen it instead of starting a new one.
        stage.Save().BoostMultipleEndTime.Clear();
        stage.Save().BoostMultipleStartTime.Clear();
        stage.Data().SetSuperCash(c.superCash);
        DialogShop& shop = Shop();
        // Charges nothing yet. It leads to the confirmation when the cash suffices and to the
        // offer of more when it does not; the payment waits for the confirm button.
        shop.OnClickBuyItem(kHourBoost);
        auto& notEnough = Dialog<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash);
        if (c.watchAdvertFirst) {
            ASSERT_TRUE(notEnough.isShowing());
            notEnough.ButtonWatchAd->Click();
            // The click only asks for the advert. The reward comes when the fake delivers its
            // answer.
            bridge->Deliver();
            stage.Frame();
            EXPECT_FALSE(notEnough.isShowing());
            // The advert brings super cash but does not resume the purchase, so the item has to be
            // tapped again.
            shop.OnClickBuyItem(kHourBoost);
        }
        auto& confirm = Dialog<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
        EXPECT_EQ(confirm.isShowing(), c.bought);
        EXPECT_EQ(notEnough.isShowing(), !c.bought);
        if (confirm.isShowing()) confirm.ButtonConfirm->Click();
        // Closed by hand, so that a dialog left open here is not taken for the answer of the next
        // case.
        if (notEnough.isShowing()) notEnough.OnHide();

        EXPECT_DOUBLE_EQ(stage.Data().SuperCash(), c.left);
        // No frame has run since the confirm click, so the clock still stands at the moment the
        // boost began and the end can be compared exactly.
        const Ticks now = stage.clock.NowTicks();
        EXPECT_EQ(BoostEnd(2), c.bought ? now + 3600 * kTicksPerSecond : 0);
        EXPECT_FALSE(stage.Save().Inventory.Contains(kHourBoost)) << "a bought item is used, not kept";
        if (c.bought) {
            // Reads back what was written to the store, whereas Save() would show the live record
            // even if nothing had been written.
            const std::optional<SavegameData> stored = stage.StoredSave();
            ASSERT_TRUE(stored);
            EXPECT_DOUBLE_EQ(stored->SuperCash, c.left) << "paid and started are written together";
            EXPECT_TRUE(stored->BoostMultipleEndTime.Contains(2));
        }
    }
}

TEST_F(ShopTest, ABoostBoughtWhileTheSameRunsLengthensIt) {
    // Enough for two boosts at 20 each.
    stage.Data().SetSuperCash(2 * kHourBoostCost);
    auto& confirm = Dialog<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    Shop().OnClickBuyItem(kHourBoost);
    confirm.Confirm();
    const Ticks firstEnd = BoostEnd(2);
    // Lets time pass between the purchases. A second boost counted from now would end only a
    // little after firstEnd, while a lengthened one ends a full hour after it.
    stage.Run(2);
    Shop().OnClickBuyItem(kHourBoost);
    confirm.Confirm();
    EXPECT_EQ(BoostEnd(2), firstEnd + 3600 * kTicksPerSecond);
    EXPECT_DOUBLE_EQ(stage.Game().BoostController->Factors().Total(), 2) << "one longer x2, not x4";
}

TEST_F(ShopTest, OwnedItemsShowTheirCountAndUseButtonEvenWhenNotForSale) {
    stage.Save().Inventory.Set(kHourBoost, 2);
    stage.Save().Inventory.Set(kNotForSale, 1);
    DialogShop& shop = Shop();
    DialogShopItem* owned = shop.Row(kHourBoost);
    DialogShopItem* gift = shop.Row(kNotForSale);
    DialogShopItem* forSale = shop.Row(kInstantHour);
    // The rows are used through these pointers from here on, so a missing one has to end the test.
    ASSERT_TRUE(owned && gift && forSale);
    EXPECT_TRUE(Shown(owned->ButtonUse->GetGameObject()));
    EXPECT_FALSE(Shown(owned->ButtonBuy->GetGameObject()));
    EXPECT_EQ(owned->ButtonUseTextRemain->Text(), "2 次");
    EXPECT_TRUE(Shown(gift->GetGameObject()));
    EXPECT_EQ(gift->ButtonUseTextRemain->Text(), "1 次");
    EXPECT_TRUE(Shown(forSale->ButtonBuy->GetGameObject()));

    // An owned item is used at once, with no confirmation and no price. Its five minutes are the
    // 300 seconds below.
    gift->ButtonUse->Click();
    EXPECT_FALSE(stage.Save().Inventory.Contains(kNotForSale));
    EXPECT_EQ(BoostEnd(2), stage.clock.NowTicks() + 300 * kTicksPerSecond);
    EXPECT_FALSE(Shown(gift->GetGameObject())) << "the last one used, its row goes";
    owned->ButtonUse->Click();
    EXPECT_EQ(owned->ButtonUseTextRemain->Text(), "1 次");
    // The same x2 still runs from the gift, so the hour is added to its end: 300 + 3600 = 3900
    // seconds from now. The clock has not moved between the two clicks.
    EXPECT_EQ(BoostEnd(2), stage.clock.NowTicks() + (300 + 3600) * kTicksPerSecond);
}

TEST_F(ShopTest, InstantCashPaysTheHoursOfIdleIncomeAtOnce) {
    stage.Save().Inventory.Set(kInstantHour, 1);
    const double before = stage.Data().CashByContinent(0);
    // Worked out before the item is used, by the game's own idle-income function, for the 3600
    // seconds the item stands for.
    const double expected = BaseController::CashFromInstantTime(3600);
    Shop().OnClickUseItem(kInstantHour);
    // Without this an idle income of 0 would let the next check pass with nothing paid.
    EXPECT_GT(expected, 0);
    EXPECT_DOUBLE_EQ(stage.Data().CashByContinent(0), before + expected);
    EXPECT_FALSE(stage.Save().Inventory.Contains(kInstantHour));
}

// A use shows on its row on the effect layer, over the shop: stars for a boost, and coins to the
// counter for instant cash; no pop-up waits to be closed.
TEST_F(ShopTest, AUseShowsOnTheEffectLayerWithoutAPopUp) {
    struct Case {
        int item;
        bool coins;
    };
    for (const Case c : {Case{kHourBoost, false}, Case{kInstantHour, true}}) {
        SCOPED_TRACE(c.item);
        stage.Save().Inventory.Set(c.item, 1);
        DialogShop& shop = Shop();
        Shop().OnClickUseItem(c.item);
        EffectLayer* layer = EffectLayer::Of(stage.GetWorld());
        ASSERT_NE(layer, nullptr);
        GameObject& effects = layer->GetGameObject();
        EXPECT_NE(effects.FindChild("StarBurst"), nullptr);
        // The trail must be there for instant cash and must be absent for a boost, so both
        // outcomes are checked.
        EXPECT_EQ(effects.FindChild("CoinTrail") != nullptr, c.coins);
        EXPECT_EQ(effects.GetComponentInChildren<ReceiveEffect>(), nullptr);
        EXPECT_TRUE(shop.isShowing());
        // The burst goes by itself.
        stage.Run(3);
        // Also clears the way for the next case: a burst left over from the boost would pass for
        // the one the instant cash has to show.
        EXPECT_EQ(effects.FindChild("StarBurst"), nullptr);
        EXPECT_EQ(effects.FindChild("CoinTrail"), nullptr);
    }
}

TEST_F(ShopTest, TheHubShowsTheDialogsTheGameCarriesAndMakesWayForThem) {
    auto& hub = Dialog<DialogSuperShop>(DialogId::DialogSuperShop);
    hub.OnShow();
    // Named outright, because the loop below would also pass if nothing were available and nothing
    // shown.
    EXPECT_TRUE(hub.IsEntryShown(DialogId::DialogShop));
    for (DialogId id : DialogSuperShop::kEntries) {
        SCOPED_TRACE(RegistryEntry(id).templateName);
        // An entry is shown exactly when the game has its dialog, so this check needs no change
        // when another one becomes available.
        EXPECT_EQ(hub.IsEntryShown(id), DialogController::IsAvailable(id));
    }
    hub.OnClickEntry(DialogId::DialogShop);
    // The hub has to close itself when it opens an entry, so the two never lie over each other.
    EXPECT_FALSE(hub.isShowing());
    EXPECT_TRUE(Dialog<DialogShop>(DialogId::DialogShop).isShowing());
}

TEST_F(ShopTest, TheDoubledIncomeOfferRecordsItOnceWatchedAndSaysSoAfterwards) {
    auto& offer = Dialog<DialogIAPContent>(DialogId::DialogIAPContent);
    offer.OnShow();
    EXPECT_TRUE(Shown(offer.ButtonOffer->GetGameObject()));
    EXPECT_FALSE(Shown(*offer.OwnedGroup));
    // Taken before the offer, since the factor may already hold other boosts; the check at the end
    // is for twice this number.
    const double before = stage.Game().BoostController->Factors().Total();
    offer.ButtonOffer->Click();
    // A frame passes with the advert asked for but not yet delivered, so a reward given on the
    // click alone would show up here.
    stage.Frame();
    EXPECT_FALSE(stage.Save().IAPHavePurchaseIncomeX2) << "nothing before the advert is watched";
    bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(offer.isShowing());
    EXPECT_TRUE(stage.Save().IAPHavePurchaseIncomeX2);
    const auto& bought = stage.Save().PurchasedIAPPackage;
    // Counts the entries instead of merely looking for one, so a package recorded twice fails too.
    EXPECT_EQ(std::count(bought.begin(), bought.end(), std::string(IAP_PACKAGE_ID::X2_CASH_INCOME)), 1);
    EXPECT_EQ(stage.Game().ToastController->Text(), "金币收益加倍成功");
    EXPECT_DOUBLE_EQ(stage.Game().BoostController->Factors().Total(), before * 2);
    ASSERT_TRUE(stage.StoredSave());
    EXPECT_TRUE(stage.StoredSave()->IAPHavePurchaseIncomeX2) << "written at once";

    // Opened again, the offer has to read the recorded purchase: the button gives way to the group
    // for owners.
    offer.OnShow();
    EXPECT_FALSE(Shown(offer.ButtonOffer->GetGameObject()));
    EXPECT_TRUE(Shown(*offer.OwnedGroup));
}

}  // namespace
}  // namespace dv::test
