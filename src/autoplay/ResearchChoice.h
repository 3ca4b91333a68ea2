#pragma once

#include <optional>

#include "data/ContinentType.h"
#include "progression/lab/SkillTree.h"

namespace dv {

struct SavegameData;

// The laboratory node the bot buys next: the one whose next level brings the most income per skill
// point. A node that brings none itself is worth what it opens the way to (the best income node
// below it, per point of the whole way there); nodes that bring no income at all (rocks, adverts,
// managers) are bought only once no income can be had, the cheapest first. Every owned mine counts
// alike. None when the points of no path reach an offered node.
struct ResearchPick {
    int id = -1;
    int path = 0;
    double incomePerPoint = 0;
};
std::optional<ResearchPick> ChooseResearch(const SkillTree& tree, const SavegameData& save);

// The continent whose next skill point the bot buys for its cash: an owned continent whose tree is
// not complete, while one point costs at most a tenth of that continent's cash (so upgrades keep
// most of it). `pathMaximum`: each continent's largest number of points.
inline constexpr double kSkillPointCashShare = 0.1;
std::optional<int> SkillPointToBuy(const SavegameData& save, const ContinentArray<int>& pathMaximum);

}  // namespace dv
