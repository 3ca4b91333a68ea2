#pragma once

// Keys of the table indexes whose values the tables themselves fix.
namespace dv {

// Outer key of `BoostItemDictionary`: an income boost's multiplier.
enum class ItemBoostMultiple { x2 = 2, x4 = 4, x10 = 10, x20 = 20, x50 = 50, x100 = 100, x1000 = 1000 };

// Inner key of `BoostItemDictionary`: a boost's duration in seconds.
enum class ItemBoostDuration {
    Minutex5 = 300,
    Hour = 3600,
    Hourx12 = 43200,
    Day = 86400,
    Week = 604800,
    Weekx2 = 1209600
};

enum class ExpeditionRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

}  // namespace dv
