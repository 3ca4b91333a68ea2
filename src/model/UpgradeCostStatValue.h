#pragma once

#include "model/AbstractStatValue.h"
#include "model/BonusFactor.h"

namespace dv {

// The cost factor K of a station's prices: the reduction manager's factor,
// strengthened by the laboratory only while that manager acts.
inline double UpgradeCostFactorOf(const BonusFactor& f) {
    return f.factor < 1.0 ? f.factor * f.skillFactor : f.factor;
}

// The price of levels. C(x) is the price of reaching level x from x − 1, so
// `ValueAtNextLevel(n)` is the price of the next n levels. The sum is taken row
// by row on every read, as the dialog charges it.
template <typename Owner>
class UpgradeCostStatValue final : public AbstractStatValue<double> {
public:
    using Table = double (*)(const Owner&, int level);
    using Bonus = BonusFactor (*)(const Owner&);

    UpgradeCostStatValue(const Owner& owner, Table cost, Bonus bonus)
        : owner_(owner), cost_(cost), bonus_(bonus) {}

    int Level() const override { return owner_.Level(); }
    int MaxLevel() const override { return owner_.MaxLevel(); }
    double ValueWithoutBonus() const override { return Cost(Level()); }
    double Value() const override { return Cost(Level()) * UpgradeCostFactorOf(bonus_(owner_)); }
    bool HasBonusValue() const override { return bonus_(owner_).Acts(); }
    double BonusValue() const override { return BonusAt(Level()); }
    double NextBonusValue() const override { return IsOutside(1) ? BeyondMaxLevel : BonusAt(Level() + 1); }
    double ValueAtNextLevel(int levelOffset) const override {
        if (levelOffset > 0 && IsOutside(levelOffset)) return BeyondMaxLevel;
        double sum = 0;
        for (int level = Level() + 1; level <= Level() + levelOffset; ++level) sum += Cost(level);
        return sum * UpgradeCostFactorOf(bonus_(owner_));
    }
    double BonusValueAtNextLevel(int) const override { return 0; }

    // The laboratory's share of a running reduction, shown apart in the dialog.
    double ManagerSkillEffectBonusValue() const {
        if (BonusValue() >= 0) return 0;
        return Cost(Level()) * (bonus_(owner_).skillFactor - 1.0);
    }

private:
    double Cost(int level) const { return cost_(owner_, level); }
    double BonusAt(int level) const {
        const BonusFactor f = bonus_(owner_);
        return (f.factor * Cost(level) - Cost(level)) * f.skillFactor;
    }

    const Owner& owner_;
    Table cost_;
    Bonus bonus_;
};

}  // namespace dv
