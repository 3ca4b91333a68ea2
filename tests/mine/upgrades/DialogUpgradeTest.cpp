// The upgrade dialog over the shipped tables: what one press buys, what it
// charges, and that the instance shared by every station of a kind stays
// usable whatever station it showed before.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "mine/upgrades/DialogUpgradeItem.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "model/MineModel.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

// A station in play as the dialog sees it: its level-up raises the model.
class FakeStation : public Behaviour, public IUpgradeStation {
public:
    Model UpgradeModel() const override { return model; }
    void LevelUp(int levels) override {
        // The generic lambda serves whichever model pointer the variant holds and dereferences it,
        // so a real model must be in place before a level-up.
        std::visit([levels](auto* m) { m->SetLevel(m->Level() + levels); }, model);
        ++levelUps;
    }
    // The null shaft is only a starting value; Station() replaces it before a dialog is shown the
    // object.
    Model model = static_cast<CorridorModel*>(nullptr);
    // Counts calls, not levels: one press that buys twelve levels adds 1.
    int levelUps = 0;
};

// Boots a ShellStage and takes the dialogs, the wallet and the mine models from it; only the
// station is a fake. GoogleTest builds a new fixture for each test, but cases looped inside one
// test share the stage. That is why each round sets level and cash again and hides the dialog
// before the next one.
class DialogUpgradeTest : public ::testing::Test {
protected:
    DialogUpgradeTest() {
        stage.Boot();
        stage.Frame();
        mine = stage.Game().MineModels.at(0).get();
    }

    DialogUpgrade& Dialog(DialogId id) {
        auto* dialog = stage.Game().DialogController->Get<DialogUpgrade>(id);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Each call adds a new object to the stage's world, so its counter starts at 0 even when the
    // model was shown before through another station. The reference lasts only as long as that
    // object.
    FakeStation& Station(IUpgradeStation::Model model) {
        auto* station = stage.GetWorld().CreateObject("Station")->AddComponent<FakeStation>();
        station->model = model;
        return *station;
    }
    // std::visit instantiates the lambda for each type the variant can hold, so a model type added
    // to it must offer Level(), SetLevel() and MaxLevel() or these helpers stop compiling.
    static int Level(const IUpgradeStation::Model& model) {
        return std::visit([](auto* m) { return m->Level(); }, model);
    }
    static void SetLevel(const IUpgradeStation::Model& model, int level) {
        std::visit([level](auto* m) { m->SetLevel(level); }, model);
    }
    static int MaxLevel(const IUpgradeStation::Model& model) {
        return std::visit([](auto* m) { return m->MaxLevel(); }, model);
    }
    void SetCash(double cash) { stage.Data().SetCash(cash); }
    double Cash() { return stage.Data().Cash(); }

    test::ShellStage stage;
    // Borrowed from the stage's list of models, so it must not be deleted here or used once the
    // stage is gone.
    MineModel* mine = nullptr;
};

TEST_F(DialogUpgradeTest, EachPressChargesThePriceShownAndReachesTheLevelShown) {
    struct Case {
        const char* name;
        DialogId dialog;
        int levelsBelowMax;  // where the station starts; 0 means level 1
        UpgradeFactor factor;
        int expectedLevels;
    };
    const Case cases[] = {
        {"shaft x1", DialogId::DialogUpgradeCorridor, 0, UpgradeFactor::X1, 1},
        {"shaft x10", DialogId::DialogUpgradeCorridor, 0, UpgradeFactor::X10, 10},
        {"shaft x50", DialogId::DialogUpgradeCorridor, 0, UpgradeFactor::X50, 50},
        {"shaft x10 five below max", DialogId::DialogUpgradeCorridor, 5, UpgradeFactor::X10, 5},
        {"shaft x50 five below max", DialogId::DialogUpgradeCorridor, 5, UpgradeFactor::X50, 5},
        {"shaft max one below max", DialogId::DialogUpgradeCorridor, 1, UpgradeFactor::Max, 1},
        {"elevator x10", DialogId::DialogUpgradeElevator, 0, UpgradeFactor::X10, 10},
        {"elevator x50 five below max", DialogId::DialogUpgradeElevator, 5, UpgradeFactor::X50, 5},
        {"warehouse x50", DialogId::DialogUpgradeGround, 0, UpgradeFactor::X50, 50},
        {"warehouse x10 five below max", DialogId::DialogUpgradeGround, 5, UpgradeFactor::X10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IUpgradeStation::Model model =
            c.dialog == DialogId::DialogUpgradeCorridor   ? IUpgradeStation::Model(&mine->GetCorridorModel(1))
            : c.dialog == DialogId::DialogUpgradeElevator ? IUpgradeStation::Model(&mine->Elevator())
                                                          : IUpgradeStation::Model(&mine->Ground());
        // With levelsBelowMax at 5 the station starts at MaxLevel - 5, so x10 and x50 can both buy
        // only 5 levels. At level 1 the whole factor is expected to fit.
        const int start = c.levelsBelowMax > 0 ? MaxLevel(model) - c.levelsBelowMax : 1;
        SetLevel(model, start);
        DialogUpgrade& dialog = Dialog(c.dialog);
        FakeStation& station = Station(model);
        // The price is known only after a factor is chosen, so the dialog opens on an empty wallet
        // and is funded afterwards. This works for the Max row too: without cash Max prices one
        // level, and one level below the maximum the doubled cash cannot raise that count.
        SetCash(0);
        dialog.Show(station);
        dialog.ChooseFactor(c.factor);
        // Twice the price: the difference stays exact in doubles.
        SetCash(2 * dialog.CurrentState().offer.price);
        dialog.UpdateData();

        // This copy has to be taken after the refresh and before the press, because the raised
        // level changes what the dialog would offer next.
        const UpgradeState shown = dialog.CurrentState();
        ASSERT_EQ(shown.offer.levels, c.expectedLevels);
        ASSERT_GT(shown.offer.price, 0);
        EXPECT_EQ(dialog.UpgradeCostText->Cash(), shown.offer.price) << "the price on show";
        const double before = Cash();
        dialog.OnClickLevelUp();
        EXPECT_EQ(Level(model), start + c.expectedLevels);
        EXPECT_DOUBLE_EQ(before - Cash(), shown.offer.price);
        // The six shaft rows use the same dialog id, so each round closes the dialog before the
        // next Show.
        dialog.OnHide();
    }
}

TEST_F(DialogUpgradeTest, MaxBuysWhatTheCashAffordsAndPricesOneLevelWhenItAffordsNone) {
    CorridorModel& shaft = mine->GetCorridorModel(1);
    shaft.SetLevel(1);
    DialogUpgrade& dialog = Dialog(DialogId::DialogUpgradeCorridor);
    FakeStation& station = Station(&shaft);
    // Exactly the price of twelve levels.
    const double twelve = shaft.CorridorUpgradeCostStat().ValueAtNextLevel(12);
    SetCash(twelve);
    dialog.Show(station);
    dialog.ChooseFactor(UpgradeFactor::Max);
    UpgradeState state = dialog.CurrentState();
    // The dialog must reach the same count as the model does for this cash. The lower bound on the
    // next line also catches both agreeing on too few, since the wallet holds the full price of
    // twelve levels. With 12 on offer the shaft goes from 1 to 13.
    EXPECT_EQ(state.offer.levels, shaft.GetMaxAffordableNumbersOfLevelsToUpgrade(twelve));
    EXPECT_GE(state.offer.levels, 12);
    EXPECT_TRUE(state.affordable);
    dialog.OnClickLevelUp();
    EXPECT_EQ(shaft.Level(), 1 + state.offer.levels);
    EXPECT_GE(Cash(), 0);

    // Max falls back to one level when the wallet affords none, so a price stays on show. The
    // affordable flag is what separates this offer from a one-level offer that can be paid.
    SetCash(0);
    dialog.UpdateData();
    state = dialog.CurrentState();
    EXPECT_EQ(state.offer.levels, 1);
    EXPECT_DOUBLE_EQ(state.offer.price, shaft.CorridorUpgradeCostStat().ValueAtNextLevel(1));
    EXPECT_FALSE(state.affordable);
    EXPECT_EQ(dialog.UpgradeCostText->GetGameObject().ActiveSelf(), true);
    const int level = shaft.Level();
    dialog.OnClickLevelUp();
    EXPECT_EQ(shaft.Level(), level) << "a refused payment buys nothing";
    // The 1 comes from the earlier purchase; the refused press must not reach LevelUp at all.
    EXPECT_EQ(station.levelUps, 1);
    EXPECT_EQ(Cash(), 0);
}

TEST_F(DialogUpgradeTest, AtTheMaximumNothingIsChargedAndTheDialogSaysSo) {
    // At the cap a fixed single level, a fixed larger amount and Max must all shrink to zero
    // levels. This differs from the empty wallet, where Max still offers one.
    for (UpgradeFactor factor : {UpgradeFactor::X1, UpgradeFactor::X50, UpgradeFactor::Max}) {
        CorridorModel& shaft = mine->GetCorridorModel(1);
        shaft.SetLevel(shaft.MaxLevel());
        DialogUpgrade& dialog = Dialog(DialogId::DialogUpgradeCorridor);
        FakeStation& station = Station(&shaft);
        SetCash(1e300);
        dialog.Show(station);
        dialog.ChooseFactor(factor);
        dialog.OnClickLevelUp();
        EXPECT_EQ(Cash(), 1e300) << "the table's -1 beyond the maximum never reaches the wallet";
        EXPECT_EQ(station.levelUps, 0);
        EXPECT_EQ(dialog.ButtonLevelUpText->Text(), "MAX");
        EXPECT_EQ(dialog.TextNextBoost->Text(), "达到最高等级!");
        EXPECT_EQ(dialog.LevelUpText->Text(), "等级x0");
        EXPECT_FLOAT_EQ(dialog.LevelUpFillBar->FillAmount(), 1.f);
        EXPECT_FALSE(dialog.ButtonLevelUp->Interactable());
        EXPECT_FALSE(dialog.UpgradeCostText->GetGameObject().ActiveSelf());
        // The green value holds the gain of the upgrade, and with no level left to buy there is
        // none to show in any row.
        for (const auto& item : dialog.Items()) EXPECT_FALSE(item->ValueGreen->GetGameObject().ActiveSelf());
        dialog.OnHide();
    }
}

TEST_F(DialogUpgradeTest, AMaxedStationLeavesTheSharedDialogUsableForTheNextOne) {
    struct Case {
        const char* name;
        DialogId dialog;
        IUpgradeStation::Model maxed;
        IUpgradeStation::Model next;
    };
    // The test takes two different shafts, but the elevator and warehouse rows use one model
    // twice. It is maxed for the first Show and set back to level 1 for the second, which plays
    // the part of the other mine's station.
    const Case cases[] = {
        {"shafts", DialogId::DialogUpgradeCorridor, &mine->GetCorridorModel(1), &mine->GetCorridorModel(2)},
        {"elevator of another mine", DialogId::DialogUpgradeElevator, &mine->Elevator(), &mine->Elevator()},
        {"warehouse of another mine", DialogId::DialogUpgradeGround, &mine->Ground(), &mine->Ground()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogUpgrade& dialog = Dialog(c.dialog);
        SetLevel(c.maxed, MaxLevel(c.maxed));
        SetCash(1e300);
        dialog.Show(Station(c.maxed));
        // The rest proves something only if the maxed station really disabled the button, so the
        // test stops here otherwise.
        ASSERT_FALSE(dialog.ButtonLevelUp->Interactable());
        dialog.OnHide();

        SetLevel(c.next, 1);
        FakeStation& next = Station(c.next);
        dialog.Show(next);
        EXPECT_TRUE(dialog.ButtonLevelUp->Interactable());
        EXPECT_TRUE(dialog.UpgradeCostText->GetGameObject().ActiveSelf());
        EXPECT_TRUE(dialog.SuperCoinText->ActiveSelf());
        EXPECT_EQ(dialog.ButtonLevelUpText->Text(), "升级");
        // Going through the button instead of calling OnClickLevelUp also covers its wiring: a
        // button that looks enabled but leads nowhere would leave the level at 1.
        dialog.ButtonLevelUp->Click();
        EXPECT_EQ(Level(c.next), 2);
        dialog.OnHide();
    }
}

TEST_F(DialogUpgradeTest, RowsFollowTheStationKindWithTheGainOfTheChosenAmount) {
    CorridorModel& shaft = mine->GetCorridorModel(1);
    shaft.SetLevel(1);
    DialogUpgrade& dialog = Dialog(DialogId::DialogUpgradeCorridor);
    SetCash(0);
    dialog.Show(Station(&shaft));
    // A fixed factor is not cut down by the empty wallet: gains and label still stand for ten
    // levels.
    dialog.ChooseFactor(UpgradeFactor::X10);
    // Order matters, since rows are compared by index and the capacity checks below rely on
    // WorkerCapacity being row 4.
    const std::vector<UpgradeType> expected{UpgradeType::TotalExtraction, UpgradeType::Miners,
                                            UpgradeType::Walkingspeed, UpgradeType::MiningSpeed,
                                            UpgradeType::WorkerCapacity};
    ASSERT_EQ(dialog.Items().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(dialog.Items()[i]->GetUpgradeType(), expected[i]);
    const UpgradeState state = dialog.CurrentState();
    // The gain is the value ten levels up minus the present one, not the future value itself.
    const double gain = shaft.CapacityStat().ValueAtNextLevel(10) - shaft.CapacityStat().Value();
    EXPECT_EQ(state.rows[4].gain, "+" + NumberFormatter::MinifyFormat(gain));
    EXPECT_EQ(dialog.Items()[4]->ValueGreen->Text(), state.rows[4].gain);
    EXPECT_FALSE(state.rows[0].bonus) << "no manager skill runs";
    EXPECT_EQ(dialog.LevelUpText->Text(), "等级x10");

    DialogUpgrade& warehouse = Dialog(DialogId::DialogUpgradeGround);
    warehouse.Show(Station(&mine->Ground()));
    const UpgradeState ground = warehouse.CurrentState();
    ASSERT_EQ(ground.rows.front().type, UpgradeType::TotalTransportation);
    EXPECT_EQ(ground.rows.front().gain.substr(0, 1) == "+", false) << "the warehouse total reads <diff>/s";
    EXPECT_EQ(ground.rows.front().gain.substr(ground.rows.front().gain.size() - 2), "/s");
}

TEST_F(DialogUpgradeTest, ProgressRunsFromTheLastToTheNextBigUpgrade) {
    CorridorModel& shaft = mine->GetCorridorModel(1);
    shaft.SetLevel(1);
    const int next = shaft.NextBigUpgradeLevel();
    ASSERT_GT(next, 2);
    // One level short of the boost, so the target read at level 1 still applies. If the last boost
    // were at 1 and the next at 10, the bar would stand at (9 - 1) / (10 - 1), about 0.89.
    shaft.SetLevel(next - 1);
    DialogUpgrade& dialog = Dialog(DialogId::DialogUpgradeCorridor);
    dialog.Show(Station(&shaft));
    // The casts come before the division because whole-number division would give 0 for a bar that
    // is not full.
    const float expected = static_cast<float>(shaft.Level() - shaft.LastBigUpgradeAtLevel()) /
                           static_cast<float>(next - shaft.LastBigUpgradeAtLevel());
    EXPECT_NEAR(dialog.LevelUpFillBar->FillAmount(), expected, 1e-6);
    EXPECT_EQ(dialog.TextNextBoost->Text(), "下次提升在等级" + std::to_string(next));
    // The label shows a whole number, while std::to_string on a floating-point value would append
    // six decimals.
    EXPECT_EQ(dialog.TextSuperCoin->Text(),
              "+" + std::to_string(static_cast<long long>(shaft.NextSuperCashGain())));
}

TEST_F(DialogUpgradeTest, AStationThatLeftWithItsSceneIsNeverTouched) {
    DialogUpgrade& dialog = Dialog(DialogId::DialogUpgradeCorridor);
    FakeStation& station = Station(&mine->GetCorridorModel(1));
    dialog.Show(station);
    // From here on the station reference must not be used; the checks go through the dialog and
    // the wallet alone.
    stage.GetWorld().Destroy(&station.GetGameObject());
    stage.Frame();
    // With a full wallet, a refused press cannot be put down to missing cash.
    SetCash(1e300);
    dialog.OnClickLevelUp();
    EXPECT_EQ(Cash(), 1e300);
    // An area of None shows that the dialog itself reports no station, beyond merely ignoring the
    // press.
    EXPECT_EQ(dialog.CurrentState().area, ManagerArea::None);
}

}  // namespace
}  // namespace dv
