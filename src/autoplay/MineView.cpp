/*
 * Finds the scene objects the bot taps and works out what is on sale, looking them up afresh on
 * each call and keeping nothing in between. InPlay supplies the controller that the other
 * functions take. Badge and NewShaftButton walk down by child name and return null when a link is
 * absent or the object found is inactive, so a result is something on show at that moment.
 */
#include "autoplay/MineView.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/MineController.h"
#include "mine/stations/CorridorLevelController.h"

namespace dv::mine_view {

MineController* InPlay(World& world) {
    // The column exists from the controller's start on, when its model is bound.
    if (!world.Find("Corridors")) return nullptr;
    return world.FindLive<MineController>();
}

PurchaseOffer Offer(const MineController& mine) {
    PurchaseOffer offer;
    offer.shafts = mine.Column().NumberActiveCorridor();
    // Both must be active in the hierarchy, since one flag answers for the elevator and the
    // warehouse together.
    offer.stationsShown = mine.Elevator().GetGameObject().ActiveInHierarchy() &&
                          mine.Ground().GetGameObject().ActiveInHierarchy();
    offer.newShaftOnSale = NewShaftButton(mine) != nullptr;
    return offer;
}

GameObject* Badge(const MineController& mine, const Purchase& purchase) {
    GameObject* station = nullptr;
    switch (purchase.kind) {
        case Purchase::Kind::ShaftLevel:
            if (CorridorLevelController* shaft = mine.Column().Shaft(purchase.tier))
                station = shaft->GetGameObject().FindChild("MineGroup");
            break;
        case Purchase::Kind::Elevator:
            station = &mine.Elevator().GetGameObject();
            break;
        case Purchase::Kind::Warehouse:
            // The warehouse's controller sits on its workers' group, the badge on the building.
            station = mine.Ground().GetGameObject().Parent();
            break;
        // None and NewShaft have no badge to open, so station stays null and so does the result.
        default:
            break;
    }
    GameObject* badge = station ? station->FindChild("LevelBadge") : nullptr;
    return badge && badge->ActiveInHierarchy() ? badge : nullptr;
}

GameObject* NewShaftButton(const MineController& mine) {
    // Tiers count from 1, so with 3 active shafts the button is looked for on shaft 4.
    const int next = mine.Column().NumberActiveCorridor() + 1;
    CorridorLevelController* shaft = mine.Column().Shaft(next);
    GameObject* group = shaft ? shaft->GetGameObject().FindChild("InitGroup") : nullptr;
    GameObject* button = group ? group->FindChild("ButtonNewShaft") : nullptr;
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

GameObject* ElevatorOperator(const MineController& mine) {
    ElevatorWorkerController* worker = mine.Elevator().Operator();
    return worker ? &worker->GetGameObject() : nullptr;
}

}  // namespace dv::mine_view
