/*
 * Adapts a table lookup to the stat interface for values without a bonus. The level is taken from
 * the owner at each call, so nothing needs refreshing after an upgrade.
 */
#pragma once

#include "model/AbstractStatValue.h"

namespace dv {

// A count read straight from the table (diggers, transporters): no bonus ever
// acts on it.
template <typename Owner>
class PlainStatValue final : public AbstractStatValue<int> {
public:
    using Table = int (*)(const Owner&, int level);

    PlainStatValue(const Owner& owner, Table table) : owner_(owner), table_(table) {}

    int Level() const override { return owner_.Level(); }
    int MaxLevel() const override { return owner_.MaxLevel(); }
    int Value() const override { return ValueWithoutBonus(); }
    int ValueWithoutBonus() const override { return table_(owner_, Level()); }
    bool HasBonusValue() const override { return false; }
    int BonusValue() const override { return 0; }
    int NextBonusValue() const override { return 0; }
    int ValueAtNextLevel(int levelOffset) const override {
        // The range test comes first, so the table is not asked for a row at a level outside it.
        return IsOutside(levelOffset) ? BeyondMaxLevel : table_(owner_, Level() + levelOffset);
    }
    int BonusValueAtNextLevel(int) const override { return 0; }

private:
    // Held by reference: the owner must outlive this stat.
    const Owner& owner_;
    Table table_;
};

}  // namespace dv
