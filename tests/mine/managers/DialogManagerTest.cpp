// The manager dialogs in a booted game over the shipped tables: hiring pays
// and writes the record at once, the first manager of a station takes it
// over, one manager per station, the filter from the ninth listed manager,
// the sale at half price or in full after an advert, and the dialog's items
// as the only things that point at list items.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderTarget.h"
#include "engine/RichTextLabel.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "mine/MineController.h"
#include "mine/managers/DialogManager.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/DialogManagerSell.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/managers/ManagerEffectText.h"
#include "mine/stations/CorridorWorkerController.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "model/MineModel.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/AdButtonController.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// A save with three bought shafts, the elevator and the warehouse.
auto SavedMine(double cash) {
    // Returns a function that fills the preference store, so the save is already there when the
    // stage boots. Cash is captured by value because the function runs after this call has
    // returned.
    return [cash](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        save.Mines[0].CorridorLevel = {1, 1, 1};
        save.Mines[0].ElevatorLevel = 1;
        save.Mines[0].GroundLevel = 1;
        save.Continents[ContinentType::Grass].Cash = cash;
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

// Tier is the shaft's number, counted from one; the elevator and the warehouse use 0.
struct Station {
    ManagerArea area;
    int tier;
};

// A booted mine with a fake advert bridge and a record of the manager callbacks. It offers the
// steps the tests share: opening a dialog, hiring, and finding an item by its buy order.
class ManagerStage {
public:
    explicit ManagerStage(double cash = 0) : stage(SavedMine(cash)) {
        stage.BootIntoMine();
        auto made = std::make_unique<FakeAdsBridge>(stage.Game().AdsManager->Answers());
        // Ownership goes to AdsManager two lines down, so the pointer for the tests has to be
        // taken first.
        bridge = made.get();
        stage.Game().AdsManager->SetBridge(std::move(made));
        owner = stage.GetWorld().CreateObject("Listener");
        // Each call adds one entry, so a test can check how often a station was announced as well
        // as which one. The callback captures this, which ties it to the stage's address.
        stage.Game().OnManagerAssignmentChangeCallback.Add(owner, [this](ManagerArea area, int tier) {
            assignments.push_back({area, tier});
        });
        stage.Game().OnManagerSkillStartCallback.Add(owner, [this](ManagerArea area, int tier) {
            skillStarts.push_back({area, tier});
        });
    }

    DialogManager& Open(ManagerArea area, int tier = 0) {
        DialogManager* dialog = OpenManagerDialog(area, tier);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    DialogManagerSell& Sell() {
        return *stage.Game().DialogController->Get<DialogManagerSell>(DialogId::DialogManagerSell);
    }
    // This is the first mine, whichever one CurrentMine names; the sale test that switches mines
    // relies on that difference.
    MineSavegame& Mine() { return stage.Save().Mines.at(0); }
    MineModel& Model() { return *stage.Game().MineModels.at(0); }
    double Cash() { return stage.Data().Cash(); }
    void SetCash(double cash) { stage.Data().SetCash(cash); }
    // Hires as the hire button does, with enough cash for exactly that hire.
    int Hire(DialogManager& dialog) {
        // Overwrites whatever cash there was, so a test that checks a balance sets it again after
        // hiring.
        SetCash(dialog.CalculateManagerCost());
        // Has to be read before the click, since a hire moves the next buy order on.
        const int order = dialog.Roster().NextBuyOrder();
        dialog.ButtonHireManager->Click();
        return order;
    }
    DialogManagerItem& Item(DialogManager& dialog, int buyOrder) {
        // Find gives null for an unknown buy order, and the handle it points at may itself be
        // empty once its item is destroyed, so both are checked.
        const Handle<DialogManagerItem>* item = dialog.DialogManagerItems().Find(buyOrder);
        EXPECT_TRUE(item && *item) << "no item for buy order " << buyOrder;
        return **item;
    }
    bool Listed(DialogManager& dialog, int buyOrder) {
        // Asks for the whole hierarchy, so an item under a hidden parent counts as not listed even
        // if it is active itself.
        return Item(dialog, buyOrder).GetGameObject().ActiveInHierarchy();
    }
    // Asks the running model and not the save, so a hire that was recorded but never reached the
    // station shows up. The tier matters for shafts only.
    bool StationManaged(const Station& s) {
        switch (s.area) {
            case ManagerArea::Corridor:
                return Model().GetCorridorModel(s.tier).IsManagerActive();
            case ManagerArea::Elevator:
                return Model().Elevator().IsManagerActive();
            default:
                return Model().Ground().IsManagerActive();
        }
    }

    ShellStage stage;
    FakeAdsBridge* bridge = nullptr;
    GameObject* owner = nullptr;
    std::vector<std::pair<ManagerArea, int>> assignments;
    std::vector<std::pair<ManagerArea, int>> skillStarts;
};

TEST(DialogManager, TheFirstHirePaysItsPriceAndTakesOverTheStationAtOnce) {
    struct Case {
        const char* name;
        Station station;
        double firstPrice;
        int firstId;
        double secondPrice;
    };
    // Shaft prices start at 50 and go to 200, while the elevator and the warehouse start at 100
    // and go to 500. firstId is the ManagerID the first hire of each area must get.
    const Case cases[] = {
        {"shaft 2", {ManagerArea::Corridor, 2}, 50, 21, 200},
        {"elevator", {ManagerArea::Elevator, 0}, 100, 45, 500},
        {"warehouse", {ManagerArea::Ground, 0}, 100, 1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerStage m;
        DialogManager& dialog = m.Open(c.station.area, c.station.tier);
        EXPECT_TRUE(dialog.isShowing());
        EXPECT_EQ(dialog.TextCash->Cash(), c.firstPrice);
        EXPECT_FALSE(m.StationManaged(c.station));

        // The 7 on top shows that exactly the price is taken, not all the cash.
        m.SetCash(c.firstPrice + 7);
        dialog.ButtonHireManager->Click();
        EXPECT_DOUBLE_EQ(m.Cash(), 7);
        // Written into the saved game in the same step as the payment.
        ManagerRoster roster(m.Mine(), c.station.area);
        ASSERT_NE(roster.Hired().Find(0), nullptr);
        EXPECT_EQ(roster.Hired().At(0).ManagerID, c.firstId);
        EXPECT_EQ(roster.NextBuyOrder(), 1);
        ASSERT_NE(roster.Assigned(c.station.tier), nullptr);
        EXPECT_EQ(roster.Assigned(c.station.tier)->BuyOrder, 0);
        EXPECT_TRUE(m.StationManaged(c.station));
        // One hire onto an empty station is announced exactly once.
        EXPECT_EQ(m.assignments,
                  (std::vector<std::pair<ManagerArea, int>>{{c.station.area, c.station.tier}}));
        ASSERT_NE(dialog.CurrentAssignManagerItem(), nullptr);
        EXPECT_EQ(dialog.CurrentAssignManagerItem()->BuyOrder(), 0);
        // A manager in the seat can't be sold, so its sell button is hidden until it is
        // unassigned.
        EXPECT_FALSE(dialog.CurrentAssignManagerItem()->ButtonSell->GetGameObject().ActiveSelf());
        // The same button assigns and unassigns, and its label says which: here it unassigns,
        // while the second hire's below assigns.
        EXPECT_EQ(dialog.CurrentAssignManagerItem()->ButtonAssignText->Text(), "取消分配");
        EXPECT_EQ(dialog.TextCash->Cash(), c.secondPrice);

        // A station that has its manager only lists the next one.
        m.Hire(dialog);
        EXPECT_EQ(roster.Assigned(c.station.tier)->BuyOrder, 0);
        // Still the one entry from the first hire: the second went to the list and touched no
        // station.
        EXPECT_EQ(m.assignments.size(), 1u);
        EXPECT_TRUE(m.Item(dialog, 1).ButtonSell->GetGameObject().ActiveSelf());
        EXPECT_EQ(m.Item(dialog, 1).ButtonAssignText->Text(), "分配");
    }
}

TEST(DialogManager, HiringForAnIdleShaftStartsItsDiggersWithoutATap) {
    ManagerStage m;
    CorridorLevelController& shaft =
        *m.stage.GetWorld().FindObjectOfType<MineController>()->Column().Shaft(3);
    // Runs first without a manager to show that the shaft really stands still, so the work seen
    // later comes from the hire.
    m.stage.Run(1);
    ASSERT_FALSE(shaft.IsWorking());
    m.Hire(m.Open(ManagerArea::Corridor, 3));
    m.stage.Run(1);
    EXPECT_TRUE(shaft.IsWorking());
    // Checks each digger, since IsWorking alone could be true with one of them left standing.
    for (const auto& digger : shaft.Workers()) EXPECT_NE(digger->State(), CorridorWorkerState::Idle);
}

TEST(DialogManager, AHireThatTheCashDoesNotReachChangesNothing) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    // One short of the first shaft price of 50.
    m.SetCash(49);
    dialog.ButtonHireManager->Click();
    EXPECT_DOUBLE_EQ(m.Cash(), 49);
    EXPECT_TRUE(m.Mine().CorridorManagerDictionary.empty());
    // The order must not move either, or the next hire would be charged the second price.
    EXPECT_EQ(m.Mine().CorridorManagerOrder, 0);
    EXPECT_TRUE(dialog.DialogManagerItems().empty());
    EXPECT_FALSE(m.StationManaged({ManagerArea::Corridor, 1}));
    // The toast has to contain the word for not enough.
    EXPECT_EQ(m.stage.Game().ToastController->Text().find("不足") != std::string::npos, true);
}

TEST(DialogManager, AShaftsManagerIsHiddenFromTheOtherShaftsDialogs) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    m.Hire(dialog);
    dialog.OnHide();

    m.Open(ManagerArea::Corridor, 2);
    // Both openings show the same dialog object, so the reference from the first one stays usable
    // for shaft 2.
    EXPECT_EQ(dialog.CurrentCorridorTier(), 2);
    EXPECT_EQ(dialog.CurrentAssignManagerItem(), nullptr);
    EXPECT_FALSE(m.Listed(dialog, 0));
    m.Hire(dialog);
    // All shafts share one run of buy orders, so the first manager of shaft 2 is number 1 and not
    // 0.
    EXPECT_EQ(ManagerRoster(m.Mine(), ManagerArea::Corridor).Assigned(2)->BuyOrder, 1);
    EXPECT_TRUE(m.StationManaged({ManagerArea::Corridor, 2}));

    m.Open(ManagerArea::Corridor, 1);
    EXPECT_EQ(dialog.CurrentAssignManagerItem()->BuyOrder(), 0);
    EXPECT_TRUE(m.Listed(dialog, 0));
    EXPECT_FALSE(m.Listed(dialog, 1));
}

TEST(DialogManager, AssigningSwapsTheStationsManagerAndUnassigningLeavesItWithout) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Elevator);
    m.Hire(dialog);
    m.Hire(dialog);
    // Forgets the announcement of the first hire, so only the swap and the unassigning are counted
    // below.
    m.assignments.clear();

    m.Item(dialog, 1).ButtonAssign->Click();
    // The elevator stores the buy order of its manager, and -1 when it has none.
    EXPECT_EQ(m.Mine().ElevatorCurrentManager, 1);
    EXPECT_EQ(dialog.CurrentAssignManagerItem(), &m.Item(dialog, 1));
    EXPECT_FALSE(m.Item(dialog, 0).IsAssigned());
    // Assigning moves the item objects themselves: the replaced one goes back under the scroll
    // list and the new one under the seat.
    EXPECT_EQ(m.Item(dialog, 0).GetGameObject().Parent(), dialog.ScrollViewContent.Get());
    EXPECT_EQ(m.Item(dialog, 1).GetGameObject().Parent(), dialog.AssignManager.Get());
    EXPECT_TRUE(m.StationManaged({ManagerArea::Elevator, 0}));

    m.Item(dialog, 1).ButtonAssign->Click();
    EXPECT_EQ(m.Mine().ElevatorCurrentManager, -1);
    EXPECT_EQ(dialog.CurrentAssignManagerItem(), nullptr);
    EXPECT_TRUE(dialog.AssignEmpty->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m.StationManaged({ManagerArea::Elevator, 0}));
    // Two clicks, two entries: a swap is announced once, not once for leaving and once for
    // arriving.
    EXPECT_EQ(m.assignments, (std::vector<std::pair<ManagerArea, int>>{{ManagerArea::Elevator, 0},
                                                                       {ManagerArea::Elevator, 0}}));
}

TEST(DialogManager, UnassigningARunningSkillStartsItsCooldownThere) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    m.Hire(dialog);
    // A reference into the save, so the time that unassigning writes can be read through it below.
    ManagerSavegame& record = *m.Mine().CorridorManagerDictionary.Find(0);
    const ManagerSkillTimes times = m.Item(dialog, 0).SkillTimes();
    // The skill is backdated by 10 s next, and that only counts as running if its active time is
    // longer.
    ASSERT_GT(times.activeSeconds, 10);
    record.TimeActiveSkill = m.stage.clock.NowTicks() - 10 * kTicksPerSecond;
    m.stage.Frame();
    EXPECT_EQ(m.Item(dialog, 0).GetEffectState(), EffectState::Active);

    m.Item(dialog, 0).ButtonAssign->Click();
    EXPECT_EQ(ManagerRoster(m.Mine(), ManagerArea::Corridor).Assigned(1), nullptr);
    // Unassigning moves the start time back so that the active part has just ended. Without that
    // the record would still read as active. The clock doesn't advance between the click and this
    // reading, so the full cooldown remains.
    const ManagerSkillReading now = ReadManagerSkill(record.TimeActiveSkill, m.stage.clock.NowTicks(), times);
    EXPECT_EQ(now.state, EffectState::Cooldown);
    EXPECT_NEAR(now.remainingSeconds, times.cooldownSeconds, 1e-6);
    m.stage.Frame();
    EXPECT_EQ(m.Item(dialog, 0).GetEffectState(), EffectState::Cooldown);
}

TEST(DialogManager, AnItemOpensInTheSkillStateItsRecordSays) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    m.Hire(dialog);
    dialog.OnHide();
    DialogManagerItem& item = m.Item(dialog, 0);
    // The cases are built from this manager's own times, so they keep holding if its table row
    // changes.
    const double active = item.SkillTimes().activeSeconds;
    const double cooldown = item.SkillTimes().cooldownSeconds;
    struct Case {
        double startedSecondsAgo;
        EffectState state;
        double fill;
    };
    // The bar shows the share of the current phase that is left: 10 s into a 60 s skill it would
    // be 50 / 60, and halfway through the cooldown it is 0.5. One second past both phases the
    // skill is ready again.
    const Case cases[] = {
        {10, EffectState::Active, (active - 10) / active},
        {active + cooldown / 2, EffectState::Cooldown, 0.5},
        {active + cooldown + 1, EffectState::Ready, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startedSecondsAgo);
        // Written while the dialog is hidden, and no frame runs before the checks, so the opening
        // itself has to read the record.
        m.Mine().CorridorManagerDictionary.Find(0)->TimeActiveSkill =
            m.stage.clock.NowTicks() - static_cast<Ticks>(c.startedSecondsAgo * kTicksPerSecond);
        m.Open(ManagerArea::Corridor, 1);
        EXPECT_EQ(item.GetEffectState(), c.state);
        EXPECT_EQ(item.ProgressBar->ActiveSelf(), c.state != EffectState::Ready);
        if (c.state != EffectState::Ready) {
            EXPECT_NEAR(item.ProgressFillImage->FillAmount(), c.fill, 1e-3);
        }
        // Only a Ready skill of the station's own manager can be started here.
        EXPECT_EQ(item.ButtonSkill->GetGameObject().ActiveSelf(), c.state == EffectState::Ready);
        dialog.OnHide();
    }
    // A start time of zero reads as a skill that isn't running, so the button is offered.
    m.Mine().CorridorManagerDictionary.Find(0)->TimeActiveSkill = 0;
    m.Open(ManagerArea::Corridor, 1);
    item.ButtonSkill->Click();
    // The click is announced with the station, the area and the tier, and not with the manager.
    EXPECT_EQ(m.skillStarts, (std::vector<std::pair<ManagerArea, int>>{{ManagerArea::Corridor, 1}}));
}

TEST(DialogManager, AnEmptyItemShowsTheEmptySeatAndNoSkill) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    m.Hire(dialog);
    // Made by hand outside the dialog's own items, so Init can be given combinations the dialog
    // wouldn't pass.
    GameObject* object = m.stage.GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_MANAGER_ITEM,
                                                        dialog.ScrollViewContent.Get());
    auto* item = object->GetComponent<DialogManagerItem>();
    // Asked for a manager that is hired but told it is empty, and for one never hired.
    for (int buyOrder : {0, 5}) {
        SCOPED_TRACE(buyOrder);
        // Buy order 0 has a record but is passed as empty; 5 is not passed as empty but has no
        // record. Both must end up the same.
        item->Init(ManagerArea::Corridor, buyOrder, buyOrder == 0);
        // Being assigned normally brings out the skill button, so this shows that being empty wins
        // over it.
        item->SetAssign(true);
        m.stage.Frame();
        EXPECT_TRUE(item->IsEmpty());
        EXPECT_EQ(item->Savegame(), nullptr);
        EXPECT_FALSE(item->EffectGroup->ActiveSelf());
        EXPECT_FALSE(item->ButtonSkill->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(item->TextType->Text(), "没有管理员分配");
        // No rarity, no mark.
        EXPECT_FALSE(item->AvatarFrame->GetGameObject().FindChild("RarityMark")->ActiveSelf());
    }
}

// Rarity shows by shape as well as colour: each hired manager's frame wears
// the mark of its rarity.
TEST(DialogManager, EachManagerWearsTheMarkOfItsRarity) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    std::set<int> rarities;
    for (int hires = 0; hires < 12; ++hires) m.Hire(dialog);
    m.stage.Frame();
    for (const auto& [buyOrder, item] : dialog.DialogManagerItems()) {
        SCOPED_TRACE(buyOrder);
        const ManagerEntity::Param* row = item->ManagerParam();
        // The row has to exist before its RarityID is read further down.
        ASSERT_NE(row, nullptr);
        GameObject* mark = item->AvatarFrame->GetGameObject().FindChild("RarityMark");
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->ActiveSelf());
        // RarityID counts from one and the list of marks from zero, so rarity 1 wears the mark at
        // index 0.
        EXPECT_EQ(mark->GetComponent<Image>()->Sprite(),
                  DATA_RESOURCES::IMAGE::RARITY_MARK.at(static_cast<size_t>(row->RarityID - 1)));
        rarities.insert(row->RarityID);
    }
    // Twelve hires draw more than one rarity, so the marks were seen to differ.
    EXPECT_GT(rarities.size(), 1u);
}

TEST(DialogManager, TheFilterPanelShowsFromTheNinthListedManagerAndNeverHidesTheAssignedOne) {
    struct Case {
        const char* name;
        ManagerArea area;
        int hires;
        // Hires moved onto shaft 3 after hiring: listed in shaft 3's dialog only.
        int onOtherShaft;
        bool shown;
    };
    // The limit counts what this dialog lists, not what was hired: nine shaft managers with one on
    // shaft 3 leave eight and no panel, and ten leave nine and show it.
    const Case cases[] = {
        {"eight elevator managers", ManagerArea::Elevator, 8, 0, false},
        {"nine elevator managers", ManagerArea::Elevator, 9, 0, true},
        {"nine shaft managers, one on another shaft", ManagerArea::Corridor, 9, 1, false},
        {"ten shaft managers, one on another shaft", ManagerArea::Corridor, 10, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerStage m;
        DialogManager& dialog = m.Open(c.area, 1);
        for (int i = 0; i < c.hires; ++i) m.Hire(dialog);
        ManagerRoster roster(m.Mine(), c.area);
        // Takes the latest hires first, so with nine hires number 8 moves to shaft 3 and number 0
        // keeps running shaft 1. This goes past the dialog, which is therefore closed and opened
        // again to pick it up.
        for (int i = 0; i < c.onOtherShaft; ++i) roster.Assign(3, c.hires - 1 - i);
        dialog.OnHide();
        m.Open(c.area, 1);
        EXPECT_EQ(dialog.FilterPanel->ActiveSelf(), c.shown);
        if (!c.shown) {
            // Without the panel nothing may be filtered: an item is hidden only if its manager
            // works at another station.
            for (const auto& [buyOrder, item] : dialog.DialogManagerItems())
                EXPECT_EQ(m.Listed(dialog, buyOrder),
                          !roster.IsAssigned(buyOrder) || roster.Assigned(1) == item->Savegame())
                    << buyOrder;
            continue;
        }
        // The first hire runs the station; the filter is on another effect than its own.
        const ManagerEffect own = static_cast<ManagerEffect>(m.Item(dialog, 0).ManagerParam()->EffectID);
        const auto effects = roster.Effects();
        // Picks an effect the station's manager lacks, so the filter would hide that manager if it
        // applied to it.
        const ManagerEffect other = effects[0] == own ? effects[1] : effects[0];
        dialog.SetFilter(other);
        EXPECT_TRUE(m.Listed(dialog, 0));
        int listed = 0;
        for (const auto& [buyOrder, item] : dialog.DialogManagerItems()) {
            // Skips the station's own manager, checked above, and those on shaft 3, which stay
            // hidden whatever the filter.
            if (buyOrder == 0 || roster.StationsOf(buyOrder) == std::vector<int>{3}) continue;
            const bool match = static_cast<ManagerEffect>(item->ManagerParam()->EffectID) == other;
            EXPECT_EQ(m.Listed(dialog, buyOrder), match) << buyOrder;
            listed += match ? 1 : 0;
        }
        // If nothing matched, the loop above would pass with an empty list, so at least one match
        // is required.
        EXPECT_GT(listed, 0) << "the effect chosen has managers to show";
        // The chosen filter button stands taller than the others.
        const size_t chosen = effects[0] == other ? 0 : 1;
        EXPECT_GT(dialog.ButtonFilter[chosen]->GetGameObject().GetComponent<RectTransform>()->Size().y,
                  dialog.ButtonFilter[1 - chosen]->GetGameObject().GetComponent<RectTransform>()->Size().y);
    }
}

TEST(DialogManager, SellingPaysHalfTheHiresPriceOrAllOfItAfterAnAdvert) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    for (int i = 0; i < 3; ++i) m.Hire(dialog);
    // Clears what hiring left, so the balances below are made of sale money alone. Number 0 runs
    // the shaft; 1 and 2 are free to sell.
    m.SetCash(0);

    // Buy order 2 cost 400.
    m.Item(dialog, 2).ButtonSell->Click();
    DialogManagerSell& sell = m.Sell();
    ASSERT_TRUE(sell.isShowing());
    EXPECT_DOUBLE_EQ(sell.PriceCash, 400);
    sell.ButtonSellNormal->Click();
    // Half of the 400 it cost.
    EXPECT_DOUBLE_EQ(m.Cash(), 200);
    EXPECT_FALSE(sell.isShowing());
    EXPECT_FALSE(m.Mine().CorridorManagerDictionary.Contains(2));
    EXPECT_EQ(dialog.DialogManagerItems().Find(2), nullptr);
    EXPECT_NE(m.stage.Game().ToastController->Text().find("出售管理员获得"), std::string::npos);

    // Buy order 1 cost 200, paid in full once the advert was watched.
    m.Item(dialog, 1).ButtonSell->Click();
    sell.ButtonSellWithAd->GetGameObject().GetComponent<Button>()->Click();
    EXPECT_EQ(m.bridge->placements, std::vector<std::string>{"10004421"});
    EXPECT_DOUBLE_EQ(m.Cash(), 200) << "nothing before the advert ends";
    m.bridge->Deliver();
    m.stage.Frame();
    // The 200 from the first sale plus the full 200; at half price this would be 300.
    EXPECT_DOUBLE_EQ(m.Cash(), 400);
    EXPECT_FALSE(m.Mine().CorridorManagerDictionary.Contains(1));

    // The next hire still costs the fourth price, and the shaft keeps its manager.
    EXPECT_DOUBLE_EQ(dialog.CalculateManagerCost(), 800);
    EXPECT_EQ(dialog.TextCash->Cash(), 800);
    EXPECT_EQ(ManagerRoster(m.Mine(), ManagerArea::Corridor).Assigned(1)->BuyOrder, 0);
}

TEST(DialogManager, ASaleThatCanNoLongerHappenPaysNothing) {
    struct Case {
        const char* name;
        // Runs between asking for the sale and its answer, the gap in which an advert plays.
        std::function<void(ManagerStage&, DialogManager&)> meanwhile;
    };
    const Case cases[] = {
        {"the manager was put on the station",
         [](ManagerStage& m, DialogManager& d) { m.Item(d, 1).ButtonAssign->Click(); }},
        {"the player is in another mine",
         [](ManagerStage& m, DialogManager&) {
             // The second mine gets the same managers under the same buy orders, so a sale that
             // looked only for number 1 would find one there and take it from the wrong mine.
             m.stage.Save().Mines.resize(2);
             m.stage.Save().Mines[1].CorridorManagerDictionary = m.Mine().CorridorManagerDictionary;
             m.stage.Save().CurrentMine = 1;
         }},
        {"a second answer of the same sale", [](ManagerStage& m, DialogManager&) { m.Sell().SellNormal(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerStage m;
        DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
        m.Hire(dialog);
        m.Hire(dialog);
        m.Item(dialog, 1).ButtonSell->Click();
        c.meanwhile(m, dialog);
        // Read after the change, because in the last case the first answer has already paid and
        // only a second payment would be wrong.
        const double cash = m.Cash();
        const auto managers = m.stage.Save()
                                  .Mines[static_cast<size_t>(m.stage.Save().CurrentMine)]
                                  .CorridorManagerDictionary.size();
        // Called directly, as if the advert had just ended, without going through the bridge.
        m.Sell().SellAfterAdvert();
        EXPECT_DOUBLE_EQ(m.Cash(), cash);
        EXPECT_EQ(m.stage.Save()
                      .Mines[static_cast<size_t>(m.stage.Save().CurrentMine)]
                      .CorridorManagerDictionary.size(),
                  managers);
    }
}

TEST(DialogManager, ItemsDestroyedByAResetAreNeverReachedAndTheNextOpeningRebuildsThem) {
    ManagerStage m;
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    m.Hire(dialog);
    m.Hire(dialog);
    // A handle and not a pointer, because the item is destroyed below and only a handle can still
    // be asked whether it is there.
    Handle<DialogManagerItem> slotItem(dialog.CurrentAssignManagerItem());
    // The sale is asked before moving on; its answer comes after the items are gone.
    m.Item(dialog, 1).ButtonSell->Click();

    m.stage.Game().GoToMine(0);
    // The dialog has to let go of its items at once, before the frame in which their destruction
    // is checked.
    EXPECT_TRUE(dialog.DialogManagerItems().empty());
    EXPECT_EQ(dialog.CurrentAssignManagerItem(), nullptr);
    m.stage.Frame();
    EXPECT_FALSE(slotItem) << "the old slot item is destroyed";
    // The answer works on the mine's record and needs no item, and the mine is still the one the
    // sale was asked in.
    m.Sell().SellNormal();
    EXPECT_FALSE(m.Mine().CorridorManagerDictionary.Contains(1)) << "the sale of this mine's manager stands";
    m.stage.Run(1.5);

    DialogManager& again = m.Open(ManagerArea::Corridor, 1);
    EXPECT_EQ(&again, &dialog);
    // Two were hired and one sold while no items existed, so the rebuilt list must follow the save
    // and hold just number 0.
    ASSERT_EQ(dialog.DialogManagerItems().size(), 1u);
    EXPECT_EQ(dialog.CurrentAssignManagerItem(), &m.Item(dialog, 0));
    // The reset leaves the assignment in place, so the shaft comes back managed.
    EXPECT_TRUE(m.StationManaged({ManagerArea::Corridor, 1}));
}

TEST(DialogManager, TheSaleAndTheListDescribeACostCutAlike) {
    struct Case {
        int effect;
        double valueX;
        const char* text;
    };
    // Cost effects hold the factor that remains, so 0.9 reads as 1 - 0.9 = 10% off, while speed
    // effects print the factor itself, without decimals when it is whole. The space ending the
    // cost texts is part of the comparison.
    const Case cases[] = {
        {10, 0.9, "-10% 升级费用 "}, {10, 0.8, "-20% 升级费用 "},   {16, 0.75, "-25% 升级费用 "},
        {8, 2, "2x 采矿速度提升"},   {9, 2.5, "2.5x 提高步行速度"},
    };
    ManagerStage m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ManagerEntity::Param row;
        row.ManagerID = 27;
        row.RarityID = 2;
        row.EffectID = c.effect;
        row.ValueX = c.valueX;
        EXPECT_EQ(ManagerEffectText(row), c.text);
        // Shown with a hand-made row and no manager hired, so its texts can only come from that
        // row.
        m.Sell().OnShow(400, "矿井管理员NO.3", row, ManagerArea::Corridor);
        EXPECT_EQ(m.Sell().ManagerDescription->Text(), c.text);
        EXPECT_EQ(m.Sell().ManagerType->Text(), "高级");
    }
}

// A pointer on the game's own input and hit test, as the application wires it.
class ManagerTapStage : public ::testing::Test {
protected:
    ManagerTapStage() {
        // Input is read inside the frame, so a queued action takes effect with the next Frame and
        // not when it is queued.
        m.stage.GetWorld().AddFrameHook(FramePhase::Input, [this](double) { input.BeginFrame(); });
        m.stage.GetWorld().AddFrameHook(FramePhase::Render,
                                        [this](double) { LayOutCanvases(m.stage.GetWorld()); });
    }

    void Tap(GameObject& object) {
        CameraView view;
        if (auto* camera = m.stage.GetWorld().FindObjectOfType<Camera>()) view = camera->View();
        // Laid out again first, since items may have been added or moved since the last frame and
        // the point would miss them.
        LayOutCanvases(m.stage.GetWorld());
        const auto at = DrawList::ScreenPointOf(object, textures, view);
        ASSERT_TRUE(at.has_value()) << object.Path();
        // Down and up are sent in separate frames, like a real press and release.
        input.Enqueue({PointerAction::Kind::Down, *at});
        m.stage.Frame();
        input.Enqueue({PointerAction::Kind::Up, *at});
        m.stage.Frame();
    }

    // Members are built in this order and destroyed in reverse: textures needs the renderer of
    // target, and input collects from m and textures, so each stands after what it uses.
    ManagerStage m{1000};
    SdlSystem sdl{true};
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};
    Input input{[this] { return DrawList::Collect(m.stage.GetWorld(), textures); }};
};

TEST_F(ManagerTapStage, HireAssignAndSellButtonsAnswerTaps) {
    DialogManager& dialog = m.Open(ManagerArea::Corridor, 1);
    m.stage.Run(0.5);
    // The first tap finds the button by its name under Content and the second through the dialog's
    // field. Both hire, which makes the 50 and the 200 below.
    Tap(*dialog.GetGameObject().FindChild("Content")->FindChild("ButtonHireManager"));
    Tap(dialog.ButtonHireManager->GetGameObject());
    EXPECT_DOUBLE_EQ(m.Cash(), 1000 - 50 - 200);
    ASSERT_EQ(dialog.DialogManagerItems().size(), 2u);
    m.stage.Run(0.5);

    // Putting number 1 in the seat frees number 0, which can then be sold below for half of its
    // 50.
    Tap(m.Item(dialog, 1).ButtonAssign->GetGameObject());
    EXPECT_EQ(ManagerRoster(m.Mine(), ManagerArea::Corridor).Assigned(1)->BuyOrder, 1);
    m.stage.Run(0.5);
    Tap(m.Item(dialog, 0).ButtonSell->GetGameObject());
    ASSERT_TRUE(m.Sell().isShowing());
    m.stage.Run(0.5);
    Tap(m.Sell().ButtonSellNormal->GetGameObject());
    EXPECT_DOUBLE_EQ(m.Cash(), 1000 - 50 - 200 + 25);
}

}  // namespace
}  // namespace dv::test
