/*
 * Fills a scrolling dialog with one row per active shaft and keeps the rows' figures current.
 * OnShow builds the rows through CreateData into a map keyed by tier, and OnHide empties it; an
 * empty map is what makes Update, NextFrameNeeded and the activate-all press do nothing. Update
 * reads the outputs from the shaft models and writes them with the total and the shares. Starting
 * a skill goes the other way: a press raises a callback on the game controller with the tier, and
 * whether a skill is ready is read back from the row's own button.
 */
#include "mine/overview/DialogMineOverview.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/MineController.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/overview/MineOverviewShare.h"
#include "model/CorridorModel.h"
#include "model/CorridorTotalExtractionCalculator.h"
#include "model/ManagerRoster.h"
#include "services/AudioController.h"
#include "shell/BackgroundDialog.h"
#include "shell/CoinController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::MINE_OVERVIEW;

CoinController* WhiteValue(GameObject* group) {
    GameObject* white = group ? group->FindChild("ValueWhite") : nullptr;
    return white ? white->GetComponent<CoinController>() : nullptr;
}

RichTextLabel* GreenValue(GameObject* group) {
    GameObject* green = group ? group->FindChild("ValueGreen") : nullptr;
    return green ? green->GetComponent<RichTextLabel>() : nullptr;
}

// The cast gives null when the game's current controller is not a mine controller; CreateData and
// Update then stop.
MineController* ShownMine() {
    GameController* game = GameController::Instance();
    return game ? dynamic_cast<MineController*>(game->MineController()) : nullptr;
}

void PlaySkillSound() {
    if (GameController* game = GameController::Instance(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ACTIVE_SKILL);
}

}  // namespace

void DialogMineOverview::Describe(PropertyTable<DialogMineOverview>& t) {
    using D = DialogMineOverview;
    t.Add("TitleText", &D::TitleText)
        .Add("ScrollViewContent", &D::ScrollViewContent)
        .Add("ButtonActiveAll", &D::ButtonActiveAll)
        .Add("ValueGroupController", &D::ValueGroupController);
}

DV_REGISTER_COMPONENT(DialogMineOverview);

void DialogMineOverview::Awake() {
    BaseDialog::Awake();
    if (TitleText) TitleText->SetTextKey(TEXT::TITLE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(TEXT::TITLE), true);
    if (ButtonActiveAll) ButtonActiveAll->AddListener(this, [this] { OnClickActivateAll(); });
}

void DialogMineOverview::OnShow() {
    BaseDialog::OnShow();
    if (CoinController* total = WhiteValue(ValueGroupController.Get())) total->SetCoinType(CurrentCoinType());
    CreateData();
    // Called at once because CreateData leaves the outputs, the shares and the activate-all state
    // unset; they would otherwise wait for the next frame.
    Update();
}

void DialogMineOverview::OnHide() {
    BaseDialog::OnHide();
    ClearItems();
}

// Handles that no longer lead to a row are skipped. The map is emptied last, since the loop still
// walks it.
void DialogMineOverview::ClearItems() {
    for (const auto& [tier, item] : items_)
        if (item) {
            item->GetGameObject().SetActive(false);
            GetWorld().Destroy(&item->GetGameObject());
        }
    items_.Clear();
}

void DialogMineOverview::CreateData() {
    ClearItems();
    // The total shares the rows' value layout but has no percentage of its own.
    if (RichTextLabel* green = GreenValue(ValueGroupController.Get()))
        green->GetGameObject().SetActive(false);
    MineController* mine = ShownMine();
    if (!mine) return;
    // Tiers count from 1, so the loop runs up to and including the number of shafts: with 5 shafts
    // it asks for tiers 1 to 5 and makes rows for the active ones only.
    const int shafts = static_cast<int>(mine->Column().Shafts().size());
    for (int tier = 1; tier <= shafts; ++tier)
        if (const CorridorLevelController* shaft = mine->Column().Shaft(tier); shaft && shaft->IsActiveMine())
            CreateManagerItem(*mine, tier);
}

void DialogMineOverview::CreateManagerItem(MineController& mine, int tier) {
    GameObject* content = ScrollViewContent.Get();
    if (!content) return;
    GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_MANAGER_ITEM, content);
    auto* item = object->GetComponent<DialogManagerItem>();
    if (!item) {
        GetWorld().Destroy(object);
        return;
    }
    const ManagerSavegame* manager =
        ManagerRoster(DataManager::Instance().CurrentMineSavegame(), ManagerArea::Corridor).Assigned(tier);
    // A shaft with no manager assigned still gets a row, marked by order -1 and a true last
    // argument.
    item->Init(ManagerArea::Corridor, manager ? manager->BuyOrder : -1, manager == nullptr);
    // Assigned first: the overview form then hides assign and sell and shows the output.
    item->SetAssign(true);
    item->SetPopupType(false);
    if (item->TextName)
        item->TextName->SetText(
            FormatText(TEXT::SHAFT_ROW, tier, mine.Column().Shaft(tier)->Model().Level()));
    if (CoinController* value = WhiteValue(item->ValueGroupController.Get()))
        value->SetCoinType(CurrentCoinType());
    item->OnClickActive = [this, tier] {
        // The sound belongs to the press and not to OnClickActive, so activate all plays it once
        // however many managers start.
        PlaySkillSound();
        OnClickActive(tier);
    };
    items_.Set(tier, Handle<DialogManagerItem>(item));
}

void DialogMineOverview::OnClickActive(int tier) {
    if (GameController* game = GetGameController())
        game->OnManagerSkillStartCallback.Invoke(ManagerArea::Corridor, tier);
}

// Asks the row's button rather than the savegame: a skill counts as ready while the button and the
// objects above it are active.
bool DialogMineOverview::SkillReady(const DialogManagerItem& item) const {
    return item.ButtonSkill && item.ButtonSkill->GetGameObject().ActiveInHierarchy();
}

bool DialogMineOverview::AnySkillReady() const {
    for (const auto& [tier, item] : items_)
        if (item && SkillReady(*item)) return true;
    return false;
}

// When the button's state and the rows disagree, a frame is asked for at once; Update then makes
// them agree, which ends the request. After the last ready skill starts, for example, the button
// is still enabled while no row is ready.
double DialogMineOverview::NextFrameNeeded(double now) {
    // The outputs and shares are for the eye only. "Activate all" follows the rows'
    // skill buttons, and each row asks for the frame its own button changes on.
    const Button* button = ButtonActiveAll.Get();
    return button && !items_.empty() && button->Interactable() != AnySkillReady() ? now : kNoFrameNeeded;
}

void DialogMineOverview::OnClickActivateAll() {
    if (items_.empty()) return;
    PlaySkillSound();
    for (const auto& [tier, item] : items_)
        if (item && SkillReady(*item)) OnClickActive(tier);
}

// Two passes, since a share needs the finished total: outputs of 30 and 90 first give 120, then
// 25% and 75%. A row whose item or shaft is gone is left out of both.
void DialogMineOverview::Update() {
    MineController* mine = ShownMine();
    if (items_.empty() || !mine) return;
    struct Row {
        DialogManagerItem* item;
        double value;
    };
    std::vector<Row> rows;
    double total = 0;
    bool anyBonus = false;
    const std::string perSecond(Text(TEXT::PER_SECOND));
    for (const auto& [tier, handle] : items_) {
        DialogManagerItem* item = handle.Get();
        const CorridorLevelController* shaft = mine->Column().Shaft(tier);
        if (!item || !shaft) continue;
        const CorridorModel& model = shaft->Model();
        const double value = model.CompleteDollarPerSecondStat().Value();
        total += value;
        // Exact comparison on purpose: without a running skill both come from the same formula.
        const bool bonus = value - CalculateCorridorCompleteGainPerSecond(model, 0) != 0;
        // One running bonus is enough to colour the total.
        anyBonus = anyBonus || bonus;
        if (CoinController* label = WhiteValue(item->ValueGroupController.Get())) {
            label->SetMoney(value, true, true, perSecond);
            label->SetMoneyBonusColor(bonus);
        }
        rows.push_back({item, value});
    }
    if (CoinController* label = WhiteValue(ValueGroupController.Get())) {
        label->SetMoney(total, true, true, perSecond);
        label->SetMoneyBonusColor(anyBonus);
    }
    for (const Row& row : rows)
        if (RichTextLabel* share = GreenValue(row.item->ValueGroupController.Get()))
            share->SetText(MineOverviewShare(row.value, total) + "%");
    const bool anySkill = AnySkillReady();
    if (Button* button = ButtonActiveAll.Get()) {
        button->SetInteractable(anySkill);
        if (Image* image = button->TargetGraphic())
            image->SetColor(anySkill ? Color{1, 1, 1, 1} : kIdleButton);
    }
}

}  // namespace dv
