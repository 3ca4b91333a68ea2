/*
 * Runs the laboratory dialog: it builds the node tree of one continent's path, tracks the selected
 * node and handles unlocking, buying and resetting. Levels and points live in the savegame, and a
 * SkillTree made by Rules answers what is bought or buyable. BuildTree replaces the node objects,
 * ReloadSkillData redraws the existing ones from the save, and ShowTexts renews only the labels,
 * the lock and the tabs. The detail panel is redrawn separately through SetData. After a change to
 * the save, the nodes and an open panel therefore both need a refresh.
 */
#include "progression/lab/ResearchLaboratory.h"

#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/SkillController.h"
#include "progression/lab/DialogResetSkill.h"
#include "progression/lab/LabViewport.h"
#include "progression/lab/SkillPoint.h"
#include "progression/lab/SkillPointDetail.h"
#include "progression/lab/SkillTree.h"
#include "progression/lab/SkillTreeLayout.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

// The largest pitch between nodes; a wider tree closes up to fit.
constexpr float kColumnPitch = 150;
constexpr float kRowPitch = 175;
constexpr float kLinkWidth = 14;
constexpr int kDialogOrder = 500;

SavegameData& Save() {
    return DataManager::Instance().SavegameData();
}

}  // namespace

void ResearchLaboratory::Describe(PropertyTable<ResearchLaboratory>& t) {
    using L = ResearchLaboratory;
    t.Add("Map", &L::Map)
        .Add("Tree", &L::Tree)
        .Add("Tab0", &L::Tab0)
        .Add("Tab1", &L::Tab1)
        .Add("Tab2", &L::Tab2)
        .Add("LockGroup", &L::LockGroup)
        .Add("ButtonUnlock", &L::ButtonUnlock)
        .Add("UnlockCost", &L::UnlockCost)
        .Add("SkillPointText", &L::SkillPointText)
        .Add("ButtonSkillPoint", &L::ButtonSkillPoint)
        .Add("ButtonReset", &L::ButtonReset)
        .Add("Detail", &L::Detail);
}

DV_REGISTER_COMPONENT(ResearchLaboratory);

// Made afresh from the tables and the save for each use, so no SkillTree is kept here that could
// fall behind the savegame.
SkillTree ResearchLaboratory::Rules() const {
    DataManager& data = DataManager::Instance();
    return SkillTree(data.Tables().SkillDictionary, data.SavegameData().SkillSaveGame);
}

void ResearchLaboratory::Awake() {
    BaseDialog::Awake();
    const std::array<Button*, 3> tabs{Tab0.Get(), Tab1.Get(), Tab2.Get()};
    for (int c = 0; c < 3; ++c)
        if (tabs[static_cast<size_t>(c)])
            tabs[static_cast<size_t>(c)]->AddListener(this, [this, c] { ShowPath(c); });
    if (ButtonUnlock) ButtonUnlock->AddListener(this, [this] { OnClickUnlock(); });
    if (ButtonReset) ButtonReset->AddListener(this, [this] { OnClickReset(); });
    if (ButtonSkillPoint)
        ButtonSkillPoint->AddListener(this, [this] {
            if (GameController* game = GetGameController(); game && game->DialogController)
                if (BaseDialog* shop = game->DialogController->Get(DialogId::DialogSkillShop)) shop->OnShow();
        });
    // One listener serves every node: UpgradeSkill reads selected_ at the time of the click, so
    // the button needs no new wiring when another node is shown.
    if (Detail && Detail->ButtonUpgrade) Detail->ButtonUpgrade->AddListener(this, [this] { UpgradeSkill(); });
    if (Map) Map->OnTap = [this] { HideDetail(); };
    if (GameController* game = GetGameController()) {
        game->OnGlobalCashChangeCallback.Add(this, [this] { ShowTexts(); });
        // Point changes can come from outside this dialog, so an open panel is given fresh rules
        // along with the point label. The nodes themselves are not redrawn here.
        game->OnSkillpointChangeCallback.Add(this, [this] {
            ShowTexts();
            if (selected_ >= 0 && Detail) Detail->SetData(Rules(), selected_, Save().UnlockedLaboratory);
        });
    }
    BuildTree();
}

void ResearchLaboratory::OnShow() {
    BaseDialog::OnShow();
    if (!PathOpen(path_)) path_ = 0;
    if (Map) Map->ResetView();
    HideDetail();
    ReloadSkillData();
}

bool ResearchLaboratory::PathOpen(int continent) const {
    // The range test comes first because the index is used for the Continents lookup. With
    // CurrentContinentUnlocked at 0, continent 1 is shut at 0 points and open at 1.
    const SavegameData& save = Save();
    return continent >= 0 && continent < CONTINENT_COUNT &&
           (continent <= save.CurrentContinentUnlocked ||
            save.Continents[static_cast<ContinentType>(continent)].SkillPoint > 0);
}

void ResearchLaboratory::ShowPath(int continent) {
    // Choosing the path already shown changes nothing, so the zoom, the position and the open
    // panel stay as they are.
    if (continent == path_) return;
    if (!PathOpen(continent)) {
        if (GameController* game = GetGameController();
            game && game->ToastController && continent >= 0 && continent < 3)
            game->ToastController->StartToast(
                FormatText(DATA_TEXT::UNLOCK_SKILL_CONTINENT,
                           dv::Text(DATA_TEXT::CONTINENT::LIST.at(static_cast<size_t>(continent)))));
        return;
    }
    // path_ is set first because BuildTree reads it. BuildTree drops the selection but does not
    // touch the panel, so HideDetail has to slide it out, and it runs while the old nodes are
    // still in nodes_.
    path_ = continent;
    HideDetail();
    if (Map) Map->ResetView();
    BuildTree();
}

// Gives null for an id that has no node on the shown path, which lets ShowDetail and HideDetail
// pass selected_ even when it is -1.
SkillPoint* ResearchLaboratory::Node(int id) const {
    const auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second.Get();
}

int ResearchLaboratory::Selected() const {
    return selected_;
}

void ResearchLaboratory::BuildTree() {
    if (!Tree) return;
    // Out of sight at once; gone at the end of the frame.
    for (size_t i = Tree->ChildCount(); i-- > 0;) {
        // Counting down from the last child keeps the remaining indices valid whether or not
        // Destroy takes a child out of the list at once.
        Tree->Child(i)->SetActive(false);
        GetWorld().Destroy(Tree->Child(i));
    }
    // ReloadSkillData walks this map, so ids of the former path must not stay in it.
    nodes_.clear();
    selected_ = -1;

    const SkillTree rules = Rules();
    const SkillTreePlan plan = PlanSkillTree(rules.PathNodes(path_));
    const auto* rect = Tree->GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->Size() : Vector2{1000, 1200};
    // A width of 1000 gives 5 columns the full pitch of 150, while 10 columns close up to 100. A
    // single column needs no pitch and gets 0.
    const float column =
        plan.columns > 1 ? std::min(kColumnPitch, size.x / static_cast<float>(plan.columns)) : 0;
    // One full row pitch is held back from the height, and the rest is shared among the gaps, one
    // fewer than the rows. At 1200 high, 5 rows get 175 and 11 rows get (1200 - 175) / 10 = 102.5.
    // The test for more than one row also avoids dividing by zero.
    const float row =
        plan.rows > 1 ? std::min(kRowPitch, (size.y - kRowPitch) / static_cast<float>(plan.rows - 1)) : 0;
    std::map<int, Vector2> at;
    // Places are centred on the tree's origin: of 3 columns, the first lands one pitch to the left
    // and the last one to the right. Row 0 gets the largest y. Every position is worked out before
    // the links, so a link finds its parent's place whatever the order of the plan.
    for (const SkillNodePlace& node : plan.nodes)
        at[node.id] = {(node.column - static_cast<float>(plan.columns - 1) / 2) * column,
                       (static_cast<float>(plan.rows - 1) / 2 - static_cast<float>(node.row)) * row};

    // Links first, so the nodes draw over their ends.
    for (const SkillNodePlace& node : plan.nodes) {
        // A negative parent marks a node that hangs from nothing, so it gets no link.
        if (node.parent < 0) continue;
        const Vector2 a = at[node.parent], b = at[node.id];
        GameObject* link = GetWorld().CreateObject("Link" + std::to_string(node.id), Tree.Get());
        auto* box = link->AddComponent<RectTransform>();
        // A link is a flat bar as long as the distance between the two nodes, set at their
        // midpoint and turned to the slope. From (0, 0) to (150, -175) it is about 230 long, sits
        // at (75, -87.5) and turns by about -49 degrees.
        const float dx = b.x - a.x, dy = b.y - a.y;
        box->SetSizeDelta({std::sqrt(dx * dx + dy * dy), kLinkWidth});
        box->SetAnchoredPosition({(a.x + b.x) / 2, (a.y + b.y) / 2});
        link->GetTransform().SetLocalRotation(std::atan2(dy, dx) * 180.f / 3.14159265f);
        auto* image = link->AddComponent<Image>();
        image->SetSprite(std::string(DATA_RESOURCES::IMAGE::LAB_LINK));
        image->SetSortingOrder(kDialogOrder);
    }
    for (const SkillNodePlace& place : plan.nodes) {
        const DataTables::SkillRow* row = rules.Find(place.id);
        GameObject* made = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::SKILL_POINT, Tree.Get());
        auto* node = made ? made->GetComponent<SkillPoint>() : nullptr;
        if (!node || !row) continue;
        if (auto* nodeRect = made->GetComponent<RectTransform>()) nodeRect->SetAnchoredPosition(at[place.id]);
        // The id is copied for the capture because place refers into the plan, which ends with
        // this function while the tap handler lives on.
        const int id = place.id;
        node->Init(*row, [this, id] { ShowDetail(id); });
        nodes_[id] = Handle<SkillPoint>(node);
    }
    // The new nodes know only their row so far; their level and buyable state are set here.
    ReloadSkillData();
}

// Opening, building, unlocking, buying and resetting all pass through here. One SkillTree serves
// the whole pass, so every node is judged by the same state.
void ResearchLaboratory::ReloadSkillData() {
    const SkillTree rules = Rules();
    for (const auto& [id, node] : nodes_)
        if (node) node->Show(rules.Level(id), rules.IsBuyable(id));
    // This is called on every reload, even when no level has changed, as on opening or switching
    // paths, so OnSkillChanged has to tolerate repeated calls.
    if (GameController* game = GetGameController(); game && game->SkillController)
        game->SkillController->OnSkillChanged();
    ShowTexts();
}

void ResearchLaboratory::ShowTexts() {
    const SavegameData& save = Save();
    if (LockGroup) LockGroup->SetActive(!save.UnlockedLaboratory);
    if (UnlockCost) {
        // The 0 passed for the coin and the colour is the same one OnClickUnlock gives to UseCash,
        // so the price shown and the price charged concern the same cash. The colour depends on
        // the balance, which is why cash changes run ShowTexts too.
        UnlockCost->SetCoinType(GetCoinType(0));
        UnlockCost->SetMoney(MISC_PARAMS::PRICE_UNLOCK_LABORATORY);
        UnlockCost->SetMoneyColor(CheckEnoughCash(MISC_PARAMS::PRICE_UNLOCK_LABORATORY, 0));
    }
    if (SkillPointText)
        SkillPointText->SetText(
            std::string(DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT.at(static_cast<size_t>(path_))) + " " +
            std::to_string(save.Continents[static_cast<ContinentType>(path_)].SkillPoint));
    const std::array<Button*, 3> tabs{Tab0.Get(), Tab1.Get(), Tab2.Get()};
    for (int c = 0; c < 3; ++c) {
        Button* tab = tabs[static_cast<size_t>(c)];
        if (!tab) continue;
        if (auto* image = tab->GetGameObject().GetComponent<Image>())
            image->SetSprite(c == path_ ? "Images/UI/Dialog/TabChoose" : "Images/UI/Dialog/Tab");
        tab->SetInteractable(PathOpen(c) || c == path_);
    }
}

void ResearchLaboratory::OnLanguageChanged() {
    ShowTexts();
    if (selected_ >= 0 && Detail) Detail->SetData(Rules(), selected_, Save().UnlockedLaboratory);
}

void ResearchLaboratory::OnClickUnlock() {
    SavegameData& save = Save();
    // The unlocked test stands before UseCash so that a second click is not charged. When UseCash
    // returns false, the save is left as it was.
    if (save.UnlockedLaboratory || !UseCash(MISC_PARAMS::PRICE_UNLOCK_LABORATORY, 0)) return;
    save.UnlockedLaboratory = true;
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("unlock_research_laboratory");
    CreateReceiveEffect(std::string(dv::Text(DATA_TEXT::LABORATORY::UNLOCKED)),
                        std::string(DATA_RESOURCES::IMAGE::WORLDMAP_LAB),
                        std::string(dv::Text(DATA_TEXT::LABORATORY::NAME)), 2);
    ReloadSkillData();
    if (selected_ >= 0 && Detail) Detail->SetData(Rules(), selected_, true);
}

void ResearchLaboratory::ShowDetail(int id) {
    // The old node is unmarked before selected_ is overwritten, since its id is lost afterwards.
    // Tapping the selected node again turns the mark off and straight back on.
    if (SkillPoint* previous = Node(selected_)) previous->SetSelected(false);
    selected_ = id;
    if (SkillPoint* node = Node(id)) node->SetSelected(true);
    if (!Detail) return;
    Detail->SetData(Rules(), id, Save().UnlockedLaboratory);
    Detail->SlideIn();
}

// Also runs with nothing selected, on opening or on a tap beside the nodes; Node(-1) then finds
// nothing and only the panel is told to slide out.
void ResearchLaboratory::HideDetail() {
    if (SkillPoint* previous = Node(selected_)) previous->SetSelected(false);
    selected_ = -1;
    if (Detail) Detail->SlideOut();
}

void ResearchLaboratory::UpgradeSkill() {
    if (selected_ < 0) return;
    // The id is held locally so that the purchase, the log and the panel all concern one node,
    // even if spending the points changes selected_.
    const int id = selected_;
    SkillTree rules = Rules();
    // Read before Upgrade, because afterwards a first purchase and a further level look the same.
    // For node 12, the first purchase logs "12" as unlock_skill, and reaching level 2 logs "12-2"
    // as level_up_skill.
    const bool wasBought = rules.IsBought(id);
    // The payment is handed in as a callback, so the SkillTree supplies the price and the path
    // while UseSkillPoint does the spending. On false there is no log, no sound and no redraw.
    const bool bought = rules.Upgrade(Save().UnlockedLaboratory, id,
                                      [this](int points, int path) { return UseSkillPoint(points, path); });
    if (!bought) return;
    if (GameController* game = GetGameController()) {
        if (game->AnalyticController) {
            if (wasBought)
                game->AnalyticController->LogEvent(
                    "level_up_skill", "skillLevel",
                    std::to_string(id) + "-" + std::to_string(rules.Level(id)));
            else
                game->AnalyticController->LogEvent("unlock_skill", "skillID", std::to_string(id));
        }
        if (game->AudioController) game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
    }
    ReloadSkillData();
    // ReloadSkillData redraws the nodes but not the panel, which would otherwise go on showing the
    // level before the purchase.
    if (Detail) Detail->SetData(Rules(), id, Save().UnlockedLaboratory);
}

void ResearchLaboratory::OnClickReset() {
    GameController* game = GetGameController();
    if (!game || !game->DialogController) return;
    if (auto* reset = game->DialogController->Get<DialogResetSkill>(DialogId::DialogResetSkill)) {
        // Set anew before each opening, as the dialog comes from the DialogController and keeps
        // its callback after closing. The Handle turns a late confirmation into nothing if the
        // laboratory is gone by then.
        reset->OnConfirmed = [self = Handle<ResearchLaboratory>(this)] {
            if (self) self->ResetSkill();
        };
        reset->OnShow();
    }
}

// Takes no payment itself: the super cash is spent in the reset dialog, which calls this through
// OnConfirmed. A direct call resets for free.
void ResearchLaboratory::ResetSkill() {
    ResetSkillTree(Save());
    ReloadSkillData();
    // The listeners are told last, so they read the save after the reset.
    if (GameController* game = GetGameController()) game->InvokeOnSkillpointChangeCallback();
    // An open panel may show a node that can no longer be bought: it is drawn again from the rules.
    if (selected_ >= 0 && Detail) Detail->SetData(Rules(), selected_, Save().UnlockedLaboratory);
}

}  // namespace dv
