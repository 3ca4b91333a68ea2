#pragma once

namespace dv {

// The upgrade parameters a station's upgrade dialog lists; indexes the
// parameter names and icons of the naming tables.
enum class UpgradeType {
    Load = 0,
    LoadingSpeed = 1,
    Loadpertrans = 2,
    Miners = 3,
    MiningSpeed = 4,
    MovementSpeed = 5,
    TotalExtraction = 6,
    TotalTransportation = 7,
    Transporters = 8,
    Walkingspeed = 9,
    Wh_loadingspeed = 10,
    WorkerCapacity = 11,
};

inline constexpr int UPGRADE_TYPE_COUNT = 12;

}  // namespace dv
