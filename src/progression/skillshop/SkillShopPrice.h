#pragma once

namespace dv {

// The skill-point shop's prices. A continent's cash price grows with every point of that continent
// bought for cash, `boughtForCash` (saved, and never lowered by a laboratory reset); points bought
// for super cash or received otherwise leave it alone.

// The price of the point `next` places after the next one: 8.47e15 × 1.7^(b + next).
double NextSkillPointCost(int boughtForCash, int next = 0);
// Ten at once: the next ten prices summed.
double Next10SkillPointCost(int boughtForCash);
// Super cash for one point or for ten.
double SuperCashSkillPointCost(bool tenPack);

// Whether `count` more points would take the points ever received past the path's maximum; the row
// then reads "MAX" and sells nothing.
bool IsMaxSkillPoint(int networth, int count, int pathMaximum);

}  // namespace dv
