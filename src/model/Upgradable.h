#pragma once

namespace dv {

// What the bulk-upgrade helper reads of a station's table.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual int MaxLevel() const = 0;
    // Price of reaching `level` from level − 1; `tier` matters only for shafts.
    virtual double Cost(int level, int tier) const = 0;
};

}  // namespace dv
