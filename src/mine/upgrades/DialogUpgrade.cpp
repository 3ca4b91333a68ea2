/*
 * Runs the dialog that shows one station's upgrade state and buys levels for it. Show checks and
 * stores the station, and OnShow fills the dialog in. After that, frame updates, cash changes,
 * language changes and factor choices all lead to UpdateData, which takes one UpgradeState reading
 * and passes it to every display step, so the title, rows, price and button colour agree with each
 * other. A purchase takes a reading of its own, pays, and only then levels up the station.
 */
#include "mine/upgrades/DialogUpgrade.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/Utils.h"
#include "data/names/Animation.h"
#include "data/names/Colors.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mine/upgrades/DialogUpgradeItem.h"
#include "progression/workshop/WorkerCard.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "shell/BackgroundDialog.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::DIALOG_UPGRADE;

// The case numbers are positions in the Model variant, so changing the order of its alternatives
// would silently map stations to the wrong area. Any index past 1 counts as Ground.
ManagerArea AreaOf(const IUpgradeStation::Model& model) {
    switch (model.index()) {
        case 0:
            return ManagerArea::Corridor;
        case 1:
            return ManagerArea::Elevator;
        default:
            return ManagerArea::Ground;
    }
}

std::string_view LevelUpEvent(ManagerArea area) {
    switch (area) {
        case ManagerArea::Elevator:
            return "level_up_elevator";
        case ManagerArea::Ground:
            return "level_up_warehouse";
        default:
            return "level_up_mine_shaft";
    }
}

double CurrentCash() {
    return DataManager::Instance().Cash();
}

}  // namespace

void DialogUpgrade::Describe(PropertyTable<DialogUpgrade>& t) {
    using D = DialogUpgrade;
    t.Add("TitleText", &D::TitleText)
        .Add("SuperCoinText", &D::SuperCoinText)
        .Add("TextSuperCoin", &D::TextSuperCoin)
        .Add("TextNextBoost", &D::TextNextBoost)
        .Add("ImageChoose", &D::ImageChoose)
        .Add("UpgradeButton", &D::UpgradeButton)
        .Add("ParamContent", &D::ParamContent)
        .Add("LevelUpFillBar", &D::LevelUpFillBar)
        .Add("ButtonLevelUp", &D::ButtonLevelUp)
        .Add("ButtonLevelUpText", &D::ButtonLevelUpText)
        .Add("UpgradeCostText", &D::UpgradeCostText)
        .Add("LevelUpText", &D::LevelUpText)
        .Add("WorkerCard", &D::WorkerCard)
        .Add("WorkerIcon", &D::WorkerIcon);
}

DV_REGISTER_COMPONENT(DialogUpgrade);

void DialogUpgrade::Awake() {
    BaseDialog::Awake();
    // The slot's index becomes the factor itself, so the buttons must stand in the order of the
    // UpgradeFactor values. It is captured by value because the loop variable is gone when the tap
    // comes.
    for (size_t f = 0; f < UpgradeButton.size(); ++f)
        if (Button* button = UpgradeButton[f].Get())
            button->AddListener(this, [this, f] { ChooseFactor(static_cast<UpgradeFactor>(f)); });
    if (ButtonLevelUp) ButtonLevelUp->AddListener(this, [this] { OnClickLevelUp(); });
    if (WorkerCard && WorkerCard->button)
        WorkerCard->button->AddListener(this, [] {
            // Looked up at the tap, not in Awake, so a game or dialog controller that is absent
            // then only makes the tap do nothing.
            GameController* game = GetGameController();
            if (!game || !game->DialogController) return;
            if (BaseDialog* workshop = game->DialogController->Get(DialogId::WorkShop)) workshop->OnShow();
        });
    if (GameController* game = GetGameController()) {
        // Changes that arrive while the dialog is hidden are skipped; OnShow refreshes both the
        // upgrade data and the workshop part, so nothing stale is left when it opens.
        game->OnGlobalCashChangeCallback.Add(this, [this] {
            if (isShowing()) UpdateData();
        });
        game->OnWorkshopChangeCallback.Add(this, [this] {
            if (isShowing()) OnWorkshopChangeCallback();
        });
    }
}

// The plain icon and the worker card stand in for each other: the icon shows while the workshop is
// locked, the card once it is unlocked.
void DialogUpgrade::OnWorkshopChangeCallback() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    const bool unlocked = save.UnlockedWorkshop;
    if (WorkerIcon) {
        WorkerIcon->GetGameObject().SetActive(!unlocked);
        // The station's worker as every player starts with.
        WorkerIcon->SetSprite(
            DATA_RESOURCES::IMAGE::WORKER_AVATAR_LIST(managerArea_, ANIMATION::WORKER_SKIN[0]));
    }
    if (!WorkerCard) return;
    WorkerCard->GetGameObject().SetActive(unlocked);
    if (unlocked) WorkerCard->SetId(save.CurrentActiveWorkerCard(managerArea_), false);
}

// The handle holds a plain Behaviour, so the upgrade interface is found again by a cast on each
// call. A null pointer goes through the cast as null, so callers need just one check.
IUpgradeStation* DialogUpgrade::Station() const {
    return dynamic_cast<IUpgradeStation*>(station_.Get());
}

void DialogUpgrade::Show(Behaviour& station) {
    auto* upgradeable = dynamic_cast<IUpgradeStation*>(&station);
    if (!upgradeable) {
        log::Error("upgrade dialog: {} is no station", station.GetGameObject().Name());
        return;
    }
    if (AreaOf(upgradeable->UpgradeModel()) != managerArea_)
        log::Warn("upgrade dialog of one station kind shown for another");
    // Must be set before OnShow, which reads the station through UpdateData.
    station_ = &station;
    OnShow();
}

void DialogUpgrade::OnShow() {
    BaseDialog::OnShow();
    // UpdateData does not touch the worker icon or card, so they need this call of their own.
    OnWorkshopChangeCallback();
    UpdateData();
}

// Reading the state again on each update also picks up level changes that no callback here
// reports.
void DialogUpgrade::Update() {
    UpdateData();
}

UpgradeState DialogUpgrade::CurrentState() const {
    IUpgradeStation* station = Station();
    if (!station) return {};
    return ReadUpgradeState(station->UpgradeModel(), upgradeFactor_, CurrentCash());
}

void DialogUpgrade::ChooseFactor(UpgradeFactor factor) {
    upgradeFactor_ = factor;
    if (GameObject* choose = ImageChoose.Get()) {
        if (auto* rect = choose->GetComponent<RectTransform>()) {
            // The marker's starting position is taken once, and each choice is offset from it.
            // Measuring from the current position instead would add up the steps: choosing factor
            // 2 twice must leave the marker at start + 2 steps, not 4.
            if (!choosePositionTaken_) {
                chooseInitPosition_ = rect->AnchoredPosition();
                choosePositionTaken_ = true;
            }
            rect->SetAnchoredPosition(
                {chooseInitPosition_.x + kChooseStep * static_cast<float>(factor), chooseInitPosition_.y});
        }
    }
    UpdateData();
}

void DialogUpgrade::OnClickLevelUp() {
    IUpgradeStation* station = Station();
    if (!station) return;
    // The price is the one on show: the same reading, taken before paying.
    const UpgradeState state = CurrentState();
    // At the maximum there is nothing to buy, and the table's −1 for a level
    // past it is never handed to the wallet.
    if (state.offer.levels <= 0 || state.offer.price < 0) return;
    // Payment comes before LevelUp, so a refused one leaves the station, the sound and the
    // analytics untouched.
    if (!UseCash(state.offer.price)) return;
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
    station->LevelUp(state.offer.levels);
    // The logged level is worked out from the reading taken before paying: level 24 with an offer
    // of 1 logs 25.
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent(LevelUpEvent(managerArea_), "level",
                                           state.level + state.offer.levels);
    UpdateData();
}

void DialogUpgrade::OnLanguageChanged() {
    if (isShowing()) UpdateData();
}

// BuildRows must run before UpdateParam, which fills the row items that BuildRows creates.
void DialogUpgrade::UpdateData() {
    const UpgradeState state = CurrentState();
    // With no area there is no station to describe, and the dialog keeps what it last showed.
    if (state.area == ManagerArea::None) return;
    if (TitleText) TitleText->SetText(state.title);
    if (Background()) Background()->SetTitle(state.title);
    BuildRows(state);
    UpdateCashGroup(state);
    UpdateParam(state);
    OnCashChangeCallback(state);
}

void DialogUpgrade::BuildRows(const UpgradeState& state) {
    GameObject* content = ParamContent.Get();
    if (!content) return;
    // This runs on every refresh, so the rows are kept while their number, types and order match
    // the state. An empty handle counts as a mismatch and forces a rebuild.
    bool same = items_.size() == state.rows.size();
    for (size_t i = 0; same && i < items_.size(); ++i)
        same = items_[i] && items_[i]->GetUpgradeType() == state.rows[i].type;
    if (same) return;
    // The shaft, elevator and warehouse list different rows; a station of
    // another kind never reaches this instance, but a destroyed row would.
    for (const Handle<DialogUpgradeItem>& item : items_)
        if (item) GetWorld().Destroy(&item->GetGameObject());
    items_.clear();
    for (const UpgradeRow& row : state.rows) {
        GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_UPGRADE_ITEM, content);
        auto* item = object->GetComponent<DialogUpgradeItem>();
        if (!item) continue;
        item->SetUpgradeType(row.type);
        items_.emplace_back(item);
    }
}

void DialogUpgrade::UpdateCashGroup(const UpgradeState& state) {
    // Both branches set everything the other one changes: the instance is
    // shared by every station of its kind, and a maxed one must not leave the
    // next one without a price or a working button.
    const bool max = state.isMaxLevel;
    if (SuperCoinText) SuperCoinText->SetActive(!max && state.nextSuperCashGain > 0);
    if (UpgradeCostText) UpgradeCostText->GetGameObject().SetActive(!max);
    if (ButtonLevelUp) ButtonLevelUp->SetInteractable(!max);
    if (ButtonLevelUpText)
        ButtonLevelUpText->SetTextKey(max ? DATA_TEXT::MAX : DATA_TEXT::DIALOG_UPGRADE_TEXT);
    if (TextNextBoost)
        TextNextBoost->SetText(
            max ? std::string(Text(TEXT::MAX_LEVEL_REACHED))
                : FormatText(DATA_TEXT::SHAFT::NEXT_BIG_UPGRADE, state.nextBigUpgradeLevel));
    // The cast drops any fraction, so a gain of 12.7 reads as 12.
    if (TextSuperCoin && !max)
        TextSuperCoin->SetText(std::string(Text(TEXT::PLUS)) +
                               std::to_string(static_cast<long long>(state.nextSuperCashGain)));
    if (LevelUpFillBar) LevelUpFillBar->SetFillAmount(state.progress);
}

void DialogUpgrade::UpdateParam(const UpgradeState& state) {
    const CoinType cash = CurrentCoinType();
    // The price is set even at the maximum level; UpdateCashGroup has hidden the text by then, so
    // the value is not seen.
    if (UpgradeCostText) {
        UpgradeCostText->SetCoinType(cash);
        UpgradeCostText->SetMoney(state.offer.price);
    }
    if (LevelUpText) LevelUpText->SetText(FormatText(TEXT::LEVEL_COUNT, state.offer.levels));
    // Items and state rows are paired by index, which holds because BuildRows created the items in
    // the order of the rows. Checking both sizes keeps the loop inside the shorter list.
    for (size_t i = 0; i < items_.size() && i < state.rows.size(); ++i)
        if (items_[i]) items_[i]->Show(state.rows[i], state.isMaxLevel, cash);
}

// Only the colours tell whether the player can pay. The button stays interactable below the
// maximum level, so a tap without enough cash still reaches UseCash, and a false result there ends
// the purchase.
void DialogUpgrade::OnCashChangeCallback(const UpgradeState& state) {
    // The disabled colour is the starting point, and white replaces it only when the station is
    // below its maximum and the offer is affordable.
    Color buttonColour = COLOR::COLOR_BUTTON_DISABLE;
    if (!state.isMaxLevel) {
        if (UpgradeCostText) UpgradeCostText->SetMoneyColor(state.affordable);
        if (state.affordable) buttonColour = Utils::WHITE;
    }
    if (ButtonLevelUp)
        if (Image* image = ButtonLevelUp->TargetGraphic()) image->SetColor(buttonColour);
}

}  // namespace dv
