/*
 * Runs the world map: it builds the areas, turns taps on them into purchases or a change of mine,
 * and keeps the two side bars from being open together. Awake builds the areas and wires the
 * buttons before it draws, and OnBuyNewMine is the redraw that works out each area's state from
 * the save. A purchase checks its conditions, takes the cash, creates the mine, redraws, selects
 * the new mine and enters it, in that order. currentMine_ is the selected area, which can differ
 * from the mine being played, the save's CurrentMine.
 */
#include "progression/worldmap/WorldMapController.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "model/MapArea.h"
#include "model/PrestigeStep.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/SideBarCollect.h"
#include "progression/worldmap/SideBarPrestige.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "shell/BaseDialog.h"
#include "shell/CoinController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

void ToastText(TextKey key) {
    if (GameController* game = GameController::Instance(); game && game->ToastController)
        game->ToastController->StartToast(std::string(Text(key)));
}

void OpenDialog(DialogId id) {
    GameController* game = GameController::Instance();
    // An unavailable dialog, or a missing controller, turns the tap into nothing, with no message.
    if (!game || !game->DialogController || !DialogController::IsAvailable(id)) return;
    if (BaseDialog* dialog = game->DialogController->Get(id)) dialog->OnShow();
}

}  // namespace

// Five mines to an island, zigzagging up from its shore, around the island's middle where the
// continent's price stands until it is bought: Grass at the foot, Sakura at the top
// (tools/worldmap/make.py draws the islands there).
const std::array<Vector2, 15> WorldMapController::kAreaPositions{{
    {-320, -600},
    {0, -640},
    {320, -590},
    {-190, -370},
    {200, -360},
    {-320, -85},
    {0, -125},
    {320, -75},
    {-190, 145},
    {200, 155},
    {-320, 430},
    {0, 390},
    {320, 440},
    {-190, 660},
    {200, 670},
}};

void WorldMapController::Describe(PropertyTable<WorldMapController>& t) {
    using W = WorldMapController;
    t.Add("Areas", &W::Areas)
        .Add("TextCash", &W::TextCash)
        .Add("TextSandCash", &W::TextSandCash)
        .Add("TextSakuraCash", &W::TextSakuraCash)
        .Add("SandContinentPrice", &W::SandContinentPrice)
        .Add("SakuraContinentPrice", &W::SakuraContinentPrice)
        .Add("ButtonBuySand", &W::ButtonBuySand)
        .Add("ButtonBuySakura", &W::ButtonBuySakura)
        .Add("ButtonBack", &W::ButtonBack)
        .Add("ButtonEventMine", &W::ButtonEventMine)
        .Add("ButtonResearchLab", &W::ButtonResearchLab)
        .Add("ButtonWorkshop", &W::ButtonWorkshop)
        .Add("ButtonExpedition", &W::ButtonExpedition)
        .Add("SideBarCollect", &W::SideBarCollect)
        .Add("SideBarPrestige", &W::SideBarPrestige)
        .Add("SideBarClickout", &W::SideBarClickout);
}

DV_REGISTER_COMPONENT(WorldMapController);

void WorldMapController::Awake() {
    GameController* game = GetGameController();
    if (game) {
        game->WorldMapController = this;
        // Registered with this as its owner, which is how OnDestroy finds it again.
        game->OnGlobalCashChangeCallback.Add(this, [this] { checkCash(); });
    }
    // Has to come before OnBuyNewMine and SetFocus below, which walk the list that it fills.
    BuildAreas();
    if (ButtonBack) ButtonBack->AddListener(this, [this] { backToMine(); });
    if (ButtonEventMine) ButtonEventMine->AddListener(this, [this] { comingsoon(); });
    if (ButtonResearchLab) ButtonResearchLab->AddListener(this, [this] { OnClickResearchLab(); });
    if (ButtonWorkshop) ButtonWorkshop->AddListener(this, [this] { OnClickWorkshop(); });
    if (ButtonExpedition) ButtonExpedition->AddListener(this, [this] { OnClickExpedition(); });
    ShowFeatureButtons();
    BindSideBars();
    if (ButtonBuySand)
        ButtonBuySand->AddListener(this, [this] { BuyContinent(static_cast<int>(ContinentType::Sand)); });
    if (ButtonBuySakura)
        ButtonBuySakura->AddListener(this, [this] { BuyContinent(static_cast<int>(ContinentType::Sakura)); });
    if (SandContinentPrice) {
        SandContinentPrice->SetCoinType(CoinType::Cash);
        // Asked with fixed arguments, not the save's, so the box holds this continent's price
        // however far the player is. Update reads the amount back from the box to colour it.
        SandContinentPrice->SetMoney(NextContinentOffer(0, 0)->price);
    }
    if (SakuraContinentPrice) {
        SakuraContinentPrice->SetCoinType(CoinType::SandCash);
        SakuraContinentPrice->SetMoney(NextContinentOffer(1, 0)->price);
    }
    // The callback above reports only changes, so the first amounts are written here.
    checkCash();
    OnBuyNewMine();
    // Comes after OnBuyNewMine, which lifts the area for sale to the top; the selected area then
    // ends above it.
    SetFocus(DataManager::Instance().SavegameData().CurrentMine);
}

void WorldMapController::OnDestroy() {
    // The lists outlive the map; nothing of it may stay on them.
    if (GameController* game = GetGameController()) {
        game->OnGlobalCashChangeCallback.RemoveOwner(this);
        // Another map may have registered itself by now, so the entry is cleared only if it is
        // still this one.
        if (game->WorldMapController.Get() == this) game->WorldMapController = nullptr;
    }
}

void WorldMapController::BuildAreas() {
    GameObject* parent = Areas.Get();
    if (!parent) return;
    for (int id = 0; id < kMapAreas; ++id) {
        GameObject* object = GetWorld().Instantiate("Prefabs/Map/Area", parent);
        auto* area = object ? object->GetComponent<AreaInMap>() : nullptr;
        // An area that can't be made is left out and the rest are still built, so areas_ may have
        // gaps in its ids.
        if (!area) continue;
        // Gives the area its id before anything asks for its state, continent or price.
        area->Init(id);
        if (auto* rect = object->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(kAreaPositions[static_cast<size_t>(id)]);
        if (area->AreaButton) area->AreaButton->AddListener(this, [this, id] { OnClickArea(id); });
        // Takes no id: it enters currentMine_, which OnClickArea sets just before it shows this
        // button.
        if (area->ButtonEnter) area->ButtonEnter->AddListener(this, [this] { goToSelectedMine(); });
        areas_.emplace_back(area);
    }
}

// Searches by id instead of indexing, since an area left out by BuildAreas would shift those after
// it. Null means that no such area was built.
AreaInMap* WorldMapController::GetAreaById(int id) const {
    for (const Handle<AreaInMap>& area : areas_)
        if (area && area->Id() == id) return area.Get();
    return nullptr;
}

// Buys nothing itself: it redraws the price boxes, cash texts and areas from the save, so it must
// run after the save has changed. Awake uses it for the first drawing.
void WorldMapController::OnBuyNewMine() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    const auto& rows = DataManager::Instance().Tables().MineFactorsEntityParams;
    // The price boxes are their buy buttons, the price inside.
    SetActive(ButtonBuySand, save.CurrentContinentUnlocked <= 0);
    // With only continent 0 owned both price boxes show; BuyContinent ignores a tap on the one
    // that isn't next in turn.
    SetActive(ButtonBuySakura, save.CurrentContinentUnlocked < 2);
    SetActive(TextSandCash, save.CurrentContinentUnlocked > 0);
    SetActive(TextSakuraCash, save.CurrentContinentUnlocked > 1);
    for (const Handle<AreaInMap>& handle : areas_) {
        AreaInMap* area = handle.Get();
        if (!area) continue;
        // The price is looked up by the mine's place within its continent. With five to a
        // continent, areas 2 and 7 get the same number, each paid in its own continent's cash.
        const std::optional<double> price = MinePurchasePrice(rows, area->MineId());
        AreaState state = AreaStateOf(save.CurrentMineUnlocked, area->Id());
        // A mine the table gives no price is never sold, rather than given away.
        if (state == AreaState::ForSale && !price) state = AreaState::Undiscovered;
        // The 0 that stands in for a missing price never reaches an area for sale, because the
        // check above has already hidden such an area.
        area->Show(state, AreaReachable(save.CurrentContinentUnlocked, area->Id()), price.value_or(0));
        // The one for sale draws above its neighbours, its price unhidden.
        if (state == AreaState::ForSale) area->GetGameObject().SetAsLastSibling();
    }
}

// Changes only the selection on the map, not the mine being played. The id is stored even if no
// area has it; then no ring shows.
void WorldMapController::SetFocus(int areaId) {
    currentMine_ = areaId;
    for (const Handle<AreaInMap>& area : areas_)
        if (area) area->SetFocus(area->Id() == areaId);
    // Lifts the selected area above its neighbours, so they don't cover its ring.
    if (AreaInMap* area = GetAreaById(areaId)) area->GetGameObject().SetAsLastSibling();
}

void WorldMapController::OnClickArea(int areaId) {
    AreaInMap* area = GetAreaById(areaId);
    if (!area) return;
    // Done before the switch, so a tap on a hidden mine also puts away the enter button of the
    // last selection.
    if (AreaInMap* previous = GetAreaById(currentMine_)) previous->ShowEnter(false);
    switch (area->State()) {
        case AreaState::ForSale:
            // The tap itself buys, with no question asked first; BuyNewMine makes all the checks.
            BuyNewMine(*area);
            return;
        case AreaState::Owned:
            // The selection must be set before the button appears, since the button enters
            // whatever is selected.
            SetFocus(areaId);
            area->ShowEnter(true);
            return;
        case AreaState::Undiscovered:
            return;
    }
}

void WorldMapController::BuyNewMine(AreaInMap& area) {
    GameController* game = GetGameController();
    const SavegameData& save = DataManager::Instance().SavegameData();
    // The area's mine is bought only as the next in order and only on an owned continent.
    if (!game || area.State() != AreaState::ForSale || area.Id() != save.CurrentMineUnlocked + 1 ||
        !AreaReachable(save.CurrentContinentUnlocked, area.Id()))
        return;
    log::Info("worldmap: buying mine {} for {}", area.Id(), area.MinePrice());
    // Check and payment in one, so it comes after all the other conditions: a refusal ends the
    // purchase with the save's mines unchanged.
    if (!UseCash(area.MinePrice(), area.ContinentId())) return;
    if (!game->CreateNewMine()) return;
    OnBuyNewMine();
    // Sets currentMine_, which goToSelectedMine reads on the next line; without it the previous
    // selection would be entered.
    SetFocus(area.Id());
    goToSelectedMine();
}

void WorldMapController::BuyContinent(int continent) {
    GameController* game = GetGameController();
    SavegameData& save = DataManager::Instance().SavegameData();
    // Worked out afresh at each tap from what is owned now, so a box whose continent isn't the
    // next one does nothing.
    const auto offer = NextContinentOffer(save.CurrentContinentUnlocked, save.CurrentMineUnlocked);
    if (!game || !offer || offer->continent != continent) return;
    if (!offer->previousComplete) {
        // paidIn is the continent whose cash pays, the one before the offer, so it also tells
        // which one must be finished first: 0 names Grass, otherwise it is Sand.
        ToastText(offer->paidIn == 0 ? DATA_TEXT::WORLD_MAP::UNLOCK_GRASS_FIRST
                                     : DATA_TEXT::WORLD_MAP::UNLOCK_SAND_FIRST);
        return;
    }
    log::Info("worldmap: buying continent {} for {}", continent, offer->price);
    // The cash comes from the previous continent, not from the one being bought.
    if (!UseCash(offer->price, offer->paidIn)) return;
    // The continent comes with its first mine: no second payment.
    save.CurrentContinentUnlocked = continent;
    if (!game->CreateNewMine()) return;
    OnBuyNewMine();
    // Read after CreateNewMine and through a reference to the save, so it is the new mine's id and
    // not the last one owned before.
    SetFocus(save.CurrentMineUnlocked);
    goToSelectedMine();
}

void WorldMapController::goToSelectedMine() {
    GameController* game = GetGameController();
    if (!game) return;
    const SavegameData& save = DataManager::Instance().SavegameData();
    // The selected mine is already the one being played, so closing the map is enough and no
    // change of mine is started.
    if (currentMine_ == save.CurrentMine) {
        backToMine();
        return;
    }
    game->GoToMine(currentMine_);
    log::Info("worldmap: entering mine {}, saved", currentMine_);
}

void WorldMapController::backToMine() {
    GetWorld().UnloadScene(SCENE::WORLDMAP);
}

void WorldMapController::comingsoon() {
    // The event is logged only if analytics is there; the toast doesn't depend on it.
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("click_event_mine");
    ToastText(DATA_TEXT::COMING_SOON);
}

// Availability decides whether a button is seen, while the unlock flag in the save decides only
// what its tap does. A locked workshop that is available therefore shows its button and answers
// with a toast.
void WorldMapController::ShowFeatureButtons() {
    SetActive(ButtonResearchLab, DialogController::IsAvailable(DialogId::ResearchLaboratory));
    SetActive(ButtonWorkshop, DialogController::IsAvailable(DialogId::WorkShop));
    SetActive(ButtonExpedition, DialogController::IsAvailable(DialogId::Expedition));
}

// The laboratory shows its own locked state.
void WorldMapController::OnClickResearchLab() {
    OpenDialog(DialogId::ResearchLaboratory);
}

void WorldMapController::OnClickWorkshop() {
    // Read at the tap, so an unlock counts at once without rebuilding the map.
    if (!DataManager::Instance().SavegameData().UnlockedWorkshop) {
        ToastText(DATA_TEXT::WORLD_MAP::WORKSHOP_LOCKED);
        return;
    }
    OpenDialog(DialogId::WorkShop);
}

void WorldMapController::OnClickExpedition() {
    if (!DataManager::Instance().SavegameData().UnlockedExpedition) {
        ToastText(DATA_TEXT::WORLD_MAP::EXPEDITION_LOCKED);
        return;
    }
    OpenDialog(DialogId::Expedition);
}

void WorldMapController::BindSideBars() {
    if (SideBarClickout) {
        SideBarClickout->AddListener(this, [this] { CloseSideBar(); });
        // Starts inactive because both bars start closed. Opening a bar turns it on and
        // CloseSideBar turns it off, so it takes no taps in between.
        SideBarClickout->GetGameObject().SetActive(false);
    }
    // A bar's tab opens it, or closes it again while it is open.
    if (dv::SideBarCollect* bar = SideBarCollect.Get()) {
        if (bar->ButtonOpen)
            bar->ButtonOpen->AddListener(this, [this] {
                // The handle is tested again at the tap, since the bar may be gone by then; the
                // `bar` pointer above is not kept.
                if (SideBarCollect && SideBarCollect->IsShow())
                    CloseSideBar();
                else
                    OnOpenSideBarCollect();
            });
        if (bar->ButtonClose) bar->ButtonClose->AddListener(this, [this] { CloseSideBar(); });
    }
    if (dv::SideBarPrestige* bar = SideBarPrestige.Get()) {
        if (bar->ButtonOpen)
            bar->ButtonOpen->AddListener(this, [this] {
                if (SideBarPrestige && SideBarPrestige->IsShow())
                    CloseSideBar();
                else
                    OnOpenSideBarPrestige();
            });
        if (bar->ButtonClose) bar->ButtonClose->AddListener(this, [this] { CloseSideBar(); });
    }
}

// One bar at a time: the other one goes as this one comes.
void WorldMapController::OnOpenSideBarCollect() {
    // Called without asking whether that bar is open: a closed one only slides from its resting
    // place to the same place.
    if (SideBarPrestige) SideBarPrestige->OnHide();
    if (SideBarClickout) SideBarClickout->GetGameObject().SetActive(true);
    if (SideBarCollect) SideBarCollect->OnShow();
}

void WorldMapController::OnOpenSideBarPrestige() {
    if (SideBarCollect) SideBarCollect->OnHide();
    if (SideBarClickout) SideBarClickout->GetGameObject().SetActive(true);
    if (SideBarPrestige) SideBarPrestige->OnShow();
}

// Closes both bars without asking which one is open, so every way of closing can share it.
void WorldMapController::CloseSideBar() {
    if (SideBarClickout) SideBarClickout->GetGameObject().SetActive(false);
    if (SideBarCollect) SideBarCollect->OnHide();
    if (SideBarPrestige) SideBarPrestige->OnHide();
}

void WorldMapController::checkCash() {
    const DataManager& data = DataManager::Instance();
    // Indexed by continent, so the order must match the index that CashByContinent and CashSprite
    // take below.
    const std::array<RichTextLabel*, CONTINENT_COUNT> texts{TextCash.Get(), TextSandCash.Get(),
                                                            TextSakuraCash.Get()};
    for (int c = 0; c < CONTINENT_COUNT; ++c)
        if (RichTextLabel* text = texts[static_cast<size_t>(c)])
            text->SetText(CashSprite(c) + " " + NumberFormatter::MinifyFormat(data.CashByContinent(c)));
}

// Each price is checked against the cash of the continent before it, 0 for Sand and 1 for Sakura,
// in line with the coin types set in Awake. It runs with the frame, so the colour follows the cash
// without a callback.
void WorldMapController::Update() {
    // The same check as the payment's, so a price never shows red while it can be paid.
    if (SandContinentPrice) SandContinentPrice->SetMoneyColor(CheckEnoughCash(SandContinentPrice->Cash(), 0));
    if (SakuraContinentPrice)
        SakuraContinentPrice->SetMoneyColor(CheckEnoughCash(SakuraContinentPrice->Cash(), 1));
}

}  // namespace dv
