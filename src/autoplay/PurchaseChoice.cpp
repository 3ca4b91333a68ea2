#include "autoplay/PurchaseChoice.h"

#include <algorithm>
#include <limits>

#include "autoplay/MineRates.h"
#include "model/MineModel.h"

namespace dv {

Purchase ChoosePurchase(MineModel& mine, const PurchaseOffer& offer) {
    using K = Purchase::Kind;
    const int n = offer.shafts;
    const MineRates now = MineRates::Of(mine, n);
    const double income = n > 0 ? now.Income() : 0;
    Purchase best;
    double bestValue = 0;  // income gained per cash spent, of the whole bundle where one won
    auto consider = [&](Purchase p, double value) {
        if (best.kind == K::None || value > bestValue) best = p, bestValue = value;
    };
    auto considerSingle = [&](K kind, int tier, double price, double after) {
        const double gain = after - income;
        if (price > 0 && gain > 0) consider({kind, tier, price, gain}, gain / price);
    };
    // The shaft whose next level adds the most ore for its price, whatever carries it away.
    int shaftTier = 0;
    double shaftPrice = 0, shaftsAfter = now.shafts;
    for (int tier = 1; tier <= n; ++tier) {
        const CorridorModel& shaft = *mine.CorridorModels().at(tier);
        if (shaft.IsMaxLevel()) continue;
        const double shafts = now.shafts - MineRates::Shaft(shaft, 0) + MineRates::Shaft(shaft, 1);
        const double price = shaft.CorridorUpgradeCostStat().ValueAtNextLevel(1);
        considerSingle(K::ShaftLevel, tier, price, std::min({shafts, now.elevator, now.warehouse}));
        if (price > 0 && (shaftTier == 0 || (shafts - now.shafts) / price > (shaftsAfter - now.shafts) / shaftPrice))
            shaftTier = tier, shaftPrice = price, shaftsAfter = shafts;
    }
    const ElevatorModel& lift = mine.Elevator();
    const GroundModel& store = mine.Ground();
    const bool canLift = offer.stationsShown && !lift.IsMaxLevel();
    const bool canStore = offer.stationsShown && !store.IsMaxLevel();
    const double liftPrice = lift.UpgradeCost();
    const double storePrice = store.UpgradeCostStat().ValueAtNextLevel(1);
    const double liftAfter = MineRates::Elevator(mine, n, 1);
    const double storeAfter = MineRates::Warehouse(mine, 1);
    if (n > 0 && canLift) considerSingle(K::Elevator, 0, liftPrice, std::min({now.shafts, liftAfter, now.warehouse}));
    if (n > 0 && canStore)
        considerSingle(K::Warehouse, 0, storePrice, std::min({now.shafts, now.elevator, storeAfter}));
    // The stages hold one another back: the shafts' ore waits for the elevator
    // and the warehouse, and the two carry only what the shafts dig. Where they
    // run level, no single level adds anything worth its price, so a level of
    // each of two or three stages is weighed as one; when such a bundle wins,
    // its slowest stage is bought first, at that stage's own price.
    struct Stage {
        K kind;
        int tier;
        double price, rate, after;
        bool onSale;
    };
    const Stage stages[] = {{K::ShaftLevel, shaftTier, shaftPrice, now.shafts, shaftsAfter, shaftTier > 0},
                            {K::Elevator, 0, liftPrice, now.elevator, liftAfter, canLift},
                            {K::Warehouse, 0, storePrice, now.warehouse, storeAfter, canStore}};
    for (const unsigned bundle : {0b011u, 0b101u, 0b110u, 0b111u}) {
        if (n == 0) break;
        double price = 0;
        double after = std::numeric_limits<double>::infinity();
        const Stage* slowest = nullptr;
        bool onSale = true;
        for (unsigned i = 0; i < 3; ++i) {
            const Stage& stage = stages[i];
            const bool in = (bundle >> i) & 1u;
            after = std::min(after, in ? stage.after : stage.rate);
            if (!in) continue;
            onSale = onSale && stage.onSale;
            price += stage.price;
            if (!slowest || stage.rate < slowest->rate) slowest = &stage;
        }
        const double gain = after - income;
        if (onSale && price > 0 && gain > 0) consider({slowest->kind, slowest->tier, slowest->price, gain}, gain / price);
    }
    if (offer.newShaftOnSale) {
        const CorridorModel& next = mine.GetCorridorModel(n + 1);
        considerSingle(K::NewShaft, n + 1, next.CorridorUpgradeCostStat().Value(),
                       n == 0 ? MineRates::Shaft(next, 0)
                              : std::min({now.shafts + MineRates::Shaft(next, 0),
                                          MineRates::Elevator(mine, n + 1, 0), now.warehouse}));
    }
    if (best.kind == K::None && n > 0) {
        if (canLift && now.elevator <= now.warehouse && now.elevator <= now.shafts)
            return {K::Elevator, 0, liftPrice, 0};
        if (canStore && now.warehouse <= now.shafts) return {K::Warehouse, 0, storePrice, 0};
    }
    return best;
}

}  // namespace dv
