// The idle-cash offer as the player meets it: on the mine's start and on coming back to the app, through
// the dialog, its two buttons and the advert bridge, with the saved game checked after every step.
#include <gtest/gtest.h>

#include <string>

#include "ManagedMine.h"
#include "data/NumberFormatter.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "data/names/Tags.h"
#include "effects/CountUp.h"
#include "mine/idle/DialogIdleCash.h"
#include "mine/menu/TopMenuController.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

constexpr Ticks kSecond = kTicksPerSecond;

// One shaft, the elevator and the warehouse at level 1, each with a manager unless `warehouseManager` is
// off; `edit` may change the mine's record before the game reads it.
template <class Edit>
auto ManagedMine(bool warehouseManager, Edit edit) {
    return [=](MemoryPreferenceStore& store) {
        SavegameData save = test::ManagedMineSave(warehouseManager);
        save.Continents[ContinentType::Grass].Cash = 1000;
        edit(save.Mines[0]);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}
auto ManagedMine(bool warehouseManager = true) {
    return ManagedMine(warehouseManager, [](MineSavegame&) {});
}

class IdleStage : public ShellStage {
public:
    template <class Prepare>
    explicit IdleStage(Prepare prepare) : ShellStage(prepare) {
        BootIntoMine();
        auto made = std::make_unique<FakeAdsBridge>(Game().AdsManager->Answers());
        bridge = made.get();
        Game().AdsManager->SetBridge(std::move(made));
    }

    MineSavegame& Mine() { return Save().Mines[0]; }
    DialogIdleCash& Dialog() {
        return *Game().DialogController->Get<DialogIdleCash>(DialogId::DialogIdleCash);
    }
    bool Shown() {
        auto* dialog = Game().DialogController->Get<DialogIdleCash>(DialogId::DialogIdleCash);
        return dialog && dialog->isShowing();
    }
    // The app goes to the background with the mine's last earning just now, stays away, and comes back.
    void AwayFor(Ticks away) {
        Mine().MineLastTimeVisit = clock.NowTicks();
        GetWorld().ApplicationPause(true);
        clock.SetWallTicks(clock.NowTicks() + away);
        Frame();
        GetWorld().ApplicationPause(false);
    }
    double StoredCash() { return StoredSave()->Continents[ContinentType::Grass].Cash; }
    double StoredPending() { return StoredSave()->Mines.at(0).PendingIdleOffer; }

    FakeAdsBridge* bridge = nullptr;
};

TEST(IdleCashDialog, OffersOnReturnPayingThePlainAmountAtOnce) {
    struct Case {
        const char* what;
        bool warehouseManager;
        Ticks away;
        bool offered;
        int64_t paidSeconds;
        bool capped;
    };
    const Case cases[] = {
        {"59 s", true, 59 * kSecond, false, 0, false},
        {"60 s", true, 60 * kSecond, true, 60, false},
        {"40 days", true, 40 * kTicksPerDay, true, 2'592'000, true},
        {"no warehouse manager", false, 3 * kTicksPerDay, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdleStage stage(ManagedMine(c.warehouseManager));
        ASSERT_FALSE(stage.Shown()) << "a mine never earned in offers nothing on its first start";
        const double rate = stage.Mine().IdleCash;
        ASSERT_EQ(rate > 0, c.warehouseManager) << "only a mine managed throughout earns while idle";
        const double cash = stage.Data().GrassCash();

        stage.AwayFor(c.away);
        ASSERT_EQ(stage.Shown(), c.offered);
        const double offer = rate * static_cast<double>(c.paidSeconds);
        EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + offer);
        if (!c.offered) continue;
        EXPECT_DOUBLE_EQ(stage.StoredCash(), cash + offer) << "written the moment it is paid";
        EXPECT_DOUBLE_EQ(stage.StoredPending(), offer);
        DialogIdleCash& dialog = stage.Dialog();
        EXPECT_EQ(dialog.TextCash->Text(), NumberFormatter::MinifyFormat(offer));
        const std::string time = dialog.TextIdleTime->Text();
        EXPECT_EQ(time.ends_with(" (最大)"), c.capped) << time;
        EXPECT_EQ(dialog.ButtonCollect2->GetGameObject().GetComponentInChildren<RichTextLabel>()->Text(),
                  "收集 x2");

        dialog.ButtonCollect->Click();
        EXPECT_FALSE(stage.Shown());
        EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + offer) << "closing pays nothing more";
        EXPECT_DOUBLE_EQ(stage.StoredPending(), 0);
        stage.AwayFor(30 * kSecond);
        EXPECT_FALSE(stage.Shown()) << "a second offer needs another minute away";
    }
}

TEST(IdleCashDialog, TheAdvertPaysTheExtraOnceEvenWhenTheAppReturnsWhileItPlays) {
    IdleStage stage(ManagedMine());
    const double rate = stage.Mine().IdleCash;
    const double cash = stage.Data().GrassCash();
    stage.AwayFor(100 * kSecond);
    ASSERT_TRUE(stage.Shown());
    const double offer = rate * 100;

    stage.Dialog().ButtonCollect2->Click();
    EXPECT_EQ(stage.bridge->placements, std::vector<std::string>{"10004416"});
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + offer) << "nothing more before the advert is watched";

    // The advert runs long: the app returns more than a minute later, which hides every dialog.
    stage.AwayFor(90 * kSecond);
    EXPECT_TRUE(stage.Shown()) << "the offer awaiting its advert comes back as it was";
    EXPECT_EQ(stage.Dialog().TextCash->Text(), NumberFormatter::MinifyFormat(offer));
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + offer) << "neither paid again nor replaced";

    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(stage.Shown());
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + 2 * offer);
    EXPECT_DOUBLE_EQ(stage.StoredCash(), cash + 2 * offer);
    EXPECT_DOUBLE_EQ(stage.StoredPending(), 0);

    stage.bridge->Deliver();
    stage.Frame();
    stage.Dialog().OnHide();
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + 2 * offer) << "a second answer or close pays nothing";
}

// The back key closes the offer as its collect button does, paying the plain amount once; while its
// advert plays the key belongs to the advert, and the offer waits for the answer.
TEST(IdleCashDialog, TheBackKeyClosesTheOfferButNotWhileItsAdvertPlays) {
    IdleStage stage(ManagedMine());
    Input input([] { return DrawList{}; });
    const auto pressBack = [&] {
        input.Enqueue({PointerAction::Kind::Back, {}});
        input.BeginFrame();
        stage.Frame();
    };
    const double rate = stage.Mine().IdleCash;
    const double cash = stage.Data().GrassCash();

    stage.AwayFor(100 * kSecond);
    ASSERT_TRUE(stage.Shown());
    stage.Dialog().ButtonCollect2->Click();
    pressBack();
    EXPECT_TRUE(stage.Shown()) << "the advert on screen keeps the key";
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(stage.Shown());
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + 2 * rate * 100);

    const double before = stage.Data().GrassCash();
    stage.AwayFor(200 * kSecond);
    ASSERT_TRUE(stage.Shown());
    pressBack();
    EXPECT_FALSE(stage.Shown());
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), before + rate * 200) << "paid once, when it was offered";
    EXPECT_DOUBLE_EQ(stage.StoredPending(), 0) << "closed, not waiting to be shown again";
    pressBack();
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), before + rate * 200);
}

// A late answer pays the offer its advert was watched for, not the one on screen by then; collecting plain
// gives the advert up.
TEST(IdleCashDialog, ALateAdvertPaysTheOfferItWasWatchedFor) {
    IdleStage stage(ManagedMine(true, [](MineSavegame&) {}));
    stage.Save().Mines.push_back(stage.Mine());
    stage.Save().Mines[1].MineIndex = 1;
    stage.Save().Mines[1].IdleCash = 3;
    stage.Save().Mines[1].MineLastTimeVisit = stage.clock.NowTicks() - 100 * kSecond;
    stage.AwayFor(100 * kSecond);
    ASSERT_TRUE(stage.Shown());
    const double first = stage.Mine().PendingIdleOffer;
    stage.Dialog().ButtonCollect2->Click();

    // Another mine's offer comes up before the answer.
    ASSERT_TRUE(DialogIdleCash::ShowIdleCashGain(1, stage.clock.NowTicks(), 0));
    const double second = stage.Save().Mines[1].PendingIdleOffer;
    EXPECT_GE(second, 300);
    const double cash = stage.Data().GrassCash();
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + first) << "the first mine's offer, doubled";
    EXPECT_DOUBLE_EQ(stage.Mine().PendingIdleOffer, 0);
    EXPECT_DOUBLE_EQ(stage.Save().Mines[1].PendingIdleOffer, second) << "the one on screen stays as it was";
    EXPECT_TRUE(stage.Shown());

    // Its advert asked for, then collected plain: the answer that comes after pays nothing.
    stage.Dialog().ButtonCollect2->Click();
    stage.Dialog().ButtonCollect->Click();
    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + first);
    EXPECT_DOUBLE_EQ(stage.Save().Mines[1].PendingIdleOffer, 0);
}

TEST(IdleCashDialog, APendingOfferFromAKilledGameIsShownAgainWithoutPayingItAgain) {
    struct Case {
        const char* what;
        Ticks away;
        double newTime;  // seconds offered fresh on top
    };
    for (const Case& c : {Case{"killed just now", 0, 0}, Case{"killed an hour ago", 3600 * kSecond, 3600}}) {
        SCOPED_TRACE(c.what);
        IdleStage stage(ManagedMine(true, [&](MineSavegame& mine) {
            mine.PendingIdleOffer = 500;
            mine.PendingIdleSeconds = 300;
            // Stamped as the stage's clock stands when the mine opens, a second after the boot.
            mine.MineLastTimeVisit = kStageStart + kSecond - c.away;
        }));
        ASSERT_TRUE(stage.Shown());
        const double fresh = stage.Mine().IdleCash * c.newTime;
        EXPECT_NEAR(stage.Data().GrassCash(), 1000 + fresh, 1e-6) << "only the time since is paid now";
        EXPECT_EQ(stage.Dialog().TextCash->Text(), NumberFormatter::MinifyFormat(500 + fresh));
        stage.Dialog().ButtonCollect->Click();
        EXPECT_NEAR(stage.Data().GrassCash(), 1000 + fresh, 1e-6);
        EXPECT_DOUBLE_EQ(stage.StoredPending(), 0);
    }
}

TEST(IdleCashDialog, ABoostedOfferShowsItsExtraRisingAndTheBoostedPicture) {
    IdleStage stage(ManagedMine());
    stage.Mine().IdleBonusCashGain = 250;
    stage.AwayFor(60 * kSecond);
    ASSERT_TRUE(stage.Shown());
    DialogIdleCash& dialog = stage.Dialog();
    EXPECT_EQ(dialog.Background->Sprite(), "Images/UI/Cashgain/boosted");
    GameObject& extra = dialog.TextBonusCash->GetGameObject();
    ASSERT_TRUE(extra.ActiveSelf());
    const float start = extra.GetComponent<RectTransform>()->AnchoredPosition().y;
    stage.Run(DialogIdleCash::kBonusSeconds + 0.1);
    EXPECT_NEAR(extra.GetComponent<RectTransform>()->AnchoredPosition().y, start + DialogIdleCash::kBonusRise,
                1);
    EXPECT_NEAR(dialog.TextBonusCash->GetColor().a, 0, 1e-3);
    dialog.ButtonCollect->Click();

    // The next offer, with no extra, starts the display where it began and hides it.
    stage.AwayFor(60 * kSecond);
    ASSERT_TRUE(stage.Shown());
    EXPECT_FALSE(extra.ActiveSelf());
    EXPECT_EQ(dialog.Background->Sprite(), "Images/UI/Cashgain/Background");
}

// An x2 item boost running the whole time away earns the plain amount again as extra, paid with it.
TEST(IdleCashDialog, AnItemBoostRunningAllTheTimeAwayDoublesTheOffer) {
    IdleStage stage(ManagedMine());
    const double rate = stage.Mine().IdleCash;
    const double cash = stage.Data().GrassCash();
    const Ticks now = stage.clock.NowTicks();
    stage.Save().BoostMultipleStartTime.Set(2.0, now - 3600 * kSecond);
    stage.Save().BoostMultipleEndTime.Set(2.0, now + 10 * 3600 * kSecond);
    stage.AwayFor(3600 * kSecond);
    ASSERT_TRUE(stage.Shown());
    // The plain amount counts whole seconds, the extra the exact span: they may differ by under a second.
    EXPECT_NEAR(stage.Data().GrassCash(), cash + 2 * rate * 3600, rate);
    EXPECT_EQ(stage.Dialog().TextCash->Text(), NumberFormatter::MinifyFormat(2 * rate * 3600));
    EXPECT_TRUE(stage.Dialog().TextBonusCash->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

// The offer is banked when it shows, but the counter presents it only on collect: it counts up from
// the old amount while the coins fly to it.
TEST(IdleCashDialog, TheCounterCountsTheOfferUpOnlyWhenItIsCollected) {
    IdleStage stage(ManagedMine());
    const double cash = stage.Data().GrassCash();
    auto* menu = stage.GetWorld().FindObjectOfType<TopMenuController>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->CashCounter().Shown(), cash);

    stage.AwayFor(3600 * kSecond);
    ASSERT_TRUE(stage.Shown());
    const double offer = stage.StoredPending();
    ASSERT_GT(offer, 0);
    EXPECT_DOUBLE_EQ(stage.Data().GrassCash(), cash + offer) << "banked at once";
    EXPECT_EQ(menu->CashCounter().Shown(), cash) << "not collected yet";
    stage.Run(1);
    EXPECT_EQ(menu->CashCounter().Shown(), cash);

    stage.Dialog().ButtonCollect->Click();
    stage.Frame();
    GameObject* layer = stage.GetWorld().FindWithTag(TAG::EFFECT);
    ASSERT_NE(layer, nullptr);
    int coins = 0;
    for (size_t i = 0; i < layer->ChildCount(); ++i) coins += layer->Child(i)->Name() == "CoinItem";
    EXPECT_GT(coins, 0) << "coins fly to the counter";
    stage.Run(CountUp::kLongestSeconds / 2);
    const double midway = *menu->CashCounter().Shown();
    EXPECT_GT(midway, cash);
    EXPECT_LT(midway, cash + offer);
    stage.Run(CountUp::kLongestSeconds / 2 + 0.1);
    EXPECT_DOUBLE_EQ(*menu->CashCounter().Shown(), cash + offer);
}

}  // namespace
}  // namespace dv::test
