#pragma once

#include "model/AbstractStatValue.h"

namespace dv {

// A station-wide view of a per-worker stat. All workers of a station are alike,
// so the station forwards to a worker of its own that exists from the start:
// station-wide numbers answer before the scene has created any worker.
template <typename T>
class ForwardingStatValue final : public AbstractStatValue<T> {
public:
    explicit ForwardingStatValue(const AbstractStatValue<T>& worker) : worker_(worker) {}

    int Level() const override { return worker_.Level(); }
    int MaxLevel() const override { return worker_.MaxLevel(); }
    T Value() const override { return worker_.Value(); }
    T NextValue() const override { return worker_.NextValue(); }
    T MaxValue() const override { return worker_.MaxValue(); }
    T ValueWithoutBonus() const override { return worker_.ValueWithoutBonus(); }
    bool IsMaxValue() const override { return worker_.IsMaxValue(); }
    bool HasBonusValue() const override { return worker_.HasBonusValue(); }
    T BonusValue() const override { return worker_.BonusValue(); }
    T NextBonusValue() const override { return worker_.NextBonusValue(); }
    T ValueAtNextLevel(int levelOffset) const override { return worker_.ValueAtNextLevel(levelOffset); }
    T BonusValueAtNextLevel(int levelOffset) const override {
        return worker_.BonusValueAtNextLevel(levelOffset);
    }

private:
    const AbstractStatValue<T>& worker_;
};

}  // namespace dv
