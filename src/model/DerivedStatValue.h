#pragma once

#include <array>

#include "model/AbstractStatValue.h"

namespace dv {

// A number computed from other stats of the same station, such as a digger's
// seconds one way from the shaft length and his walking speed. It reads its
// inputs the way it is read itself, so the bonus-free value combines the
// inputs' bonus-free values.
template <typename Owner>
class DerivedStatValue final : public AbstractStatValue<double> {
public:
    using Formula = double (*)(const Owner&, StatQuery);
    // The inputs that can carry a bonus, asked in this order.
    using BonusInputs = std::array<const AbstractStatValue<double>*, 3>;

    DerivedStatValue(const Owner& owner, Formula formula, BonusInputs bonusInputs)
        : owner_(owner), formula_(formula), bonusInputs_(bonusInputs) {}

    int Level() const override { return owner_.Level(); }
    int MaxLevel() const override { return owner_.MaxLevel(); }
    double Value() const override { return formula_(owner_, StatQuery::Current()); }
    double ValueWithoutBonus() const override { return formula_(owner_, StatQuery::WithoutBonus()); }
    bool HasBonusValue() const override {
        for (const auto* input : bonusInputs_) {
            if (input && input->HasBonusValue()) return true;
        }
        return false;
    }
    double BonusValue() const override { return Value() - ValueWithoutBonus(); }
    double NextBonusValue() const override { return 0; }
    double ValueAtNextLevel(int levelOffset) const override {
        return IsOutside(levelOffset) ? BeyondMaxLevel
                                      : formula_(owner_, StatQuery::AtNextLevel(levelOffset));
    }
    double BonusValueAtNextLevel(int) const override { return 0; }

private:
    const Owner& owner_;
    Formula formula_;
    BonusInputs bonusInputs_;
};

}  // namespace dv
