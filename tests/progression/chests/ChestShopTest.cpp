// The chest shop and its confirmation in a booted game over the shipped
// tables: a chest bought pays once and opens at the chest dialog, super cash
// short of the price opens the advert offer and changes nothing, the
// confirmation lists what each chest holds for certain, each chest is named
// with its rarity's mark, and the shop's super-shop button reaches the mine
// scene on screen at the tap.
#include <gtest/gtest.h>

#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/chests/DialogChestConfirm.h"
#include "progression/chests/DialogChestItem.h"
#include "progression/chests/DialogChestShop.h"
#include "progression/chests/OpenChest.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

struct ShopStage {
    explicit ShopStage(double superCash) {
        stage.BootIntoMine();
        stage.Data().SetSuperCash(superCash);
        stage.Save().ChestSavegames = {};
        shop = DialogChestShop::Open();
    }
    template <class T>
    T* Dialog(DialogId id) {
        return stage.Game().DialogController->Get<T>(id);
    }
    DialogChestItem* Item(ChestType type) {
        for (const auto& item : shop->Items)
            if (item && item->type == type) return item.Get();
        return nullptr;
    }
    ShellStage stage;
    DialogChestShop* shop = nullptr;
};

TEST(ChestShop, ABoughtChestIsPaidOnceAndOpensInTheChestDialog) {
    ShopStage s(1000);
    ASSERT_NE(s.shop, nullptr);
    const double price = ChestPrice(ChestType::Epic);
    ASSERT_GT(price, 0);
    s.Item(ChestType::Epic)->ButtonBuy->Click();
    auto* confirm = s.Dialog<DialogChestConfirm>(DialogId::DialogChestConfirm);
    ASSERT_TRUE(confirm->isShowing());
    EXPECT_EQ(confirm->Type(), ChestType::Epic);
    EXPECT_DOUBLE_EQ(s.stage.Data().SuperCash(), 1000) << "nothing paid before the player confirms";

    confirm->ButtonBuy->Click();
    EXPECT_DOUBLE_EQ(s.stage.Data().SuperCash(), 1000 - price);
    EXPECT_EQ(ChestController::ChestCount(ChestType::Epic), 1);
    EXPECT_FALSE(confirm->isShowing());
    EXPECT_FALSE(s.shop->isShowing());
    auto* chests = s.Dialog<OpenChest>(DialogId::OpenChest);
    ASSERT_TRUE(chests->isShowing());
    EXPECT_EQ(chests->CurrentChest()->type, ChestType::Epic);
}

TEST(ChestShop, SuperCashShortOfThePriceOffersAnAdvertAndChangesNothing) {
    // Short at the shop, and short again when the wallet dropped while the confirmation was up.
    for (bool atConfirm : {false, true}) {
        SCOPED_TRACE(atConfirm ? "at the confirmation" : "at the shop");
        ShopStage s(atConfirm ? 1000 : 10);
        s.Item(ChestType::Legendary)->ButtonBuy->Click();
        if (atConfirm) {
            s.stage.Data().SetSuperCash(10);
            s.Dialog<DialogChestConfirm>(DialogId::DialogChestConfirm)->ButtonBuy->Click();
        }
        auto* shortfall = s.Dialog<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash);
        EXPECT_TRUE(shortfall->isShowing());
        EXPECT_EQ(shortfall->AdId(), AD_PLACEMENT::ActiveChestShop);
        EXPECT_DOUBLE_EQ(s.stage.Data().SuperCash(), 10);
        EXPECT_EQ(ChestController::ChestCount(), 0);
    }
}

TEST(ChestShop, TheConfirmationListsWhatEachChestHoldsForCertain) {
    struct Case {
        ChestType type;
        std::array<bool, 4> lines;
        float spacing;
    };
    // Shipped loot: Rare holds 5 Rare parts for certain; Epic 20 Rare and 5 Epic (and a chance of a
    // Legendary); Legendary 80 Rare, 15 Epic and 3 Legendary.
    const Case cases[] = {{ChestType::Normal, {true, false, false, false}, 200},
                          {ChestType::Rare, {false, true, false, false}, 200},
                          {ChestType::Epic, {false, true, true, true}, 10},
                          {ChestType::Legendary, {false, true, true, true}, 10}};
    ShopStage s(0);
    auto* confirm = s.Dialog<DialogChestConfirm>(DialogId::DialogChestConfirm);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        confirm->OnShow(c.type);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(confirm->Lines[i]->GetGameObject().ActiveSelf(), c.lines[i]) << i;
        EXPECT_FLOAT_EQ(confirm->LineGroup->Spacing(), c.spacing);
    }
    confirm->OnShow(ChestType::Epic);
    EXPECT_EQ(confirm->Lines[3]->Text(), "10%机率获得传奇卡片");
    confirm->OnShow(ChestType::Normal);
    EXPECT_EQ(confirm->Lines[0]->Text(), "15随机卡片");
    EXPECT_EQ(confirm->ContainsText->Text(), "宝箱包含：");
}

// Rarity shows by shape as well as colour: each chest's name in the shop and
// on its confirmation starts with its rarity's mark.
TEST(ChestShop, EachChestIsNamedWithTheMarkOfItsRarity) {
    ShopStage s(0);
    auto* confirm = s.Dialog<DialogChestConfirm>(DialogId::DialogChestConfirm);
    for (ChestType type : {ChestType::Normal, ChestType::Rare, ChestType::Epic, ChestType::Legendary}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::string_view mark = DATA_RESOURCES::TEXT_SPRITE::RARITY_MARK.at(static_cast<size_t>(type));
        ASSERT_NE(s.Item(type), nullptr);
        EXPECT_EQ(s.Item(type)->NameText->Text().substr(0, mark.size()), mark);
        confirm->OnShow(type);
        EXPECT_EQ(confirm->TitleText->Text().substr(0, mark.size()), mark);
    }
}

// The mine's super-shop button opens this shop, so its own leads on to the hub rather than back here.
TEST(ChestShop, TheSuperShopButtonLeadsOnToTheHub) {
    ShopStage s(0);
    s.shop->ButtonSuperShop->Click();
    EXPECT_FALSE(s.shop->isShowing());
    auto* hub = s.stage.Game().DialogController->Get(DialogId::DialogSuperShop);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->isShowing());
}

}  // namespace
}  // namespace dv::test
