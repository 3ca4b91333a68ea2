// Every kind of laboratory node reaching the factor, price or time it feeds, in a booted game, and
// every reduction clamped so that no price or time goes below nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/DataManager.h"
#include "data/SkillType.h"
#include "mine/boosts/BoostController.h"
#include "mine/boosts/BoostFactor.h"
#include "mine/rocks/TierRockTimeline.h"
#include "model/ManagerHirePrice.h"
#include "model/ManagerSkillClock.h"
#include "model/ManagerSkillEffects.h"
#include "model/MineModel.h"
#include "model/PercentReduction.h"
#include "model/PrestigeStep.h"
#include "progression/SkillController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Must be an id the shipped tables do not use, or the save's entry would mean another node. The
// test with two nodes takes kNode + 1 as well.
constexpr int kNode = 500;
// The rock below the fifth shaft, and the first hire of a shaft manager, by the tables alone.
constexpr int kRockShafts = 5;
// Manager 21 runs a shaft (Data/Manager).
constexpr int kShaftManager = 21;

// The shipped tables with one more node of `type`, worth 20 % at its one level.
DataTables TablesWithNode(SkillType type, int target) {
    // Works on its own copy of the shipped tables, so the node added for one case does not appear
    // in the next.
    DataTables t = ShippedTables();
    DataTables::SkillRow node;
    node.SkillID = kNode;
    node.ParentId = -1;
    node.EffectId = static_cast<int>(type);
    node.MaxLevel = 1;
    node.MaxSkillPoints = 1;
    // One value per level, so with MaxLevel 1 there is a single entry here and in SkillPoint.
    node.ParamX = {20};
    node.ParamY = target;
    node.SkillPoint = {1};
    t.SkillEntity.Params.push_back(node);
    // Has to come after the row is added; indexes built earlier would not know the node.
    t.BuildIndexes();
    return t;
}

struct Lab {
    // The boot and one frame come before any reading, so that the controllers and mine models the
    // cases ask for are there.
    Lab(SkillType type, int target) : stage(TablesWithNode(type, target)) {
        stage.Boot();
        stage.Frame();
    }
    // The node bought, as a purchase in the laboratory does.
    void Buy() {
        // Writing the level into the save changes no factor by itself. OnSkillChanged makes the
        // controller work them out again, so the two belong together.
        stage.Save().SkillSaveGame.Set(kNode, 1);
        Controller().OnSkillChanged();
    }
    SkillController& Controller() { return *stage.Game().SkillController; }
    ShellStage stage;
};

// Looks the row up in the tables in use at the time of the call, so it is called from the cases'
// functions and not while the cases are being listed.
const ManagerEntity::Param& ShaftManagerRow() {
    return DataManager::Instance().Tables().ManagerParams.At(kShaftManager);
}

// The expected values are functions, not numbers, because GoogleTest builds the list of cases
// before any test boots a game, and some of the values come from the booted game's tables.
struct EffectCase {
    std::string name;
    SkillType type;
    // Goes into the node's ParamY and says what the node applies to, such as the mine's index for
    // a single-mine node. Types without a target get 0.
    int target;
    // The value the node feeds, read where the game reads it.
    std::function<double(Lab&)> read;
    // Without the node, and with it.
    std::function<double()> before;
    std::function<double()> after;
};

// The duration reduction comes before the cost reduction. Both are plain numbers, so swapping them
// would still compile; the separate price and time cases would catch it.
double RockPrice(const SkillController& lab) {
    return RockTerms(kRockShafts, lab.RockUnlockDurationReduction, lab.RockUnlockCostReduction)->price;
}
double RockSeconds(const SkillController& lab) {
    return RockTerms(kRockShafts, lab.RockUnlockDurationReduction, lab.RockUnlockCostReduction)
        ->durationSeconds;
}
// The first mine's step from no prestige, whose cost without a reduction is the 1e20 the case
// expects.
double PrestigeCost(const SkillController& lab) {
    return NextPrestigeStep(DataManager::Instance().Tables().MineFactorsEntityParams, 0, 0,
                            lab.PrestigeCostReduction)
        ->cost;
}

class LabNodeEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(LabNodeEffect, FeedsItsFactorAndComesOffWithAReset) {
    const EffectCase& c = GetParam();
    Lab lab(c.type, c.target);
    // The tolerance grows with the expected value: about 1e8 for a cost of 1e20, and exactly 0
    // where 0 is expected, so that the Teaser case has to match to the bit.
    EXPECT_NEAR(c.read(lab), c.before(), std::abs(c.before()) * 1e-12) << "before";
    lab.Buy();
    EXPECT_NEAR(c.read(lab), c.after(), std::abs(c.after()) * 1e-12) << "after";
    lab.stage.Save().SkillSaveGame = {};
    // The factors are worked out anew from the emptied save, so a factor that was multiplied onto
    // its former value instead would stay at 1.2 and fail here.
    lab.Controller().OnSkillChanged();
    EXPECT_NEAR(c.read(lab), c.before(), std::abs(c.before()) * 1e-12) << "after the reset";
}

// Computed while the program's globals are set up, before any game is booted; RockTerms can be
// asked then because it needs no stage.
const double kRockBase = RockTerms(kRockShafts, 0, 0)->price;
const double kRockTime = RockTerms(kRockShafts, 0, 0)->durationSeconds;

// The node is worth 20 % in each case: gains go up by it, such as 2.0 to 2.4, and costs and waits
// go down by it, such as 1e20 to 0.8e20. Some cases expect no change, where the node's target does
// not match what is read or where the type feeds none of the values read.
INSTANTIATE_TEST_SUITE_P(
    EveryType, LabNodeEffect,
    testing::Values(
        EffectCase{"SingleMine", SkillType::SingleMineSkillNode, 0,
                   [](Lab& l) {
                       return l.stage.Game().MineModels[0]->GetStatsIncreaseModel().MineSkillIncreaseFactor;
                   },
                   [] { return 1.0; }, [] { return 1.2; }},
        EffectCase{"SingleMineOfAMineNotOwned", SkillType::SingleMineSkillNode, 7,
                   [](Lab& l) {
                       // The node names mine 7 but mine 0 is read, so the factor stays at 1.0. A
                       // node applied without regard to its target would give 1.2.
                       return l.stage.Game().MineModels[0]->GetStatsIncreaseModel().MineSkillIncreaseFactor;
                   },
                   [] { return 1.0; }, [] { return 1.0; }},
        EffectCase{"AllMines", SkillType::AllMinesSkillNode, 0,
                   [](Lab& l) {
                       // The same factor as the single-mine node feeds; here the target is not
                       // what selects the mine.
                       return l.stage.Game().MineModels[0]->GetStatsIncreaseModel().MineSkillIncreaseFactor;
                   },
                   [] { return 1.0; }, [] { return 1.2; }},
        EffectCase{"RockCost", SkillType::RegionUnlockCost, 0,
                   [](Lab& l) { return RockPrice(l.Controller()); }, [] { return kRockBase; },
                   [] { return kRockBase * 0.8; }},
        EffectCase{"RockTime", SkillType::RegionUnlockDuration, 0,
                   [](Lab& l) { return RockSeconds(l.Controller()); }, [] { return kRockTime; },
                   [] { return kRockTime * 0.8; }},
        EffectCase{"PrestigeCost", SkillType::PrestigeUpgradeCost, 0,
                   [](Lab& l) { return PrestigeCost(l.Controller()); }, [] { return 1e20; },
                   [] { return 0.8e20; }},
        EffectCase{"AdvertIdleCash", SkillType::AdIdleCashFactor, 0,
                   [](Lab& l) { return l.Controller().AdCurrentx2IdleCashFactor(); }, [] { return 2.0; },
                   [] { return 2.4; }},
        EffectCase{"AdvertBoostFactor", SkillType::AdBoostFactor, 0,
                   [](Lab&) { return BoostController::AdCurrentx2BoostFactor(); }, [] { return 2.0; },
                   [] { return 2.4; }},
        EffectCase{"AdvertBoostSpan", SkillType::AdSingleBoostDuration, 0,
                   [](Lab&) { return BoostController::AdBoostx2SingleDuration(); },
                   [] { return AdBoostSingleSeconds(0); }, [] { return AdBoostSingleSeconds(0) * 1.2; }},
        EffectCase{"AdvertBoostCap", SkillType::AdMaxBoostDuration, 0,
                   [](Lab&) { return BoostController::AdBoostx2MaxDuration(); },
                   [] { return AdBoostMaxSeconds(0); }, [] { return AdBoostMaxSeconds(0) * 1.2; }},
        EffectCase{"ManagerGain", SkillType::ManagerEffect, 8,
                   [](Lab&) { return ManagerSkillEffects::Instance().Corridor.GainPerSecondSkillFactor; },
                   [] { return 1.0; }, [] { return 1.2; }},
        EffectCase{"ManagerElevatorSpeed", SkillType::ManagerEffect, 11,
                   [](Lab&) { return ManagerSkillEffects::Instance().Elevator.TiersPerSecondsSkillFactor; },
                   [] { return 1.0; }, [] { return 1.2; }},
        EffectCase{"ManagerWarehouseCapacity", SkillType::ManagerEffect, 5,
                   [](Lab&) { return ManagerSkillEffects::Instance().Ground.CapacitySkillFactor; },
                   [] { return 1.0; }, [] { return 1.2; }},
        EffectCase{"ManagerUpgradeCost", SkillType::ManagerEffect, 10,
                   [](Lab&) { return ManagerSkillEffects::Instance().Corridor.UpgradeCostSkillFactor; },
                   [] { return 1.0; }, [] { return 0.8; }},
        EffectCase{"ManagerDuration", SkillType::ManagerEffectDuration, 1,
                   [](Lab&) {
                       // Target 1 reaches the shaft managers' active time, so the table's value is
                       // expected times 1.2.
                       return ManagerSkillTimes::Of(&ShaftManagerRow(), ManagerArea::Corridor).activeSeconds;
                   },
                   [] { return ShaftManagerRow().ActiveTime; },
                   [] { return ShaftManagerRow().ActiveTime * 1.2; }},
        EffectCase{"ManagerDurationOfAnotherStation", SkillType::ManagerEffectDuration, 3,
                   [](Lab&) {
                       // The same reading with a node for target 3: the shaft manager keeps the
                       // table's time, which shows that the target is honoured.
                       return ManagerSkillTimes::Of(&ShaftManagerRow(), ManagerArea::Corridor).activeSeconds;
                   },
                   [] { return ShaftManagerRow().ActiveTime; }, [] { return ShaftManagerRow().ActiveTime; }},
        EffectCase{
            "ManagerCooldown", SkillType::ManagerCooldown, 1,
            [](Lab&) {
                // The cooldown shrinks where the active time grows, so the same 20 % gives a
                // factor of 0.8 here.
                return ManagerSkillTimes::Of(&ShaftManagerRow(), ManagerArea::Corridor).cooldownSeconds;
            },
            [] { return ShaftManagerRow().Cooldown; }, [] { return ShaftManagerRow().Cooldown * 0.8; }},
        EffectCase{"ManagerHireCost", SkillType::ManagerCost, 0,
                   [](Lab& l) {
                       // Passes the controller's reduction to the price function itself, and the
                       // expected values use the same function with 0, so the case rests on the
                       // reduction alone and not on the price table.
                       return CalculateManagerCost(ManagerArea::Corridor, 3, l.Controller().ManagerCostBoost);
                   },
                   [] { return CalculateManagerCost(ManagerArea::Corridor, 3, 0); },
                   [] { return CalculateManagerCost(ManagerArea::Corridor, 3, 0) * 0.8; }},
        EffectCase{
            "Teaser", SkillType::Teaser, 0,
            [](Lab& l) { return l.Controller().ManagerCostBoost + l.Controller().PrestigeCostReduction; },
            [] { return 0.0; }, [] { return 0.0; }}),
    [](const auto& info) { return info.param.name; });

TEST(LabNodeEffect, TwoIncomeNodesMultiplyRatherThanAdd) {
    DataTables t = TablesWithNode(SkillType::AllMinesSkillNode, 0);
    // A copy, not a reference to back(): the push_back below may move the rows and leave a
    // reference dangling.
    DataTables::SkillRow second = t.SkillEntity.Params.back();
    second.SkillID = kNode + 1;
    second.ParamX = {10};
    t.SkillEntity.Params.push_back(second);
    // The tables came with indexes built for the first node only, so they are built again with the
    // second one in.
    t.BuildIndexes();
    ShellStage stage(std::move(t));
    stage.Boot();
    stage.Frame();
    // Both nodes are set before the one OnSkillChanged, which has to gather them in a single pass.
    stage.Save().SkillSaveGame.Set(kNode, 1);
    stage.Save().SkillSaveGame.Set(kNode + 1, 1);
    stage.Game().SkillController->OnSkillChanged();
    // 1.2 * 1.1 is 1.32, while adding the percentages would give 1.30, far outside the tolerance.
    EXPECT_NEAR(stage.Game().MineModels[0]->GetStatsIncreaseModel().MineSkillIncreaseFactor, 1.2 * 1.1,
                1e-12);
}

// A sum of reductions past 100 % (a table no check caught, or several trees together) stops every
// price and time at nothing.
TEST(LabClamp, EveryReductionStopsAtNothing) {
    struct Case {
        double percent;
        double share;
    };
    // 99 % leaves a hundredth and 100 % leaves nothing. 150 % must leave nothing too, where a
    // plain 1 - 1.5 would give -0.5 and a negative price.
    const Case cases[] = {{0, 1}, {99, 0.01}, {100, 0}, {150, 0}};
    // Built by a lambda called on the spot, so the row can be const. It sets round times of its
    // own, free of the shipped manager table.
    const ManagerEntity::Param row = [] {
        ManagerEntity::Param r;
        r.ActiveTime = 30;
        r.Cooldown = 300;
        return r;
    }();
    for (const Case& c : cases) {
        // Adds the percentage to any failure message below, which otherwise would not tell the
        // cases apart.
        SCOPED_TRACE(c.percent);
        EXPECT_NEAR(ReductionFactor(c.percent), c.share, 1e-12);
        // The allowance of 1e8 is 1e-12 of the unreduced cost, which keeps it usable when the
        // expected cost is 0.
        EXPECT_NEAR(ReducedPrestigeCost(1e20, c.percent), 1e20 * c.share, 1e8);
        // One reduction at a time: the time is read with the cost reduction at 0, and the next
        // line turns it round, so the clamp is shown for each argument separately.
        EXPECT_NEAR(RockTerms(kRockShafts, c.percent, 0)->durationSeconds, kRockTime * c.share, 1e-6);
        EXPECT_NEAR(RockTerms(kRockShafts, 0, c.percent)->price, kRockBase * c.share, kRockBase * 1e-12);
        // The unreduced hire price is the measure for both the expected value and the allowance,
        // so neither depends on the table's numbers.
        const double hire = CalculateManagerCost(ManagerArea::Elevator, 2, 0);
        EXPECT_NEAR(CalculateManagerCost(ManagerArea::Elevator, 2, c.percent), hire * c.share, hire * 1e-12);
        // Of 300 seconds, 99 % off leaves 3, and 100 % or more leaves 0.
        EXPECT_NEAR(ManagerSkillTimes::Of(&row, 0, c.percent).cooldownSeconds, 300 * c.share, 1e-9);

        // New effects for each percentage, so that no case starts from the factor the one before
        // it left behind.
        ManagerSkillEffects effects;
        effects.SetFromPercentage(ManagerEffect::ElevatorUpgradeCostReduction, c.percent);
        EXPECT_NEAR(effects.Elevator.UpgradeCostSkillFactor, c.share, 1e-12);
    }
}

}  // namespace
}  // namespace dv::test
