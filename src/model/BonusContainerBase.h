#pragma once

#include "model/ISkilledBonusContainer.h"

namespace dv {

// What the three stations' containers share: the active skill's effect and
// manager ids and the effect data that turns them into factors. Without effect
// data (the `Empty` containers) every factor is 1.
template <typename EffectData>
class BonusContainerBase : public ISkilledBonusContainer {
public:
    int EffectID() const override { return effectId_; }
    int ManagerID() const { return managerId_; }

protected:
    constexpr BonusContainerBase(int effectId, int managerId, const EffectData* effectData)
        : effectId_(effectId), managerId_(managerId), effectData_(effectData) {}

    double Ask(double (EffectData::*factor)(int, int) const) const {
        return effectData_ ? (effectData_->*factor)(effectId_, managerId_) : 1.0;
    }

private:
    int effectId_;
    int managerId_;
    const EffectData* effectData_;
};

}  // namespace dv
