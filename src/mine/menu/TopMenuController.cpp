/*
 * Runs the mine scene's menu: the cash counters, the bottom bar, the column of side buttons and
 * the camera buttons. Init must come first, since until then Find has no menu to search and each
 * lookup gives null. Game rules state a wish for a button through SetWanted, which shows it only
 * if the dialog or scene behind it is available; the bar and the column are then arranged from
 * what is really shown. Update polls for closed dialogs, the daily reward and the investor's
 * round, and NextFrameNeeded tells when the next timed change is due.
 */
#include "mine/menu/TopMenuController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/MineName.h"
#include "data/MineSavegame.h"
#include "data/NumberFormatter.h"
#include "data/TableKeys.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/IapPackageId.h"
#include "data/names/Scene.h"
#include "data/names/Tags.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RichTextLabel.h"
#include "engine/Ticks.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "mine/MineController.h"
#include "mine/ScrollCamera.h"
#include "mine/idle/DialogInvester.h"
#include "model/PrestigeStep.h"
#include "progression/expeditions/ExpeditionController.h"
#include "progression/prestige/DialogPrestige.h"
#include "services/AudioController.h"
#include "services/GameServices.h"
#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/GameController.h"

namespace dv {
namespace {

using B = TopMenuController::Button;

// One menu button: the name of its child object and what a tap leads to.
struct Entry {
    std::string_view name;
    // The dialog it opens; the world-map button opens a scene instead.
    DialogId dialog;
    // When set, `dialog` is only a filler: ButtonResource looks at the scene instead, and Press
    // returns before OpenDialog could read it.
    bool scene = false;
};

// The order must follow the Button enum, because EntryOf uses the enum value as the index. A row
// out of place would give a button another one's name and dialog.
constexpr std::array<Entry, TopMenuController::kButtons> kEntries{{
    {"ButtonSetting", DialogId::DialogSetting},
    {"ButtonFriends", DialogId::DialogFriend},
    {"ButtonBoost", DialogId::Dialogx2AdBoost},
    {"ButtonWorldmap", DialogId::DialogSetting, true},
    {"ButtonMine", DialogId::DialogMineOverview},
    // The chest shop, whose own super-shop button leads on to the super-cash hub.
    {"ButtonSuperShop", DialogId::DialogChestShop},
    {"ButtonShop", DialogId::DialogShop},
    {"ButtonDailyReward", DialogId::DialogDailyReward},
    {"ButtonInvester", DialogId::DialogInvester},
    {"ButtonPrestigeMine", DialogId::DialogPrestige},
    {"ButtonExpedition", DialogId::Expedition},
    {"ButtonLaboratory", DialogId::ResearchLaboratory},
    {"ButtonPackageStart", DialogId::DialogIAPContent},
    {"ButtonPackageGold", DialogId::DialogIAPContent},
    {"ButtonPackagex2", DialogId::DialogIAPContent},
    {"ButtonPrestigeGroup", DialogId::DialogPrestige},
}};

// The side buttons, top to bottom.
constexpr std::array kSideButtons{B::DailyReward, B::Invester,     B::PrestigeMine, B::Expedition,
                                  B::Laboratory,  B::PackageStart, B::PackageGold,  B::Packagex2};

// Needs a real button value; the index is not checked.
const Entry& EntryOf(B button) {
    return kEntries[static_cast<size_t>(button)];
}

bool Purchased(std::string_view package) {
    const auto& bought = DataManager::Instance().SavegameData().PurchasedIAPPackage;
    return std::find(bought.begin(), bought.end(), package) != bought.end();
}

}  // namespace

std::string_view TopMenuController::ButtonName(Button button) {
    return EntryOf(button).name;
}

// The resource whose presence decides whether the button may show at all: the world-map scene or
// the template of the button's dialog.
std::string TopMenuController::ButtonResource(Button button) {
    const Entry& entry = EntryOf(button);
    if (entry.scene) return "Scenes/" + std::string(SCENE::WORLDMAP);
    return DATA_RESOURCES::DialogTemplate(RegistryEntry(entry.dialog).templateName);
}

// Asks the menu itself first, then each of its children in order, and the first match wins. A name
// used twice in the menu therefore reaches only one of the objects. The result can be null, and
// callers treat a missing part as a part this menu does without.
GameObject* TopMenuController::Find(std::string_view name) const {
    GameObject* menu = menu_.Get();
    if (!menu) return nullptr;
    if (GameObject* direct = menu->FindChild(name)) return direct;
    // Buttons sit in their bars and columns.
    for (size_t i = 0; i < menu->ChildCount(); ++i)
        if (GameObject* nested = menu->Child(i)->FindChild(name)) return nested;
    return nullptr;
}

GameObject* TopMenuController::ButtonObject(Button button) const {
    return Find(ButtonName(button));
}

RichTextLabel* TopMenuController::Label(std::string_view name) const {
    GameObject* label = Find(name);
    return label ? label->GetComponent<RichTextLabel>() : nullptr;
}

// What is on screen, as opposed to wanted_: a wanted button without its resource is not shown.
bool TopMenuController::IsShown(Button button) const {
    GameObject* object = ButtonObject(button);
    return object && object->ActiveSelf();
}

// A check set through SetAvailability replaces the resource lookup; without one the resource
// itself must exist.
bool TopMenuController::Available(Button button) const {
    const std::string resource = ButtonResource(button);
    return available_ ? available_(resource) : Resources::Exists(resource);
}

// Applies the new check to the wishes already recorded, so a button that was wanted but
// unavailable can appear now. Called before Init it only stores the check, as no object is found
// yet.
void TopMenuController::SetAvailability(Availability available) {
    available_ = std::move(available);
    for (size_t i = 0; i < kButtons; ++i) SetWanted(static_cast<Button>(i), wanted_[i]);
    UpdateBottomBar();
    LayoutSideButtons();
}

// Records the wish even when the button cannot be shown, so that SetAvailability can apply it
// later. It neither moves the other buttons nor touches the bottom bar: after changing a side
// button call LayoutSideButtons, after a bottom one UpdateBottomBar.
void TopMenuController::SetWanted(Button button, bool wanted) {
    wanted_[static_cast<size_t>(button)] = wanted;
    if (GameObject* object = ButtonObject(button)) object->SetActive(wanted && Available(button));
}

void TopMenuController::Init(MineController& mine, ScrollCamera* camera) {
    mine_ = &mine;
    camera_ = camera;
    // A menu without a "TopMenu" child is taken to be this object itself.
    menu_ = GetGameObject().FindChild("TopMenu") ? GetGameObject().FindChild("TopMenu") : &GetGameObject();
    cameraGroup_ = Find("ButtonControllCamera");
    if (GameObject* group = cameraGroup_.Get()) {
        cameraUp_ = group->FindChild("ButtonCameraUp");
        cameraDown_ = group->FindChild("ButtonCameraDown");
    }

    const SavegameData& save = DataManager::Instance().SavegameData();
    const MineSavegame& record = DataManager::Instance().CurrentMineSavegame();
    ShowMineName();
    if (RichTextLabel* count = Label("PrestigeCountText"))
        count->SetText(record.PrestigeCount > 0 ? std::to_string(record.PrestigeCount) : "");
    for (const char* icon : {"CashTypeIcon", "IdleCashIcon"})
        if (RichTextLabel* label = Label(icon)) label->SetText(CurrentCashSprite());
    SetRewardTargets(true);

    // Each button gets its listener and starts hidden; the steps below then show what the save has
    // earned. This loop has to run before any SetWanted(..., true), or it would undo it.
    for (size_t i = 0; i < kButtons; ++i) {
        const auto button = static_cast<Button>(i);
        if (GameObject* object = ButtonObject(button))
            if (auto* widget = object->GetComponent<dv::Button>())
                widget->AddListener(this, [this, button] { Press(button); });
        SetWanted(button, false);
    }
    SetWanted(Button::PrestigeGroup, save.CurrentMineUnlocked > 0);
    // Stays hidden until OnBuyNewShaft finds enough progress, which may be at the end of this same
    // Init.
    if (GameObject* group = cameraGroup_.Get()) group->SetActive(false);
    if (GameObject* up = cameraUp_.Get())
        if (auto* widget = up->GetComponent<dv::Button>())
            widget->AddListener(this, [this] { PressCameraUp(); });
    if (GameObject* down = cameraDown_.Get())
        if (auto* widget = down->GetComponent<dv::Button>())
            widget->AddListener(this, [this] { PressCameraDown(); });
    if (GameObject* plate = Find("SuperCashPlate"))
        if (auto* widget = plate->GetComponent<dv::Button>())
            widget->AddListener(this, [this] { PressSuperCash(); });
    // The idle income line and its plate wait for ShowIdleCash to have something to show.
    if (RichTextLabel* idle = Label("TextIdleCash")) idle->GetGameObject().SetActive(false);
    for (const char* part : {"IdlePlate", "IdleCashIcon"})
        if (GameObject* object = Find(part)) object->SetActive(false);

    // Now and then an established player is offered the laboratory or one offer pack.
    if (save.CurrentMineUnlocked > 0 || record.CorridorLevel.size() > 4) {
        Random& random = GameServices::Current().random;
        // The draw stands left of the &&, so a number is taken from the generator even when the
        // laboratory is locked. The laboratory and the offer pack are drawn separately, so both,
        // one or neither may appear.
        if (random.Value() < 0.5f && save.UnlockedLaboratory) SetWanted(Button::Laboratory, true);
        if (random.Value() < 0.5f) {
            // At most one pack is offered, the first not yet bought in the order x2 income,
            // starter, gold. A player who owns x2 income but not the starter pack is offered the
            // starter pack; one who owns all three gets nothing.
            if (!Purchased(IAP_PACKAGE_ID::X2_CASH_INCOME))
                SetWanted(Button::Packagex2, true);
            else if (!Purchased(IAP_PACKAGE_ID::STARTER_1))
                SetWanted(Button::PackageStart, true);
            else if (!Purchased(IAP_PACKAGE_ID::GOLD_1))
                SetWanted(Button::PackageGold, true);
        }
    }

    if (GameController* game = GetGameController()) {
        game->OnMineCashChangeCallback.Add(this, [this] { OnCashChange(); });
        game->OnMineSuperCashChangeCallback.Add(this, [this] { OnSuperCashChange(); });
    }
    // An expedition coming home shows its badge without waiting for a dialog to close.
    if (ExpeditionController* expeditions = ExpeditionController::Current())
        expeditions->OnExpeditionStateChange.Add(this, [this] { UpdateCheckButtonList(); });
    // The counters need their labels before the first OnCashChange and OnSuperCashChange below.
    cashCounter_.SetLabel(Label("TextCash"));
    superCashCounter_.SetLabel(Label("TextSuperCash"));
    OnCashChange();
    OnSuperCashChange();
    // Not a purchase here: it shows the buttons that the shafts already owned have earned. It also
    // runs before UpdateCheckButtonList, which reads the UnlockedExpedition flag it may set.
    OnBuyNewShaft();
    // The investor waits a full round after the scene opens.
    countTimes_ = 0;
    // Runs last, as it weighs the save as the steps above left it and then stacks the side
    // buttons, including those offered by chance.
    UpdateCheckButtonList();
}

// True from the second mine on, or in the first mine from the fifth active shaft. This gates the
// daily reward, prestige and expedition buttons. Without a mine only the save decides.
bool TopMenuController::Advanced() const {
    const MineController* mine = mine_.Get();
    return DataManager::Instance().SavegameData().CurrentMineUnlocked > 0 ||
           (mine && mine->Column().NumberActiveCorridor() > 4);
}

// Brings the buttons in line with the shafts now active. Init calls it as well, so it must stay
// harmless when repeated with the same count; one-time gifts need a flag in the save, as the
// workshop chest has.
void TopMenuController::OnBuyNewShaft() {
    MineController* mine = mine_.Get();
    if (!mine) return;
    SavegameData& save = DataManager::Instance().SavegameData();
    // Only in the very first mine do the buttons come step by step: with one active shaft settings
    // and friends, with two also the bottom bar's buttons and the camera group. Once a second mine
    // is unlocked, all of them show at any count.
    const bool early = save.CurrentMineUnlocked == 0;
    const int active = mine->Column().NumberActiveCorridor();
    if (!early || active >= 1) {
        SetWanted(Button::Setting, true);
        SetWanted(Button::Friends, true);
    }
    if (!early || active >= 2) {
        for (Button b : {Button::Mine, Button::Shop, Button::SuperShop, Button::Worldmap, Button::Boost})
            SetWanted(b, true);
        if (GameObject* group = cameraGroup_.Get()) group->SetActive(true);
        // The flag makes the chest a single gift, though this branch is passed again with each
        // later shaft and each Init.
        if (!save.UnlockedWorkshop) {
            save.UnlockedWorkshop = true;
            AddChest(ChestType::Normal, 1, false);
        }
    }
    if (!early) save.UnlockedExpedition = true;
    // The bar is judged by its buttons, so it comes after they are set.
    UpdateBottomBar();
}

// The part of a shaft purchase that must run once per purchase and not at scene start, because the
// boost below has no flag to stop a second gift. The count read here has to include the shaft just
// bought.
void TopMenuController::OnClickBuyNewShaft() {
    MineController* mine = mine_.Get();
    if (!mine) return;
    SavegameData& save = DataManager::Instance().SavegameData();
    const int active = mine->Column().NumberActiveCorridor();
    // A first boost for the new player's second shaft.
    if (save.CurrentMineUnlocked == 0 && active == 2) {
        const auto& boosts = DataManager::Instance().Tables().BoostItemDictionary;
        // The table is nested: by multiple, then by duration. Either level may lack the entry, and
        // then no boost is given.
        const auto* byDuration = boosts.Find(static_cast<int>(ItemBoostMultiple::x2));
        const auto* item =
            byDuration ? byDuration->Find(static_cast<int64_t>(ItemBoostDuration::Hour)) : nullptr;
        if (item && *item) AddItem((*item)->ItemID, true, 1);
    }
    // Shaft progress is recorded only while playing the newest mine. With mine 3 the newest,
    // buying a shaft in mine 1 leaves the value alone, so it keeps describing mine 3.
    if (save.CurrentMine == save.CurrentMineUnlocked) save.CurrentShaftUnlocked = active;
}

// Hides the bar when none of its five buttons is shown, so that no empty strip remains. It reads
// the shown state, hence it must follow the SetWanted calls.
void TopMenuController::UpdateBottomBar() {
    GameObject* bar = Find("BottomBar");
    if (!bar) return;
    bool any = false;
    for (Button b : {Button::Worldmap, Button::Mine, Button::Shop, Button::SuperShop, Button::Boost})
        any = any || IsShown(b);
    bar->SetActive(any);
}

// Decides anew on the daily reward, prestige and expedition buttons. Init, a closing dialog and an
// expedition's change of state lead here.
void TopMenuController::UpdateCheckButtonList() {
    const bool advanced = Advanced();
    const DataManager& data = DataManager::Instance();
    const SavegameData& save = data.SavegameData();
    SetWanted(Button::DailyReward, advanced && DailyRewardAvailable());

    // -1 stands for no mine. Otherwise it is a position in save.Mines, which Press hands to the
    // prestige dialog, so it is reset before each search and no earlier result survives.
    currentPrestigeAvailableMineOrder_ = -1;
    const auto& rows = data.Tables().MineFactorsEntityParams;
    for (size_t order = 0; order < save.Mines.size(); ++order) {
        const MineSavegame& mine = save.Mines[order];
        // The notice weighs the table's price, before any laboratory reduction.
        const auto step = NextPrestigeStep(rows, mine.MineIndex, mine.PrestigeCount, 0);
        // The price is paid in the cash of the mine's own continent.
        if (step && CheckEnoughCash(step->fullCost, mine.ContinentIndex)) {
            // The first mine in save order whose next step can be paid wins, even if later ones
            // could be paid too.
            currentPrestigeAvailableMineOrder_ = static_cast<int>(order);
            break;
        }
    }
    SetWanted(Button::PrestigeMine, advanced && currentPrestigeAvailableMineOrder_ != -1);
    const ExpeditionController* expeditions = ExpeditionController::Current();
    const ExpeditionState expedition =
        expeditions ? expeditions->GetExpeditionState() : ExpeditionState::Idle;
    SetWanted(Button::Expedition,
              advanced && save.UnlockedExpedition && expedition != ExpeditionState::InProgress);
    // The badge follows the button as shown, not as wanted, so a finished expedition leaves no
    // badge floating beside a missing button.
    if (GameObject* badge = Find("ExpeditionCompleteIcon"))
        badge->SetActive(IsShown(Button::Expedition) && expedition == ExpeditionState::Completed);
    LayoutSideButtons();
}

// Stacks the visible side buttons from kSideTop downwards and closes the gaps. If only the first
// and the fourth are shown, the fourth sits at kSideTop - kSidePitch. Only y changes; the x set in
// the scene stays. Call it after any change to a side button's visibility.
void TopMenuController::LayoutSideButtons() {
    float y = kSideTop;
    for (Button button : kSideButtons) {
        GameObject* object = ButtonObject(button);
        if (!object || !object->ActiveSelf()) continue;
        if (auto* rect = object->GetComponent<RectTransform>()) {
            Vector2 p = rect->AnchoredPosition();
            p.y = y;
            rect->SetAnchoredPosition(p);
        }
        y -= kSidePitch;
    }
}

// An empty name leaves the label's present text in place.
void TopMenuController::ShowMineName() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    if (RichTextLabel* name = Label("MineNameText"))
        if (std::string shown = MineName(save.CurrentContinent(), save.CurrentMineIndex()); !shown.empty())
            name->SetText(std::move(shown));
}

void TopMenuController::SetRewardTargets(bool on) {
    // The coins of a cash reward fly to the icon of the continent that received them.
    if (GameObject* icon = Find("CashTypeIcon"))
        icon->SetTag(on ? std::string(TAG::CASH_ICON[Index(ContinentOrGrass(CurrentContinent()))]) : "");
    if (GameObject* icon = Find("SuperCashIcon")) icon->SetTag(on ? std::string(TAG::SUPER_CASH_ICON) : "");
}

void TopMenuController::OnLanguageChanged() {
    ShowMineName();
    // The idle text holds a translated suffix, so it is built again from the rate last shown.
    // Before the first ShowIdleCash there is no rate and nothing to redo.
    if (shownIdle_) ShowIdleCash(*shownIdle_);
    // The counters, in the notation now in use.
    OnCashChange();
    OnSuperCashChange();
}

// In the first mine the line stays hidden while the rate is zero and appears with the first
// positive one. Nothing here hides it again: a later zero is written out as text.
void TopMenuController::ShowIdleCash(double idlePerSecond) {
    // Kept even when the label is missing, for OnLanguageChanged.
    shownIdle_ = idlePerSecond;
    RichTextLabel* label = Label("TextIdleCash");
    if (!label) return;
    if (DataManager::Instance().SavegameData().CurrentMineUnlocked > 0 || idlePerSecond > 0) {
        label->GetGameObject().SetActive(true);
        for (const char* part : {"IdlePlate", "IdleCashIcon"})
            if (GameObject* object = Find(part)) object->SetActive(true);
    }
    label->SetText(NumberFormatter::MinifyFormat(idlePerSecond) +
                   std::string(Text(DATA_TEXT::MINES::IDLE_PER_SECOND)));
}

// With 500 in cash and 120 pending the counter shows 380. If the player's cash has fallen to 100
// while 120 is pending, the lower bound shows 0 instead of -20.
double TopMenuController::CounterCash() {
    DataManager& data = DataManager::Instance();
    // An idle offer is paid the moment it is shown, so that a kill cannot lose it, but the player
    // collects it only when the offer closes: until then the counter leaves it out.
    return std::max(data.Cash() - data.CurrentMineSavegame().PendingIdleOffer, 0.0);
}

void TopMenuController::OnCashChange() {
    cashCounter_.Show(CounterCash());
}

void TopMenuController::OnSuperCashChange() {
    superCashCounter_.Show(DataManager::Instance().SuperCash());
}

// The height of the deepest active shaft's row. Both the down button's visibility and its scroll
// target are measured from it.
float TopMenuController::TierTopHeight() const {
    const MineController* mine = mine_.Get();
    // A mine without a bought shaft still has a first row to look at.
    const int active = mine ? std::max(mine->Column().NumberActiveCorridor(), 1) : 1;
    return MineController::GetPositionAtTier(active);
}

// Runs on each Update, since scrolling raises no event here. The name board is handled before the
// camera group is looked at, so it hides and returns even while the camera buttons are still
// locked.
void TopMenuController::UpdateCameraButtons() {
    ScrollCamera* camera = camera_.Get();
    if (!camera) return;
    const float y = camera->Height();
    const bool atSurface = y >= kSurfaceViewBottom;
    // The name board hangs over the surface: scrolled down, it would cover the shafts.
    for (const char* part : {"MineNamePlate", "MineNameText"})
        if (GameObject* object = Find(part); object && object->ActiveSelf() != atSurface)
            object->SetActive(atSurface);
    GameObject* group = cameraGroup_.Get();
    if (!group || !group->ActiveSelf()) return;
    if (GameObject* up = cameraUp_.Get()) up->SetActive(!atSurface);
    // Down is offered until the view is within 2 units of the deepest row: with that row at -20
    // the button goes once y is -18 or lower.
    if (GameObject* down = cameraDown_.Get()) down->SetActive(y > TierTopHeight() + 2.f);
}

// Gives the time by which Update must run again for the menu's own timers: the investor's round
// and, if it matters, the next midnight. A new timed change in Update needs its moment added here,
// or it may come late.
double TopMenuController::NextFrameNeeded(double now) {
    if (!mine_) return kNoFrameNeeded;
    // The + 1 matches the > in Update: from a counter of 0 the investor comes on frame
    // kInvestorFrames + 1, not on frame kInvestorFrames.
    double next = now + static_cast<double>(kInvestorFrames + 1 - countTimes_) * kFrameSeconds;
    // Midnight matters only to an advanced player whose daily reward button is not already wanted.
    if (Advanced() && !wanted_[static_cast<size_t>(Button::DailyReward)]) {
        const Clock& clock = GameServices::Current().clock;
        const Ticks ticks = clock.NowTicks();
        // The midnight found is kept until it has passed. It is also worked out again when the
        // clock reads earlier than at the last calculation, because after a clock set back the
        // stored midnight may be a day or more too far off.
        if (ticks >= midnight_ || ticks < midnightFrom_) {
            midnight_ = NextLocalTime(ticks, 0);
            midnightFrom_ = ticks;
        }
        next = std::min(next, clock.TimeAtWall(midnight_));
    }
    return next;
}

void TopMenuController::Update() {
    if (!mine_) return;
    if (ScrollCamera* camera = camera_.Get()) {
        const SavegameData& save = DataManager::Instance().SavegameData();
        // In the first mine scrolling stays off while CorridorManagerOrder is 0; with a second
        // mine unlocked it is on regardless.
        camera->IsActive = save.CurrentMineUnlocked != 0 ||
                           DataManager::Instance().CurrentMineSavegame().CorridorManagerOrder != 0;
    }
    UpdateCameraButtons();
    if (GameController* game = GetGameController(); game && game->DialogController) {
        const int open = game->DialogController->GetNumberActiveDialog();
        // Fewer open dialogs than at the last Update means that one was closed. What the player
        // did in it may have changed cash or rewards, so the side buttons are checked again.
        if (open < openDialogs_) UpdateCheckButtonList();
        openDialogs_ = open;
    }
    // Looked at on each Update and not only after a dialog, since the reward can fall due while
    // the player just watches the mine.
    const bool daily = Advanced() && DailyRewardAvailable();
    // Compared with the wish and not with IsShown: a wanted button whose dialog is unavailable
    // never shows, and would otherwise be set and laid out anew on each Update.
    if (daily != wanted_[static_cast<size_t>(Button::DailyReward)]) {
        SetWanted(Button::DailyReward, daily);
        LayoutSideButtons();
    }
    // Counts frames, not calls, so a step that covers several frames moves the round on by as
    // many.
    countTimes_ += static_cast<int>(GameServices::Current().clock.FramesThisStep());
    if (countTimes_ > kInvestorFrames) {
        // A new round starts at once, whether or not the player answers the investor.
        countTimes_ = 0;
        if (GameController* game = GetGameController(); game && game->AudioController)
            game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ALERT);
        SetWanted(Button::Invester, true);
        LayoutSideButtons();
    }
}

void TopMenuController::PlayClick() {
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
}

// The button leads back to the start of the camera's range, whichever shaft is in view.
void TopMenuController::PressCameraUp() {
    PlayClick();
    if (ScrollCamera* camera = camera_.Get()) camera->moveToBegin();
}

void TopMenuController::PressCameraDown() {
    PlayClick();
    ScrollCamera* camera = camera_.Get();
    if (!camera) return;
    // Aims 6 units below the deepest row but no lower than the camera's limit. With the row at -20
    // the target is -26; a limit of -24 stops it at -24. Both lie under the -18 at which the down
    // button hides.
    camera->scrollTo(std::max(TierTopHeight() - 6.f, camera->yLimit));
}

void TopMenuController::PressSuperCash() {
    PlayClick();
    GameController* game = GetGameController();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    auto* dialog =
        dialogs ? dialogs->Get<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash) : nullptr;
    if (!dialog) return;
    dialog->OnShow();
    dialog->OnSetTitle(DATA_TEXT::MINE::GET_SUPER_CASH_TITLE);
    dialog->OnSetADID(AD_PLACEMENT::ActiveMinerUnlock);
}

// Without a central game object, dialog controller or dialog the tap has no effect beyond its
// click.
void TopMenuController::OpenDialog(Button button) {
    GameController* game = GetGameController();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    if (!dialogs) return;
    if (BaseDialog* dialog = dialogs->Get(EntryOf(button).dialog)) dialog->OnShow();
}

// Cases that return have opened their own target; those that break go on to OpenDialog with the
// dialog from kEntries.
void TopMenuController::Press(Button button) {
    PlayClick();
    GameController* game = GetGameController();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    // Closes a dialog only if it is showing. Availability is asked first, so Get is not called for
    // a dialog that cannot be had.
    auto hide = [dialogs](DialogId id) {
        if (!dialogs || !DialogController::IsAvailable(id)) return;
        if (BaseDialog* dialog = dialogs->Get(id); dialog && dialog->isShowing()) dialog->OnHide();
    };
    switch (button) {
        case Button::Worldmap:
            GetWorld().LoadSceneAdditive(SCENE::WORLDMAP);
            return;
        case Button::Shop:
            hide(DialogId::DialogSuperShop);
            break;
        case Button::SuperShop:
            hide(DialogId::DialogShop);
            break;
        case Button::Invester:
            // The button goes with the tap and comes back when Update has counted another full
            // round.
            SetWanted(button, false);
            LayoutSideButtons();
            DialogInvester::Open();
            return;
        case Button::PrestigeMine:
            DialogPrestige::Open(currentPrestigeAvailableMineOrder_);
            return;
        case Button::PrestigeGroup:
            DialogPrestige::Open(DataManager::Instance().SavegameData().CurrentMine);
            return;
        case Button::Laboratory:
            // Only Init sets this wish, so after one tap the offer is gone until the menu is set
            // up again.
            SetWanted(button, false);
            LayoutSideButtons();
            break;
        case Button::PackageStart:
        case Button::PackageGold:
        case Button::Packagex2:
            // Whichever pack was tapped, all three wishes are dropped, and only Init raises one
            // again. The button is still passed to OpenDialog below.
            for (Button b : {Button::PackageStart, Button::PackageGold, Button::Packagex2})
                SetWanted(b, false);
            LayoutSideButtons();
            break;
        default:
            break;
    }
    OpenDialog(button);
}

DV_REGISTER_COMPONENT(TopMenuController);

}  // namespace dv
