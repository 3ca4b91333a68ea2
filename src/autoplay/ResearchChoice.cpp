/*
 * Ranks laboratory nodes by income gained per skill point and finds a continent that can spare
 * cash for another point. ChooseResearch weighs a path's nodes against that path's own points,
 * then compares scores across the paths to keep a single winner. A bought node is scored on its
 * next level alone, an unbought one also on what lies below it. Both functions only read the save
 * and give nothing back while the laboratory is locked.
 */
#include "autoplay/ResearchChoice.h"

#include <algorithm>
#include <map>
#include <vector>

#include "data/SavegameData.h"
#include "data/SkillType.h"
#include "progression/lab/LabPercentages.h"
#include "progression/skillshop/SkillShopPrice.h"

namespace dv {
namespace {

using Row = SkillTree::Row;

// The share of all income the node's next level adds: its factor grows from (1 + v/100) to
// (1 + v'/100), on every mine or on one of the owned ones.
double IncomeGain(const SkillTree& tree, const Row& row, int ownedMines) {
    const auto type = static_cast<SkillType>(row.EffectId);
    if (type != SkillType::AllMinesSkillNode && type != SkillType::SingleMineSkillNode) return 0;
    // ParamY is the order of the mine the node boosts, counted from 0; with 3 mines owned, a node
    // for mine 3 brings nothing yet.
    if (type == SkillType::SingleMineSkillNode && (row.ParamY < 0 || row.ParamY >= ownedMines)) return 0;
    const int level = tree.Level(row.SkillID);
    // With a value of 50 now and 100 at the next level, the factor goes from 1.5 to 2, a gain of a
    // third; for one mine of four that is a twelfth of the income.
    const double now = 1 + SkillNodeValue(row, level) / 100;
    const double next = 1 + SkillNodeValue(row, level + 1) / 100;
    const double share = type == SkillType::AllMinesSkillNode ? 1.0 : 1.0 / std::max(ownedMines, 1);
    return (next / now - 1) * share;
}

}  // namespace

std::optional<ResearchPick> ChooseResearch(const SkillTree& tree, const SavegameData& save) {
    if (!save.UnlockedLaboratory) return std::nullopt;
    const int owned = static_cast<int>(save.Mines.size());
    std::optional<ResearchPick> best;
    double bestScore = 0;
    for (ContinentType continent : CONTINENTS) {
        const int path = static_cast<int>(continent);
        const int points = save.Continents[continent].SkillPoint;
        const std::vector<const Row*> nodes = tree.PathNodes(path);
        std::map<int, std::vector<const Row*>> children;
        for (const Row* row : nodes) children[row->ParentId].push_back(row);

        // The best income per point reachable from a node not bought yet, counting the first levels
        // of every node on the way.
        std::map<int, double> opening;
        // The lambda is handed itself as `self` because a lambda held in an auto variable cannot
        // name itself.
        const auto openingValue = [&](auto& self, const Row& row, int wayCost) -> double {
            const std::optional<int> cost = tree.NextCost(row.SkillID);
            if (!cost) return 0;
            const int total = wayCost + *cost;
            // Gains are not summed along the way: a node costing 2 without income, before one
            // costing 3 that gains 0.3, is worth 0.3 / 5 = 0.06.
            double value = total > 0 ? IncomeGain(tree, row, owned) / total : 0;
            // Looking up a leaf adds an empty entry, but std::map leaves its other entries in
            // place, so the lists being walked further up stay valid.
            for (const Row* child : children[row.SkillID])
                if (!tree.IsBought(child->SkillID)) value = std::max(value, self(self, *child, total));
            return value;
        };

        for (const Row* row : nodes) {
            const int id = row->SkillID;
            const std::optional<int> cost = tree.NextCost(id);
            if (!tree.CanUpgrade(true, id) || !cost || *cost > points) continue;
            double score = tree.IsBought(id) ? (*cost > 0 ? IncomeGain(tree, *row, owned) / *cost : 0)
                                             : openingValue(openingValue, *row, 0);
            // Research that brings no income still beats points left lying: the cheapest first.
            if (score <= 0) score = 1e-12 / std::max(*cost, 1);
            // On equal scores the node met first stays. The fallback gives 1e-12 at cost 1 and
            // 5e-13 at cost 2, which is why the cheaper one wins.
            if (score > bestScore) {
                bestScore = score;
                best = ResearchPick{id, path, score};
            }
        }
    }
    return best;
}

std::optional<int> SkillPointToBuy(const SavegameData& save, const ContinentArray<int>& pathMaximum) {
    if (!save.UnlockedLaboratory) return std::nullopt;
    for (ContinentType continent : CONTINENTS) {
        const int c = static_cast<int>(continent);
        const ContinentSavegame& held = save.Continents[continent];
        if (c > save.CurrentContinentUnlocked ||
            IsMaxSkillPoint(held.SkillPointNetworth, 1, pathMaximum[continent]))
            continue;
        // A point costing 10 needs 100 in cash. The first continent in order that passes is taken,
        // not the one with the cheapest point.
        if (NextSkillPointCost(held.SkillPointBuyCash) <= held.Cash * kSkillPointCashShare) return c;
    }
    return std::nullopt;
}

}  // namespace dv
