/*
 * Keeps stations without a manager going by tapping one of their figures. Each call lists the
 * waiting stations and taps the first figure a tap reaches. When none can be tapped, it moves the
 * camera toward the one nearest the middle of the screen and leaves the tapping to a later call.
 * The bot is kept alert while a station on show runs by hand, even when none waits or a dialog is
 * open.
 */
#include "autoplay/moves/TapIdleStations.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/MineView.h"
#include "engine/GameObject.h"
#include "mine/MineController.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/GroundWorkerController.h"
#include "model/MineModel.h"

namespace dv {
namespace {

// Each waiting station as the figures a tap may land on (workers of one
// station often stand on top of one another: any of them starts the station).
using Figures = std::vector<GameObject*>;

// Skips empty handles, so the list can come back empty.
template <class Worker>
Figures FiguresOf(const std::vector<Handle<Worker>>& workers) {
    Figures figures;
    for (const auto& worker : workers)
        if (worker) figures.push_back(&worker->GetGameObject());
    return figures;
}

// The order of the pushes (store, elevator, shafts) is the order in which Try attempts its taps.
// Store and elevator are listed only when there is something to carry; a shaft only has to be
// idle.
std::vector<Figures> WaitingStations(const MineController& mine) {
    std::vector<Figures> waiting;
    const ElevatorController& lift = mine.Elevator();
    const GroundController& store = mine.Ground();
    if (store.GetGameObject().ActiveInHierarchy() && !store.Model().IsManagerActive() && !store.IsWorking() &&
        lift.HouseLoadableCash() > 0)
        waiting.push_back(FiguresOf(store.Workers()));
    // One filled box is enough, and shafts with a manager count too, since their ore also waits
    // for the elevator.
    bool oreInBoxes = false;
    for (const auto& shaft : mine.Column().Shafts())
        if (shaft && shaft->IsActiveMine() && shaft->BoxAmount() > 0) oreInBoxes = true;
    GameObject* cabin = mine_view::ElevatorOperator(mine);
    if (cabin && lift.GetGameObject().ActiveInHierarchy() && !lift.Model().IsManagerActive() &&
        !lift.Operator()->InAnimation() && oreInBoxes)
        waiting.push_back({cabin});
    for (const auto& shaft : mine.Column().Shafts())
        if (shaft && shaft->IsActiveMine() && !shaft->Model().IsManagerActive() && !shaft->IsWorking())
            waiting.push_back(FiguresOf(shaft->Workers()));
    return waiting;
}

// Whether a station on show runs only on taps: it will want one as soon as its round is over.
bool AnyWorkedByHand(const MineController& mine) {
    // Unlike WaitingStations, this ignores whether there is work to do or a round is under way.
    const ElevatorController& lift = mine.Elevator();
    const GroundController& store = mine.Ground();
    if (store.GetGameObject().ActiveInHierarchy() && !store.Model().IsManagerActive()) return true;
    if (lift.GetGameObject().ActiveInHierarchy() && !lift.Model().IsManagerActive()) return true;
    for (const auto& shaft : mine.Column().Shafts())
        if (shaft && shaft->IsActiveMine() && !shaft->Model().IsManagerActive()) return true;
    return false;
}

}  // namespace

bool TapIdleStations::Try(BotContext& bot) {
    MineController* mine = bot.Mine();
    if (!mine) return false;
    if (AnyWorkedByHand(*mine)) bot.StayAlert();
    if (bot.TopDialog()) return false;
    const std::vector<Figures> waiting = WaitingStations(*mine);
    for (const Figures& station : waiting)
        for (GameObject* figure : station)
            if (bot.Tap(*figure)) {
                bot.Wait(0.1);
                return true;
            }
    // None to tap where the camera is: go to the nearest one.
    std::vector<std::pair<float, GameObject*>> byDistance;
    // The first figure stands for its station; stations without figures or without a screen point
    // drop out. Only the vertical distance counts.
    for (const Figures& station : waiting)
        if (!station.empty())
            if (const auto point = bot.GetScreen().PointOf(*station.front()))
                byDistance.emplace_back(std::abs(point->y - Screen::kMiddleY), station.front());
    // Equal distances keep the listing order, and the comparison leaves the pointers out of it.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, figure] : byDistance)
        if (bot.Reach(*figure)) return true;
    return false;
}

}  // namespace dv
