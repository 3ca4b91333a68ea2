/*
 * Answers what each node of the skill tree is worth, costs and allows, by combining the table's
 * fixed rows with the saved levels. The queries build on Find and Level, which turn missing
 * entries into null and 0, and CanUpgrade joins them into the one check made before points are
 * charged. The reset and the star arithmetic are free functions that need no tree.
 */
#include "progression/lab/SkillTree.h"

#include <algorithm>

#include "data/ContinentType.h"
#include "data/SavegameData.h"
#include "progression/lab/LabPercentages.h"

namespace dv {

const SkillTree::Row* SkillTree::Find(int id) const {
    const Row* const* row = rows_.Find(id);
    return row ? *row : nullptr;
}

int SkillTree::Level(int id) const {
    const int* level = levels_.Find(id);
    return level && *level > 0 ? *level : 0;
}

bool SkillTree::IsBuyable(int id) const {
    const Row* row = Find(id);
    if (!row || IsBought(id)) return false;
    return row->ParentId == -1 || IsBought(row->ParentId);
}

// An unknown id counts as finished, so the next cost and next value are empty for it.
bool SkillTree::IsMaxLevel(int id) const {
    const Row* row = Find(id);
    return !row || Level(id) >= row->MaxLevel;
}

std::optional<int> SkillTree::NextCost(int id) const {
    const Row* row = Find(id);
    if (!row || IsMaxLevel(id)) return std::nullopt;
    // The current level is the index of the next price: at level 0, entry 0 is the price of level
    // 1.
    const auto level = static_cast<std::size_t>(Level(id));
    if (level >= row->SkillPoint.size()) return std::nullopt;
    return row->SkillPoint[level];
}

double SkillTree::CurrentValue(int id) const {
    const Row* row = Find(id);
    // SkillNodeValue is asked for level 1 at least, so an unbought node previews its first level.
    return row ? SkillNodeValue(*row, std::max(1, Level(id))) : 0;
}

std::optional<double> SkillTree::NextValue(int id) const {
    const Row* row = Find(id);
    if (!row || IsMaxLevel(id)) return std::nullopt;
    return SkillNodeValue(*row, Level(id) + 1);
}

// The cost check also refuses a node whose price list is shorter than its maximum; Upgrade
// dereferences NextCost on the strength of it.
bool SkillTree::CanUpgrade(bool laboratoryUnlocked, int id) const {
    return laboratoryUnlocked && Find(id) && !IsMaxLevel(id) && (IsBought(id) || IsBuyable(id)) &&
           NextCost(id).has_value();
}

std::vector<const SkillTree::Row*> SkillTree::PathNodes(int path) const {
    std::vector<const Row*> nodes;
    for (const auto& [id, row] : rows_)
        if (row->SkillPathID == path) nodes.push_back(row);
    return nodes;
}

void ResetSkillTree(SavegameData& save) {
    save.SkillSaveGame = {};
    for (ContinentType continent : CONTINENTS) {
        ContinentSavegame& c = save.Continents[continent];
        c.SkillPoint = c.SkillPointNetworth;
    }
}

int StarCount(int maxLevel) {
    return maxLevel > 0 ? (maxLevel + 1) / 2 : 0;
}

// Level 3 gives a full star at index 0, a half at 1 and an empty one at 2.
StarFill StarAt(int level, int index) {
    if (index < level / 2) return StarFill::Full;
    if (index < (level + 1) / 2) return StarFill::Half;
    return StarFill::Empty;
}

}  // namespace dv
