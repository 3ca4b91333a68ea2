#pragma once

#include "data/ManagerArea.h"

namespace dv {

// A dialog the registry keeps once per station kind (the manager and upgrade
// dialogs); the registry tells each instance which kind it serves.
class IStationDialog {
public:
    virtual ~IStationDialog() = default;
    virtual void SetManagerArea(ManagerArea area) = 0;
    // Forgets what it showed of the mine left behind (the game moves to another mine).
    virtual void ResetData() {}
};

}  // namespace dv
