#pragma once

#include <variant>

namespace dv {

class CorridorModel;
class ElevatorModel;
class GroundModel;

// What the upgrade dialog needs of the station it serves: the station's model
// and its level-up, which also pays the super cash of big upgrades. The mine's
// station behaviours implement it; the dialog reaches them through a handle,
// so a station that left with its scene is never touched.
class IUpgradeStation {
public:
    using Model = std::variant<CorridorModel*, ElevatorModel*, GroundModel*>;

    virtual ~IUpgradeStation() = default;
    virtual Model UpgradeModel() const = 0;
    virtual void LevelUp(int levels) = 0;
};

}  // namespace dv
