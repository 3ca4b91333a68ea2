#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataManager.h"
#include "data/ManagerArea.h"
#include "engine/CallbackList.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/TextKey.h"
#include "shell/BaseController.h"

namespace dv {

class AdsManager;
class AnalyticController;
class APIHelper;
class AudioController;
class BoostController;
class CashFlyEffect;
class ChestController;
class DialogController;
class ExpeditionController;
class FriendsController;
class IMineController;
class LoadingController;
class LocalNotificationController;
class MineModel;
class ProductionData;
class SkillController;
class ToastController;

// The central game object: made in the boot scene, kept across every scene
// load until a wipe. It owns the shared components (its children), the mine
// models (one per saved mine, at its mine order) and the change-callback lists
// the views register in; it saves the game when the app goes to the background
// in the mine, and schedules the reminders.
class GameController final : public BaseController {
public:
    // The live instance; null before the boot scene and between a wipe and the reboot.
    static GameController* Instance();

    GameController();
    ~GameController() override;

    Handle<dv::DialogController> DialogController;
    // Components of feature folders, bound by their own registration
    // (shell/GameComponents.h) so that the shell names no feature.
    Handle<dv::BoostController> BoostController;
    Handle<dv::SkillController> SkillController;
    Handle<dv::ChestController> ChestController;
    Handle<dv::ExpeditionController> ExpeditionController;
    // One more watched advert on a mine's boost. Set by the boost feature, which sits above the
    // world map whose boost-all asks for it; empty without it.
    std::function<void(int mineOrder)> MineAdBoostx2;
    // The world map's controller, set by it when it is created.
    Handle<Behaviour> WorldMapController;
    Handle<dv::AudioController> AudioController;
    Handle<dv::AdsManager> AdsManager;
    Handle<dv::AnalyticController> AnalyticController;
    Handle<dv::LoadingController> LoadingController;
    Handle<dv::ToastController> ToastController;
    Handle<dv::CashFlyEffect> CashFlyEffect;
    Handle<dv::LocalNotificationController> LocalNotificationController;
    Handle<dv::APIHelper> APIHelper;
    Handle<dv::FriendsController> FriendsController;

    // The loaded mine scene's controller; null without a mine scene. The
    // controller is a behaviour implementing IMineController and sets itself.
    IMineController* MineController() const;
    void SetMineController(Behaviour& controller);

    // Views add themselves bound to their own object, so a view that is gone
    // is never called (a replaced mine scene leaves nothing behind).
    CallbackList<> OnMineCashChangeCallback;
    CallbackList<> OnGlobalCashChangeCallback;
    CallbackList<> OnMineSuperCashChangeCallback;
    CallbackList<> OnGlobalSuperCashChangeCallback;
    CallbackList<> OnItemChangeCallback;
    CallbackList<> OnSkillpointChangeCallback;
    CallbackList<> OnWorkshopChangeCallback;
    CallbackList<> OnMineWorkshopChangeCallback;
    CallbackList<> OnChestChangeCallback;
    CallbackList<> OnMineChestChangeCallback;
    // A station's assigned manager changed (area, shaft tier; the tier is 0 for
    // the elevator and the warehouse). When it runs, the mine record, the
    // station model's IsManagerActive, the station's automation and the idle
    // income already show the change: listeners only redraw.
    CallbackList<ManagerArea, int> OnManagerAssignmentChangeCallback;
    // The skill button of a station's assigned manager was tapped in its
    // manager dialog; the station's manager slot starts the skill.
    CallbackList<ManagerArea, int> OnManagerSkillStartCallback;
    // An advert was watched to its end, on any button, after its own reward
    // ran: whatever every advert may bring besides (a chest) listens here.
    CallbackList<> OnAdvertWatchedCallback;

    void InvokeOnCashChangeCallback();
    void InvokeOnSuperCashChangeCallback();
    void InvokeOnItemChangeCallback();
    void InvokeOnSkillpointChangeCallback();
    void InvokeOnWorkshopChangeCallback();
    void InvokeOnChestChangeCallback();

    std::vector<std::unique_ptr<MineModel>> MineModels;
    void CreateMineModel();
    void AddMineModel(int index);
    void ResetMineModel(int index);
    // Every mine's income factors from the laboratory skills and the active
    // worker cards (the prestige factor is the mine model's own). Saved
    // entries the tables do not know are skipped.
    void UpdateStatIncreaseModel();

    // Buys the next mine in mine order; answers false when all fifteen are owned.
    bool CreateNewMine();
    // Starts the mine again with one more prestige; everything else of it is dropped. The mine
    // on screen stops at once: the caller goes to it (GoToMine) for its new scene.
    void PrestigeMine(int index);
    // Saves, then enters the mine through the loading screen.
    void GoToMine(int mineIndex);
    // Wipes the store and boots again with a fresh central game object.
    void DeleteDataAndReset();
    // The same at the start of the next frame: for a tap in a dialog that the
    // wipe destroys, so that nothing of the tap runs on a wiped game.
    void RequestDeleteDataAndReset() { resetRequested_ = Restart::Wipe; }
    // DataManager::ReplaceSavegame, then, once the game is replaced, boots
    // again with a fresh central game object at the start of the next frame
    // (the tap that asked is still running in a dialog the boot destroys).
    DataManager::ReplaceOutcome ReplaceSavegame(std::string_view document);

    void StartLoading();
    void StopLoading();
    void HandleBackButton();

    // Seconds between saves while the mine scene is shown: a desktop process
    // can be ended without the app ever being paused.
    static constexpr double kAutosaveSeconds = 60;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    double NextFrameNeeded(double now) override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool MineSceneActive() const;
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    // Stamps the time, saves and schedules the reminders.
    void OnAppInactive();
    void ScheduleReminders();
    void TellPlayerOfDamagedDocuments();
    // Notices of the start (a clock that was wrong) and of a run of failed
    // saves (progress at risk until one succeeds).
    Routine TellPlayerAfterOtherNotices(TextKey notice);
    Routine Autosave();

    std::unique_ptr<ProductionData> productionData_;
    Handle<Behaviour> mineController_;
    enum class Restart { None, Wipe, Reload };
    Restart resetRequested_ = Restart::None;
    void Reboot();
};

}  // namespace dv
