#pragma once

#include <functional>
#include <optional>

#include "data/OrderedMap.h"
#include "data/TableRows.h"

namespace dv {

class DataTables;

// Which item the bot takes from the item shop, if any. An owned boost is
// used whenever no item boost runs (it cost nothing more). Otherwise it buys
// the item on sale that brings the most cash for its super cash: a boost is
// worth the extra income it adds over its time, instant cash what it pays.
// So a boost is bought only when it pays back more than the same super cash
// would as instant cash.
struct ShopChoice {
    int itemId = 0;
    bool owned = false;  // use it, no purchase
};

// What the choice weighs: the mine's cash per second as played, what an
// instant-cash item of that many seconds pays, and which rows the bot's
// finger can reach now (the shop's list is longer than the screen).
struct ShopSituation {
    double superCash = 0;
    bool itemBoostRunning = false;
    double income = 0;
    std::function<double(double seconds)> instantCash;
    std::function<bool(int itemId)> reachable;
};

std::optional<ShopChoice> ChooseShopItem(const DataTables& tables, const OrderedMap<int, int>& inventory,
                                         const ShopSituation& now);

}  // namespace dv
