// Income boosts in the running game: deliveries multiplied, boosts running out, the advert boost
// dialog, the mine screen's panel and the overview, and boosts surviving a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/NumberFormatter.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/boosts/BoostController.h"
#include "mine/boosts/DialogBoostOverview.h"
#include "mine/boosts/Dialogx2AdBoost.h"
#include "mine/stations/GroundController.h"
#include "mine/stations/GroundWorkerController.h"
#include "mine/boosts/MineBoostController.h"
#include "mine/MineController.h"
#include "mine/idle/DialogIdleCash.h"
#include "shell/AdButtonController.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"
#include "shell/TapInput.h"

namespace dv::test {
namespace {

constexpr Ticks kSecond = kTicksPerSecond;
constexpr Ticks kMinute = 60 * kSecond;
constexpr Ticks kHour = 60 * kMinute;
// One advert's boost and the cap, in the whole seconds the game adds.
constexpr Ticks kOneAdvert = 14399 * kSecond;
constexpr Ticks kAdvertCap = 115199 * kSecond;

// What the saved game holds of the boosts, relative to the moment the game starts.
struct SavedBoosts {
    std::vector<std::pair<double, Ticks>> items;  // multiple, end from the start
    Ticks advertEnd = 0;                          // from the start; 0 = none
    bool incomeX2 = false;
};

// Two owned mines of Grass; the first with a shaft, the elevator and the warehouse.
SavegameData MineSave(const SavedBoosts& boosts, Ticks start) {
    SavegameData save;
    save.Mines.resize(2);
    save.Mines[1].MineIndex = 1;
    save.CurrentMineUnlocked = 1;
    save.Mines[0].CorridorLevel.assign(1, 1);
    save.Mines[0].ElevatorLevel = 1;
    save.Mines[0].GroundLevel = 1;
    save.Mines[0].MineLastTimeVisit = start;
    for (auto [multiple, end] : boosts.items) {
        save.BoostMultipleEndTime.Set(multiple, start + end);
        save.BoostMultipleStartTime.Set(multiple, start);
    }
    if (boosts.advertEnd != 0) {
        save.Mines[0].MineBoostx2EndTime = start + boosts.advertEnd;
        save.Mines[0].MineBoostx2StartTime = start;
    }
    if (boosts.incomeX2) save.UnlockIncomeX2();
    return save;
}

// The game booted into the first mine with an advert bridge the test answers.
class BoostStage : public ShellStage {
public:
    explicit BoostStage(const SavedBoosts& boosts = {})
        : BoostStage(WriteSavegameJson(MineSave(boosts, kStageStart))) {}
    explicit BoostStage(const std::string& savedJson, Ticks bootAt = kStageStart)
        : ShellStage([&savedJson](MemoryPreferenceStore& store) {
              store.SetString(PLAYER_PEF::SAVE_GAME_DATA, savedJson);
          }) {
        clock.SetWallTicks(bootAt);
        BootIntoMine();
        auto made = std::make_unique<FakeAdsBridge>(Game().AdsManager->Answers());
        bridge = made.get();
        Game().AdsManager->SetBridge(std::move(made));
    }

    // Starts these boosts now, their ends a second later than the offsets say: the next frames (less
    // than a second on) see whole seconds left equal to the offsets.
    void Apply(const SavedBoosts& boosts) {
        SavegameData& save = Save();
        const Ticks now = clock.NowTicks();
        const Ticks base = now + kTicksPerSecond;
        for (auto [multiple, end] : boosts.items) {
            save.BoostMultipleEndTime.Set(multiple, base + end);
            save.BoostMultipleStartTime.Set(multiple, now);
        }
        if (boosts.advertEnd != 0) {
            save.Mines[0].MineBoostx2EndTime = base + boosts.advertEnd;
            save.Mines[0].MineBoostx2StartTime = now;
        }
        if (boosts.incomeX2) save.UnlockIncomeX2();
    }

    BoostController& Boosts() { return *Game().BoostController; }
    MineController& Mine() { return *GetWorld().FindObjectOfType<MineController>(); }
    MineBoostController& Panel() { return *GetWorld().FindObjectOfType<MineBoostController>(true); }
    template <class T>
    T& Dialog(DialogId id) {
        T* dialog = Game().DialogController->Get<T>(id);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Cash credited by one delivery of `amount` through the warehouse, run to its end.
    double Deliver(double amount) {
        const double before = Save().Continents[ContinentType::Grass].Cash;
        Mine().Elevator().CompleteCollect(amount);
        Mine().Ground().Workers().front()->OnTap();
        Run(30);
        EXPECT_DOUBLE_EQ(Mine().Elevator().HouseCash(), 0) << "the delivery did not finish";
        return Save().Continents[ContinentType::Grass].Cash - before;
    }
    // Watches the advert of the boost dialog: a press, then the bridge's answer on the next frame.
    void WatchAdvert() {
        Dialog<Dialogx2AdBoost>(DialogId::Dialogx2AdBoost).OnShow();
        PressWatchAd();
        bridge->Deliver();
        Frame();
    }
    void PressWatchAd() {
        auto& dialog = Dialog<Dialogx2AdBoost>(DialogId::Dialogx2AdBoost);
        dialog.ButtonWatchAd->GetGameObject().GetComponent<Button>()->Click();
    }

    FakeAdsBridge* bridge = nullptr;
};

std::string Text(const Handle<RichTextLabel>& label) {
    return label ? label->Text() : "<missing>";
}

TEST(Boosts, EveryDeliveryIsCreditedTimesTheTotalFactor) {
    struct Case {
        const char* what;
        SavedBoosts boosts;
        double factor;
    };
    const Case cases[] = {
        {"no boost", {}, 1},
        {"x2 item", {{{2, kHour}}}, 2},
        {"x2 and x4 items add up", {{{2, kHour}, {4, kHour}}}, 6},
        {"advert boost", {{}, kHour}, 2},
        {"items, advert and the doubling multiply", {{{2, kHour}, {4, kHour}}, kHour, true}, 24},
        {"the doubling alone", {{}, 0, true}, 2},
        {"an item that already ended", {{{4, -2 * kSecond}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoostStage stage;
        stage.Apply(c.boosts);
        EXPECT_DOUBLE_EQ(stage.Boosts().TotalBoostFactor(), c.factor);
        EXPECT_DOUBLE_EQ(stage.Deliver(5), 5 * c.factor);
    }
}

TEST(Boosts, ABoostRunningOutMidRunStopsMultiplyingAndIsForgotten) {
    BoostStage stage;
    stage.Apply({{{2, 3 * kMinute}, {4, 6 * kMinute}}, 4 * kMinute});
    EXPECT_DOUBLE_EQ(stage.Deliver(10), 10 * 2 * 6);

    stage.Run(3 * 60);  // the x2 item has ended
    EXPECT_DOUBLE_EQ(stage.Boosts().TotalBoostFactor(), 2 * 4);
    EXPECT_FALSE(stage.Save().BoostMultipleEndTime.Contains(2));
    EXPECT_FALSE(stage.Save().BoostMultipleStartTime.Contains(2));
    EXPECT_DOUBLE_EQ(stage.Deliver(10), 10 * 2 * 4);

    stage.Run(60);  // the advert boost has ended
    EXPECT_EQ(stage.Save().Mines[0].MineBoostx2EndTime, 0);
    EXPECT_FALSE(stage.Boosts().IsInAdBoostTime());
    EXPECT_DOUBLE_EQ(stage.Deliver(10), 10 * 4);

    stage.Run(2 * 60);  // nothing runs any more
    EXPECT_TRUE(stage.Save().BoostMultipleEndTime.empty());
    EXPECT_FALSE(stage.Boosts().HaveBoost());
    EXPECT_DOUBLE_EQ(stage.Deliver(10), 10);
    EXPECT_FALSE(stage.Panel().BoostPanel->ActiveSelf());
}

// A mine that is not earning banks what an ended item boost earned it before the record goes, every
// owned mine, not only the one on screen.
TEST(Boosts, AnItemEndingWhileAMineIsIdleBanksItsExtraForThatMine) {
    SavegameData save = MineSave({}, kStageStart);
    save.Mines[1].IdleCash = 10;
    save.Mines[1].MineLastTimeVisit = kStageStart - 2 * kHour;
    save.BoostMultipleStartTime.Set(4, kStageStart - 3 * kHour);
    save.BoostMultipleEndTime.Set(4, kStageStart + kMinute);
    BoostStage stage(WriteSavegameJson(save));

    stage.Run(2 * 60);
    EXPECT_FALSE(stage.Save().BoostMultipleEndTime.Contains(4));
    // x4 from the last earning, two hours and a minute before the end: three times the base extra.
    EXPECT_NEAR(stage.Save().Mines[1].IdleBonusCashGain, 3 * 10 * (2 * 3600 + 60), 1e-6);
}

// Coming back to a mine that earned while away: the boosts that ran all along add their share to the
// offer. While the advert ran the income was doubled on top of the item's multiple.
TEST(Boosts, TheIdleOfferCarriesTheExtraOfTheBoostsThatRanWhileAway) {
    struct Case {
        const char* what;
        bool item;
        bool advert;
        double extraPerBase;
    };
    const Case cases[] = {
        {"no boost", false, false, 0},
        {"an x2 item all along", true, false, 1},
        {"an x2 item and the advert all along", true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavegameData save = MineSave({}, kStageStart);
        MineSavegame& mine = save.Mines[0];
        mine.MineLastTimeVisit = kStageStart - 2 * kHour;
        mine.CorridorManagerDictionary.Set(0, {21, "NO.1", 0, 0});
        mine.SetCorridorSavegame(1, 0);
        mine.ElevatorManagerDictionary.Set(0, {31, "NO.1", 0, 0});
        mine.ElevatorCurrentManager = 0;
        mine.GroundManagerDictionary.Set(0, {2, "NO.1", 0, 0});
        mine.GroundCurrentManager = 0;
        if (c.item) {
            save.BoostMultipleStartTime.Set(2, kStageStart - 3 * kHour);
            save.BoostMultipleEndTime.Set(2, kStageStart + kHour);
        }
        if (c.advert) {
            mine.MineBoostx2StartTime = kStageStart - 3 * kHour;
            mine.MineBoostx2EndTime = kStageStart + kHour;
        }
        BoostStage stage(WriteSavegameJson(save));
        auto& offer = stage.Dialog<DialogIdleCash>(DialogId::DialogIdleCash);
        ASSERT_TRUE(offer.isShowing());
        const double rate = stage.Save().Mines[0].IdleCash;
        ASSERT_GT(rate, 0);
        const double away =
            SecondsFromTicks(stage.Save().Mines[0].MineLastTimeVisit - (kStageStart - 2 * kHour));
        EXPECT_NEAR(offer.idleCash, (1 + c.extraPerBase) * rate * away, 2 * (1 + c.extraPerBase) * rate);
    }
}

TEST(Boosts, AdvertsExtendTheBoostFromTheLaterOfItsEndAndNowUpToTheCap) {
    struct Case {
        const char* what;
        Ticks savedEnd;  // from now; 0 = no boost
        int adverts;
    };
    const Case cases[] = {
        {"one advert", 0, 1},
        {"two adverts", 0, 2},
        {"nine adverts stop at the cap", 0, 9},
        {"a running boost grows from its end", 3 * kHour, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoostStage stage;
        stage.Apply({{}, c.savedEnd});
        const Ticks savedEnd = stage.Save().Mines[0].MineBoostx2EndTime;
        stage.WatchAdvert();
        const Ticks firstAnswer = stage.clock.NowTicks();
        for (int i = 1; i < c.adverts; ++i) stage.WatchAdvert();
        const Ticks lastAnswer = stage.clock.NowTicks();

        const Ticks from = savedEnd != 0 ? savedEnd : firstAnswer;
        EXPECT_EQ(stage.Save().Mines[0].MineBoostx2EndTime,
                  std::min(from + c.adverts * kOneAdvert, lastAnswer + kAdvertCap));
        EXPECT_TRUE(stage.Boosts().IsInAdBoostTime());
        EXPECT_DOUBLE_EQ(stage.Boosts().TotalBoostFactor(), 2);
        ASSERT_EQ(stage.bridge->placements.size(), static_cast<size_t>(c.adverts));
        EXPECT_EQ(stage.bridge->placements.back(), AD_PLACEMENT::ActiveGainDouble);
    }
}

// An end left over from days ago on a mine nobody looked at (a continent-wide boost, say) is cleared
// and must not swallow the next advert.
TEST(Boosts, AnAdvertOnAStaleEndCountsFromNow) {
    BoostStage stage;
    stage.Save().Mines[1].MineBoostx2EndTime = kStageStart - 48 * kHour;
    stage.Save().Mines[1].MineBoostx2StartTime = kStageStart - 52 * kHour;
    stage.Frame();
    EXPECT_EQ(stage.Save().Mines[1].MineBoostx2EndTime, 0);
    EXPECT_EQ(stage.Save().Mines[1].MineBoostx2StartTime, 0);

    stage.Save().Mines[1].MineBoostx2EndTime = kStageStart - 48 * kHour;
    stage.Boosts().MineAdBoostx2(1);
    const Ticks now = stage.clock.NowTicks();
    EXPECT_EQ(stage.Save().Mines[1].MineBoostx2EndTime, now + kOneAdvert);
    EXPECT_EQ(stage.Save().Mines[1].MineBoostx2StartTime, now);
    // A mine that is not owned is left alone.
    stage.Boosts().MineAdBoostx2(7);
    EXPECT_EQ(stage.Save().Mines.size(), 2u);
}

// The dialog is only hidden when closed, so a watched advert is still due: it goes to the mine the
// dialog was shown for, even when the player has moved to another mine meanwhile.
TEST(Boosts, AnAnswerAfterTheDialogClosedCreditsTheMineItWasShownFor) {
    BoostStage stage;
    auto& dialog = stage.Dialog<Dialogx2AdBoost>(DialogId::Dialogx2AdBoost);
    dialog.OnShow();
    stage.PressWatchAd();
    dialog.OnHide();
    stage.Save().CurrentMine = 1;
    stage.bridge->Deliver();
    stage.Frame();
    const Ticks end = stage.Save().Mines[0].MineBoostx2EndTime;
    EXPECT_EQ(end, stage.clock.NowTicks() + kOneAdvert);
    EXPECT_EQ(stage.Save().Mines[1].MineBoostx2EndTime, 0);

    // One answer, one boost.
    stage.Run(1);
    EXPECT_EQ(stage.Save().Mines[0].MineBoostx2EndTime, end);
}

TEST(Boosts, TheAdvertDialogShowsTheTimeLeftAndWhatOneMoreAdvertWouldGive) {
    BoostStage stage;
    auto& dialog = stage.Dialog<Dialogx2AdBoost>(DialogId::Dialogx2AdBoost);
    dialog.OnShow();
    stage.Frame();
    EXPECT_FALSE(dialog.TextRemainTime->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(dialog.ImageFillBar->FillAmount(), 0);
    EXPECT_FLOAT_EQ(dialog.ImageFillBarAlpha->FillAmount(), 0);
    EXPECT_EQ(Text(dialog.TextContent),
              "x2倍收入煤矿的时间增加" + NumberFormatter::FormatTimeString(14399, false) + "!");
    EXPECT_EQ(Text(dialog.MineTypeIcon), DATA_RESOURCES::TEXT_SPRITE::COAL);

    stage.Apply({{}, 2 * kHour});
    stage.Frame();
    const double remain = SecondsFromTicks(stage.Save().Mines[0].MineBoostx2EndTime - stage.clock.NowTicks());
    const double cap = 115199.9934464;
    ASSERT_TRUE(dialog.TextRemainTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(dialog.TextRemainTime), NumberFormatter::FormatTimeString(int64_t{2 * 3600}, true));
    EXPECT_NEAR(dialog.ImageFillBar->FillAmount(), remain / cap, 1e-5);
    EXPECT_NEAR(dialog.ImageFillBarAlpha->FillAmount(), (remain + 14399.9991808) / cap, 1e-5);

    // Near the cap the preview stops at a full bar.
    stage.Save().Mines[0].MineBoostx2EndTime = stage.clock.NowTicks() + 30 * kHour;
    stage.Frame();
    EXPECT_FLOAT_EQ(dialog.ImageFillBarAlpha->FillAmount(), 1);

    // Ended: the time goes, and the saved end is cleared.
    stage.Save().Mines[0].MineBoostx2EndTime = stage.clock.NowTicks();
    stage.Frame();
    EXPECT_FALSE(dialog.TextRemainTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage.Save().Mines[0].MineBoostx2EndTime, 0);
}

TEST(Boosts, ThePanelShowsTheTotalAndTheFirstEndOrInfinity) {
    struct Case {
        const char* what;
        SavedBoosts boosts;
        bool shown;
        std::string multiple;
        std::string duration;
        std::string caption;
    };
    const std::string infinity(DATA_RESOURCES::TEXT_SPRITE::INFINITY_SPRITE);
    const std::string hour = NumberFormatter::FormatTimeString(int64_t{3600}, false);
    const std::string halfHour = NumberFormatter::FormatTimeString(int64_t{1800}, false);
    const Case cases[] = {
        {"nothing", {}, false, "", "", "Boost"},
        {"items and advert", {{{2, 2 * kHour}, {4, 3 * kHour}}, kHour}, true, "x12", hour, hour},
        {"an item ends first", {{{2, kMinute * 30}}, kHour}, true, "x4", halfHour, hour},
        {"items alone", {{{2, kHour}}}, true, "x2", hour, "Boost"},
        {"the doubling alone never ends", {{}, 0, true}, true, "x2", infinity, "Boost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoostStage stage;
        // The top menu's boost button: its caption follows the advert boost, shown or not.
        GameObject* menu = stage.GetWorld().Find("Canvas")->FindChild("TopMenu");
        auto* caption = menu->Find("ButtonBoost/Caption")->GetComponent<RichTextLabel>();
        stage.Apply(c.boosts);
        stage.Frame();
        MineBoostController& panel = stage.Panel();
        EXPECT_EQ(panel.BoostPanel->ActiveSelf(), c.shown);
        EXPECT_EQ(caption->Text(), c.caption);
        if (!c.shown) continue;
        EXPECT_EQ(Text(panel.CashMultipleText), c.multiple);
        EXPECT_EQ(Text(panel.IdleMultipleText), c.multiple);
        EXPECT_EQ(Text(panel.CashDurationText), c.duration);
        EXPECT_EQ(Text(panel.IdleDurationText), c.duration);
    }
}

TEST(Boosts, ATapOnThePanelOrTheBarOpensTheOverviewOnlyWhileABoostRuns) {
    BoostStage stage;
    TapInput finger(stage);
    stage.Frame();
    MineBoostController& panel = stage.Panel();
    panel.OpenOverview();
    auto& overview = stage.Dialog<DialogBoostOverview>(DialogId::DialogBoostOverview);
    EXPECT_FALSE(overview.isShowing());

    stage.Apply({{{2, kHour}}});
    stage.Frame();
    ASSERT_TRUE(panel.BoostPanel->ActiveSelf());
    finger.Tap("Canvas/MineBoost/BoostPanel");
    EXPECT_TRUE(overview.isShowing());

    // The bar away from the panel, and nothing running: the tap does nothing.
    overview.OnHide();
    stage.Save().BoostMultipleEndTime.Erase(2);
    stage.Save().BoostMultipleStartTime.Erase(2);
    finger.Tap("Canvas/TopMenu/TopDown");
    EXPECT_FALSE(overview.isShowing());
    // With a boost it opens the overview (the panel covers the bar's middle, so the bar is clicked).
    stage.Apply({{{2, kHour}}});
    stage.Frame();
    Button* bar = stage.GetWorld().Find("Canvas/TopMenu/TopDown")->GetComponent<Button>();
    ASSERT_NE(bar, nullptr);
    bar->Click();
    EXPECT_TRUE(overview.isShowing());
}

// As a player (or the autoplay bot) does it: the boost button, the advert, the boost running.
TEST(Boosts, TheBoostButtonsAdvertStartsTheBoostThroughTheGamesInput) {
    SavegameData save = MineSave({}, kStageStart);
    save.Mines[0].CorridorLevel = {1, 1};
    BoostStage stage(WriteSavegameJson(save));
    TapInput finger(stage);
    stage.Frame();
    finger.Tap("Canvas/TopMenu/ButtonBoost");
    auto& dialog = stage.Dialog<Dialogx2AdBoost>(DialogId::Dialogx2AdBoost);
    ASSERT_TRUE(dialog.isShowing());
    finger.Tap("ButtonWatchAd");
    ASSERT_EQ(stage.bridge->placements,
              std::vector<std::string>{std::string(AD_PLACEMENT::ActiveGainDouble)});
    EXPECT_FALSE(stage.Boosts().IsInAdBoostTime()) << "nothing before the advert was watched";

    stage.bridge->Deliver();
    stage.Frame();
    EXPECT_EQ(stage.Boosts().CurrentAdRemainTime(), kOneAdvert);
    stage.Frame();
    GameObject* menu = stage.GetWorld().Find("Canvas")->FindChild("TopMenu");
    EXPECT_EQ(menu->Find("ButtonBoost/Caption")->GetComponent<RichTextLabel>()->Text(),
              NumberFormatter::FormatTimeString(int64_t{14398}, false));
    EXPECT_TRUE(dialog.TextRemainTime->GetGameObject().ActiveSelf());
}

TEST(Boosts, TheOverviewListsEveryRunningBoostAndTheirProduct) {
    struct Case {
        const char* what;
        SavedBoosts boosts;
        std::string left, middle, right;
    };
    const std::string infinity(DATA_RESOURCES::TEXT_SPRITE::INFINITY_SPRITE);
    auto time = [](int64_t seconds) { return NumberFormatter::FormatTimeString(seconds, false) + "\n"; };
    const Case cases[] = {
        {"nothing", {}, "", "", ""},
        {"the doubling alone", {{}, 0, true}, "\n", "2x Infinity Boost\n", infinity + "\n"},
        {"one item", {{{4, kHour}}}, "\n", "4x Income Boost\n", time(3600)},
        {"items, doubling and advert",
         {{{4, 2 * kHour}, {2, kHour}}, 3 * kHour, true},
         "+\n+\n\nx\nx\n=\n",
         "2x Income Boost\n4x Income Boost\n\n2x Infinity Boost\n2x Ad Watched\n24x Income",
         time(3600) + time(7200) + "\n" + infinity + "\n" + time(3 * 3600)},
        {"one item and the advert",
         {{{2, kHour}}, 2 * kHour},
         "\nx\n=\n",
         "2x Income Boost\n2x Ad Watched\n4x Income",
         time(3600) + time(7200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoostStage stage;
        stage.Apply(c.boosts);
        auto& overview = stage.Dialog<DialogBoostOverview>(DialogId::DialogBoostOverview);
        overview.OnShow();
        stage.Frame();
        EXPECT_EQ(Text(overview.LeftText), c.left);
        EXPECT_EQ(Text(overview.MiddleText), c.middle);
        EXPECT_EQ(Text(overview.RightText), c.right);
    }
}

// Only end times are saved, so a boost runs on while the game is closed and is still there, shorter,
// after a restart; one that ended meanwhile is gone and multiplies nothing.
TEST(Boosts, BoostsSurviveARestartByTheirSavedEnds) {
    std::string saved;
    {
        BoostStage stage(SavedBoosts{{{2, 2 * kHour}}});
        stage.WatchAdvert();
        stage.GetWorld().ApplicationPause(true);
        saved = stage.store.GetString(PLAYER_PEF::SAVE_GAME_DATA);
    }
    {
        BoostStage stage(saved, kStageStart + kHour);
        EXPECT_DOUBLE_EQ(stage.Boosts().TotalBoostFactor(), 4);
        EXPECT_NEAR(SecondsFromTicks(stage.Boosts().MinRemainTime()), 3600 - 1.2, 0.1);
        EXPECT_DOUBLE_EQ(stage.Deliver(5), 5 * 4);
    }
    {
        BoostStage stage(saved, kStageStart + 3 * kHour);
        EXPECT_DOUBLE_EQ(stage.Boosts().TotalBoostFactor(), 2) << "the advert boost runs four hours";
        EXPECT_TRUE(stage.Save().BoostMultipleEndTime.empty());
        EXPECT_DOUBLE_EQ(stage.Deliver(5), 5 * 2);
    }
}

}  // namespace
}  // namespace dv::test
