/*
 * Builds the mine scene from the current mine's model and save record, then keeps the two in step
 * while the player buys and upgrades. Start builds the column before the elevator and the elevator
 * before the warehouse, because each station is initialised with the one before it. From then on
 * events drive progress: a filled shaft box reveals the elevator, and a filled elevator house
 * reveals the warehouse. The level writers store a new level in the record and call
 * UpdateIdleCash, which refreshes the income and may put the next shaft on sale.
 */
#include "mine/MineController.h"

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "effects/FlashEffect.h"
#include "effects/Spotlight.h"
#include "effects/StarBurst.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RichTextLabel.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "mine/MineLayout.h"
#include "mine/MineTutorial.h"
#include "mine/ScrollCamera.h"
#include "mine/boosts/BoostController.h"
#include "mine/boosts/MineBoostController.h"
#include "mine/idle/DialogIdleCash.h"
#include "mine/idle/IdleOffer.h"
#include "mine/managers/CorridorManagerController.h"
#include "mine/managers/ElevatorManagerController.h"
#include "mine/managers/GroundManagerController.h"
#include "mine/menu/TopMenuController.h"
#include "mine/rocks/TierRocks.h"
#include "mine/scenery/SurfaceScenery.h"
#include "mine/scenery/UndergroundController.h"
#include "mine/stations/CabinLook.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/GroundWorkerController.h"
#include "mine/stations/LevelTextController.h"
#include "mine/stations/ShaftBuyButton.h"
#include "mine/stations/ShaftLook.h"
#include "mine/stations/ShaftSuperCashButton.h"
#include "mine/stations/WarehouseLook.h"
#include "model/MineModel.h"
#include "services/AudioController.h"
#include "services/GameServices.h"
#include "shell/GameController.h"
#include "shell/Tutorial.h"

namespace dv {

using Flash = LevelTextController::FirstUpgradeFlash;

namespace {
// The surface managers' slots on the walking line, each with its skill button at its right shoulder:
// the elevator's stands right of the ore heap, its button short of the warehouse's slot, which keeps
// clear of the carts waiting at the door.
constexpr float kElevatorManagerX = -1.75f;
constexpr float kGroundManagerX = -0.35f;
// The buy plate's round socket (drawn at x 70, y 62 of its 440 × 160 picture), and the money in it.
constexpr float kBuyPlateSocketX = -1.5f;
constexpr float kBuyPlateSocketY = 0.18f;
constexpr float kBuyPlateIconSize = 0.62f;
}  // namespace

namespace {

// The list is created on first use, so an extension may be registered during static
// initialisation, whatever order the source files are initialised in.
std::vector<MineController::MenuExtension>& MenuExtensions() {
    static std::vector<MineController::MenuExtension> extensions;
    return extensions;
}

}  // namespace

// Start runs the list once, after the menu's Init, so an extension added later takes effect only
// with the next mine scene. Nothing filters duplicates: one added twice runs twice.
void MineController::AddMenuExtension(MenuExtension extension) {
    MenuExtensions().push_back(std::move(extension));
}

namespace IMG = DATA_RESOURCES::IMAGE;
using MineLayout::AddSprite;

void MineController::Awake() {
    if (GameController* game = GetGameController()) game->SetMineController(*this);
}

std::string_view MineController::MineName() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    return DATA_RESOURCES::IMAGE::MINES_NAME[static_cast<size_t>(save.CurrentContinent())]
                                            [static_cast<size_t>(save.CurrentMineIndex())];
}

// Returns a reference into the savegame and looks it up on each call. The callbacks below call it
// when they fire instead of keeping a reference from build time.
MineSavegame& MineController::Record() const {
    return DataManager::Instance().CurrentMineSavegame();
}

void MineController::Start() {
    GameController* game = GetGameController();
    const int order = DataManager::Instance().SavegameData().CurrentMine;
    // Leaving here keeps model_ unset and builds no stations. UpdateIdleCash, ShowIdleCashGain and
    // NextPurchaseCashPrice test for that case.
    if (!game || order < 0 || static_cast<size_t>(order) >= game->MineModels.size()) return;
    model_ = game->MineModels[static_cast<size_t>(order)].get();
    if (AudioController* audio = game->AudioController.Get()) {
        // One of the two loops at even odds, new with every mine scene.
        const bool first = GameServices::Current().random.Value() < 0.5f;
        audio->PlayLoop(first ? DATA_RESOURCES::AUDIO::BACKGROUND_1 : DATA_RESOURCES::AUDIO::BACKGROUND_2);
    }

    camera_ = GetWorld().Find("Main Camera");
    if (GameObject* camera = camera_.Get()) {
        auto* scroll = camera->GetComponent<ScrollCamera>();
        if (!scroll) scroll = camera->AddComponent<ScrollCamera>();
        const GameServices& services = GameServices::Current();
        // The cast keeps the ratio fractional: a screen of 1080 by 1920 gives 0.5625, where a
        // division of whole numbers would give 0.
        scroll->InitYPosition = ScrollCamera::CameraPositionY(static_cast<double>(services.screenPixelWidth) /
                                                              services.screenPixelHeight);
        // The deepest shaft stops above the menu's bottom bar, not behind it.
        scroll->yLimit = GetPositionAtTier(MineLayout::kMaxTiers) - TopMenuController::kBottomBarHeight;
        camera->GetTransform().SetLocalPosition({0, scroll->InitYPosition});
    }

    BuildUnderground();
    BuildColumn();
    BuildElevator();
    BuildWarehouse();
    MineBoostController::Create(GetWorld());

    // Until this lookup menu_ is empty, so an income update made while the stations are built
    // skips the menu. The UpdateIdleCash call at the end of Start brings its figure up to date.
    menu_ = GetWorld().FindObjectOfType<TopMenuController>();
    if (TopMenuController* menu = menu_.Get()) {
        menu->Init(*this, camera_ ? camera_->GetComponent<ScrollCamera>() : nullptr);
        for (const MenuExtension& extend : MenuExtensions()) extend(menu->GetGameObject(), *this);
    }
    // The callback reports later changes only, so the tutorial is also told once by hand about the
    // cash the player arrives with.
    game->OnMineCashChangeCallback.Add(this, [this] { MineTutorial::CashChanged(*this); });
    MineTutorial::CashChanged(*this);
    // This sets idlePerSecond_, which SecondShaftDue reads, so a second shaft that BuildColumn
    // held back can go on sale here.
    UpdateIdleCash();
    ShowIdleCashGain();
}

void MineController::BuildUnderground() {
    const int continent = CurrentContinent();
    GameObject* underground = GetWorld().CreateObject("Underground");
    underground_ = underground;
    AddSprite(*underground, "Sky", IMG::GAMEPLAY_CONTINENT_BACKGROUND(continent), 0, 7.5f, -30);
    SurfaceScenery::Build(*underground, continent);
    AddSprite(*underground, "Surface", IMG::GAMEPLAY_CONTINENT_BACKGROUND_GRASS(continent), 0, 3.1f, -20);
    AddSprite(*underground, "FirstRock", IMG::GAMEPLAY_CONTINENT_FIRST_ROCK(continent), 0, 1.56f, -19);
    // Each row is solid rock with the tunnel's wall cut into it, so the rows join up without gaps.
    UndergroundController::Build(*underground, continent, MineName(), GameServices::Current().random);
    // The walls of all tiers up to kMaxTiers are laid at once, whether or not their shafts are
    // bought. At sorting order -25 they lie in front of the sky at -30 and behind the grass at
    // -20.
    for (int tier = 1; tier <= MineLayout::kMaxTiers; ++tier) {
        const float y = CorridorController::ShaftY(tier);
        AddSprite(*underground, "TunnelWall", IMG::GAMEPLAY_CONTINENT_LAYER_ROCK(continent), 1.0f, y, -25);
    }
}

void MineController::BuildColumn() {
    column_ = GetWorld().CreateObject("Corridors")->AddComponent<CorridorController>();
    rocks_ = GetWorld().CreateObject("TierRocks")->AddComponent<TierRocks>();
    // The rocks' callback goes straight to OpenNextShaft, past the Blocks and SecondShaftDue tests
    // of OfferNextShaft; only the tier limit is tested again on that path.
    rocks_->Build(DataManager::Instance().SavegameData().CurrentMine, CurrentContinent(),
                  [this] { OpenNextShaft(); });
    std::vector<int>& levels = Record().CorridorLevel;
    if (levels.empty()) levels.push_back(0);
    // Shafts are bought from the top down, so the first level of 0 ends the bought ones. Levels 3,
    // 1, 0 rebuild two working shafts, and OfferNextShaft then decides whether the third goes on
    // sale.
    for (int level : levels) {
        if (level <= 0) break;
        AddShaft(true);
    }
    OfferNextShaft();
}

// Puts the next shaft on sale if nothing holds it back. It is safe to call repeatedly, as
// UpdateIdleCash does: while an unsold shaft stands in the column, the first test returns.
void MineController::OfferNextShaft() {
    const int shafts = static_cast<int>(column_->Shafts().size());
    // One shaft on sale at a time; asked before the rock, which shows itself when it blocks.
    if (column_->NumberActiveCorridor() < shafts || (shafts == 1 && !SecondShaftDue())) return;
    if (shafts >= MineLayout::kMaxTiers || (rocks_ && rocks_->Blocks(shafts))) return;
    OpenNextShaft();
}

bool MineController::SecondShaftDue() const {
    const CorridorLevelController* first = column_->Shaft(1);
    if (!first || !first->IsActiveMine()) return false;
    // The first shaft is upgraded before a second is sold; in the very first mine, a mine that
    // earns while idle has shown the player enough of the loop as well.
    if (first->Model().Level() > 1) return true;
    return DataManager::Instance().SavegameData().CurrentMine == 0 && idlePerSecond_ > 0;
}

void MineController::OpenNextShaft() {
    if (column_->Shafts().size() >= static_cast<size_t>(MineLayout::kMaxTiers)) return;
    AddShaft(false);
    // The shaft on sale gets an entry of 0, which BuildColumn reads as not bought. Levels of just
    // 2 with two shafts in the column become 2, 0; a list that is long enough is left alone.
    std::vector<int>& levels = Record().CorridorLevel;
    if (levels.size() < column_->Shafts().size()) levels.resize(column_->Shafts().size(), 0);
}

// Creates the shaft below the present last one, with its look, buttons and callbacks. BuildColumn
// passes true for shafts restored from the save, OpenNextShaft passes false for one that goes on
// sale. The tier is taken from the column's size, so it must be worked out before
// CreateCorridorLevel adds the new shaft.
CorridorLevelController& MineController::AddShaft(bool bought) {
    const int tier = static_cast<int>(column_->Shafts().size()) + 1;
    const int continent = CurrentContinent();
    CorridorModel& model = model_->GetCorridorModel(tier);
    // A shaft that kept its manager starts a little late, so managed shafts do not march in step.
    double delay = 0;
    // A draw of 3, for instance, gives a delay of 0.9. A shaft on sale, or one without a corridor
    // record, keeps 0.
    if (bought && Record().GetCorridorSavegame(tier))
        delay = GameServices::Current().random.Range(0, 5) * 0.3;

    CorridorLevelController& shaft = column_->CreateCorridorLevel(model, delay);
    GameObject& object = shaft.GetGameObject();
    const int order = CorridorController::ShaftSortingOrder(tier);

    GameObject* mineGroup = GetWorld().CreateObject("MineGroup", &object);
    ShaftLook::Dress(shaft, *mineGroup, continent, MineName(), order, GameServices::Current().random);
    // Only the very first shaft asks for its first level-up; the stations above ask in every mine.
    const bool firstShaft = tier == 1 && DataManager::Instance().SavegameData().CurrentMineIndex() == 0;
    AddLevelBadge(*mineGroup, shaft, DialogId::DialogUpgradeCorridor, -1.6f, kShaftBadgeY,
                  firstShaft ? Flash::WhenAffordable : Flash::None);
    CorridorManagerController::Create(*mineGroup, shaft, 3.5f, -1.25f, order - 1, kBadgeOrder);
    // The tier is captured by value because the writer outlives this call. Tiers count from 1 and
    // the list from 0, so tier 3 writes index 2, after the list has been grown to at least three
    // entries.
    shaft.SetLevelWriter([this, tier](int level) {
        std::vector<int>& levels = Record().CorridorLevel;
        if (levels.size() < static_cast<size_t>(tier)) levels.resize(static_cast<size_t>(tier), 0);
        levels[static_cast<size_t>(tier - 1)] = level;
        UpdateIdleCash();
    });

    GameObject* initGroup = GetWorld().CreateObject("InitGroup", &object);
    GameObject& button =
        AddSprite(*initGroup, "ButtonNewShaft", "Images/Gameplay/Shaft/buy_cash", 1.0f, 0, order);
    button.AddComponent<ShaftBuyButton>()->Init(*this, tier);
    MineLayout::AddPlateText(button, "Price", order + 1)
        .SetText(NumberFormatter::MinifyFormat(ShaftPrice(tier)));
    AddCurrencyIcon(button, order + 1);
    ShaftSuperCashButton::AddTo(*initGroup, button, *this, tier, order);
    if (!bought && tier == 1) MineTutorial::OfferFirstShaft(button);

    // CheckShowElevator uses elevator_ without a test, and BuildElevator sets it only after the
    // column is built, so no box may report itself filled before that.
    shaft.OnBoxFilled.Add(this, [this] { CheckShowElevator(); });
    shaft.SetActiveMine(bought);
    // The manager is switched on after the level writer and the box callback are attached, so that
    // work it sets going finds both in place.
    if (bought && model.IsManagerActive()) shaft.SetManagerActive(true);
    if (bought) MineTutorial::ShaftShown(*this, tier);
    return shaft;
}

float MineController::GetPositionAtTier(int tier) {
    // The camera height that shows shaft `tier` at the bottom of the screen.
    return CorridorController::ShaftY(tier) - MineLayout::kShaftBandHalf + MineLayout::kHalfScreenHeight;
}

double MineController::ShaftPrice(int tier) const {
    return model_->GetCorridorModel(tier).CorridorUpgradeCostStat().Value();
}

// True only for the unsold shaft directly below the bought ones: with two active, tier 3 can pass
// and no other. Before the column is built the answer is false.
bool MineController::OnOffer(int tier) const {
    const CorridorLevelController* shaft = column_ ? column_->Shaft(tier) : nullptr;
    return shaft && !shaft->IsActiveMine() && tier == column_->NumberActiveCorridor() + 1;
}

bool MineController::BuyShaft(int tier) {
    // The offer is tested before the cash is touched, so asking for a tier that is not on sale
    // costs nothing. UseCash comes last and its refusal also ends the purchase.
    if (!OnOffer(tier) || !UseCash(ShaftPrice(tier))) return false;
    return GiveShaft(tier);
}

// Opens the shaft on offer without taking cash; BuyShaft comes here after the payment. It tests
// the offer itself, so a second call for the same tier returns false and changes nothing.
bool MineController::GiveShaft(int tier) {
    if (!OnOffer(tier)) return false;
    Tutorial::Remove(TutorialType::NewShaft);
    CorridorLevelController* shaft = column_->Shaft(tier);
    // The purchase is written at once: a save taken before any effect ends keeps the paid shaft.
    std::vector<int>& levels = Record().CorridorLevel;
    if (levels.size() < static_cast<size_t>(tier)) levels.resize(static_cast<size_t>(tier), 0);
    levels[static_cast<size_t>(tier - 1)] = 1;
    // The record and the model hold the level separately, so both are set to 1. The model must
    // have it before UpdateIdleCash works out the new income.
    shaft->Model().SetLevel(1);
    shaft->SetActiveMine(true);
    MineTutorial::ShaftShown(*this, tier);
    PlayNewShaft(*shaft);
    // Must follow SetActiveMine(true): while the shaft still counted as unsold, OfferNextShaft
    // would return at its first test. After the very first shaft, now at level 1, the upgrade
    // condition still holds the second back, and UpdateIdleCash asks again with the new income.
    OfferNextShaft();
    UpdateIdleCash();
    if (TopMenuController* menu = menu_.Get()) {
        menu->OnBuyNewShaft();
        menu->OnClickBuyNewShaft();
    }
    return true;
}

void MineController::PlayNewShaft(CorridorLevelController& shaft) {
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_MOHAMMO);
    // Light turns over the opened tunnel, then it flashes and stars fly out of it.
    GameObject& object = shaft.GetGameObject();
    const Vector2 middle{kNewShaftX, kNewShaftY};
    Spotlight::Look light;
    light.scale = 1.1f;
    light.seconds = kNewShaftSeconds;
    // All three effects start in this call and share one centre. Their sorting orders stack them:
    // the light lowest, the flash one above it, the stars on top.
    light.sortingOrder = kEffectOrder;
    light.tint.a = 0.6f;
    Spotlight::Play(object, middle, light);
    FlashEffect::Look flash;
    flash.scale = 3.5f;
    flash.sortingOrder = kEffectOrder + 1;
    FlashEffect::Play(object, middle, flash);
    StarBurst::Look stars;
    stars.stars = 10;
    stars.reachPixels = 320;
    stars.sortingOrder = kEffectOrder + 2;
    StarBurst::Play(object, middle, stars);
}

void MineController::BuildElevator() {
    const int continent = CurrentContinent();
    GameObject* station = GetWorld().CreateObject("Elevator");
    // The head's frame is as wide as the column, so it ends at the screen's edge; only its chute
    // reaches out, on the warehouse side: the picture is centred that far right of the column.
    constexpr float kHouseX = MineLayout::kElevatorX + 0.2f;
    constexpr float kHouseY = 3.3f;
    AddSprite(*station, "ElevatorHouseBack", IMG::GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(continent) + "Back",
              kHouseX, kHouseY, 4);
    AddSprite(*station, "ElevatorHouse", IMG::GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(continent), kHouseX, kHouseY,
              5);
    GameObject* cabin = GetWorld().CreateObject("ElevatorWorker", station);
    // The cabin is placed before the station's Init, because its worker takes its rest height from
    // the position it has when it is bound. Placed later, it would measure its stops from the
    // wrong height.
    cabin->GetTransform().SetLocalPosition({MineLayout::kElevatorX, MineLayout::kCabinRestY});
    auto* cabinWorker = cabin->AddComponent<ElevatorWorkerController>();
    elevator_ = station->AddComponent<ElevatorController>();
    elevator_->Init(model_->Elevator(), *column_, *cabinWorker);
    CabinLook::Dress(*cabinWorker, MineName(), CurrentCoinType(), 60, MineLayout::kCableTopY);
    // As with the shafts' boxes, the callback relies on a later step: ground_ is set in
    // BuildWarehouse.
    elevator_->OnHouseFilled.Add(this, [this] { CheckShowWarehouse(); });
    AddLevelBadge(*station, *elevator_, DialogId::DialogUpgradeElevator, MineLayout::kElevatorX + 1.2f, 3.3f,
                  Flash::AtLevelOne);
    // Right of the ore heap under the chute, so the heap never hides an empty slot.
    ElevatorManagerController::Create(*station, *elevator_, kElevatorManagerX, MineLayout::kGroundWalkY, 15,
                                      kBadgeOrder);
    elevator_->SetLevelWriter([this](int level) {
        Record().ElevatorLevel = level;
        UpdateIdleCash();
    });
    if (model_->Elevator().IsManagerActive()) elevator_->SetManagerActive(true);
    // The station is built in full even at level 0 and merely switched off, so CheckShowElevator
    // has only to switch it on.
    station->SetActive(Record().ElevatorLevel > 0);
    if (station->ActiveSelf()) MineTutorial::ElevatorShown(*this);
}

void MineController::BuildWarehouse() {
    const int continent = CurrentContinent();
    GameObject* station = GetWorld().CreateObject("Ground");
    AddSprite(*station, "WareHouse", IMG::GAMEPLAY_CONTINENT_WAREHOUSE(continent), MineLayout::kWarehouseX,
              4.0f, 5);
    GameObject* workers = GetWorld().CreateObject("Workers", station);
    workers->GetTransform().SetLocalPosition({MineLayout::kTransporterHomeX, MineLayout::kGroundWalkY});
    ground_ = workers->AddComponent<GroundController>();

    WarehouseSink sink;
    // The continent is captured when the station is built, so a delivery is credited to this
    // mine's continent even if the current one has changed by then.
    sink.addCash = [this, continent](double cash) { AddCash(cash, continent); };
    // Asked anew for each paid delivery, so a boost that starts or ends counts from the next one.
    // Without a boost controller the factor is 1.0 and the cash passes unchanged.
    sink.totalBoostFactor = [] {
        GameController* game = GetGameController();
        return game && game->BoostController ? game->BoostController->TotalBoostFactor() : 1.0;
    };
    sink.stampDelivery = [this] { StampIdleClock(Record(), GameServices::Current().clock.NowTicks()); };
    // Init creates the first workers at once, so the sink has to be filled in before it is moved
    // over; the local one must not be used afterwards.
    ground_->Init(model_->Ground(), *elevator_, std::move(sink));
    WarehouseLook::Dress(*ground_, elevator_->GetGameObject(), continent,
                         DataManager::Instance().SavegameData().CurrentMineIndex(), CurrentCoinType());
    AddLevelBadge(*station, *ground_, DialogId::DialogUpgradeGround, MineLayout::kWarehouseX - 1.4f, 4.6f,
                  Flash::AtLevelOne);
    GroundManagerController::Create(*station, *ground_, kGroundManagerX, MineLayout::kGroundWalkY, 15,
                                    kBadgeOrder);
    // Attached before the manager is restored below, in the same order as for the elevator.
    ground_->SetLevelWriter([this](int level) {
        Record().GroundLevel = level;
        UpdateIdleCash();
    });
    if (model_->Ground().IsManagerActive()) ground_->SetManagerActive(true);
    station->SetActive(Record().GroundLevel > 0);
    if (station->ActiveSelf()) MineTutorial::WarehouseShown(*this);
}

void MineController::AddCurrencyIcon(GameObject& plate, int order) {
    // The plate's socket holds the continent's own money: a gold coin, the sand coin or the blossom.
    GameObject* icon = GetWorld().CreateObject("CoinIcon", &plate);
    icon->GetTransform().SetLocalPosition({kBuyPlateSocketX, kBuyPlateSocketY});
    // The coin is a rich-text label and no sprite object, so its size is set as a font size. As a
    // child of the plate it moves and hides with it.
    auto* label = icon->AddComponent<RichTextLabel>();
    label->SetFontSize(kBuyPlateIconSize);
    label->SetAlignment(TextAlign::Center);
    label->SetSortingOrder(order);
    label->SetText(CurrentCashSprite());
}

void MineController::AddLevelBadge(GameObject& parent, StationController& station, DialogId dialog, float x,
                                   float y, LevelTextController::FirstUpgradeFlash flash) {
    GameObject& badge =
        AddSprite(parent, "LevelBadge", "Images/Gameplay/Labels/level_badge", x, y, kBadgeOrder);
    badge.AddComponent<LevelTextController>()->Init(station, dialog, kBadgeOrder, flash);
}

// Runs whenever a shaft's box reports itself filled; once the station is visible it returns at the
// first test. The level goes from 0 to 1 in the record, so BuildElevator shows the station
// straight away when the mine is next loaded.
void MineController::CheckShowElevator() {
    GameObject& station = elevator_->GetGameObject();
    if (station.ActiveSelf()) return;
    station.SetActive(true);
    if (Record().ElevatorLevel == 0) Record().ElevatorLevel = 1;
    MineTutorial::ElevatorShown(*this);
}

void MineController::CheckShowWarehouse() {
    // ground_ sits on the "Workers" child, so the object to show is its parent. elevator_ sits on
    // its station object itself, which is why CheckShowElevator needs no such step.
    GameObject* station = ground_->GetGameObject().Parent();
    if (!station || station->ActiveSelf()) return;
    station->SetActive(true);
    if (Record().GroundLevel == 0) Record().GroundLevel = 1;
    MineTutorial::WarehouseShown(*this);
}

// Recomputes the income and passes it on to the menu and the listeners. idlePerSecond_ has to be
// stored before OfferNextShaft runs, since SecondShaftDue decides by it in the first mine.
void MineController::UpdateIdleCash() {
    if (!model_) return;
    const double idle = model_->UpdateIdleCash();
    idlePerSecond_ = idle;
    if (TopMenuController* menu = menu_.Get()) menu->ShowIdleCash(idle);
    OnUpdateIdleCash.Invoke();
    // A level or a manager may have earned the second shaft.
    if (column_) OfferNextShaft();
}

bool MineController::CheckIdleTime() {
    // The dv:: prefix reaches the free function. The bare name would find this member, which takes
    // no arguments, and the call would not compile.
    return dv::CheckIdleTime(Record(), GameServices::Current().clock.NowTicks());
}

void MineController::ShowIdleCashGain() {
    if (!model_) return;
    const int order = model_->MineOrder();
    GameController* game = GetGameController();
    // The extra is asked for by this mine's order and falls back to 0 without a boost controller,
    // so the dialog still opens then.
    const double running =
        game && game->BoostController ? game->BoostController->RunningIdleBoostExtra(order) : 0;
    DialogIdleCash::ShowIdleCashGain(order, GameServices::Current().clock.NowTicks(), running);
}

void MineController::SetMainCameraActive(bool active) {
    // The camera object itself: the world map shown on top brings its own.
    if (GameObject* camera = camera_.Get()) camera->SetActive(active);
    if (TopMenuController* menu = menu_.Get()) menu->SetRewardTargets(active);
}

void MineController::ShowSuperShop() {
    if (menu_) menu_->Press(TopMenuController::Button::SuperShop);
}

// Gives the price of the next shaft only while it is on sale: with two shafts bought and the third
// on offer, the price of tier 3. It is empty before the mine is built, once all tiers are bought,
// and while the second shaft still waits for its condition.
std::optional<double> MineController::NextPurchaseCashPrice() const {
    if (!column_ || !model_) return std::nullopt;
    const int next = column_->NumberActiveCorridor() + 1;
    // Behind a tier rock the next shaft is not on sale yet.
    if (next > MineLayout::kMaxTiers || !column_->Shaft(next)) return std::nullopt;
    return ShaftPrice(next);
}

DV_REGISTER_COMPONENT(MineController);

}  // namespace dv
