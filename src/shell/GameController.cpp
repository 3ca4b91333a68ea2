/*
 * Runs the central game object, which outlives scene changes. Awake finds the controllers among
 * its children, builds one model for each saved mine and starts listening; Start keeps the object
 * across scenes and opens the loading scene. Afterwards it passes changes on to listeners, keeps
 * the bonus factors of the models current, and stamps and saves the game on autosave, pause, quit
 * and a move between mines. A requested restart is carried out in Update and ends in Reboot, which
 * destroys this object and begins again at the first scene.
 */
#include "shell/GameController.h"

#include <optional>
#include <utility>

#include "data/DataManager.h"
#include "data/ItemDescription.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "model/MineModel.h"
#include "model/ProductionData.h"
#include "services/APIHelper.h"
#include "services/AdsManager.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "services/GameServices.h"
#include "services/LocalNotificationController.h"
#include "shell/BaseDialog.h"
#include "shell/CashFlyEffect.h"
#include "shell/DialogController.h"
#include "shell/GameComponents.h"
#include "shell/IMineController.h"
#include "shell/LoadingController.h"
#include "shell/ShaftReminder.h"
#include "shell/StationDialog.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

Handle<GameController> g_instance;

constexpr int kMineCount = CONTINENT_COUNT * MINES_PER_CONTINENT;

template <class T>
Handle<T> Owned(const GameObject& self) {
    return self.GetComponentInChildren<T>(true);
}

}  // namespace

GameController::GameController() = default;

// The mine models read the production data: they go first.
GameController::~GameController() {
    MineModels.clear();
}

GameController* GameController::Instance() {
    return g_instance.Get();
}

void GameController::Awake() {
    // Set before the models and binders below run, so code they reach can already ask for
    // Instance().
    g_instance = this;
    DataManager& data = DataManager::Instance();
    GameServices& services = GameServices::Current();
    // The service functions may be unset, and calling an empty std::function throws, so they are
    // tested first.
    if (services.setTargetFrameRate) services.setTargetFrameRate(60);

    const GameObject& self = GetGameObject();
    // The fields are named as their types, so inside the class the plain name means the field and
    // the type needs `dv::`.
    DialogController = Owned<dv::DialogController>(self);
    AudioController = Owned<dv::AudioController>(self);
    AdsManager = Owned<dv::AdsManager>(self);
    AnalyticController = Owned<dv::AnalyticController>(self);
    LoadingController = Owned<dv::LoadingController>(self);
    ToastController = Owned<dv::ToastController>(self);
    CashFlyEffect = Owned<dv::CashFlyEffect>(self);
    LocalNotificationController = Owned<dv::LocalNotificationController>(self);
    APIHelper = Owned<dv::APIHelper>(self);
    // After the shell's own handles are filled, so a feature's binder can read them.
    GameComponents::BindAll(*this);

    // Must exist before CreateMineModel, which passes it to each model.
    productionData_ = std::make_unique<ProductionData>(data.Tables());
    CreateMineModel();
    // Building the models does not apply skills or worker cards; this call does.
    UpdateStatIncreaseModel();
    OnWorkshopChangeCallback.Add(this, [this] { UpdateStatIncreaseModel(); });
    data.OnSaveFailed.Add(this, [this] {
        Scheduler::Of(GetWorld())
            .Start(*this, TellPlayerAfterOtherNotices(DATA_TEXT::SAVE_NOTICE::WRITE_FAILED));
    });

    GetWorld().SceneLoaded().Add(this, [this](const std::string& name) { OnSceneLoaded(name); });
    GetWorld().SceneUnloaded().Add(this, [this](const std::string& name) { OnSceneUnloaded(name); });
}

void GameController::Start() {
    GameServices& services = GameServices::Current();
    if (services.setNeverSleep) services.setNeverSleep(true);
    // Without this, the scene load at the end of Start would take the object down with the first
    // scene.
    GetWorld().DontDestroyOnLoad(&GetGameObject());
    TellPlayerOfDamagedDocuments();
    const DataManager& data = DataManager::Instance();
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    // The damage notice above goes up at once, while these go through a routine that waits for a
    // showing toast to end.
    if (!data.ClockResets().empty())
        scheduler.Start(*this, TellPlayerAfterOtherNotices(DATA_TEXT::SAVE_NOTICE::CLOCK_RESET));
    // Saving may have failed already at start-up, before anyone listened.
    if (data.SaveFailing())
        scheduler.Start(*this, TellPlayerAfterOtherNotices(DATA_TEXT::SAVE_NOTICE::WRITE_FAILED));
    scheduler.Start(*this, Autosave());
    GetWorld().LoadScene(SCENE::LOAD);
}

void GameController::OnDestroy() {
    // Reboot removes these listeners itself; this covers a destruction that comes another way, so
    // the world does not call back into a dead object.
    GetWorld().SceneLoaded().RemoveOwner(this);
    GetWorld().SceneUnloaded().RemoveOwner(this);
}

void GameController::TellPlayerOfDamagedDocuments() {
    const DataManager& data = DataManager::Instance();
    std::optional<TextKey> notice;
    // One notice at most comes out of this: damage to the saved game goes first, and the settings
    // are looked at only when the outcome is none of the four named here.
    switch (data.SavegameLoad().outcome) {
        case LoadOutcome::RestoredFromBackup:
            notice = DATA_TEXT::SAVE_NOTICE::RESTORED;
            break;
        case LoadOutcome::RestoredFromKeptCopy:
            notice = DATA_TEXT::SAVE_NOTICE::RESTORED_KEPT;
            break;
        case LoadOutcome::Repaired:
            notice = DATA_TEXT::SAVE_NOTICE::REPAIRED;
            break;
        case LoadOutcome::DefaultsAfterDamage:
            notice = DATA_TEXT::SAVE_NOTICE::LOST;
            break;
        default:
            if (data.SettingLoad().TellPlayer()) notice = DATA_TEXT::SAVE_NOTICE::SETTINGS;
            break;
    }
    if (!notice) return;
    log::Info("notice: {}", notice->Name());
    if (ToastController) ToastController->StartToast(std::string(Text(*notice)));
}

// After any notice already showing, so the player reads each of them.
Routine GameController::TellPlayerAfterOtherNotices(TextKey notice) {
    while (ToastController && ToastController->Showing()) co_await NextFrame{};
    // Logged even when there is no toast controller to show the notice.
    log::Info("notice: {}", notice.Name());
    // Read when it shows, in the language in use by then.
    if (ToastController) ToastController->StartToast(std::string(Text(notice)));
}

// ---------------------------------------------------------------- mine scene

IMineController* GameController::MineController() const {
    // A dynamic_cast of null is null, so callers get null when no mine controller is set and must
    // test for it.
    return dynamic_cast<IMineController*>(mineController_.Get());
}

void GameController::SetMineController(Behaviour& controller) {
    mineController_ = &controller;
}

bool GameController::MineSceneActive() const {
    const Scene* active = GetWorld().ActiveScene();
    return active && active->Name() == SCENE::MINE;
}

// Loading the mine turns its camera on, and the boot and loading scenes leave it alone. Another
// scene, such as the world map, turns it off; when the world map unloads, OnSceneUnloaded turns it
// on again.
void GameController::OnSceneLoaded(const std::string& name) {
    IMineController* mine = MineController();
    if (!mine) return;
    if (name == SCENE::MINE)
        mine->SetMainCameraActive(true);
    else if (name != SCENE::INIT && name != SCENE::LOAD)
        mine->SetMainCameraActive(false);
}

void GameController::OnSceneUnloaded(const std::string& name) {
    if (name != SCENE::WORLDMAP) return;
    if (IMineController* mine = MineController()) mine->SetMainCameraActive(true);
}

// ---------------------------------------------------------------- callbacks

void GameController::InvokeOnCashChangeCallback() {
    OnMineCashChangeCallback.Invoke();
    OnGlobalCashChangeCallback.Invoke();
}
void GameController::InvokeOnSuperCashChangeCallback() {
    OnMineSuperCashChangeCallback.Invoke();
    OnGlobalSuperCashChangeCallback.Invoke();
}
void GameController::InvokeOnItemChangeCallback() {
    OnItemChangeCallback.Invoke();
}
void GameController::InvokeOnSkillpointChangeCallback() {
    OnSkillpointChangeCallback.Invoke();
}
void GameController::InvokeOnWorkshopChangeCallback() {
    // This list goes first: the controller's own listener on it recomputes the bonus factors, so
    // listeners on the mine's list already read the new ones.
    OnWorkshopChangeCallback.Invoke();
    OnMineWorkshopChangeCallback.Invoke();
}
void GameController::InvokeOnChestChangeCallback() {
    OnChestChangeCallback.Invoke();
    OnMineChestChangeCallback.Invoke();
}

// ---------------------------------------------------------------- mine models

void GameController::CreateMineModel() {
    const auto count = static_cast<int>(DataManager::Instance().SavegameData().Mines.size());
    // Model and saved record share an index: MineModels[i] belongs to Mines[i]. The methods below
    // rely on that.
    for (int index = 0; index < count; ++index) AddMineModel(index);
}

// Appends, so `index` must equal the present number of models or the shared index breaks.
void GameController::AddMineModel(int index) {
    MineModels.push_back(
        std::make_unique<MineModel>(index, DataManager::Instance().SavegameData(), *productionData_));
}

// The new model has no skill or card factors yet, so UpdateStatIncreaseModel must follow. An index
// without a model throws from `at`.
void GameController::ResetMineModel(int index) {
    MineModels.at(static_cast<size_t>(index)) =
        std::make_unique<MineModel>(index, DataManager::Instance().SavegameData(), *productionData_);
}

namespace {

double& WorkerFactor(StatsIncreaseModel& factors, ManagerArea area) {
    switch (area) {
        case ManagerArea::Elevator:
            return factors.ElevatorWorkerIncreaseFactor;
        case ManagerArea::Ground:
            return factors.GroundWorkerIncreaseFactor;
        // Areas other than elevator and ground, None included, end up at the corridor factor; the
        // caller below passes just the three stations.
        default:
            return factors.CorridorWorkerIncreaseFactor;
    }
}

}  // namespace

// Works out the bonus factors of the models afresh from the saved skills and worker cards. The
// bonuses are multiplied into the factors in place, so the reset must come first: without it a
// second call would apply a bonus of 1.5 twice, as 2.25.
void GameController::UpdateStatIncreaseModel() {
    DataManager& data = DataManager::Instance();
    const DataTables& tables = data.Tables();
    const dv::SavegameData& save = data.SavegameData();
    for (auto& mine : MineModels) mine->GetStatsIncreaseModel().ResetRecomputedFactors();

    constexpr int kSingleMineSkill = 1, kAllMinesSkill = 2;
    for (const auto& [skillId, level] : save.SkillSaveGame) {
        const auto* const* row = tables.SkillDictionary.Find(skillId);
        // Levels count from 1 and ParamX from 0, so level 1 reads ParamX[0]. An unknown skill, a
        // level below 1 or one beyond the table adds nothing.
        if (!row || level < 1 || static_cast<size_t>(level) > (*row)->ParamX.size()) continue;
        // ParamX is a percentage on top of the base: 200 gives 200 / 100 + 1 = 3. Two such skills
        // on one mine multiply to 9.
        const double factor = (*row)->ParamX[static_cast<size_t>(level - 1)] / 100 + 1;
        if ((*row)->EffectId == kAllMinesSkill) {
            for (auto& mine : MineModels) mine->GetStatsIncreaseModel().MineSkillIncreaseFactor *= factor;
        } else if ((*row)->EffectId == kSingleMineSkill) {
            // ParamY is the index of the mine here. A mine not opened yet has no model, so its
            // skill is passed over until CreateNewMine calls this method again.
            const int target = (*row)->ParamY;
            if (target >= 0 && static_cast<size_t>(target) < MineModels.size())
                MineModels[static_cast<size_t>(target)]->GetStatsIncreaseModel().MineSkillIncreaseFactor *=
                    factor;
        }
    }

    constexpr int kContinentalIncome = 2, kGlobalIncome = 3;
    for (ManagerArea area : {ManagerArea::Corridor, ManagerArea::Ground, ManagerArea::Elevator}) {
        const int id = save.CurrentActiveWorkerCard(area);
        const CollectibleSavegame* card = save.CollectibleSavegames.Find(id);
        // A station without an active card, or with one at level 0, keeps its factor as the reset
        // left it.
        if (!card || card->Level == 0) continue;
        const auto* const* cardRow = tables.CollectiblesDictionary.Find(card->CollectibleId);
        const auto* levels = tables.CollectibleLevelsDictionary.Find(card->CollectibleId);
        // Levels are found in two steps, by card and then by level; if either is missing, the card
        // is passed over.
        const auto* const* levelRow = levels ? levels->Find(card->Level) : nullptr;
        if (!cardRow || !levelRow) continue;
        for (auto& mine : MineModels) {
            StatsIncreaseModel& factors = mine->GetStatsIncreaseModel();
            // Assigned, not multiplied, because a station has one active card. It applies to each
            // mine, while the secondary effect below is limited by its target.
            WorkerFactor(factors, area) = (*levelRow)->ProductionFactor;
            const int effect = (*cardRow)->SecondaryEffectId;
            // A continental card with target 1 reaches the mines whose ContinentIndex is 1, and a
            // global card reaches them all. Other effects add nothing to this factor.
            const bool onThisMine =
                effect == kGlobalIncome ||
                (effect == kContinentalIncome &&
                 (*cardRow)->SecondaryEffectTargetId ==
                     save.Mines.at(static_cast<size_t>(mine->MineOrder())).ContinentIndex);
            // Multiplied, because cards of several stations can reach the same mine: 2 and 1.5
            // together give 3.
            if (onThisMine) factors.MineCollectibleIncreaseFactor *= (*levelRow)->SecondaryEffectFactor;
        }
    }

    // Comes last, so idle cash is updated with the finished factors; with no mine on screen there
    // is nothing to update.
    if (IMineController* mine = MineController()) mine->UpdateIdleCash();
}

// ---------------------------------------------------------------- mines

bool GameController::CreateNewMine() {
    dv::SavegameData& save = DataManager::Instance().SavegameData();
    const auto count = static_cast<int>(save.Mines.size());
    // Tested before the first change, so a refusal leaves the save untouched.
    if (count >= kMineCount) return false;
    save.CurrentMineUnlocked += 1;
    MineSavegame mine;
    // The old count is the new mine's overall index, split here into continent and place. If a
    // continent held 5 mines, index 7 would be continent 1, place 2.
    mine.ContinentIndex = count / MINES_PER_CONTINENT;
    mine.MineIndex = count % MINES_PER_CONTINENT;
    save.Mines.push_back(std::move(mine));
    // After the record is added, since the model is built from the save at this index.
    AddMineModel(count);
    UpdateStatIncreaseModel();
    return true;
}

void GameController::PrestigeMine(int index) {
    dv::SavegameData& save = DataManager::Instance().SavegameData();
    if (index < 0 || static_cast<size_t>(index) >= save.Mines.size()) return;
    // The mine on screen is built over the record and the model replaced here: its scene goes to
    // sleep first, so nothing of it runs on them before the move to the restarted mine replaces it.
    if (index == save.CurrentMine && mineController_) {
        if (Scene* scene = mineController_->GetGameObject().GetScene())
            for (GameObject* root : scene->GetRootGameObjects()) root->SetActive(false);
        // Once cleared, MineController() gives null, so the UpdateStatIncreaseModel call below
        // does not reach into the sleeping scene.
        mineController_ = nullptr;
    }
    // `old` refers to the slot overwritten below, so what must survive is copied into `fresh`
    // first: the mine's position and its prestige count, raised by one. Everything else starts
    // from the defaults of a new record.
    const MineSavegame& old = save.Mines[static_cast<size_t>(index)];
    MineSavegame fresh;
    fresh.ContinentIndex = old.ContinentIndex;
    fresh.MineIndex = old.MineIndex;
    fresh.PrestigeCount = old.PrestigeCount + 1;
    save.Mines[static_cast<size_t>(index)] = std::move(fresh);
    // The order is record, model, factors: the model is built from the new record, and the factors
    // are written into the new model.
    ResetMineModel(index);
    UpdateStatIncreaseModel();
    // Mine index 3 at prestige count 2 is logged as "3-2". The count is read from the save, as
    // `fresh` has been moved from.
    if (AnalyticController)
        AnalyticController->LogEvent(
            "prestige_mine", "mine",
            std::to_string(index) + "-" +
                std::to_string(save.Mines[static_cast<size_t>(index)].PrestigeCount));
}

void GameController::GoToMine(int mineIndex) {
    DataManager& data = DataManager::Instance();
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= data.SavegameData().Mines.size()) return;
    // The loading screen saves nothing if the app is paused or killed there,
    // so what was earned in the mine left behind is written now.
    data.SavegameData().LastLoginTime = static_cast<double>(GameServices::Current().clock.NowTicks());
    // Saved before CurrentMine changes, so this save still names the mine left behind, along with
    // the time stamped above.
    data.Savegame();
    data.SavegameData().CurrentMine = mineIndex;
    // The manager lists show the mine left behind: they forget it.
    if (dv::DialogController* dialogs = DialogController.Get())
        for (DialogId id : {DialogId::DialogManagerCorridor, DialogId::DialogManagerElevator,
                            DialogId::DialogManagerGround})
            if (auto* dialog = dynamic_cast<IStationDialog*>(dialogs->Get(id))) dialog->ResetData();
    GetWorld().LoadScene(SCENE::LOAD);
}

void GameController::DeleteDataAndReset() {
    // Reminders scheduled for the old game would still fire, and their ids go with it.
    if (LocalNotificationController) LocalNotificationController->CancelAllNotification();
    DataManager::Instance().DeleteDataAndReset();
    Reboot();
}

DataManager::ReplaceOutcome GameController::ReplaceSavegame(std::string_view document) {
    DataManager& data = DataManager::Instance();
    // The reminders of the game left behind are known by its ids alone.
    if (LocalNotificationController && data.Glance(document))
        LocalNotificationController->CancelAllNotification();
    const DataManager::ReplaceOutcome outcome = data.ReplaceSavegame(document);
    // Only a request: Update carries it out later, so the caller can finish and use the outcome
    // before Reboot destroys this object and its children. A refused document asks for no restart.
    if (outcome == DataManager::ReplaceOutcome::Replaced) resetRequested_ = Restart::Reload;
    return outcome;
}

void GameController::Reboot() {
    // The listeners and the instance are dropped by hand before the destruction, so the scene load
    // below does not call back into this object and Instance() stops handing it out. The next
    // controller sets itself in its Awake.
    GetWorld().SceneLoaded().RemoveOwner(this);
    GetWorld().SceneUnloaded().RemoveOwner(this);
    g_instance = nullptr;
    GetWorld().Destroy(&GetGameObject());
    GetWorld().LoadScene(SCENE::INIT);
}

// ---------------------------------------------------------------- frame, pause and quit

void GameController::StartLoading() {
    if (LoadingController) LoadingController->ToggleLoading(true);
}

void GameController::StopLoading() {
    if (LoadingController) LoadingController->ToggleLoading(false);
}

void GameController::Update() {
    if (resetRequested_ != Restart::None) {
        // The request is cleared as it is taken, so it is carried out once.
        const Restart restart = std::exchange(resetRequested_, Restart::None);
        if (restart == Restart::Wipe)
            DeleteDataAndReset();
        else
            Reboot();
        // The object is on its way out by now, so the rest of the frame's work is skipped.
        return;
    }
    DataManager::Instance().SavegameData().PlayTime += GetWorld().DeltaTime();
    HandleBackButton();
}

// Only the back key moves it, and input comes on frames of its own.
double GameController::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

void GameController::HandleBackButton() {
    const Input* input = Input::Current();
    if (!input || !input->BackPressed() || !DialogController) return;
    // An advert on screen owns the back key (on a phone the advert's own
    // screen takes it): the dialog under it closes only once it has answered.
    if (AdsManager && AdsManager->HasPendingAd()) return;
    // Asked once: a second ask would close a second dialog on one press.
    DialogController->HandleBackButton();
}

void GameController::OnApplicationPause(bool paused) {
    // Pause and return count only in the mine scene; elsewhere a pause neither stamps the time nor
    // saves, and a return offers no idle cash.
    if (!MineSceneActive()) return;
    if (paused) {
        OnAppInactive();
        return;
    }
    IMineController* mine = MineController();
    if (!mine || !mine->CheckIdleTime()) return;
    // The idle offer comes up alone, not under a dialog left open on pause.
    if (DialogController) DialogController->HideAllDialog();
    mine->ShowIdleCashGain();
}

void GameController::OnApplicationQuit() {
    // Unlike a pause, quitting saves whatever scene is active.
    OnAppInactive();
}

void GameController::OnAppInactive() {
    DataManager& data = DataManager::Instance();
    // Stamped before the save, so the saved game holds the moment the player left.
    data.SavegameData().LastLoginTime = static_cast<double>(GameServices::Current().clock.NowTicks());
    data.Savegame();
    ScheduleReminders();
}

void GameController::ScheduleReminders() {
    if (!LocalNotificationController) return;
    DataManager& data = DataManager::Instance();
    const Ticks now = GameServices::Current().clock.NowTicks();

    // Tomorrow at 09:00 local time, whatever the hour now.
    Ticks morning = NextLocalTime(now, 9);
    // At 07:00 the next 09:00 is still today, so a second step moves on to tomorrow. At 15:00 the
    // first step already lands on tomorrow and this test leaves it.
    if (LocalDateOf(morning) == LocalDateOf(now)) morning = NextLocalTime(morning, 9);
    // Stays empty when the reward table has no row for the present cycle count; the reminder is
    // scheduled all the same.
    std::string reward;
    if (const auto* const* item =
            data.Tables().DailyRewardList.Find(data.SavegameData().DailyRewardCycleCount))
        reward = ItemDescription(**item);
    LocalNotificationController->ScheduleLocalNotification(LocalNotificationType::DailyNotification, morning,
                                                           reward);

    const double rate = data.IdleCash();
    const IMineController* mine = MineController();
    // Without income the price would not be reached by waiting, and without a mine controller
    // there is no price to ask for. The daily reminder above is already set by then.
    if (rate == 0 || !mine) return;
    const std::optional<double> price = mine->NextPurchaseCashPrice();
    if (!price) return;
    // The delay may be empty too, and then no reminder is set; otherwise it counts in seconds from
    // now and is converted to ticks.
    if (const auto seconds = ShaftReminderDelay(data.Cash(), *price, rate))
        LocalNotificationController->ScheduleLocalNotification(LocalNotificationType::EnoughOpenNewMineShaft,
                                                               now + TicksFromSeconds(*seconds));
}

Routine GameController::Autosave() {
    while (true) {
        // Waits before the first save, so nothing is written right at the start. Outside the mine
        // scene a round is skipped and the next one comes after a full wait.
        co_await WaitSeconds(kAutosaveSeconds);
        if (!MineSceneActive()) continue;
        DataManager& data = DataManager::Instance();
        // Moved on at each autosave, so a game cut off without a pause or quit still has a recent
        // time in its last save.
        data.SavegameData().LastLoginTime = static_cast<double>(GameServices::Current().clock.NowTicks());
        data.Savegame();
    }
}

DV_REGISTER_COMPONENT(GameController);

}  // namespace dv
