// The mine overview in a booted game over the shipped tables: one row per
// bought shaft with its manager or the empty seat, the shares of the output,
// and "activate" starting exactly the ready shaft managers.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/menu/TopMenuController.h"
#include "mine/overview/DialogMineOverview.h"
#include "mine/overview/MineOverviewShare.h"
#include "model/ManagerRoster.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

auto SavedMine(int shafts) {
    return [shafts](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        save.Mines[0].CorridorLevel.assign(static_cast<size_t>(shafts), 1);
        save.Mines[0].ElevatorLevel = 1;
        save.Mines[0].GroundLevel = 1;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

class OverviewStage {
public:
    // A mine of `shafts` bought shafts whose managers run the shafts in `managed`.
    OverviewStage(int shafts, std::vector<int> managed) : stage(SavedMine(shafts)) {
        stage.BootIntoMine();
        ManagerRoster roster(stage.Save().Mines.at(0), ManagerArea::Corridor);
        for (int tier : managed) {
            const int order = roster.NextBuyOrder();
            roster.Assign(tier, roster.Hire(roster.ManagerIdAt(order, 0, 0)).BuyOrder);
        }
        stage.Run(0.5);
        owner = stage.GetWorld().CreateObject("Listener");
        stage.Game().OnManagerSkillStartCallback.Add(owner, [this](ManagerArea area, int tier) {
            if (area == ManagerArea::Corridor) started.push_back(tier);
        });
    }

    // As the player gets there, the mine button of the menu (shown from the second shaft on), or straight.
    DialogMineOverview& Open(bool throughMenu = true) {
        auto* dialog = stage.Game().DialogController->Get<DialogMineOverview>(DialogId::DialogMineOverview);
        if (throughMenu) {
            auto* menu = stage.GetWorld().FindObjectOfType<TopMenuController>();
            EXPECT_TRUE(menu->IsShown(TopMenuController::Button::Mine));
            menu->Press(TopMenuController::Button::Mine);
        } else if (dialog) {
            dialog->OnShow();
        }
        EXPECT_TRUE(dialog && dialog->isShowing());
        stage.Frame();
        return *dialog;
    }
    static DialogManagerItem& Item(DialogMineOverview& dialog, int tier) {
        const Handle<DialogManagerItem>* item = dialog.DialogManagerItems().Find(tier);
        EXPECT_TRUE(item && *item) << "no row for shaft " << tier;
        return **item;
    }
    static std::string Share(DialogManagerItem& item) {
        return item.ValueGroupController->FindChild("ValueGreen")->GetComponent<RichTextLabel>()->Text();
    }
    static double Value(DialogManagerItem& item) {
        return item.ValueGroupController->FindChild("ValueWhite")->GetComponent<CoinController>()->Cash();
    }
    static bool SkillShown(DialogManagerItem& item) {
        return item.ButtonSkill->GetGameObject().ActiveInHierarchy();
    }

    ShellStage stage;
    GameObject* owner = nullptr;
    std::vector<int> started;
};

TEST(MineOverviewShare, StaysOffZeroAndOffAHundred) {
    struct Case {
        double shaft, mine;
        const char* shown;
    };
    const Case cases[] = {
        {1, 4, "25"},
        {5, 5, "99.99"},
        {1e30, 1e30, "99.99"},
        {0, 5, "0.01"},
        {1e-9, 1, "0.01"},
        // Nothing made yet: the floor, not a division by zero.
        {0, 0, "0.01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MineOverviewShare(c.shaft, c.mine), c.shown) << c.shaft << " of " << c.mine;
}

TEST(DialogMineOverview, ListsEveryBoughtShaftWithItsManagerOrTheEmptySeat) {
    OverviewStage o(3, {1, 3});
    DialogMineOverview& dialog = o.Open();
    ASSERT_EQ(dialog.DialogManagerItems().size(), 3u);
    EXPECT_FALSE(o.Item(dialog, 1).IsEmpty());
    EXPECT_TRUE(o.Item(dialog, 2).IsEmpty());
    EXPECT_FALSE(o.Item(dialog, 3).IsEmpty());
    EXPECT_EQ(o.Item(dialog, 2).TextName->Text(), " 矿井 2 等级 1");
    EXPECT_FALSE(o.SkillShown(o.Item(dialog, 2)));
    for (int tier : {1, 3}) EXPECT_TRUE(o.SkillShown(o.Item(dialog, tier))) << tier;
    // The overview form: no assign or sell button, the output instead.
    EXPECT_FALSE(o.Item(dialog, 1).ButtonAssign->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(o.Item(dialog, 1).ValueGroupController->ActiveInHierarchy());

    double sum = 0;
    for (int tier : {1, 2, 3}) sum += o.Value(o.Item(dialog, tier));
    EXPECT_GT(sum, 0);
    EXPECT_DOUBLE_EQ(
        dialog.ValueGroupController->FindChild("ValueWhite")->GetComponent<CoinController>()->Cash(), sum);
    for (int tier : {1, 2, 3})
        EXPECT_EQ(o.Share(o.Item(dialog, tier)), MineOverviewShare(o.Value(o.Item(dialog, tier)), sum) + "%");
    EXPECT_TRUE(dialog.ButtonActiveAll->Interactable());
}

TEST(DialogMineOverview, ActivateStartsEveryReadyShaftManagerOnceThenGreysOut) {
    OverviewStage o(3, {1, 3});
    DialogMineOverview& dialog = o.Open();
    dialog.ButtonActiveAll->Click();
    EXPECT_EQ(o.started, (std::vector<int>{1, 3}));
    // The rows read the started skills on their next frame, the button on the one after.
    o.stage.Run(0.1);
    ManagerRoster roster(o.stage.Save().Mines.at(0), ManagerArea::Corridor);
    for (int tier : {1, 3}) EXPECT_NE(roster.Assigned(tier)->TimeActiveSkill, 0) << tier;
    for (int tier : {1, 2, 3}) EXPECT_FALSE(o.SkillShown(o.Item(dialog, tier))) << tier;
    EXPECT_FALSE(dialog.ButtonActiveAll->Interactable());

    // Nothing ready: a second press starts nothing.
    o.started.clear();
    dialog.OnClickActivateAll();
    EXPECT_TRUE(o.started.empty());
}

// Headless, nobody watching, the open overview costs no frames of its own, yet
// the rows' skill buttons and "activate all" go out and come back on the same
// frames as when every frame is stepped, where a tap would find them.
TEST(DialogMineOverview, UnwatchedTheSkillButtonsTurnOnTheFramesTheyWouldEveryFrame) {
    struct Turns {
        // Frame counts, which both ways count alike (their game times round apart).
        int64_t rowOff = -1, rowOn = -1, buttonOff = -1, buttonOn = -1;
        int steps = 0;
    };
    const auto play = [](bool unwatched) {
        OverviewStage o(2, {1});
        DialogMineOverview& dialog = o.Open();
        DialogManagerItem& row = o.Item(dialog, 1);
        dialog.ButtonActiveAll->Click();
        const ManagerSkillTimes times = row.SkillTimes();
        const double span = times.activeSeconds + times.cooldownSeconds;
        EXPECT_GT(span, 60);
        Turns turns;
        const auto note = [&o](bool shown, int64_t& off, int64_t& on) {
            if (off < 0 && !shown) off = o.stage.clock.FrameCount();
            if (off >= 0 && on < 0 && shown) on = o.stage.clock.FrameCount();
        };
        o.stage.GetWorld().AddFrameHook(FramePhase::Render, [&](double) {
            ++turns.steps;
            note(o.SkillShown(row), turns.rowOff, turns.rowOn);
            note(dialog.ButtonActiveAll->Interactable(), turns.buttonOff, turns.buttonOn);
        });
        unwatched ? o.stage.RunUnwatched(span + 60) : o.stage.Run(span + 60);
        return turns;
    };
    const Turns every = play(false), jumped = play(true);
    ASSERT_GT(every.rowOn, every.rowOff);
    ASSERT_GT(every.buttonOn, every.buttonOff);
    EXPECT_EQ(jumped.rowOff, every.rowOff);
    EXPECT_EQ(jumped.rowOn, every.rowOn);
    EXPECT_EQ(jumped.buttonOff, every.buttonOff);
    EXPECT_EQ(jumped.buttonOn, every.buttonOn);
    EXPECT_LT(jumped.steps, every.steps / 20);
}

TEST(DialogMineOverview, AMineOfOneShaftIsAllOfItAndClosingDropsTheRows) {
    OverviewStage o(1, {});
    DialogMineOverview& dialog = o.Open(false);
    ASSERT_EQ(dialog.DialogManagerItems().size(), 1u);
    EXPECT_EQ(o.Share(o.Item(dialog, 1)), "99.99%");
    EXPECT_FALSE(dialog.ButtonActiveAll->Interactable());
    dialog.OnHide();
    EXPECT_TRUE(dialog.DialogManagerItems().empty());
}

}  // namespace
}  // namespace dv::test
