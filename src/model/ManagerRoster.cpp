/*
 * Manages the hired managers of one area by working directly on the mine's saved dictionaries,
 * next-order counters and current-manager fields; the class keeps no copy of them. A hire takes
 * the counter's value as its key, clears whatever was left under that key, stores the record and
 * then raises the counter. Assignments are stored apart from the hires and name them by buy order,
 * so removing a hire also clears the assignments that name it, and `StationsOf` and `Assign` check
 * that the order is still hired.
 */
#include "model/ManagerRoster.h"

#include <algorithm>

#include "data/names/DataConst.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "model/ManagerHirePrice.h"

namespace dv {

OrderedMap<int, ManagerSavegame>& ManagerRoster::Hired() const {
    switch (area_) {
        case ManagerArea::Corridor:
            return mine_.CorridorManagerDictionary;
        case ManagerArea::Elevator:
            return mine_.ElevatorManagerDictionary;
        case ManagerArea::Ground:
            return mine_.GroundManagerDictionary;
        case ManagerArea::None:
            break;
    }
    // A fresh one each time: nothing is ever kept for a kind that is no station.
    static OrderedMap<int, ManagerSavegame> none;
    none = {};
    return none;
}

int ManagerRoster::NextBuyOrder() const {
    switch (area_) {
        case ManagerArea::Corridor:
            return mine_.CorridorManagerOrder;
        case ManagerArea::Elevator:
            return mine_.ElevatorManagerOrder;
        case ManagerArea::Ground:
            return mine_.GroundManagerOrder;
        case ManagerArea::None:
            break;
    }
    return 0;
}

std::span<const int> ManagerRoster::FirstHires() const {
    switch (area_) {
        case ManagerArea::Corridor:
            return MISC_PARAMS::CORRIDOR_MANAGER_ORDER;
        case ManagerArea::Elevator:
            return MISC_PARAMS::ELEVATOR_MANAGER_ORDER;
        case ManagerArea::Ground:
            return MISC_PARAMS::GROUND_MANAGER_ORDER;
        case ManagerArea::None:
            break;
    }
    return {};
}

std::span<const ManagerEffect> ManagerRoster::Effects() const {
    switch (area_) {
        case ManagerArea::Corridor:
            return DATA_CONST::CORRIDOR_EFFECTS;
        case ManagerArea::Elevator:
            return DATA_CONST::ELEVATOR_EFFECTS;
        case ManagerArea::Ground:
            return DATA_CONST::GROUND_EFFECTS;
        case ManagerArea::None:
            break;
    }
    return {};
}

double ManagerRoster::Price(int buyOrder, double costBoostPercent) const {
    return CalculateManagerCost(area_, buyOrder, costBoostPercent);
}

int ManagerRoster::RandomManagerId(ManagerEffect effect, float r) {
    // The limits are cumulative: up to 0.45 is the first rarity, up to 0.8 the second, the rest
    // the third. An effect of value 2 owns ids 3, 4 and 5, so a draw of 0.5 gives 3 * 2 - 2 = 4.
    const int offset = r <= 0.45f ? -3 : r <= 0.8f ? -2 : -1;
    return 3 * static_cast<int>(effect) + offset;
}

int ManagerRoster::ManagerIdAt(int order, float r, int effectIndex) const {
    const std::span<const int> first = FirstHires();
    // A negative order fails this test and falls through to the random draw.
    if (order >= 0 && static_cast<size_t>(order) < first.size()) return first[static_cast<size_t>(order)];
    const std::span<const ManagerEffect> effects = Effects();
    if (effects.empty()) return 0;
    // A draw outside the list (a caller's off-by-one) still picks an offered effect.
    const size_t index = effectIndex < 0 ? 0 : std::min(static_cast<size_t>(effectIndex), effects.size() - 1);
    return RandomManagerId(effects[index], r);
}

std::string ManagerRoster::ManagerName(int order) const {
    if (area_ == ManagerArea::None) return {};
    return std::string(Text(DATA_TEXT::MANAGER_AREA[static_cast<size_t>(area_) - 1])) +
           std::string(Text(DATA_TEXT::MANAGER_DIALOG::NAME_NUMBER)) + std::to_string(order + 1);
}

ManagerSavegame& ManagerRoster::Hire(int managerId) {
    int* order = nullptr;
    switch (area_) {
        case ManagerArea::Corridor:
            order = &mine_.CorridorManagerOrder;
            break;
        case ManagerArea::Elevator:
            order = &mine_.ElevatorManagerOrder;
            break;
        case ManagerArea::Ground:
            order = &mine_.GroundManagerOrder;
            break;
        case ManagerArea::None:
            break;
    }
    OrderedMap<int, ManagerSavegame>& hired = Hired();
    // With no station there is no counter to raise; the entry returned here sits in the shared
    // fallback dictionary and is gone after the next `Hired()` call for such an area.
    if (!order) return hired.GetOrAdd(0);
    const int buyOrder = *order;
    // A stale record under the new order must take none of its stations with it.
    Remove(buyOrder);
    // The record is built and stored only after `Remove`, which would otherwise erase it along
    // with the stale one.
    ManagerSavegame record;
    record.ManagerID = managerId;
    record.ManagerName = ManagerName(buyOrder);
    record.BuyOrder = buyOrder;
    record.TimeActiveSkill = 0;
    hired.Set(buyOrder, record);
    *order = buyOrder + 1;
    // Looked up again so that the caller gets the stored record; `record` is a local that ends
    // with this call.
    return *hired.Find(buyOrder);
}

bool ManagerRoster::Remove(int buyOrder) {
    // A claim left on a manager that is gone would come back to life when a
    // later hire reuses its number: every entry naming it goes, on any shaft.
    if (area_ == ManagerArea::Corridor)
        mine_.CorridorCurrentManager.EraseIf([buyOrder](int, int order) { return order == buyOrder; });
    if (area_ == ManagerArea::Elevator && mine_.ElevatorCurrentManager == buyOrder)
        mine_.ElevatorCurrentManager = -1;
    if (area_ == ManagerArea::Ground && mine_.GroundCurrentManager == buyOrder)
        mine_.GroundCurrentManager = -1;
    // The result tells only whether a record was erased; the claims above are cleared even when
    // nobody is hired under this number.
    return Hired().Erase(buyOrder);
}

ManagerSavegame* ManagerRoster::Assigned(int tier) const {
    switch (area_) {
        case ManagerArea::Corridor:
            return mine_.GetCorridorSavegame(tier);
        case ManagerArea::Elevator:
            return mine_.ElevatorManagerSavegame();
        case ManagerArea::Ground:
            return mine_.GroundManagerSavegame();
        case ManagerArea::None:
            break;
    }
    return nullptr;
}

std::vector<int> ManagerRoster::StationsOf(int buyOrder) const {
    std::vector<int> stations;
    // A claim that names a manager no longer hired is ignored here, so it counts as no station.
    if (!Hired().Contains(buyOrder)) return stations;
    if (area_ == ManagerArea::Corridor) {
        for (const auto& [tier, order] : mine_.CorridorCurrentManager)
            if (order == buyOrder) stations.push_back(tier);
    } else if (const ManagerSavegame* assigned = Assigned(0); assigned && assigned->BuyOrder == buyOrder) {
        stations.push_back(0);
    }
    return stations;
}

bool ManagerRoster::Assign(int tier, int buyOrder) {
    // -1 skips the hired check because it stands for clearing the station.
    if (buyOrder != -1 && !Hired().Contains(buyOrder)) return false;
    switch (area_) {
        case ManagerArea::Corridor:
            if (buyOrder == -1) {
                mine_.RemoveCorridorSavegame(tier);
                return true;
            }
            // `StationsOf` returns its own list, so assignments can be removed while looping over
            // it. Moving a manager from tier 2 to tier 5 clears tier 2 before tier 5 is set.
            for (int other : StationsOf(buyOrder))
                if (other != tier) mine_.RemoveCorridorSavegame(other);
            mine_.SetCorridorSavegame(tier, buyOrder);
            return true;
        case ManagerArea::Elevator:
            mine_.ElevatorCurrentManager = buyOrder;
            return true;
        case ManagerArea::Ground:
            mine_.GroundCurrentManager = buyOrder;
            return true;
        case ManagerArea::None:
            break;
    }
    return false;
}

int ManagerRoster::ListedCount(int tier) const {
    int count = 0;
    for (const auto& [buyOrder, record] : Hired()) {
        const std::vector<int> stations = StationsOf(buyOrder);
        // For shafts, a manager counts when free or when the first tier found for him is `tier`:
        // with one free, one on tier 1 and one on tier 2, `ListedCount(1)` is 2.
        if (area_ != ManagerArea::Corridor || stations.empty() || stations.front() == tier) ++count;
    }
    return count;
}

}  // namespace dv
