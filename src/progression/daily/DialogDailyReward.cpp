/*
 * Shows the week of the reward cycle that holds the current day and hands out that day's item on a
 * tap. OnShow and the test button both go through UpdateData, which rebuilds the day views if the
 * week has changed, marks each one and then refreshes the collect button. While the dialog is
 * open, NextFrameNeeded asks for a frame when the button may have to change, and Update then sets
 * it. Collecting changes the save first, through CollectDailyReward, and credits the item last.
 */
#include "progression/daily/DialogDailyReward.h"

#include <algorithm>
#include <string>

#include "data/ChestType.h"
#include "data/DataManager.h"
#include "data/ItemDescription.h"
#include "data/ItemType.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Ticks.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/daily/DailyRewardCollect.h"
#include "progression/daily/DialogDailyRewardItem.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"

namespace dv {
namespace {

// Ticks are 100 ns long: 86,400 seconds times 10,000,000.
constexpr Ticks kOneDay = 864'000'000'000;
// Four days on the first row, three on the second; the seventh is the wide one.
constexpr float kCellWidth = 210;
constexpr float kCellHeight = 290;

// Positions are measured from the middle of the grid. Views 0 to 3 sit at x = -315, -105, 105 and
// 315, and views 4 and 5 take the first two of those columns one row down. View 6 is centred at
// 210, halfway between the last two columns, because it spans both.
Vector2 CellCentre(int view) {
    if (view < 4) return {(static_cast<float>(view) - 1.5f) * kCellWidth, kCellHeight / 2};
    if (view < 6) return {(static_cast<float>(view - 4) - 1.5f) * kCellWidth, -kCellHeight / 2};
    return {kCellWidth, -kCellHeight / 2};
}

bool DeveloperTools() {
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    return GameServices::Developer().tools;
#else
    return false;
#endif
}

}  // namespace

void DialogDailyReward::Describe(PropertyTable<DialogDailyReward>& t) {
    using D = DialogDailyReward;
    t.Add("Days", &D::Days).Add("ButtonCollect", &D::ButtonCollect).Add("ButtonTest", &D::ButtonTest);
}

DV_REGISTER_COMPONENT(DialogDailyReward);

void DialogDailyReward::Awake() {
    BaseDialog::Awake();
    if (ButtonCollect) ButtonCollect->AddListener(this, [this] { OnClickCollect(); });
    if (ButtonTest) {
        ButtonTest->GetGameObject().SetActive(DeveloperTools());
        ButtonTest->AddListener(this, [this] {
            DataManager::Instance().SavegameData().DailyRewardLastTime -= kOneDay;
            UpdateData();
        });
    }
}

void DialogDailyReward::OnShow() {
    BaseDialog::OnShow();
    if (BackgroundDialog* background = Background())
        background->SetTitle(std::string(dv::Text(DATA_TEXT::DIALOG_DAILY_REWARD_TITLE)));
    UpdateData();
}

void DialogDailyReward::CreateData() {
    // The views show the week of the cycle the player is in, so a table of several weeks shows
    // every day in its turn.
    const DataManager& data = DataManager::Instance();
    const int cycle = data.SavegameData().DailyRewardCycleCount;
    // Integer division rounds down to the start of the week: cycle 9 gives 9 / 7 * 7 = 7, so days
    // 7 to 13 are shown. firstDay_ starts at -1, which matches no week, so the first call builds
    // the views.
    const int first = cycle / kDayViews * kDayViews;
    if (first == firstDay_ || !Days) return;
    firstDay_ = first;
    for (const auto& item : items_)
        if (item) {
            // Hidden first, so the old view is out of sight beside its replacement even if the
            // destruction takes effect later.
            item->GetGameObject().SetActive(false);
            GetWorld().Destroy(&item->GetGameObject());
        }
    items_.clear();
    for (int view = 0; view < kDayViews; ++view) {
        const DataTables::ItemRow* reward = DailyRewardItem(data.Tables(), first + view);
        // Days are looked up in order, so a table that ends in midweek gives a shorter row of
        // views. A view that can't be made is merely skipped, and the others keep their places
        // because the position follows `view`.
        if (!reward) break;
        GameObject* made =
            GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_DAILY_REWARD_ITEM, Days.Get());
        auto* item = made ? made->GetComponent<DialogDailyRewardItem>() : nullptr;
        if (!item) continue;
        if (auto* rect = made->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition(CellCentre(view));
            // `first` is a multiple of seven, so this holds just for view 6, the one CellCentre
            // places across two columns. Its width is 2 * 210 - 10 = 410; the height stays the
            // prefab's.
            if (IsBigDailyReward(first + view))
                rect->SetSizeDelta({kCellWidth * 2 - 10, rect->SizeDelta().y});
        }
        item->Init(first + view, *reward);
        items_.emplace_back(item);
    }
}

void DialogDailyReward::UpdateData() {
    CreateData();
    const int cycle = DataManager::Instance().SavegameData().DailyRewardCycleCount;
    // Marks come from the cycle alone, so they are set again even when the views were kept. After
    // the last day of a seven-day table the cycle wraps to 0: the same views stay, all checks go
    // and day 0 is lit.
    for (const auto& item : items_)
        if (item) item->SetState(item->Day() < cycle, item->Day() == cycle);
    Update();
}

void DialogDailyReward::Update() {
    if (ButtonCollect) ButtonCollect->SetInteractable(DailyRewardAvailable());
}

double DialogDailyReward::NextFrameNeeded(double now) {
    if (!ButtonCollect) return kNoFrameNeeded;
    const bool available = DailyRewardAvailable();
    // The button no longer matches the save or the date, so a frame is wanted at once for Update
    // to correct it.
    if (available != ButtonCollect->Interactable()) return now;
    // A due reward stays due until it is collected, so there is nothing to wait for.
    if (available) return kNoFrameNeeded;
    // Not due: it falls due with the next local date at the latest.
    const Clock& clock = GameServices::Current().clock;
    return clock.TimeAtWall(NextLocalTime(clock.NowTicks(), 0));
}

void DialogDailyReward::OnClickCollect() {
    DataManager& data = DataManager::Instance();
    SavegameData& save = data.SavegameData();
    // Read before CollectDailyReward moves the cycle on; the event below needs the day just
    // collected, counted from 1.
    const int day = save.DailyRewardCycleCount;
    const DataTables::ItemRow* reward =
        CollectDailyReward(save, data.Tables(), GameServices::Current().clock.NowTicks());
    // Nothing was due or the table has no such day. A second tap on the same date ends here too,
    // as the first one has stamped the save.
    if (!reward) return;
    OnHide();
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("daily_reward_receive", "cycleCount", day + 1);
    HandOut(*reward);
}

// Each case reads just the row fields that belong to its item type. The save has already moved on
// by now, so this must run once for each successful collect.
void DialogDailyReward::HandOut(const DataTables::ItemRow& reward) {
    switch (static_cast<ItemType>(reward.ItemType)) {
        case ItemType::AddSuperCash:
            AddSuperCash(reward.SuperCashAmount);
            CreateReceiveEffect(ItemDescription(reward), reward);
            break;
        case ItemType::IncomeFactor:
            // The boost waits in the inventory until the player uses it.
            AddItem(reward.ItemID, true, 1);
            break;
        case ItemType::AddSkillPoint:
            AddSkillPoint(reward.SkillPointAmount, reward.SkillPathID, true);
            break;
        case ItemType::AddChest:
            AddChest(static_cast<ChestType>(reward.ChestType), reward.ChestNumber, true);
            break;
        default:
            break;
    }
}

}  // namespace dv
