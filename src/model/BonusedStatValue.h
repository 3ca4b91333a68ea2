#pragma once

#include "model/AbstractStatValue.h"
#include "model/BonusFactor.h"

namespace dv {

// A rate read from the table and raised by the active manager's factor F and
// the laboratory's factor S: B × F × S while the manager acts, B otherwise.
// The sum B + bonus + skill part is kept as written so that with F = 1 the value
// is B to the last bit, matching the table-only throughput calculators.
template <typename Owner>
class BonusedStatValue final : public AbstractStatValue<double> {
public:
    using Table = double (*)(const Owner&, int level);
    using Bonus = BonusFactor (*)(const Owner&);

    BonusedStatValue(const Owner& owner, Table table, Bonus bonus)
        : owner_(owner), table_(table), bonus_(bonus) {}

    int Level() const override { return owner_.Level(); }
    int MaxLevel() const override { return owner_.MaxLevel(); }
    double ValueWithoutBonus() const override { return Base(0); }
    double Value() const override { return ValueAt(0); }
    bool HasBonusValue() const override { return bonus_(owner_).Acts(); }
    double BonusValue() const override { return BonusAt(0); }
    double NextBonusValue() const override { return BonusValueAtNextLevel(1); }
    double ValueAtNextLevel(int levelOffset) const override {
        return IsOutside(levelOffset) ? BeyondMaxLevel : ValueAt(levelOffset);
    }
    double BonusValueAtNextLevel(int levelOffset) const override {
        return IsOutside(levelOffset) ? BeyondMaxLevel : BonusAt(levelOffset);
    }

    double ManagerSkillEffectBonusValue() const { return SkillPartAt(0); }
    double ManagerSkillEffectNextBonusValue(int levelOffset) const {
        return IsOutside(levelOffset) ? BeyondMaxLevel : SkillPartAt(levelOffset);
    }

private:
    // One table read and one container read per answer; the parts are kept
    // apart because the dialog shows them apart.
    struct Parts {
        double base, bonus, skill;
    };
    Parts PartsAt(int offset) const {
        const BonusFactor f = bonus_(owner_);
        const double b = table_(owner_, Level() + offset);
        const double bonus = (f.factor * b - b) * f.skillFactor;
        return {b, bonus, bonus > 0 ? b * (f.managerSkillFactor - 1.0) : 0.0};
    }
    double Base(int offset) const { return table_(owner_, Level() + offset); }
    double BonusAt(int offset) const { return PartsAt(offset).bonus; }
    double SkillPartAt(int offset) const { return PartsAt(offset).skill; }
    double ValueAt(int offset) const {
        const Parts p = PartsAt(offset);
        return p.base + p.bonus + p.skill;
    }

    const Owner& owner_;
    Table table_;
    Bonus bonus_;
};

}  // namespace dv
