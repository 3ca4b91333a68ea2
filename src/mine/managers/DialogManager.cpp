/*
 * Runs the dialog in which the player hires, assigns, filters and sells the managers of one area
 * of the current mine. The saved mine, read through a ManagerRoster made when needed, is the
 * truth; items_ holds the views of its records by buy order, and the assigned manager's view is
 * moved out of the scroll list into the station's slot. OnShow rebuilds the views when they no
 * longer match the record. A hire, an assignment or a sale changes the record first and then the
 * views, ending in a pass of the filter, and a new assignment also goes on to the station or its
 * model.
 */
#include "mine/managers/DialogManager.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "data/DataUtils.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "mine/MineController.h"
#include "mine/MineTutorial.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/DialogManagerSell.h"
#include "mine/managers/ManagerLook.h"
#include "model/ManagerSkillClock.h"
#include "model/MineModel.h"
#include "progression/SkillController.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "services/GameServices.h"
#include "shell/BackgroundDialog.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/Tutorial.h"

namespace dv {
namespace {

constexpr Color kFilterIdle{0.8f, 0.8f, 0.8f, 1};
constexpr double kPopSeconds = 0.2;
constexpr float kPopScale = 1.05f;
// Centre to centre of two filter buttons.
constexpr float kFilterSpacing = 220;

// Goes to the background dialog in OnShow, while ShownTitle fills this dialog's own TitleText.
// Corridor and None both take the default.
TextKey DialogTitle(ManagerArea area) {
    switch (area) {
        case ManagerArea::Elevator:
            return DATA_TEXT::MANAGER_DIALOG::TITLE_ELEVATOR;
        case ManagerArea::Ground:
            return DATA_TEXT::MANAGER_DIALOG::TITLE_GROUND;
        default:
            return DATA_TEXT::MANAGER_DIALOG::TITLE_CORRIDOR;
    }
}

// The title the player reads on the plate.
TextKey ShownTitle(ManagerArea area) {
    switch (area) {
        case ManagerArea::Elevator:
            return DATA_TEXT::DIALOG_ELEVATOR_MANAGER;
        case ManagerArea::Ground:
            return DATA_TEXT::DIALOG_GROUND_MANAGER;
        default:
            return DATA_TEXT::DIALOG_CORRIDOR_MANAGER;
    }
}

RectTransform* RectOf(GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

void PlayEffect(std::string_view clip) {
    if (GameController* game = GameController::Instance(); game && game->AudioController)
        game->AudioController->PlayOneShot(clip);
}

}  // namespace

void DialogManager::Describe(PropertyTable<DialogManager>& t) {
    using D = DialogManager;
    t.Add("TitleText", &D::TitleText)
        .Add("ButtonHireManager", &D::ButtonHireManager)
        .Add("TextCash", &D::TextCash)
        .Add("AssignManager", &D::AssignManager)
        .Add("AssignEmpty", &D::AssignEmpty)
        .Add("ScrollRect", &D::ScrollRect)
        .Add("ScrollViewContent", &D::ScrollViewContent)
        .Add("FilterPanel", &D::FilterPanel)
        .Add("ButtonFilter", &D::ButtonFilter);
}

DV_REGISTER_COMPONENT(DialogManager);

void DialogManager::Awake() {
    BaseDialog::Awake();
    if (ButtonHireManager) ButtonHireManager->AddListener(this, [this] { ClickHireManager(); });
    // A change of cash can make the next hire affordable or not, so the price and its colour are
    // worked out again.
    if (GameController* game = GetGameController())
        game->OnGlobalCashChangeCallback.Add(this, [this] { RefreshPrice(); });
    // The kind is set after waking: a filter button reads its effect when tapped.
    for (size_t i = 0; i < ButtonFilter.size(); ++i)
        if (Button* button = ButtonFilter[i].Get())
            button->AddListener(this, [this, i] {
                const auto effects = Roster().Effects();
                if (i >= effects.size()) return;
                PlayEffect(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
                SetFilter(effects[i]);
            });
    // Full heights, measured before ToggleFilterPanel first shortens the scroll view. It computes
    // from these and not from the current size, so repeated calls don't shrink the view further.
    if (RectTransform* panel = RectOf(FilterPanel.Get())) filterPanelHeight_ = panel->Size().y;
    if (auto* view = ScrollRect.Get())
        if (RectTransform* rect = view->GetGameObject().GetComponent<RectTransform>())
            scrollViewHeight_ = rect->Size().y;
}

// Made anew for each use, so it is bound to the mine that is current at that moment and to the
// area, which is set only after waking.
ManagerRoster DialogManager::Roster() const {
    return ManagerRoster(DataManager::Instance().CurrentMineSavegame(), managerArea_);
}

DialogManagerItem* DialogManager::CurrentAssignManagerItem() const {
    return currentAssign_.Get();
}

// Both the price on the button and the sum paid come from here, so they agree while the roster and
// the boost stay the same. Without a skill controller the boost is 0.
double DialogManager::CalculateManagerCost() const {
    const GameController* game = GetGameController();
    return Roster().NextPrice(game && game->SkillController ? game->SkillController->ManagerCostBoost : 0);
}

// Only the shaft dialog takes the tier, raised to at least 1, so Show(0) opens tier 1. The other
// areas ignore the argument.
void DialogManager::Show(int tier) {
    if (managerArea_ == ManagerArea::Corridor) currentCorridorTier_ = std::max(tier, 1);
    OnShow();
}

void DialogManager::OnShow() {
    BaseDialog::OnShow();
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(DialogTitle(managerArea_)));
    if (TitleText) TitleText->SetTextKey(ShownTitle(managerArea_));
    if (TextCash) TextCash->SetCoinType(CurrentCoinType());
    // Has to come before CheckAssignManagerView, which ends in SetFilter: that scales the filter
    // buttons from the height measured here, and an unmeasured height of 0 would flatten them.
    InitFilterPanel();

    // Rebuilt whenever the list no longer matches the record: another mine, a
    // sale or hire made elsewhere, a record replaced by a prestige.
    const ManagerRoster roster = Roster();
    // Equal counts, with each item's buy order found among the hired, mean the two sets of orders
    // are the same. An item whose object is gone also counts as a mismatch.
    bool same = itemsMineOrder_ == DataManager::Instance().SavegameData().CurrentMine &&
                items_.size() == roster.Hired().size();
    for (const auto& [buyOrder, item] : items_) same = same && item && roster.Hired().Contains(buyOrder);
    if (!same) {
        ResetData();
        LoadSaveManager();
    }
    // Needed even when the list was kept: the dialog may now be open for another shaft, or the
    // assignment may have changed since it was last shown.
    CheckAssignManagerView();
    for (const auto& [buyOrder, item] : items_)
        if (item) item->OnShowUpdate();
    RefreshPrice();
    if (managerArea_ == ManagerArea::Corridor && ButtonHireManager)
        MineTutorial::ManagerDialogShown(&ButtonHireManager->GetGameObject());
}

void DialogManager::OnHide() {
    BaseDialog::OnHide();
    Tutorial::Remove(TutorialType::DialogHireManager);
}

// Drops all views but leaves the saved record alone. The assigned manager's item is in items_ too,
// so the slot is emptied together with the list.
void DialogManager::ResetData() {
    for (const auto& [buyOrder, item] : items_)
        if (item) {
            item->GetGameObject().SetActive(false);
            GetWorld().Destroy(&item->GetGameObject());
        }
    items_.Clear();
    currentAssign_ = nullptr;
    // No mine has this order, so until LoadSaveManager sets it again OnShow finds a mismatch and
    // rebuilds.
    itemsMineOrder_ = -1;
    if (DataManager::Exists()) RefreshPrice();
}

// Expects items_ to be empty, as ResetData leaves it. An item made twice for one buy order would
// replace the first handle in the map and leave the first object in the list, out of reach.
void DialogManager::LoadSaveManager() {
    itemsMineOrder_ = DataManager::Instance().SavegameData().CurrentMine;
    // Made in buy order, each as the first child: the newest hire is on top.
    std::vector<int> orders;
    for (const auto& [buyOrder, record] : Roster().Hired()) orders.push_back(buyOrder);
    // Sorted here instead of relying on the map's own order. Buy orders 0, 1 and 2 end up on
    // screen as 2, 1, 0.
    std::sort(orders.begin(), orders.end());
    for (int buyOrder : orders) CreateManagerItem(buyOrder, false);
}

// Makes the view of one hired manager and enters it in items_. Both callers have the record in the
// roster before they call. Returns null, with nothing entered, when the list content or the item
// component is missing. It also moves currentFilter_ to this manager's effect, so the next filter
// pass shows the newcomer's kind, or after a load that of the newest hire.
DialogManagerItem* DialogManager::CreateManagerItem(int buyOrder, bool animate) {
    GameObject* content = ScrollViewContent.Get();
    if (!content) return nullptr;
    GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_MANAGER_ITEM, content);
    auto* item = object->GetComponent<DialogManagerItem>();
    if (!item) {
        GetWorld().Destroy(object);
        return nullptr;
    }
    object->SetAsFirstSibling();
    if (animate) {
        Scheduler& scheduler = Scheduler::Of(GetWorld());
        // Two steps of 0.2 seconds one after the other: up to 1.05 times the size, then back to 1.
        Sequence pop = scheduler.NewSequence(item);
        pop.Append(scheduler.Scale(*object, Vector2{kPopScale, kPopScale}, kPopSeconds))
            .Append(scheduler.Scale(*object, Vector2{1, 1}, kPopSeconds));
    }
    item->Init(managerArea_, buyOrder);
    item->SetPopupType(true);
    const ManagerArea area = managerArea_;
    // The skill is not started here: the tap is announced to the whole game by area and tier, and
    // the tier is read at the tap, not when the item was made.
    item->OnClickActive = [this, area] {
        if (GameController* game = GetGameController())
            game->OnManagerSkillStartCallback.Invoke(area, StationTier());
    };
    // These two capture the buy order, not the record, because hires and sales change the map that
    // holds the records. Their handlers look the record up again and return if it is gone.
    item->OnClickAssign = [this, buyOrder] { OnAssignManager(buyOrder); };
    item->OnClickSell = [this, buyOrder] { OnClickSellManager(buyOrder); };
    items_.Set(buyOrder, Handle<DialogManagerItem>(item));
    if (const ManagerEntity::Param* row = item->ManagerParam())
        currentFilter_ = static_cast<ManagerEffect>(row->EffectID);
    return item;
}

// Removes only the view, never the saved record. The entry is erased even when its object is
// already gone, so no dead handle is left to make OnShow rebuild.
void DialogManager::DestroyItem(int buyOrder) {
    if (const Handle<DialogManagerItem>* item = items_.Find(buyOrder); item && *item) {
        (*item)->GetGameObject().SetActive(false);
        GetWorld().Destroy(&(*item)->GetGameObject());
    }
    items_.Erase(buyOrder);
}

void DialogManager::ClickHireManager() {
    // Worked out before hiring, because the hire changes the roster the price is read from. If
    // UseCash refuses, nothing is hired and the tutorial hint stays.
    const double price = CalculateManagerCost();
    if (!UseCash(price)) return;
    Tutorial::Remove(TutorialType::DialogHireManager);
    PlayEffect(DATA_RESOURCES::AUDIO::EFFECT_THUEQUANLYTHANHCONG);
    HireManager();
    ToggleFilterPanel();
}

// Takes no money itself; ClickHireManager has to collect the price first. The record comes before
// the item, and the item before CheckAssignManagerView, which can only move a view it finds in
// items_.
void DialogManager::HireManager() {
    ManagerRoster roster = Roster();
    const int order = roster.NextBuyOrder();
    int managerId = 0;
    // The first hires are set, not drawn, so no random number is used up for them. With two
    // entries in FirstHires, orders 0 and 1 pass zeros and order 2 is the first to roll.
    if (order >= 0 && static_cast<size_t>(order) < roster.FirstHires().size()) {
        managerId = roster.ManagerIdAt(order, 0, 0);
    } else {
        Random& random = GameServices::Current().random;
        // Drawn in a statement of its own to fix the order of the two draws. C++ leaves open which
        // argument of a call is evaluated first, so with both draws inside the call the same
        // random sequence could give different managers.
        const float r = random.Value();
        managerId = roster.ManagerIdAt(order, r, random.Range(0, static_cast<int>(roster.Effects().size())));
    }
    // A record a damaged save left under this order goes with its item.
    DestroyItem(order);
    // Paid already: the record is written in the same step, so no save can hold the payment without the hire.
    const int buyOrder = roster.Hire(managerId).BuyOrder;
    CreateManagerItem(buyOrder, true);
    // A vacant station takes the new manager at once. An occupied one keeps its own, and the
    // newcomer waits in the list.
    if (!roster.Assigned(currentCorridorTier_)) {
        roster.Assign(currentCorridorTier_, buyOrder);
        UpdateBaseManagerController();
    }
    CheckAssignManagerView();
    // 1 is the top of the list, where the newest item stands.
    if (auto* view = ScrollRect.Get()) view->SetVerticalNormalizedPosition(1);
    RefreshPrice();
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("hire_manager", "ManagerArea",
                                           std::string(DataUtils::ManagerAreaText(managerArea_)));
}

// Works as a switch. With buy order 3 assigned here, a call with 3 assigns -1 and leaves the
// station empty, while a call with 5 puts 5 in the place of 3.
void DialogManager::OnAssignManager(int buyOrder) {
    ManagerRoster roster = Roster();
    if (!roster.Hired().Contains(buyOrder)) return;
    const int tier = currentCorridorTier_;
    ManagerSavegame* assigned = roster.Assigned(tier);
    const bool unassign = assigned && assigned->BuyOrder == buyOrder;
    if (assigned) {
        // Taken off the station, a running skill ends now and its cooldown runs from here.
        const ManagerEntity::Param* row =
            DataManager::Instance().Tables().ManagerParams.Find(assigned->ManagerID);
        // Has to come before Assign, while the roster still names the outgoing manager for this
        // station. It applies both when he is sent away and when another replaces him.
        assigned->TimeActiveSkill =
            StopManagerSkill(assigned->TimeActiveSkill, GameServices::Current().clock.NowTicks(),
                             ManagerSkillTimes::Of(row, managerArea_));
    }
    roster.Assign(tier, unassign ? -1 : buyOrder);
    CheckAssignManagerView();
    UpdateBaseManagerController();
}

// Carries the assignment from the record to whatever runs the station, so it must be called after
// roster.Assign. With a mine scene the station controller takes the change; without one the mine's
// model does.
void DialogManager::UpdateBaseManagerController() {
    GameController* game = GetGameController();
    if (!game) return;
    const bool managed = Roster().Assigned(currentCorridorTier_) != nullptr;
    const int tier = StationTier();
    // Null when there is no mine scene; a dynamic_cast of a null pointer gives null as well.
    auto* mine = dynamic_cast<MineController*>(game->MineController());
    if (mine) {
        switch (managerArea_) {
            case ManagerArea::Corridor:
                if (CorridorLevelController* shaft = mine->Column().Shaft(tier))
                    shaft->SetManagerActive(managed);
                break;
            case ManagerArea::Elevator:
                mine->Elevator().SetManagerActive(managed);
                break;
            case ManagerArea::Ground:
                mine->Ground().SetManagerActive(managed);
                break;
            case ManagerArea::None:
                break;
        }
        mine->UpdateIdleCash();
    } else {
        // No mine scene: the model alone takes the change, for the idle income.
        const auto order = static_cast<size_t>(DataManager::Instance().SavegameData().CurrentMine);
        // The cast to size_t lets one test cover both ends: a CurrentMine of -1 becomes a huge
        // number and fails it.
        if (order < game->MineModels.size() && game->MineModels[order]) {
            MineModel& model = *game->MineModels[order];
            if (managerArea_ == ManagerArea::Corridor) model.GetCorridorModel(tier).SetManagerActive(managed);
            if (managerArea_ == ManagerArea::Elevator) model.Elevator().SetManagerActive(managed);
            if (managerArea_ == ManagerArea::Ground) model.Ground().SetManagerActive(managed);
            model.UpdateIdleCash();
        }
    }
    // Comes last, so listeners find the record, the station and the idle income already up to
    // date.
    game->OnManagerAssignmentChangeCallback.Invoke(managerArea_, tier);
}

// Puts the view of the manager named in the record into the slot. The slot counts as empty both
// when nobody is assigned and when the assigned manager has no view. Calling it again without a
// change does no harm.
void DialogManager::CheckAssignManagerView() {
    const ManagerSavegame* assigned = Roster().Assigned(currentCorridorTier_);
    DialogManagerItem* item = nullptr;
    if (assigned)
        if (const Handle<DialogManagerItem>* found = items_.Find(assigned->BuyOrder)) item = found->Get();
    SetAssignManagerView(item);
    if (AssignEmpty) {
        AssignEmpty->GetGameObject().SetActive(item == nullptr);
        AssignEmpty->SetTextKey(DATA_TEXT::DIALOG_MANAGER_NONE);
    }
    ToggleFilterPanel();
}

void DialogManager::SetAssignManagerView(DialogManagerItem* item) {
    DialogManagerItem* current = currentAssign_.Get();
    // The old view goes back to the list before the new one moves in, so the slot holds one at
    // most. When the item is already there this is skipped, and it is only centred again.
    if (current && current != item) {
        GameObject& object = current->GetGameObject();
        object.SetParent(ScrollViewContent.Get());
        // It returns to the top, not to its place by age. If 0 leaves the slot while the list
        // shows 2, 1, the list reads 0, 2, 1 until the next rebuild.
        object.SetAsFirstSibling();
        current->SetAssign(false);
    }
    currentAssign_ = item;
    if (!item) return;
    GameObject& object = item->GetGameObject();
    object.SetParent(AssignManager.Get());
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        // The list pinned it to its top-left corner; in the slot it sits in the middle.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Anchors and pivot come before the position, which is measured from them: with both at
        // 0.5, (0, 0) puts the item's centre on the slot's centre.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    object.GetTransform().SetLocalPosition({0, 0});
    item->SetAssign(true);
}

// A count, not a manager: how many the roster lists for the open station. FilterShown uses it to
// decide whether a filter is worth showing.
int DialogManager::ActiveManager() const {
    return Roster().ListedCount(currentCorridorTier_);
}

bool DialogManager::FilterShown() const {
    // The comparison is strict: with exactly kFilterFrom managers listed there is still no filter.
    return ActiveManager() > kFilterFrom;
}

void DialogManager::InitFilterPanel() {
    const auto effects = Roster().Effects();
    // Measured once, while the stored height is still 0. SetFilter later scales the chosen button,
    // and a second measurement could take that scaled height as the base.
    if (originalButtonFilterHeight_ == 0 && !ButtonFilter.empty() && ButtonFilter[0])
        if (RectTransform* rect = ButtonFilter[0]->GetGameObject().GetComponent<RectTransform>())
            originalButtonFilterHeight_ = rect->Size().y;
    // The last filter is kept when this area has that effect; otherwise the first effect of the
    // area is chosen.
    if (std::find(effects.begin(), effects.end(), currentFilter_) == effects.end() && !effects.empty())
        currentFilter_ = effects.front();
    // Fits the fixed set of buttons to the effects of this area and hides the rest. Three effects
    // stand at -220, 0 and 220, two at -110 and 110.
    for (size_t i = 0; i < ButtonFilter.size(); ++i) {
        Button* button = ButtonFilter[i].Get();
        if (!button) continue;
        GameObject& object = button->GetGameObject();
        object.SetActive(i < effects.size());
        // With no effects at all every button stops here, so the unsigned effects.size() - 1 below
        // cannot wrap around.
        if (i >= effects.size()) continue;
        // The buttons in use stand centred in the panel, however many the kind has.
        if (RectTransform* rect = object.GetComponent<RectTransform>())
            rect->SetAnchoredPosition(
                {kFilterSpacing * (static_cast<float>(i) - static_cast<float>(effects.size() - 1) / 2),
                 rect->AnchoredPosition().y});
        const ManagerEffect effect = effects[i];
        if (GameObject* icon = object.FindChild("Icon"))
            ShowManagerPicture(icon->GetComponent<Image>(),
                               DATA_RESOURCES::IMAGE::DIALOG_MANAGER_SKILL_FILTER.at(static_cast<size_t>(
                                   DataUtils::GetManagerEffect(static_cast<int>(effect)))));
    }
}

// Brings the panel and the scroll view in line with the number of managers listed. With a view of
// 600 and a panel of 100, the view gets 500 while the panel is shown and 600 while it is hidden.
// Ends in SetFilter, so the items are shown or hidden anew as well.
void DialogManager::ToggleFilterPanel() {
    const bool shown = FilterShown();
    if (GameObject* panel = FilterPanel.Get()) panel->SetActive(shown);
    if (auto* view = ScrollRect.Get())
        if (RectTransform* rect = view->GetGameObject().GetComponent<RectTransform>())
            rect->SetHeight(scrollViewHeight_ - (shown ? filterPanelHeight_ : 0));
    SetFilter(currentFilter_);
}

// Marks the button of the chosen effect and applies the filter to the list. The buttons are
// matched to the effects by position, as in InitFilterPanel and in the listeners added by Awake.
void DialogManager::SetFilter(ManagerEffect effect) {
    currentFilter_ = effect;
    const auto effects = Roster().Effects();
    for (size_t i = 0; i < ButtonFilter.size() && i < effects.size(); ++i) {
        Button* button = ButtonFilter[i].Get();
        if (!button) continue;
        const bool chosen = effects[i] == effect;
        if (RectTransform* rect = button->GetGameObject().GetComponent<RectTransform>())
            rect->SetHeight(originalButtonFilterHeight_ * (chosen ? kChosenFilterScale : 1.f));
        if (Image* image = button->TargetGraphic()) image->SetColor(chosen ? Color{1, 1, 1, 1} : kFilterIdle);
    }
    CheckHideManagerFilter();
}

// Decides for each item afresh, on two separate grounds: the manager works at another shaft, or
// the filter is on and his effect is a different one. With tier 2 open, a manager of tier 5 is
// hidden whatever the filter, while an unassigned one only has to match the effect.
void DialogManager::CheckHideManagerFilter() {
    const ManagerRoster roster = Roster();
    const bool filtering = FilterShown();
    for (const auto& [buyOrder, item] : items_) {
        if (!item) continue;
        bool shown = true;
        const std::vector<int> stations = roster.StationsOf(buyOrder);
        // Only shafts share one list of hired managers among several stations, so only there can a
        // manager be busy elsewhere.
        if (managerArea_ == ManagerArea::Corridor && !stations.empty() &&
            stations.front() != currentCorridorTier_)
            shown = false;
        // The station's own manager stays in its slot whatever the filter.
        const bool here = item.Get() == currentAssign_.Get();
        const ManagerEntity::Param* row = item->ManagerParam();
        // A manager without a table row has no effect to match, so he is hidden while the filter
        // is on and shown when it is off.
        if (filtering && !here && (!row || static_cast<ManagerEffect>(row->EffectID) != currentFilter_))
            shown = false;
        item->GetGameObject().SetActive(shown);
    }
}

void DialogManager::RefreshPrice() {
    if (!TextCash) return;
    const double price = CalculateManagerCost();
    TextCash->SetMoney(price);
    TextCash->SetMoneyColor(CheckEnoughCash(price));
}

// Only opens the question; the sale itself is made by OnSellManager once the sell dialog calls
// back. An assigned manager can't be sold and has to be taken off his station first.
void DialogManager::OnClickSellManager(int buyOrder) {
    ManagerRoster roster = Roster();
    const ManagerSavegame* record = roster.Hired().Find(buyOrder);
    if (!record || roster.IsAssigned(buyOrder)) return;
    const ManagerEntity::Param* row = DataManager::Instance().Tables().ManagerParams.Find(record->ManagerID);
    GameController* game = GetGameController();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    auto* sell = dialogs ? dialogs->Get<DialogManagerSell>(DialogId::DialogManagerSell) : nullptr;
    if (!sell || !row) return;
    sell->OnShow(roster.Price(buyOrder), roster.ManagerName(record->BuyOrder), *row, managerArea_);
    const int mineOrder = DataManager::Instance().SavegameData().CurrentMine;
    // A handle instead of this, because the sell dialog may call back after this dialog is gone;
    // the callback then returns false and sells nothing.
    Handle<DialogManager> self(this);
    sell->OnSellManagerCallback = [self, mineOrder, buyOrder] {
        return self && self->OnSellManager(mineOrder, buyOrder);
    };
}

// Checks everything again, since the state can change between the question and the answer: another
// mine may be open, or the manager may have been assigned or sold meanwhile. The mine is compared
// first because buy orders are counted within one mine, so order 4 could name someone else in the
// next. False means nothing was changed.
bool DialogManager::OnSellManager(int mineOrder, int buyOrder) {
    if (DataManager::Instance().SavegameData().CurrentMine != mineOrder) return false;
    ManagerRoster roster = Roster();
    if (!roster.Hired().Contains(buyOrder) || roster.IsAssigned(buyOrder)) return false;
    roster.Remove(buyOrder);
    DestroyItem(buyOrder);
    // One manager fewer can bring the count down to kFilterFrom, in which case the filter panel
    // goes away and the list gets its full height back.
    ToggleFilterPanel();
    return true;
}

}  // namespace dv
