/*
 * Weighs each purchase on offer by the income it would add per unit of price and returns the best
 * one. Income after a purchase is the lowest of three stage rates: all shafts together, the
 * elevator and the warehouse. Candidates pass through one helper that keeps the leader, and a
 * fallback picks a limiting station when none adds income. Nothing is bought here, so callers can
 * ask again whenever the mine changes.
 */
#include "autoplay/PurchaseChoice.h"

#include <algorithm>

#include "autoplay/MineRates.h"
#include "model/MineModel.h"

namespace dv {

Purchase ChoosePurchase(MineModel& mine, const PurchaseOffer& offer) {
    using K = Purchase::Kind;
    const int n = offer.shafts;
    const MineRates now = MineRates::Of(mine, n);
    const double income = n > 0 ? now.Income() : 0;
    Purchase best;
    // Keeps the candidate with the highest gain per price: 5 more for 100 (0.05) beats 20 more for
    // 500 (0.04). A tie keeps the earlier candidate. The negated tests also turn away NaN, and a
    // price of zero never reaches the division.
    auto consider = [&](K kind, int tier, double price, double after) {
        const double gain = after - income;
        if (!(price > 0) || !(gain > 0)) return;
        if (best.kind == K::None || gain / price > best.gain / best.price) best = {kind, tier, price, gain};
    };
    for (int tier = 1; tier <= n; ++tier) {
        const CorridorModel& shaft = *mine.CorridorModels().at(tier);
        if (shaft.IsMaxLevel()) continue;
        // Swaps this shaft's present rate for its rate one level up within the total. With shafts
        // at 10 and 20, raising the second to 26 gives 36; if the elevator carries 32, the income
        // ends at 32, not 36.
        const double shafts = now.shafts - MineRates::Shaft(shaft, 0) + MineRates::Shaft(shaft, 1);
        consider(K::ShaftLevel, tier, shaft.CorridorUpgradeCostStat().ValueAtNextLevel(1),
                 std::min({shafts, now.elevator, now.warehouse}));
    }
    const ElevatorModel& lift = mine.Elevator();
    const GroundModel& store = mine.Ground();
    const bool canLift = offer.stationsShown && !lift.IsMaxLevel();
    const bool canStore = offer.stationsShown && !store.IsMaxLevel();
    const double liftPrice = lift.UpgradeCost();
    const double storePrice = store.UpgradeCostStat().ValueAtNextLevel(1);
    const double liftAfter = MineRates::Elevator(mine, n, 1);
    const double storeAfter = MineRates::Warehouse(mine, 1);
    if (n > 0 && canLift)
        consider(K::Elevator, 0, liftPrice, std::min({now.shafts, liftAfter, now.warehouse}));
    if (n > 0 && canStore)
        consider(K::Warehouse, 0, storePrice, std::min({now.shafts, now.elevator, storeAfter}));
    if (n > 0 && canLift && canStore) {
        // With shafts at 50 and both stations at 20, raising either alone leaves the income at 20.
        // Raising both to 25 adds 5, so the pair is weighed at the summed price. The copy shows
        // afterwards whether the pair displaced the leader.
        const Purchase single = best;
        consider(K::Elevator, 0, liftPrice + storePrice, std::min({now.shafts, liftAfter, storeAfter}));
        if (!(best == single)) {
            // The pair won: buy its slower half first, at that half's own price.
            best.kind = now.elevator <= now.warehouse ? K::Elevator : K::Warehouse;
            // The caller compares its cash with this price, so it has to be that of the one level
            // bought now; the gain stays the pair's.
            best.price = best.kind == K::Elevator ? liftPrice : storePrice;
        }
    }
    if (offer.newShaftOnSale) {
        // A new shaft is rated at its present level, without the one-level step used above, and
        // the elevator is rated for one more tier. For the very first shaft its own rate alone
        // counts.
        const CorridorModel& next = mine.GetCorridorModel(n + 1);
        consider(K::NewShaft, n + 1, next.CorridorUpgradeCostStat().Value(),
                 n == 0 ? MineRates::Shaft(next, 0)
                        : std::min({now.shafts + MineRates::Shaft(next, 0),
                                    MineRates::Elevator(mine, n + 1, 0), now.warehouse}));
    }
    // Reached when no candidate raises the income, for example when stages tie for slowest. The
    // gain of 0 marks such a purchase, so code that divides by the gain must expect it.
    if (best.kind == K::None && n > 0) {
        if (canLift && now.elevator <= now.warehouse && now.elevator <= now.shafts)
            return {K::Elevator, 0, liftPrice, 0};
        if (canStore && now.warehouse <= now.shafts) return {K::Warehouse, 0, storePrice, 0};
    }
    return best;
}

}  // namespace dv
