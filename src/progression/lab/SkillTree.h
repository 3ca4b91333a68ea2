#pragma once

#include <optional>
#include <vector>

#include "data/DataTables.h"
#include "data/OrderedMap.h"

namespace dv {

struct SavegameData;

// The rules of the laboratory's tree over the saved levels (`SkillSaveGame`: id →
// level ≥ 1, a node not in it is at level 0) and the skill table.
class SkillTree {
public:
    using Row = DataTables::SkillRow;

    SkillTree(const OrderedMap<int, const Row*>& rows, OrderedMap<int, int>& levels)
        : rows_(rows), levels_(levels) {}

    const Row* Find(int id) const;
    int Level(int id) const;
    bool IsBought(int id) const { return Level(id) >= 1; }
    // Not bought yet and its parent bought (or it has none).
    bool IsBuyable(int id) const;
    // Teasers (maximum 0) count as at their maximum from the start.
    bool IsMaxLevel(int id) const;
    // The points the next level costs; none at the maximum, so nothing reads past the list.
    std::optional<int> NextCost(int id) const;
    // The node's value now (its first level's while it is not bought) and at the next level.
    double CurrentValue(int id) const;
    std::optional<double> NextValue(int id) const;

    // What a tap on the upgrade button of node `id` would do, checked before any point is charged:
    // the laboratory open, the node known, below its maximum, and bought or buyable.
    bool CanUpgrade(bool laboratoryUnlocked, int id) const;
    // One level more. `pay(points, path)` charges the node's path and answers whether it could; it
    // is asked only once every rule holds, and the level is written only after it paid.
    template <class Pay>
    bool Upgrade(bool laboratoryUnlocked, int id, Pay&& pay) {
        if (!CanUpgrade(laboratoryUnlocked, id)) return false;
        const Row& row = *Find(id);
        if (!pay(*NextCost(id), row.SkillPathID)) return false;
        levels_.Set(id, Level(id) + 1);
        return true;
    }

    // The path's nodes in table order.
    std::vector<const Row*> PathNodes(int path) const;

private:
    const OrderedMap<int, const Row*>& rows_;
    OrderedMap<int, int>& levels_;
};

// The laboratory's reset: every node back to level 0 and each continent's spendable points back
// to all it ever received. The points bought for cash stay counted, so cash prices never fall.
void ResetSkillTree(SavegameData& save);

// A node shows ceil(max / 2) stars; each stands for two levels.
enum class StarFill { Empty, Half, Full };
int StarCount(int maxLevel);
StarFill StarAt(int level, int index);

}  // namespace dv
