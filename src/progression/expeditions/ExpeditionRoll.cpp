/*
 * Turns expedition table rows into random offers and rewards. The functions keep no state of their
 * own and draw from the Random passed in, so the number and order of draws is part of the result:
 * adding or moving one changes what a given seed yields afterwards.
 */
#include "progression/expeditions/ExpeditionRoll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace dv::ExpeditionRoll {
namespace {

constexpr float kLegendaryBelow = 0.01f;
constexpr float kEpicBelow = 0.1f;
constexpr float kRareBelow = 0.4f;
constexpr float kSuperCashSlotBelow = 0.4f;
constexpr float kExtraOfferBelow = 0.3f;
constexpr float kFourthOfferBelow = 0.5f;
constexpr double kLongAwayDays = 3.0;

int ClampToInt(double value) {
    // The negated comparisons also catch NaN, which ends up at the lowest int. Casting an
    // out-of-range double to int would be undefined.
    if (!(value > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Fisher-Yates from the end on the seeded source (the shared shuffle is seeded from the clock).
void Shuffle(std::vector<int>& list, Random& random) {
    for (size_t n = list.size(); n > 1; --n) {
        // Range leaves out its upper end, so k runs from 0 to n - 1 and an element may stay in
        // place.
        const auto k = static_cast<size_t>(random.Range(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

}  // namespace

ExpeditionRarity RarityFromDraw(float r) {
    // The limits are cumulative, so the order of tests matters: an even draw gives 1% Legendary,
    // 9% Epic, 30% Rare and 60% Common.
    if (r < kLegendaryBelow) return ExpeditionRarity::Legendary;
    if (r < kEpicBelow) return ExpeditionRarity::Epic;
    if (r < kRareBelow) return ExpeditionRarity::Rare;
    return ExpeditionRarity::Common;
}

ExpeditionSavegame CreateExpedition(const Row& row, Random& random) {
    ExpeditionSavegame made;
    made.Rarity = row.Rarity;
    made.Duration = random.Range(ClampToInt(static_cast<double>(row.DurationMin)),
                                 ClampToInt(static_cast<double>(row.DurationMax)));
    if (random.Value() < kSuperCashSlotBelow) made.ItemID.push_back(kExpeditionSuperCashId);
    std::vector<int> items = row.Items;
    Shuffle(items, random);
    // The super-cash slot counts towards NumberItem: with 3 slots, two items follow it, or three
    // without it.
    for (size_t i = made.ItemID.size();
         i < static_cast<size_t>(std::max(row.NumberItem, 0)) && i < items.size(); ++i)
        made.ItemID.push_back(items[i]);
    made.StartTime = 0;
    return made;
}

int OfferSize(Ticks lastCompletion, Ticks now, Random& random) {
    int n = 3;
    // A last completion of 0 means none yet. The draw for a fourth offer is made only after a long
    // absence, so shorter absences consume one random number less.
    if (lastCompletion != 0 && SecondsFromTicks(SubtractTicks(now, lastCompletion)) / 86400 > kLongAwayDays &&
        random.Value() < kFourthOfferBelow)
        n = 4;
    if (random.Value() < kExtraOfferBelow) ++n;
    return n;
}

int SuperCashReward(const Row& row, Random& random) {
    const int lo = ClampToInt(row.SuperCashMin);
    const int hi = ClampToInt(row.SuperCashMax);
    // The + 1 makes the maximum reachable. At the largest int it would overflow, so there the top
    // value is given up.
    return hi == std::numeric_limits<int>::max() ? random.Range(lo, hi) : random.Range(lo, hi + 1);
}

}  // namespace dv::ExpeditionRoll
