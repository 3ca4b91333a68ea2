#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/CallbackList.h"
#include "engine/Handle.h"
#include "mine/rocks/TierRocks.h"
#include "mine/stations/CorridorController.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/GroundController.h"
#include "mine/stations/LevelTextController.h"
#include "shell/BaseController.h"
#include "shell/DialogId.h"
#include "shell/IMineController.h"

namespace dv {

class MineModel;
class RichTextLabel;
class TopMenuController;
struct MineSavegame;

// The mine scene's main behaviour. It binds the scene to the current mine's
// model and builds it in a fixed order (underground, shaft column, elevator,
// warehouse), so nothing depends on the order in which the engine wakes the
// pieces; it sells shafts and keeps the idle rate current.
class MineController : public BaseController, public IMineController {
public:
    // Badges draw above the stations and their workers.
    static constexpr int kBadgeOrder = 70;
    // A bought shaft's effects play this long around its tunnel's middle, over everything in the shaft.
    static constexpr double kNewShaftSeconds = 1.5;
    static constexpr float kNewShaftX = 0.5f;
    static constexpr float kNewShaftY = -0.3f;
    static constexpr int kEffectOrder = 90;
    // A shaft's badge hangs from the timbering's beam, above the heads of diggers standing at home.
    static constexpr float kShaftBadgeY = 0.95f;

    MineModel& Model() const { return *model_; }
    CorridorController& Column() const { return *column_; }
    TierRocks& Rocks() const { return *rocks_; }
    ElevatorController& Elevator() const { return *elevator_; }
    GroundController& Ground() const { return *ground_; }

    // Buys the shaft of `tier` with the continent's cash; false when the cash
    // is short or the shaft is not the one on offer.
    bool BuyShaft(int tier);
    // Opens the shaft of `tier` once it has been paid for otherwise (super
    // cash); false when it is not the one on offer.
    bool GiveShaft(int tier);
    static float GetPositionAtTier(int tier);
    // The cash price of the shaft of `tier` while unbought.
    double ShaftPrice(int tier) const;
    // The current mine's name in the picture folders ("Coal").
    static std::string_view MineName();

    // Run for every mine scene once its menu is built: tools linked into the
    // game (the developer aids) add their own controls there.
    using MenuExtension = std::function<void(GameObject& menu, MineController& mine)>;
    static void AddMenuExtension(MenuExtension extension);

    // Run after every recomputation of the idle income.
    CallbackList<> OnUpdateIdleCash;

    // --- IMineController
    void UpdateIdleCash() override;
    bool CheckIdleTime() override;
    void ShowIdleCashGain() override;
    void SetMainCameraActive(bool active) override;
    std::optional<double> NextPurchaseCashPrice() const override;
    void ShowSuperShop() override;

protected:
    void Awake() override;
    void Start() override;

private:
    MineSavegame& Record() const;
    bool OnOffer(int tier) const;
    void BuildUnderground();
    void BuildColumn();
    void BuildElevator();
    void BuildWarehouse();
    CorridorLevelController& AddShaft(bool bought);
    // Adds the next unbought shaft unless one is on sale already, the column is full, a tier rock stands
    // in its place or, for the second, the first has not earned it yet.
    void OfferNextShaft();
    bool SecondShaftDue() const;
    void OpenNextShaft();
    // The sound and the light, flash and stars of a shaft just bought.
    void PlayNewShaft(CorridorLevelController& shaft);
    // The tappable level badge of `station`, opening its upgrade dialog.
    static void AddLevelBadge(GameObject& parent, StationController& station, DialogId dialog, float x,
                              float y, LevelTextController::FirstUpgradeFlash flash);
    // The continent's money in a buy plate's socket.
    void AddCurrencyIcon(GameObject& plate, int order);
    void CheckShowElevator();
    void CheckShowWarehouse();

    MineModel* model_ = nullptr;  // owned by the central game object, which outlives the scene
    double idlePerSecond_ = 0;
    Handle<CorridorController> column_;
    Handle<ElevatorController> elevator_;
    Handle<GroundController> ground_;
    Handle<TierRocks> rocks_;
    Handle<GameObject> underground_;
    Handle<GameObject> camera_;
    Handle<TopMenuController> menu_;
};

}  // namespace dv
