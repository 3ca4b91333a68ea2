#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/CoinType.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "mine/stations/AmountPlate.h"

namespace dv {

class CoinController;
class ElevatorController;
class GameObject;
class GroundController;
class GroundWorkerController;
class SkeletonAnimation;
class SpriteRenderer;

// How the surface end of the ore's road looks, kept in step with the
// warehouse: the ore each transporter carries in its cart, the pile at the
// elevator head with ore pouring onto it while transporters load, and the
// amount rising over the warehouse at every delivery.
class WarehouseLook : public Behaviour {
public:
    // The delivered amount rises this far while it fades, in this long.
    static constexpr float kRiseUnits = 3.f;
    static constexpr int kSortingOrder = 75;

    // `house` is the elevator station's object: the pile belongs to it.
    static WarehouseLook& Dress(GroundController& ground, GameObject& house, int continent, int mineIndex,
                                CoinType cash);

    // The floating amount's text: the amount before the boost, and while a
    // boost runs the factor it was paid with and the bolt.
    static std::string DeliveryText(double cash, double boost);

    // How fast the ore pours for a loading of this length: a quick one pours
    // its heap once in its time, any other at one and a half times the pace.
    static float PourSpeed(double loadingSeconds);

    bool OrePouring() const { return pouring_; }
    int PileStage() const { return pile_; }
    const AmountPlate& HouseAmount() const { return houseAmount_; }
    // The load shown over transporter `i`.
    const AmountPlate& CarriedAmount(size_t i) const { return carts_.at(i).amount; }

protected:
    void LateUpdate() override;
    // It shows its station's state, which changes only on the frames the station's routines run.
    double NextFrameNeeded(double now) override;

private:
    struct Cart {
        Handle<GroundWorkerController> worker;
        Handle<SpriteRenderer> load;
        AmountPlate amount;
        double carried = -1;
        int stage = -2;
    };
    void ShowDelivery(GroundWorkerController& worker, double cash, double boost);
    void SyncCarts();
    void ShowPile(int pile);
    // The loading time of the transporter loading now.
    static double LoadingSeconds(const GroundController& ground);

    Handle<GroundController> ground_;
    Handle<SpriteRenderer> pileSprite_;
    Handle<SkeletonAnimation> pouringOre_;
    Handle<GameObject> slidingOre_;
    std::vector<Cart> carts_;
    std::array<std::string, 3> heaps_;
    std::array<std::string, 3> piles_;
    CoinType cash_ = CoinType::Cash;
    int pile_ = -2;
    double houseCash_ = -1;
    size_t pileCrew_ = 0;
    bool pouring_ = false;
    Tween sliding_;
    AmountPlate houseAmount_;
    // The amount risen last, and what it shows.
    Handle<CoinController> lastAmount_;
    double lastAmountAt_ = 0;
    double lastSum_ = 0;
    double lastBoost_ = 1;
};

}  // namespace dv
