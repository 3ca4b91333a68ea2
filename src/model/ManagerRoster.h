#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/ManagerArea.h"
#include "data/ManagerEffect.h"
#include "data/ManagerSavegame.h"
#include "data/MineSavegame.h"
#include "data/OrderedMap.h"

namespace dv {

// The managers of one station kind in one mine, over the mine's saved record:
// who is hired, the next buy order, which manager runs which station, what a
// hire costs, which manager a hire brings and what a sale pays. A station is
// named by its shaft tier for Corridor; the elevator and the warehouse have
// one station each and ignore the tier.
//
// Every change is written to the record at once, so a save taken at any
// moment holds what the player paid for. An assignment counts only while the
// buy order it names is still hired.
class ManagerRoster {
public:
    // The share of a hire's price a sale pays without an advert.
    static constexpr double kSaleShare = 0.5;

    ManagerRoster(MineSavegame& mine, ManagerArea area) : mine_(mine), area_(area) {}

    ManagerArea Area() const { return area_; }
    // The hired managers by buy order; always empty for an area that is no station.
    OrderedMap<int, ManagerSavegame>& Hired() const;
    int NextBuyOrder() const;

    // The ids of the first hires, and the effects the random hires after them draw from.
    std::span<const int> FirstHires() const;
    std::span<const ManagerEffect> Effects() const;

    // The price of hire `buyOrder`, less the laboratory's cost boost percentage.
    double Price(int buyOrder, double costBoostPercent = 0) const;
    double NextPrice(double costBoostPercent = 0) const { return Price(NextBuyOrder(), costBoostPercent); }
    // What selling a manager whose hire cost `price` today pays.
    static double SalePrice(double price, bool afterAdvert) {
        return afterAdvert ? price : price * kSaleShare;
    }

    // The manager a hire at buy order `order` brings: a fixed one for the first
    // hires, after them one of the three of a random offered effect. `r` is a
    // uniform draw in [0, 1] for the rarity (45 % junior, 35 % senior, 20 %
    // executive); `effectIndex` a uniform draw in [0, number of effects).
    int ManagerIdAt(int order, float r, int effectIndex) const;
    // The manager id from the rarity draw and the effect: 3e − 3, 3e − 2 or 3e − 1.
    static int RandomManagerId(ManagerEffect effect, float r);
    // "矿井管理员NO.1" for the first shaft hire.
    std::string ManagerName(int order) const;

    // Hires `managerId` at the next buy order and raises the order. A record a
    // damaged save left under that order is replaced, and every station that
    // named it loses it first.
    ManagerSavegame& Hire(int managerId);
    // Drops the manager and every station's claim on it; false when it is not hired.
    bool Remove(int buyOrder);

    // The manager running the station, or null.
    ManagerSavegame* Assigned(int tier) const;
    // The stations running `buyOrder`: tiers for Corridor, {0} for the others.
    std::vector<int> StationsOf(int buyOrder) const;
    bool IsAssigned(int buyOrder) const { return !StationsOf(buyOrder).empty(); }
    // Puts `buyOrder` on the station (-1 leaves the station without a manager).
    // A manager runs one station at most: one assigned elsewhere moves here.
    // Answers false for a buy order that is not hired.
    bool Assign(int tier, int buyOrder);
    // Hired managers not running another shaft than `tier` (for the elevator and the warehouse: all).
    int ListedCount(int tier) const;

private:
    MineSavegame& mine_;
    ManagerArea area_;
};

}  // namespace dv
