#pragma once

namespace dv {

class MineModel;

// The next thing to buy: the upgrade with the best income gain for its price,
// as an efficient player picks it (a shaft level, an elevator or warehouse
// level, a new shaft). When nothing adds income on its own, the slowest stage
// is raised. The shafts, the elevator and the warehouse hold one another
// back and often pay off only together: a level of two or three of them is
// weighed as one, and a bundle that wins is bought slowest stage first.
struct Purchase {
    enum class Kind { None, ShaftLevel, Elevator, Warehouse, NewShaft };
    Kind kind = Kind::None;
    int tier = 0;  // shafts only
    double price = 0;
    double gain = 0;  // income per second it adds (with the rest of its bundle)

    bool operator==(const Purchase&) const = default;
};

struct PurchaseOffer {
    int shafts = 0;               // bought shafts
    bool stationsShown = false;   // the elevator and the warehouse are in play
    bool newShaftOnSale = false;  // the next shaft's buy button shows
};

Purchase ChoosePurchase(MineModel& mine, const PurchaseOffer& offer);

}  // namespace dv
