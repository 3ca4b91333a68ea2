// The manager slots of the mine scene: what they show, the skill's clock across
// a restart, and what an assignment or its removal does to the station.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/MineSavegame.h"
#include "data/names/Animation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mine/managers/CorridorManagerController.h"
#include "mine/managers/ElevatorManagerController.h"
#include "mine/managers/GroundManagerController.h"
#include "mine/MineController.h"
#include "mine/managers/DialogManager.h"
#include "mine/managers/ManagerDialogs.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// One manager per station, each of another rank: the shaft's junior (effect 8,
// 30 s on, 300 s rest), the elevator's senior (effect 11, 60 s, 450 s) and the
// warehouse's executive (effect 1, 120 s, 600 s).
struct Station {
    const char* name;
    ManagerArea area;
    int managerId;
    int effectId;
    double active;
    double cooldown;
    const char* auraWave;
};
const Station kStations[] = {
    {"shaft", ManagerArea::Corridor, 21, 8, 30, 300, "jun_aura_wave"},
    {"elevator", ManagerArea::Elevator, 31, 11, 60, 450, "sen_aura_wave"},
    {"warehouse", ManagerArea::Ground, 2, 1, 120, 600, "exe_aura_wave"},
};

ManagerSavegame Hired(int managerId, Ticks startedAt = 0) {
    return {managerId, "NO.1", 0, startedAt};
}

// Two shafts, the first past level 1 so every slot shows; `assign` puts the
// table's managers in their slots.
SavegameData MineSave(bool assign, Ticks startedAt = 0) {
    SavegameData save;
    save.Mines.resize(1);
    MineSavegame& mine = save.Mines[0];
    mine.CorridorLevel = {2, 1};
    mine.ElevatorLevel = 2;
    mine.GroundLevel = 2;
    save.Continents[ContinentType::Grass].Cash = 1e6;
    if (assign) {
        mine.CorridorManagerDictionary.Set(0, Hired(21, startedAt));
        mine.SetCorridorSavegame(1, 0);
        mine.ElevatorManagerDictionary.Set(0, Hired(31, startedAt));
        mine.ElevatorCurrentManager = 0;
        mine.GroundManagerDictionary.Set(0, Hired(2, startedAt));
        mine.GroundCurrentManager = 0;
    }
    return save;
}

auto Stored(const SavegameData& save) {
    return [json = WriteSavegameJson(save)](MemoryPreferenceStore& store) {
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, json);
    };
}

MineController& Mine(ShellStage& stage) {
    return *stage.GetWorld().FindObjectOfType<MineController>();
}

BaseManagerController& Slot(ShellStage& stage, ManagerArea area, int tier = 1) {
    MineController& mine = Mine(stage);
    GameObject* slot = nullptr;
    if (area == ManagerArea::Corridor)
        slot = mine.Column().Shaft(tier)->GetGameObject().Find("MineGroup/Manager");
    if (area == ManagerArea::Elevator) slot = mine.Elevator().GetGameObject().FindChild("Manager");
    if (area == ManagerArea::Ground) slot = mine.Ground().GetGameObject().Parent()->FindChild("Manager");
    EXPECT_NE(slot, nullptr);
    return *slot->GetComponent<BaseManagerController>();
}

// The effect id of the station's bonus container; -1 with none.
int BonusEffect(ShellStage& stage, ManagerArea area) {
    MineController& mine = Mine(stage);
    if (area == ManagerArea::Corridor) return mine.Column().Shaft(1)->Model().BonusContainer().EffectID();
    if (area == ManagerArea::Elevator) return mine.Elevator().Model().BonusContainer().EffectID();
    return mine.Ground().Model().BonusContainer().EffectID();
}

bool Managed(ShellStage& stage, ManagerArea area) {
    MineController& mine = Mine(stage);
    if (area == ManagerArea::Corridor) return mine.Column().Shaft(1)->Model().IsManagerActive();
    if (area == ManagerArea::Elevator) return mine.Elevator().Model().IsManagerActive();
    return mine.Ground().Model().IsManagerActive();
}

ManagerSavegame& Record(ShellStage& stage, ManagerArea area) {
    MineSavegame& mine = stage.Save().Mines[0];
    if (area == ManagerArea::Corridor) return *mine.CorridorManagerDictionary.Find(0);
    if (area == ManagerArea::Elevator) return *mine.ElevatorManagerDictionary.Find(0);
    return *mine.GroundManagerDictionary.Find(0);
}

bool Shows(BaseManagerController& slot, const char* child) {
    return slot.GetGameObject().FindChild(child)->ActiveSelf();
}

const SkeletonAnimation& Character(BaseManagerController& slot) {
    return *slot.GetGameObject().FindChild("AnimateManager")->GetComponent<SkeletonAnimation>();
}

TEST(ManagerSlot, AnEmptySlotShowsThePlaceholderAndNoSkill) {
    ShellStage stage(Stored(MineSave(false)));
    stage.BootIntoMine();
    for (const Station& s : kStations) {
        SCOPED_TRACE(s.name);
        BaseManagerController& slot = Slot(stage, s.area);
        EXPECT_TRUE(slot.IsEmpty());
        EXPECT_TRUE(Shows(slot, "EmptyManager"));
        EXPECT_FALSE(Shows(slot, "AnimateManager"));
        EXPECT_FALSE(Shows(slot, "EffectButton"));
        EXPECT_FALSE(Shows(slot, "EffectTime"));
        EXPECT_FALSE(slot.ClickStartEffect());
        EXPECT_EQ(BonusEffect(stage, s.area), -1);
        EXPECT_FALSE(Managed(stage, s.area));
    }
}

// The first shaft's slot and those of the elevator and the warehouse appear
// once the first shaft passes level 1; deeper shafts always show theirs.
TEST(ManagerSlot, SlotsShowOnceTheFirstShaftPassesLevelOne) {
    SavegameData save = MineSave(false);
    save.Mines[0].CorridorLevel = {1, 1};
    ShellStage stage(Stored(save));
    stage.BootIntoMine();
    for (const Station& s : kStations) EXPECT_FALSE(Slot(stage, s.area).IsShown()) << s.name;
    EXPECT_FALSE(Shows(Slot(stage, ManagerArea::Corridor), "EmptyManager"));
    EXPECT_TRUE(Slot(stage, ManagerArea::Corridor, 2).IsShown());

    Mine(stage).Column().Shaft(1)->LevelUp(1);
    stage.Frame();
    for (const Station& s : kStations) {
        EXPECT_TRUE(Slot(stage, s.area).IsShown()) << s.name;
        EXPECT_TRUE(Shows(Slot(stage, s.area), "EmptyManager")) << s.name;
    }
}

// Assigned and Ready: the manager idles with its skill button; the tap starts
// the skill, which the station's bonus container carries while it runs.
TEST(ManagerSlot, StartingTheSkillAppliesTheBonusUntilItsTimeRunsOut) {
    for (const Station& s : kStations) {
        SCOPED_TRACE(s.name);
        ShellStage stage(Stored(MineSave(true)));
        stage.BootIntoMine();
        BaseManagerController& slot = Slot(stage, s.area);
        ASSERT_FALSE(slot.IsEmpty());
        EXPECT_TRUE(Managed(stage, s.area));
        EXPECT_EQ(slot.GetEffectState(), EffectState::Ready);
        EXPECT_TRUE(Shows(slot, "EffectButton"));
        EXPECT_FALSE(Shows(slot, "EmptyManager"));
        EXPECT_EQ(BonusEffect(stage, s.area), -1);
        EXPECT_EQ(Character(slot).CurrentAnimation(), ANIMATION::IDLE);

        ASSERT_TRUE(slot.ClickStartEffect());
        EXPECT_EQ(Record(stage, s.area).TimeActiveSkill, stage.clock.NowTicks());
        EXPECT_EQ(slot.GetEffectState(), EffectState::Active);
        EXPECT_EQ(BonusEffect(stage, s.area), s.effectId);
        EXPECT_FALSE(Shows(slot, "EffectButton"));
        EXPECT_TRUE(Shows(slot, "EffectTime"));
        EXPECT_TRUE(Shows(slot, "EffectAura"));
        EXPECT_EQ(Character(slot).CurrentAnimation(), s.auraWave);
        EXPECT_FALSE(slot.ClickStartEffect());

        stage.Run(s.active + 0.5);
        EXPECT_EQ(slot.GetEffectState(), EffectState::Cooldown);
        EXPECT_EQ(BonusEffect(stage, s.area), -1);
        EXPECT_FALSE(Shows(slot, "EffectAura"));
        EXPECT_EQ(Character(slot).GetColor(), BaseManagerController::kCooldownTint);
        EXPECT_NEAR(slot.RemainingSeconds(), s.cooldown - 0.5, 0.05);

        stage.Run(s.cooldown);
        EXPECT_EQ(slot.GetEffectState(), EffectState::Ready);
        EXPECT_EQ(Record(stage, s.area).TimeActiveSkill, 0);
        EXPECT_TRUE(Shows(slot, "EffectButton"));
    }
}

// The skill's state comes from the saved start stamp alone: a scene built
// later, after the game was closed, finds it where the clock says.
TEST(ManagerSlot, TheSkillClockCarriesOnAcrossARestart) {
    struct Case {
        const char* name;
        double awaySeconds;  // from the skill's start to the next start of the game
        EffectState state;
    };
    for (const Station& s : kStations) {
        // A first session starts every skill and saves.
        ShellStage first(Stored(MineSave(true)));
        first.BootIntoMine();
        ASSERT_TRUE(Slot(first, s.area).ClickStartEffect());
        const Ticks startedAt = first.clock.NowTicks();
        first.Run(2);
        const SavegameData saved = first.Save();

        const Case cases[] = {
            {"back within the skill's run", s.active / 2, EffectState::Active},
            {"back while it rests", s.active + s.cooldown / 2, EffectState::Cooldown},
            {"back after it rested", s.active + s.cooldown + 10, EffectState::Ready},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            ShellStage later(Stored(saved));
            later.clock.SetWallTicks(startedAt + TicksFromSeconds(c.awaySeconds));
            later.BootIntoMine();
            BaseManagerController& slot = Slot(later, s.area);
            const double since = SecondsFromTicks(later.clock.NowTicks() - startedAt);
            EXPECT_EQ(slot.GetEffectState(), c.state);
            EXPECT_EQ(BonusEffect(later, s.area), c.state == EffectState::Active ? s.effectId : -1);
            if (c.state == EffectState::Active) {
                EXPECT_NEAR(slot.RemainingSeconds(), s.active - since, 1e-6);
            }
            if (c.state == EffectState::Cooldown) {
                EXPECT_NEAR(slot.RemainingSeconds(), s.active + s.cooldown - since, 1e-6);
            }
            if (c.state == EffectState::Ready) {
                EXPECT_EQ(Record(later, s.area).TimeActiveSkill, 0);
                EXPECT_TRUE(Shows(slot, "EffectButton"));
            }
        }
    }
}

// Taking a running manager out of its slot ends the bonus at once and rests
// the manager for its whole cooldown from that moment, wherever it goes next.
TEST(ManagerSlot, UnassigningDuringTheSkillEndsTheBonusAndStartsTheCooldown) {
    for (const Station& s : kStations) {
        SCOPED_TRACE(s.name);
        ShellStage stage(Stored(MineSave(true)));
        stage.BootIntoMine();
        BaseManagerController& slot = Slot(stage, s.area);
        ASSERT_TRUE(slot.ClickStartEffect());
        stage.Run(5);
        ASSERT_EQ(BonusEffect(stage, s.area), s.effectId);

        MineSavegame& mine = stage.Save().Mines[0];
        if (s.area == ManagerArea::Corridor) mine.RemoveCorridorSavegame(1);
        if (s.area == ManagerArea::Elevator) mine.ElevatorCurrentManager = -1;
        if (s.area == ManagerArea::Ground) mine.GroundCurrentManager = -1;
        slot.UpdateFromSavegame();

        EXPECT_TRUE(slot.IsEmpty());
        EXPECT_EQ(BonusEffect(stage, s.area), -1);
        EXPECT_FALSE(Managed(stage, s.area));
        EXPECT_FALSE(Shows(slot, "EffectButton"));
        EXPECT_FALSE(Shows(slot, "EffectTime"));
        const ManagerSkillReading rest = ReadManagerSkill(Record(stage, s.area).TimeActiveSkill,
                                                          stage.clock.NowTicks(), {s.active, s.cooldown});
        EXPECT_EQ(rest.state, EffectState::Cooldown);
        EXPECT_NEAR(rest.remainingSeconds, s.cooldown, 1e-6);

        // Back in the slot a minute later, the same manager is still resting.
        stage.Run(60);
        if (s.area == ManagerArea::Corridor) mine.SetCorridorSavegame(1, 0);
        if (s.area == ManagerArea::Elevator) mine.ElevatorCurrentManager = 0;
        if (s.area == ManagerArea::Ground) mine.GroundCurrentManager = 0;
        slot.UpdateFromSavegame();
        EXPECT_EQ(slot.GetEffectState(), EffectState::Cooldown);
        EXPECT_NEAR(slot.RemainingSeconds(), s.cooldown - 60, 0.05);
        EXPECT_EQ(BonusEffect(stage, s.area), -1);
    }
}

// A manager assigned to an idle shaft starts its diggers without a tap and
// makes the shaft count for idle income.
TEST(ManagerSlot, AnAssignedManagerRunsItsStation) {
    ShellStage stage(Stored(MineSave(false)));
    stage.BootIntoMine();
    CorridorLevelController& shaft = *Mine(stage).Column().Shaft(1);
    ASSERT_FALSE(shaft.IsWorking());
    MineSavegame& mine = stage.Save().Mines[0];
    mine.CorridorManagerDictionary.Set(0, Hired(24));
    mine.SetCorridorSavegame(1, 0);
    Slot(stage, ManagerArea::Corridor).UpdateFromSavegame();
    EXPECT_TRUE(shaft.IsWorking());
    EXPECT_TRUE(shaft.Model().IsManagerActive());
    // A shaft whose manager was sold with the assignment left behind runs on its own no more.
    mine.CorridorManagerDictionary.Erase(0);
    stage.Frame();
    EXPECT_TRUE(Slot(stage, ManagerArea::Corridor).IsEmpty());
    EXPECT_FALSE(shaft.Model().IsManagerActive());
}

// A skill started from the manager dialog starts in its station's slot alone.
TEST(ManagerSlot, TheDialogsSkillButtonStartsThatSlotsSkillAlone) {
    SavegameData save = MineSave(true);
    save.Mines[0].CorridorLevel = {2, 2, 1};
    save.Mines[0].CorridorManagerDictionary.Set(1, {24, "NO.2", 1, 0});
    save.Mines[0].SetCorridorSavegame(2, 1);
    ShellStage stage(Stored(save));
    stage.BootIntoMine();
    struct Case {
        const char* name;
        ManagerArea area;
        int tier;
    };
    const Case cases[] = {
        {"second shaft", ManagerArea::Corridor, 2},
        {"first shaft", ManagerArea::Corridor, 1},
        {"elevator", ManagerArea::Elevator, 0},
        {"warehouse", ManagerArea::Ground, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<EffectState> before;
        for (const Case& other : cases)
            before.push_back(Slot(stage, other.area, std::max(other.tier, 1)).GetEffectState());
        stage.Game().OnManagerSkillStartCallback.Invoke(c.area, c.tier);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const EffectState expected = &cases[i] == &c ? EffectState::Active : before[i];
            EXPECT_EQ(Slot(stage, cases[i].area, std::max(cases[i].tier, 1)).GetEffectState(), expected)
                << cases[i].name;
        }
    }
}

}  // namespace
}  // namespace dv::test
